// A headless engine with a fake clock, fake keys, a seeded generator and a
// recording sound device, plus small sprite types shaped like the game's,
// filled in directly so that each rule can be driven one frame at a time.
#pragma once

#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Animation_Unit.h"
#include "rules/Rules.h"
#include "support/Test_Engine.h"

namespace orbivar::test {

class Rules_Fixture : public ::testing::Test {
 public:
  static constexpr int Width = 640;
  static constexpr int Height = 480;

  void SetUp() override { engine->Random.seed(20261215); }

  TAnimation& e() { return *engine; }
  TSprite_On_Screen_Record& slot(int s) { return engine->Sprites_On_Screen[s]; }
  TSprite_Types_Record& type(int t) { return engine->Sprite_Types[t]; }

  std::uint16_t new_type(std::uint8_t sprite_class, int width, int height) {
    const auto t = static_cast<std::uint16_t>(++engine->Sprite_Type_Count);
    TSprite_Types_Record& r = engine->Sprite_Types[t];
    r.Sprite_Class = sprite_class;
    r.Frame_Width = static_cast<std::int16_t>(width);
    r.Frame_Height = static_cast<std::int16_t>(height);
    r.Collision_Radius = std::sqrt(double((width / 2) * (width / 2) + (height / 2) * (height / 2)));
    r.Normal_First_Frame = r.Normal_Last_Frame = 1;
    r.Number_Of_Frames = 1;
    r.Control_Keys.fill(-1);
    return t;
  }

  // The game's rocket: three frames, exhaust on 2..3 back and forth every 100 ms.
  std::uint16_t rocket_type(std::uint8_t sprite_class = Class_Rocket_Ship) {
    const auto t = new_type(sprite_class, 32, 32);
    TSprite_Types_Record& r = type(t);
    r.Number_Of_Frames = 3;
    r.Thrust_First_Frame = 2;
    r.Thrust_Last_Frame = 3;
    r.Animation_Mode = 2;
    r.Millisec_Between_Frames = 100;
    r.Rotatable = 1;
    r.Turn_Rate = 43;
    r.Thrust_Power = 4;
    r.Max_Speed = 3.0;
    r.Hit_Points = 1;
    r.Collision_Points = 1;
    r.Gun_Reload_Millisec = 200;
    r.Max_Bullets_On_Screen = 5;
    return t;
  }

  std::uint16_t bullet_type(std::uint8_t sprite_class, std::uint16_t owner, double speed = 4.5,
                            std::uint16_t range = 250) {
    const auto t = new_type(sprite_class, 4, 4);
    TSprite_Types_Record& r = type(t);
    r.Animation_Mode = 5;
    r.Millisec_Between_Frames = 50;
    r.Hit_Points = 999;
    r.Max_Speed = speed;
    r.Bullet_Travel_Distance = range;
    r.Owner_Type = owner;
    if (owner != 0) type(owner).Bullet_Type = t;
    return t;
  }

  std::uint16_t saucer_type() {
    const auto t = new_type(Class_Saucer_Ship, 32, 16);
    TSprite_Types_Record& r = type(t);
    r.Number_Of_Frames = 6;
    r.Normal_Last_Frame = 6;
    r.Animation_Mode = 1;
    r.Frame_Variation_Mode = 3;
    r.Frame_Increment_Change_Every_Millisec = 500;
    r.Group_Random_Direction = 1;
    r.Random_Speed_Mode = 3;
    r.Change_Direction_Every_Millisec = 5000;
    r.Change_Direction_Increment = 45;
    r.Max_Speed = 3.6;
    r.Hit_Points = 1;
    r.Collision_Points = 1;
    r.Gun_Reload_Millisec = 50;
    r.Max_Bullets_On_Screen = 20;
    return t;
  }

  std::uint16_t explosion_type() {
    const auto t = new_type(Class_Explosion, 32, 32);
    TSprite_Types_Record& r = type(t);
    r.Number_Of_Frames = 8;
    r.Normal_Last_Frame = 8;
    r.Animation_Mode = 1;
    r.Millisec_Between_Frames = 25;
    r.Lifetime_Millisec = 750;
    return t;
  }

  // A player's rocket the way the game puts one on screen: steered, wrapping, at rest.
  int add_rocket(std::uint16_t t, double x, double y, double angle = 0) {
    engine->Add_Sprite_To_Screen(t, 1, x, y, 0, 0, 1, 3, 0, 2, angle, 0);
    return engine->Sprites_On_Screen_Count;
  }

  int add_sprite(std::uint16_t t, double x, double y, double step_x = 0, double step_y = 0, std::uint8_t edge = 3) {
    engine->Add_Sprite_To_Screen(t, 1, x, y, step_x, step_y, 0, edge, 0, 0, 0, 0);
    return engine->Sprites_On_Screen_Count;
  }

  // The frame routine's rules, with the clock moved on first.
  void run_frame(std::uint32_t ms = 30) {
    clock.advance(ms);
    Run_Frame_Rules(e());
  }

  // The shared test engine, without a background picture: these tests never draw.
  orbivar::testing::Test_Engine test_engine{orbivar::testing::Undrawn_Options(Width, Height, 100000)};
  Manual_Clock& clock = test_engine.clock;
  Recording_Messages& messages = test_engine.messages;
  Null_Message_Pump& pump = test_engine.pump;
  Fake_Key_State& keys = test_engine.keys;
  orbivar::testing::Recording_Sound_Device*& sound = test_engine.sound;  // owned by the engine
  std::unique_ptr<TAnimation>& engine = test_engine.engine;
};

}  // namespace orbivar::test
