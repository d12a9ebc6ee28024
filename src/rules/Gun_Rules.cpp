// The guns: a player's fire command and the saucers' aimed fire. Both append a
// bullet centred on the gun point; the bullet keeps its firer's slot number.
#include "rules/Gun_Rules.h"

#include <algorithm>
#include <cmath>

#include "engine/Animation_Unit.h"
#include "engine/Portable_Trig.h"
#include "rules/Random_And_Angles.h"

namespace orbivar {

namespace {

struct Point {
  double x, y;
};

// Centres use whole-pixel halves of the frame, the same everywhere in the rules.
Point centre_of(const TAnimation& engine, const TSprite_On_Screen_Record& sprite) {
  const TSprite_Types_Record& type = engine.Sprite_Types[sprite.Sprite_Type];
  return {sprite.X + type.Frame_Width / 2, sprite.Y + type.Frame_Height / 2};
}

// Appends a bullet of `bullet_type` centred on `at`, heading `angle` at its type's speed.
void launch_bullet(TAnimation& engine, std::uint16_t bullet_type, Point at, double angle, std::uint16_t owner) {
  // An unknown bullet type still goes to the add operation, which reports it.
  double speed = 0, half_width = 0, half_height = 0;
  if (engine.Valid_Type(bullet_type)) {
    const TSprite_Types_Record& bullet = engine.Sprite_Types[bullet_type];
    speed = bullet.Max_Speed;
    half_width = bullet.Frame_Width / 2;
    half_height = bullet.Frame_Height / 2;
  }
  const double a = Degrees_To_Radians(angle);
  engine.Add_Sprite_To_Screen(bullet_type, 1, at.x - half_width, at.y - half_height, speed * Portable_Sin(a),
                              -speed * Portable_Cos(a), 0, Edge_Wrap, 0, Control_Automatic, angle, owner);
}

Point first_player_target(const TAnimation& engine) {
  for (int s = 1; s <= engine.Sprites_On_Screen_Count; ++s)
    if (engine.Sprites_On_Screen[s].Player_Controlled == 1) return centre_of(engine, engine.Sprites_On_Screen[s]);
  // With every rocket waiting to return the saucers aim at the top-left corner.
  return {0, 0};
}

}  // namespace

double Bearing_Degrees(double from_x, double from_y, double to_x, double to_y) {
  const double dx = to_x - from_x;
  const double dy = to_y - from_y;
  if (dx == 0 && dy == 0) return 90;
  double degrees = Radians_To_Degrees(Portable_Atan2(dx, -dy));
  if (degrees < 0) degrees += 360;
  return degrees >= 360 ? 0 : degrees;
}

void Fire_Player_Gun(TAnimation& engine, std::uint16_t slot) {
  TSprite_On_Screen_Record& sprite = engine.Sprites_On_Screen[slot];
  const TSprite_Types_Record& type = engine.Sprite_Types[sprite.Sprite_Type];
  if (sprite.Fire_Command != 1 || type.Bullet_Type == 0) return;
  // A press that cannot be served now is dropped, not kept for later.
  sprite.Fire_Command = 0;
  const std::uint32_t now = engine.Now();
  if (now - sprite.Last_Shot_Tick <= type.Gun_Reload_Millisec) return;
  if (engine.Count_Shots_Of_Slot(slot) >= static_cast<int>(type.Max_Bullets_On_Screen)) return;
  // Set before the add: a shot refused by a full table still waits for the reload.
  sprite.Last_Shot_Tick = now;
  const int step = std::clamp<int>(sprite.Angle_Rounded, 0, 360);
  const Point centre = centre_of(engine, sprite);
  const Point gun = {centre.x + type.Gun_Point_X_Offsets[step], centre.y + type.Gun_Point_Y_Offsets[step]};
  launch_bullet(engine, type.Bullet_Type, gun, sprite.Angle, slot);
}

void Saucer_Fire_Rule(TAnimation& engine, std::uint16_t slot) {
  const TSprite_On_Screen_Record& sprite = engine.Sprites_On_Screen[slot];
  const TSprite_Types_Record& type = engine.Sprite_Types[sprite.Sprite_Type];
  if (type.Bullet_Type == 0) return;
  if (engine.Now() - sprite.Last_Shot_Tick <= type.Gun_Reload_Millisec) return;
  // The bullet limit is the whole group's, not each saucer's.
  if (engine.Count_Sprites_Of_Class(Class_Saucer_Bullet) >= static_cast<int>(type.Max_Bullets_On_Screen)) return;
  const Point target = first_player_target(engine);
  const Point centre = centre_of(engine, sprite);
  const double heading = Bearing_Degrees(centre.x, centre.y, target.x, target.y) +
                         Random_Real_Plus_Or_Minus(engine, type.Intentional_Bullet_Error_Degrees);
  const std::uint16_t bullet_type = type.Bullet_Type;
  launch_bullet(engine, bullet_type, centre, heading, slot);
  engine.Sprites_On_Screen[slot].Last_Shot_Tick = engine.Now();
}

}  // namespace orbivar
