// A small engine for the sound tests: fake clock, recorded messages, the
// recording sound device, and sprite types filled in by hand with only the
// fields the sound rules read.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Animation_Unit.h"
#include "support/Test_Engine.h"

namespace orbivar::testing {

using Op = Recording_Sound_Device::Op;
using Voice = Sound_Device::Voice;

inline std::string built_sound(const std::string& name) { return std::string(ORBIVAR_BUILD_DIR) + "/sounds/" + name; }

// A fresh folder of the test's own under the build's test-output folder.
inline std::filesystem::path test_folder(const std::string& name) {
  std::filesystem::path folder = std::filesystem::path(ORBIVAR_BUILD_DIR) / "test-output" / "sound" / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

struct Type_Sounds {
  std::uint8_t sprite_class = Class_Rocket_Ship;
  std::uint8_t loop_rotate = 0, loop_thrust = 0, loop_motion = 0;
  std::uint8_t rotatable = 0;
  std::uint16_t hit_points = 1;
};

// The shared test engine, small and without a background picture.
class Sound_Test_Engine : public Test_Engine {
 public:
  Sound_Test_Engine() : Test_Engine(Undrawn_Options(200, 150)) {}

  ~Sound_Test_Engine() { EXPECT_EQ(device->stray_calls, 0) << "a sound call went to a voice the device never made"; }

  Voice voice(std::size_t frames) {
    Pcm_Sound sound;
    sound.channels = 1;
    sound.sample_rate = 22050;
    sound.samples.assign(frames, 0);
    return device->create_voice(sound);
  }

  // Defines a type the way the table does, without pictures, and gives every
  // slot its own voice so that any mix-up between slots shows.
  std::uint16_t define_type(const Type_Sounds& sounds) {
    const auto number = static_cast<std::uint16_t>(++engine->Sprite_Type_Count);
    TSprite_Types_Record& type = engine->Sprite_Types[number];
    type.Sprite_Type_Name = "Type " + std::to_string(number);
    type.Sprite_Class = sounds.sprite_class;
    type.Loop_Rotate_Sound = sounds.loop_rotate;
    type.Loop_Thrust_Sound = sounds.loop_thrust;
    type.Loop_Motion_Sound = sounds.loop_motion;
    type.Rotatable = sounds.rotatable;
    type.Hit_Points = sounds.hit_points;
    type.Motion_Sound_Buffer = voice(1000);
    type.Rotate_Sound_Buffer = voice(1100);
    type.Thrust_Sound_Buffer = voice(1200);
    type.Destroyed_Sound_Buffer = voice(22050);
    type.Appear_Sound_Buffer = voice(1300);
    return number;
  }

  TSprite_Types_Record& type(std::uint16_t number) { return engine->Sprite_Types[number]; }
  TSprite_On_Screen_Record& sprite(std::uint16_t slot) { return engine->Sprites_On_Screen[slot]; }

  std::uint16_t add_player_ship(std::uint16_t type) {
    engine->Add_Sprite_To_Screen(type, 1, 50, 50, 0, 0, 1, 3, 0, 2, 0, 0);
    return engine->Sprites_On_Screen_Count;
  }

  std::uint16_t add_moving(std::uint16_t type, double speed) {
    engine->Add_Sprite_To_Screen(type, 1, 20, 20, speed, 0, 0, 3, 0, 0, 0, 0);
    const std::uint16_t slot = engine->Sprites_On_Screen_Count;
    sprite(slot).Horizontal_Speed = speed;
    sprite(slot).Current_Speed = speed;
    return slot;
  }

  // The sound part of one motion step: the rules for every sprite, last to first.
  void sound_frame() {
    for (int s = engine->Sprites_On_Screen_Count; s >= 1; --s) {
      const auto slot = static_cast<std::uint16_t>(s);
      engine->Rotate_Sound_Rule(slot);
      engine->Thrust_Sound_Rule(slot);
      engine->Motion_Sound_Rule(slot);
    }
  }

  Recording_Sound_Device*& device = sound;  // owned by the engine
};

}  // namespace orbivar::testing
