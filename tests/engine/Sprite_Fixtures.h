// Small sprite strips written by the tests themselves, and a definition call
// whose 41 arguments default to a plain one-frame type.
#pragma once

#include <string>

#include "support/Test_Engine.h"

namespace orbivar::testing {

struct Type_Args {
  std::string name = "Thing";
  std::uint8_t sprite_class = 3;
  std::int16_t frame_width = 0, frame_height = 0;
  double collision_radius = 0;
  std::uint16_t frames = 1;
  std::uint16_t normal_first = 1, normal_last = 1, thrust_first = 0, thrust_last = 0;
  std::uint8_t draw_layer = 3, animation_mode = 1;
  std::uint16_t millisec_between_frames = 100, collision_points = 1, hit_points = 1, gun_reload = 50;
  std::string image;
  std::string motion_sound, rotate_sound, thrust_sound, destroyed_sound, appear_sound;
  std::uint8_t loop_rotate = 0, loop_thrust = 0, loop_motion = 0, rotatable = 0;
  std::uint16_t turn_rate = 0;
  std::int16_t gun_x = 0, gun_y = 0;
  std::uint16_t thrust_power = 0, max_speed = 0;
  std::uint8_t random_speed_mode = 0;
  std::uint16_t max_bullets = 0;
  std::uint8_t bullet_kind = 0, group_random_direction = 0;
  std::uint16_t change_direction_increment = 0, bullet_error = 0;
  std::uint32_t lifetime = 0, increment_change = 0, delay_change = 0;
  std::uint8_t variation_mode = 0;
};

inline std::uint16_t define(TAnimation& engine, const Type_Args& a) {
  return engine.Define_New_Sprite_Type(
      a.name, a.sprite_class, a.frame_width, a.frame_height, a.collision_radius, a.frames, a.normal_first,
      a.normal_last, a.thrust_first, a.thrust_last, a.draw_layer, a.animation_mode, a.millisec_between_frames,
      a.collision_points, a.hit_points, a.gun_reload, a.image, a.motion_sound, a.rotate_sound, a.thrust_sound,
      a.destroyed_sound, a.appear_sound, a.loop_rotate, a.loop_thrust, a.loop_motion, a.rotatable, a.turn_rate, a.gun_x,
      a.gun_y, a.thrust_power, a.max_speed, a.random_speed_mode, a.max_bullets, a.bullet_kind, a.group_random_direction,
      a.change_direction_increment, a.bullet_error, a.lifetime, a.increment_change, a.delay_change, a.variation_mode);
}

// Writes the picture under test-output/ and answers its path.
inline std::string write_strip(const Bitmap& picture, const std::string& name) {
  const std::string path = output_path(name);
  std::string reason;
  picture.save_file(path, reason);
  return path;
}

// A strip of `frames` frames of w x h, each filled with its own colour
// (frame f is rgb(f * 40, 200, 0)), with one black (transparent) corner pixel.
inline Bitmap coloured_strip(int frames, int w, int h) {
  Bitmap strip(frames * w, h);
  for (int f = 0; f < frames; ++f) {
    strip.fill_rect({f * w, 0, (f + 1) * w, h}, rgb(static_cast<std::uint8_t>((f + 1) * 40), 200, 0));
    strip.set_pixel(f * w, 0, Black);
  }
  return strip;
}

}  // namespace orbivar::testing
