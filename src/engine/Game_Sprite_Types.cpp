// The game's eight sprite types as rows that name every field they set, and their
// registration with the engine in the fixed order the rest of the game relies on.
#include "engine/Game_Sprite_Types.h"

#include <string>

#include "engine/Animation_Unit.h"
#include "platform/Data_Files.h"

namespace orbivar {

namespace {

// One type's registration; a field not named in its row is 0 or empty, and the
// frame size, collision radius and gun point come from the picture.
struct Type_Row {
  // Text fields default to a valid pointer, not null, because data_file reads the first character
  // and the name is turned into a std::string; neither accepts null.
  const char* name = "";
  std::uint8_t sprite_class = 0;
  const char* picture = "";
  std::uint16_t frames = 0;
  // The rows count frames from 1 and include the last one. A ship's 3 frames split into frame 1
  // for normal flight and 2 to 3 for thrust; a type without thrust frames leaves that pair at 0.
  std::uint16_t normal_first = 0, normal_last = 0, thrust_first = 0, thrust_last = 0;
  std::uint8_t draw_layer = 0, animation_mode = 0;
  std::uint16_t millisec_between_frames = 0, collision_points = 0, hit_points = 0, gun_reload = 0;
  // Sounds and pictures are named relative to the data files and become full paths only at
  // registration, through data_file.
  const char* motion_sound = "";
  const char* rotate_sound = "";
  const char* thrust_sound = "";
  const char* destroyed_sound = "";
  // These flags stand in the order rotate, thrust, motion, whereas the sound names above run
  // motion, rotate, thrust. The engine call takes each group in its own order, so keep the two
  // apart when editing.
  std::uint8_t loop_rotate = 0, loop_thrust = 0, loop_motion = 0;
  std::uint8_t rotatable = 0;
  std::uint16_t turn_rate = 0, thrust_power = 0, max_speed = 0;
  std::uint8_t random_speed_mode = 0;
  std::uint16_t max_bullets = 0;
  std::uint8_t bullet_kind = 0, group_random_direction = 0;
  std::uint16_t change_direction_increment = 0;
  std::uint32_t lifetime = 0, frame_increment_change = 0, frame_delay_change = 0;
  std::uint8_t frame_variation_mode = 0;
};

// A row's position is its identity: Define_Game_Sprite_Types reads the results back by index, so
// moving a row here means changing the indexes there. The name cannot serve instead, as both
// explosions share one. The two players' bullets have equal values apart from the name, yet stay
// separate types so that each ship links to its own. Designated initialisers must follow the order
// in which Type_Row declares its fields.
constexpr Type_Row Rows[] = {
    {.name = "Player 1's Ship",
     .sprite_class = Class_Rocket_Ship,
     .picture = "bitmaps\\Rocket.bmp",
     .frames = 3,
     .normal_first = 1,
     .normal_last = 1,
     .thrust_first = 2,
     .thrust_last = 3,
     .draw_layer = 4,
     .animation_mode = Animation_Back_And_Forth,
     .millisec_between_frames = 100,
     .collision_points = 1,
     .hit_points = 1,
     .gun_reload = 50,
     .rotate_sound = "sounds\\RocketRotate.wav",
     .thrust_sound = "sounds\\RocketThrust.wav",
     .destroyed_sound = "sounds\\Explosion.wav",
     .loop_rotate = 1,
     .loop_thrust = 1,
     .rotatable = 1,
     .turn_rate = 1,
     .thrust_power = 1,
     .max_speed = 20,
     .max_bullets = 1},
    {.name = "Player 2's Ship",
     .sprite_class = Class_Rocket_Ship,
     .picture = "bitmaps\\Rocket_2.bmp",
     .frames = 3,
     .normal_first = 1,
     .normal_last = 1,
     .thrust_first = 2,
     .thrust_last = 3,
     .draw_layer = 4,
     .animation_mode = Animation_Back_And_Forth,
     .millisec_between_frames = 100,
     .collision_points = 1,
     .hit_points = 1,
     .gun_reload = 50,
     .rotate_sound = "sounds\\RocketRotate.wav",
     .thrust_sound = "sounds\\RocketThrust.wav",
     .destroyed_sound = "sounds\\Explosion.wav",
     .loop_rotate = 1,
     .loop_thrust = 1,
     .rotatable = 1,
     .turn_rate = 1,
     .thrust_power = 1,
     .max_speed = 20,
     .max_bullets = 1},
    {.name = "Saucer",
     .sprite_class = Class_Saucer_Ship,
     .picture = "bitmaps\\Saucer.bmp",
     .frames = 6,
     .normal_first = 1,
     .normal_last = 6,
     .draw_layer = 3,
     .animation_mode = Animation_Loop,
     .collision_points = 1,
     .hit_points = 1,
     .gun_reload = 50,
     .destroyed_sound = "sounds\\Explosion.wav",
     .loop_rotate = 1,
     .loop_thrust = 1,
     .max_speed = 20,
     .random_speed_mode = 3,
     .max_bullets = 1,
     .group_random_direction = 1,
     .change_direction_increment = 45,
     .frame_increment_change = 500,
     .frame_delay_change = 5000,
     .frame_variation_mode = Variation_Saucer_Lights},
    {.name = "Player 1's Bullet",
     .sprite_class = Class_Rocket_Bullet,
     .picture = "bitmaps\\Rocket_Bomb.bmp",
     .frames = 1,
     .normal_first = 1,
     .normal_last = 1,
     .draw_layer = 3,
     .animation_mode = Animation_Bullet,
     .millisec_between_frames = 50,
     .hit_points = 999,
     .motion_sound = "sounds\\RocketShooting.wav",
     .loop_motion = 1,
     .max_speed = 15,
     .bullet_kind = Bullet_Steerable},
    {.name = "Player 2's Bullet",
     .sprite_class = Class_Rocket_Bullet,
     .picture = "bitmaps\\Rocket_Bomb.bmp",
     .frames = 1,
     .normal_first = 1,
     .normal_last = 1,
     .draw_layer = 3,
     .animation_mode = Animation_Bullet,
     .millisec_between_frames = 50,
     .hit_points = 999,
     .motion_sound = "sounds\\RocketShooting.wav",
     .loop_motion = 1,
     .max_speed = 15,
     .bullet_kind = Bullet_Steerable},
    {.name = "Saucer Bullet",
     .sprite_class = Class_Saucer_Bullet,
     .picture = "bitmaps\\Saucer_Bomb.bmp",
     .frames = 1,
     .normal_first = 1,
     .normal_last = 1,
     .draw_layer = 3,
     .animation_mode = Animation_Bullet,
     .millisec_between_frames = 50,
     .hit_points = 999,
     .motion_sound = "sounds\\SaucersShooting.wav",
     .loop_motion = 1,
     .max_speed = 15},
    {.name = "Explosion",
     .sprite_class = Class_Explosion,
     .picture = "bitmaps\\Rocket_Explosion.bmp",
     .frames = 8,
     .normal_first = 1,
     .normal_last = 8,
     .draw_layer = 3,
     .animation_mode = Animation_Loop,
     .millisec_between_frames = 25,
     .lifetime = 750},
    {.name = "Explosion",
     .sprite_class = Class_Explosion,
     .picture = "bitmaps\\Rocket_2_Explosion.bmp",
     .frames = 8,
     .normal_first = 1,
     .normal_last = 8,
     .draw_layer = 3,
     .animation_mode = Animation_Loop,
     .millisec_between_frames = 25,
     .lifetime = 750},
};

// An empty name stays empty and is never resolved, so a sound that a row leaves out does not turn
// into a path. The name must not be null.
std::string data_file(const Data_Files& files, const char* name) { return *name ? files.resolve(name) : std::string(); }

}  // namespace

Sprite_Type_Numbers Define_Game_Sprite_Types(TAnimation& engine, const Data_Files& files) {
  std::uint16_t numbers[8] = {};
  for (int i = 0; i < 8; ++i) {
    const Type_Row& r = Rows[i];
    numbers[i] = engine.Define_New_Sprite_Type(
        r.name, r.sprite_class, 0, 0, 0.0, r.frames, r.normal_first, r.normal_last, r.thrust_first, r.thrust_last,
        r.draw_layer, r.animation_mode, r.millisec_between_frames, r.collision_points, r.hit_points, r.gun_reload,
        data_file(files, r.picture), data_file(files, r.motion_sound), data_file(files, r.rotate_sound),
        data_file(files, r.thrust_sound), data_file(files, r.destroyed_sound), std::string(), r.loop_rotate,
        r.loop_thrust, r.loop_motion, r.rotatable, r.turn_rate, 0, 0, r.thrust_power, r.max_speed, r.random_speed_mode,
        r.max_bullets, r.bullet_kind, r.group_random_direction, r.change_direction_increment, 0, r.lifetime,
        r.frame_increment_change, r.frame_delay_change, r.frame_variation_mode);
  }
  Sprite_Type_Numbers t;
  t.Player_1_Ship_Type = numbers[0];
  t.Player_2_Ship_Type = numbers[1];
  t.Saucer_Type = numbers[2];
  t.Player_1_Bullet_Type = numbers[3];
  t.Player_2_Bullet_Type = numbers[4];
  t.Saucer_Bullet_Type = numbers[5];
  t.Player_1_Explosion_Type = numbers[6];
  t.Player_2_Explosion_Type = numbers[7];
  engine.Link_Bullet_Type(t.Player_1_Ship_Type, t.Player_1_Bullet_Type);
  engine.Link_Bullet_Type(t.Saucer_Type, t.Saucer_Bullet_Type);
  engine.Set_Explosion_Type(t.Player_1_Ship_Type, t.Player_1_Explosion_Type);
  engine.Link_Bullet_Type(t.Player_2_Ship_Type, t.Player_2_Bullet_Type);
  engine.Set_Explosion_Type(t.Player_2_Ship_Type, t.Player_2_Explosion_Type);
  // Read with the types' sounds, once: every game start loops it again from memory.
  engine.Load_Background_Sound(data_file(files, "sounds\\hum.wav"));
  return t;
}

}  // namespace orbivar
