// The motion step: air resistance, the rockets' turning and thrust under their
// speed limit, every other sprite's step, the wrap at the edges, bullets' range,
// and the guns. Motion is per frame, whatever time has passed.
#include <cmath>

#include "engine/Animation_Unit.h"
#include "engine/Portable_Trig.h"
#include "rules/Gun_Rules.h"
#include "rules/Random_And_Angles.h"
#include "rules/Rules.h"

namespace orbivar {

namespace {

// Moves one speed component towards zero without ever carrying it past zero,
// so a coasting rocket comes to rest at exactly 0 instead of trembling.
double damp_towards_zero(double speed, double step) {
  if (speed > 0) return speed - step < 0 ? 0.0 : speed - step;
  if (speed < 0) return speed + step > 0 ? 0.0 : speed + step;
  return speed;
}

void apply_air_resistance(const TAnimation& engine, TSprite_On_Screen_Record& sprite) {
  if (engine.Air_Resistance_Friction == 0) return;
  const double step = engine.Air_Resistance_Friction * 0.005;
  sprite.Vertical_Speed = damp_towards_zero(sprite.Vertical_Speed, step);
  sprite.Horizontal_Speed = damp_towards_zero(sprite.Horizontal_Speed, step);
}

void rotate_rocket(TAnimation& engine, std::uint16_t slot) {
  TSprite_On_Screen_Record& sprite = engine.Sprites_On_Screen[slot];
  const TSprite_Types_Record& type = engine.Sprite_Types[sprite.Sprite_Type];
  engine.Rotate_Sound_Rule(slot);
  const double turn = type.Turn_Rate * 0.1;
  if (sprite.Rotate_Command == 1) sprite.Angle -= turn;
  if (sprite.Rotate_Command == 2) sprite.Angle += turn;
  // 360 itself is kept: it has its own rotated frame, drawn like 0.
  while (sprite.Angle > 360) sprite.Angle -= 360;
  while (sprite.Angle < 0) sprite.Angle += 360;
  sprite.Angle_Rounded = static_cast<std::int16_t>(Round_Half_Even(sprite.Angle / 5) * 5);
}

// The speed limit holds the magnitude, and only while thrusting: a rocket that
// coasts faster than a newly lowered limit keeps its speed.
void limit_speed(TSprite_On_Screen_Record& sprite, double max_speed) {
  sprite.Current_Speed =
      std::sqrt(sprite.Horizontal_Speed * sprite.Horizontal_Speed + sprite.Vertical_Speed * sprite.Vertical_Speed);
  if (sprite.Current_Speed <= max_speed) return;
  const double scale = sprite.Current_Speed == 0 ? 0.0 : max_speed / sprite.Current_Speed;
  sprite.Horizontal_Speed *= scale;
  sprite.Vertical_Speed *= scale;
  sprite.Current_Speed = max_speed;
}

void thrust_rocket(TAnimation& engine, std::uint16_t slot) {
  TSprite_On_Screen_Record& sprite = engine.Sprites_On_Screen[slot];
  const TSprite_Types_Record& type = engine.Sprite_Types[sprite.Sprite_Type];
  sprite.Vertical_Thrust = 0;
  sprite.Horizontal_Thrust = 0;
  if (sprite.Thrust_Command == 0) {
    engine.Thrust_Sound_Rule(slot);
    sprite.First_Frame = static_cast<std::uint8_t>(type.Normal_First_Frame);
    sprite.Last_Frame = static_cast<std::uint8_t>(type.Normal_Last_Frame);
    return;
  }
  sprite.First_Frame = static_cast<std::uint8_t>(type.Thrust_First_Frame);
  sprite.Last_Frame = static_cast<std::uint8_t>(type.Thrust_Last_Frame);
  engine.Thrust_Sound_Rule(slot);
  const double a = Degrees_To_Radians(sprite.Angle);
  sprite.Vertical_Thrust = 0.01 * type.Thrust_Power * Portable_Cos(a);
  sprite.Horizontal_Thrust = 0.01 * type.Thrust_Power * Portable_Sin(a);
  sprite.Vertical_Speed -= sprite.Vertical_Thrust;
  sprite.Horizontal_Speed += sprite.Horizontal_Thrust;
  limit_speed(sprite, type.Max_Speed);
}

void steer_player_sprite(TAnimation& engine, std::uint16_t slot) {
  TSprite_On_Screen_Record& sprite = engine.Sprites_On_Screen[slot];
  if (sprite.Control_Mode == Control_Rotate_And_Thrust) {
    if (engine.Sprite_Types[sprite.Sprite_Type].Rotatable == 1) rotate_rocket(engine, slot);
    thrust_rocket(engine, slot);
    sprite.X += sprite.Horizontal_Speed;
    sprite.Y += sprite.Vertical_Speed;
  }
  Wrap_Round_Playfield(engine, sprite);
}

// A steered bullet flies wherever its rocket points; once the rocket is gone it
// wanders on a fresh random heading every frame until its range is spent.
void fly_steered_bullet(TAnimation& engine, TSprite_On_Screen_Record& sprite) {
  const TSprite_Types_Record& type = engine.Sprite_Types[sprite.Sprite_Type];
  if (engine.Count_Sprites_Of_Type(type.Owner_Type) > 0)
    sprite.Angle = engine.Get_Sprite_Angle(type.Owner_Type);
  else
    sprite.Angle = NUMUTIL_Return_Random_Integer_In_Range(engine, 0, 179);
  const double a = Degrees_To_Radians(sprite.Angle);
  sprite.Vertical_Speed = -type.Max_Speed * Portable_Cos(a);
  sprite.Horizontal_Speed = type.Max_Speed * Portable_Sin(a);
  sprite.Y += sprite.Vertical_Speed;
  sprite.X += sprite.Horizontal_Speed;
}

// Moves a sprite that no player steers. Returns false when the sprite used up
// its range and left the table, which ends its update.
bool move_unsteered_sprite(TAnimation& engine, std::uint16_t slot) {
  TSprite_On_Screen_Record& sprite = engine.Sprites_On_Screen[slot];
  const TSprite_Types_Record& type = engine.Sprite_Types[sprite.Sprite_Type];
  const double dx = sprite.Step_X;
  const double dy = sprite.Step_Y;
  if (sprite.Edge_Behaviour == Edge_Wrap) Wrap_Round_Playfield(engine, sprite);
  if (type.Group_Random_Direction != 1) {
    if (type.Bullet_Kind == Bullet_Steerable) {
      fly_steered_bullet(engine, sprite);
    } else {
      sprite.X += dx;
      sprite.Y += dy;
      sprite.Horizontal_Speed = dx;
      sprite.Vertical_Speed = dy;
    }
  }
  if (type.Animation_Mode == Animation_Bullet) {
    // The range counts the speed the bullet was fired with, even for a steered one.
    sprite.Distance_Travelled += std::sqrt(dx * dx + dy * dy);
    if (type.Bullet_Travel_Distance < sprite.Distance_Travelled) {
      engine.Remove_Sprite_From_Screen(slot, 0);
      return false;
    }
  }
  if (type.Sprite_Class == Class_Saucer_Ship) Saucer_Fire_Rule(engine, slot);
  return true;
}

void update_sprite(TAnimation& engine, std::uint16_t slot) {
  apply_air_resistance(engine, engine.Sprites_On_Screen[slot]);
  if (engine.Sprites_On_Screen[slot].Player_Controlled == 1)
    steer_player_sprite(engine, slot);
  else if (!move_unsteered_sprite(engine, slot))
    return;
  Fire_Player_Gun(engine, slot);
  TSprite_On_Screen_Record& sprite = engine.Sprites_On_Screen[slot];
  sprite.Current_Speed =
      std::sqrt(sprite.Horizontal_Speed * sprite.Horizontal_Speed + sprite.Vertical_Speed * sprite.Vertical_Speed);
  engine.Motion_Sound_Rule(slot);
}

}  // namespace

void Wrap_Round_Playfield(const TAnimation& engine, TSprite_On_Screen_Record& sprite) {
  const TSprite_Types_Record& type = engine.Sprite_Types[sprite.Sprite_Type];
  // Strict on both sides: a sprite standing exactly on the far line stays, and
  // one that leaves is set (not shifted) wholly outside the opposite edge.
  if (sprite.X + type.Frame_Width < 0)
    sprite.X = engine.Playfield_Width;
  else if (sprite.X > engine.Playfield_Width)
    sprite.X = -type.Frame_Width;
  if (sprite.Y + type.Frame_Height < 0)
    sprite.Y = engine.Playfield_Height;
  else if (sprite.Y > engine.Playfield_Height)
    sprite.Y = -type.Frame_Height;
}

// Downwards from the count taken at the start: new bullets land above it and
// first move next frame, and a spent bullet's removal only shifts sprites that
// have already moved.
void Move_Sprites(TAnimation& engine) {
  const std::uint16_t count = engine.Sprites_On_Screen_Count;
  for (std::uint16_t slot = count; slot >= 1; --slot) update_sprite(engine, slot);
}

}  // namespace orbivar
