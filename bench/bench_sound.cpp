// The per-frame sound rules with a full table of 255 sprites on the silent
// device: what the sound bookkeeping costs each frame (informational).
#include <memory>

#include "Bench_Registry.h"
#include "engine/Animation_Unit.h"

namespace {

// Builds the sprite table once, outside the timing, so the result is the median CPU time of one
// pass over the whole table, not of one sprite.
double sound_rules_frame_us() {
  using namespace orbivar;
  Manual_Clock clock;
  Recording_Messages messages;
  Null_Message_Pump pump;
  Fake_Key_State keys;
  TAnimation engine("", 0, 0, 640, 480,
                    Engine_Services{clock, messages, pump, keys, std::make_unique<Silent_Sound_Device>()});
  engine.Set_Sound_Effects_Enabled(1);
  // The order matters: entries are appended to the type table in turn, and the sprite loop below
  // picks types by number, taking 1 as the rocket ship.
  const std::uint8_t classes[] = {Class_Rocket_Ship, Class_Saucer_Ship, Class_Rocket_Bullet, Class_Saucer_Bullet};
  for (std::uint8_t sprite_class : classes) {
    TSprite_Types_Record& type = engine.Sprite_Types[++engine.Sprite_Type_Count];
    type.Sprite_Class = sprite_class;
    const bool ship = sprite_class == Class_Rocket_Ship || sprite_class == Class_Saucer_Ship;
    // Ships loop rotate and thrust sounds while bullets loop motion, so the types between them use
    // all three rules.
    type.Loop_Rotate_Sound = type.Loop_Thrust_Sound = ship ? 1 : 0;
    type.Loop_Motion_Sound = ship ? 0 : 1;
    type.Rotatable = sprite_class == Class_Rocket_Ship ? 1 : 0;
    for (Sound_Device::Voice* slot : {&type.Motion_Sound_Buffer, &type.Rotate_Sound_Buffer, &type.Thrust_Sound_Buffer,
                                      &type.Destroyed_Sound_Buffer})
      *slot = engine.Sound().create_voice(Pcm_Sound{1, 22050, std::vector<std::int16_t>(64, 0)});
  }
  for (int s = 1; s <= Max_Sprites_On_Screen; ++s) {
    // Cycles through types 1 to 4: s = 4 gives type 1, a rocket owned by player 1, and s = 5 gives
    // type 2 with no player.
    const auto type = static_cast<std::uint16_t>(1 + s % 4);
    const std::uint8_t player = type == 1 ? 1 : 0;
    engine.Add_Sprite_To_Screen(type, 1, s, s, 0, 0, player, 3, 0, player ? 2 : 0, 0, 0);
    TSprite_On_Screen_Record& sprite = engine.Sprites_On_Screen[s];
    // Mixes states by slot number: slot 3 stands still with thrust on, slot 4 moves and rotates
    // with thrust off.
    sprite.Current_Speed = s % 3 == 0 ? 0.0 : 2.5;
    sprite.Thrust_Command = static_cast<std::uint8_t>(s % 2);
    sprite.Rotate_Command = static_cast<std::uint8_t>(s % 3 == 1 ? 2 : 0);
  }
  // No prepare step is passed, so the flipped thrust commands carry over from one call to the
  // next.
  return bench::steady_us([&] {
    for (int s = engine.Sprites_On_Screen_Count; s >= 1; --s) {
      const auto slot = static_cast<std::uint16_t>(s);
      engine.Rotate_Sound_Rule(slot);
      engine.Thrust_Sound_Rule(slot);
      engine.Motion_Sound_Rule(slot);
    }
    // Flip the commands so every frame both starts and stops loops.
    for (int s = 1; s <= engine.Sprites_On_Screen_Count; ++s) engine.Sprites_On_Screen[s].Thrust_Command ^= 1;
  });
}

const bench::Register sound_rules("sound_rules_frame_us", sound_rules_frame_us, 500);

}  // namespace
