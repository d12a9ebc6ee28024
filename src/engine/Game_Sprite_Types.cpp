#include "engine/Game_Sprite_Types.h"

#include <string>

#include "engine/Animation_Unit.h"
#include "platform/Data_Files.h"

namespace orbivar {

namespace {

// One column of the registration table; every argument not listed is 0 or empty,
// and frame size, collision radius and gun point come from the picture.
struct Type_Row {
  const char* name;
  std::uint8_t sprite_class;
  const char* picture;
  std::uint16_t frames;
  std::uint16_t normal_first, normal_last, thrust_first, thrust_last;
  std::uint8_t draw_layer, animation_mode;
  std::uint16_t millisec_between_frames, collision_points, hit_points, gun_reload;
  const char* motion_sound;
  const char* rotate_sound;
  const char* thrust_sound;
  const char* destroyed_sound;
  std::uint8_t loop_rotate, loop_thrust, loop_motion;
  std::uint8_t rotatable;
  std::uint16_t turn_rate, thrust_power, max_speed;
  std::uint8_t random_speed_mode;
  std::uint16_t max_bullets;
  std::uint8_t bullet_kind, group_random_direction;
  std::uint16_t change_direction_increment;
  std::uint32_t lifetime, frame_increment_change, frame_delay_change;
  std::uint8_t frame_variation_mode;
};

constexpr Type_Row Rows[] = {
    {"Player 1's Ship", 2, "bitmaps\\Rocket.bmp", 3, 1, 1, 2, 3, 4, 2, 100, 1, 1, 50, "", "sounds\\RocketRotate.wav",
     "sounds\\RocketThrust.wav", "sounds\\Explosion.wav", 1, 1, 0, 1, 1, 1, 20, 0, 1, 0, 0, 0, 0, 0, 0, 0},
    {"Player 2's Ship", 2, "bitmaps\\Rocket_2.bmp", 3, 1, 1, 2, 3, 4, 2, 100, 1, 1, 50, "",
     "sounds\\RocketRotate.wav", "sounds\\RocketThrust.wav", "sounds\\Explosion.wav", 1, 1, 0, 1, 1, 1, 20, 0, 1, 0,
     0, 0, 0, 0, 0, 0},
    {"Saucer", 3, "bitmaps\\Saucer.bmp", 6, 1, 6, 0, 0, 3, 1, 0, 1, 1, 50, "", "", "", "sounds\\Explosion.wav", 1, 1,
     0, 0, 0, 0, 20, 3, 1, 0, 1, 45, 0, 500, 5000, 3},
    {"Player 1's Bullet", 4, "bitmaps\\Rocket_Bomb.bmp", 1, 1, 1, 0, 0, 3, 5, 50, 0, 999, 0,
     "sounds\\RocketShooting.wav", "", "", "", 0, 0, 1, 0, 0, 0, 15, 0, 0, 2, 0, 0, 0, 0, 0, 0},
    {"Player 2's Bullet", 4, "bitmaps\\Rocket_Bomb.bmp", 1, 1, 1, 0, 0, 3, 5, 50, 0, 999, 0,
     "sounds\\RocketShooting.wav", "", "", "", 0, 0, 1, 0, 0, 0, 15, 0, 0, 2, 0, 0, 0, 0, 0, 0},
    {"Saucer Bullet", 5, "bitmaps\\Saucer_Bomb.bmp", 1, 1, 1, 0, 0, 3, 5, 50, 0, 999, 0,
     "sounds\\SaucersShooting.wav", "", "", "", 0, 0, 1, 0, 0, 0, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"Explosion", 7, "bitmaps\\Rocket_Explosion.bmp", 8, 1, 8, 0, 0, 3, 1, 25, 0, 0, 0, "", "", "", "", 0, 0, 0, 0, 0,
     0, 0, 0, 0, 0, 0, 0, 750, 0, 0, 0},
    {"Explosion", 7, "bitmaps\\Rocket_2_Explosion.bmp", 8, 1, 8, 0, 0, 3, 1, 25, 0, 0, 0, "", "", "", "", 0, 0, 0, 0,
     0, 0, 0, 0, 0, 0, 0, 0, 750, 0, 0, 0},
};

std::string data_file(const Data_Files& files, const char* name) {
  return *name ? files.resolve(name) : std::string();
}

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
        r.loop_thrust, r.loop_motion, r.rotatable, r.turn_rate, 0, 0, r.thrust_power, r.max_speed,
        r.random_speed_mode, r.max_bullets, r.bullet_kind, r.group_random_direction, r.change_direction_increment, 0,
        r.lifetime, r.frame_increment_change, r.frame_delay_change, r.frame_variation_mode);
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
  return t;
}

}  // namespace orbivar
