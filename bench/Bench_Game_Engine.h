// An engine with the game's eight sprite types, rotated, on a playfield of the
// given size: what every figure measures against. Sound goes to the silent device.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Animation_Unit.h"
#include "engine/Game_Sprite_Types.h"
#include "platform/Data_Files.h"
#include "support/Test_Doubles.h"

namespace bench {

struct Game_Engine {
  orbivar::Manual_Clock clock{1000};
  orbivar::Recording_Messages messages;
  orbivar::Null_Message_Pump pump;
  orbivar::Fake_Key_State keys;
  std::unique_ptr<orbivar::TAnimation> engine;
  orbivar::Sprite_Type_Numbers types;

  Game_Engine(int width, int height) {
    using namespace orbivar;
    const Data_Files files;
    engine = std::make_unique<TAnimation>(
        files.resolve("bitmaps\\background.bmp"), 0, 0, static_cast<std::uint16_t>(width),
        static_cast<std::uint16_t>(height),
        Engine_Services{clock, messages, pump, keys, std::make_unique<Silent_Sound_Device>()});
    types = Define_Game_Sprite_Types(*engine, files);
    engine->Generate_Rotated_Sprites(nullptr);
  }
};

}  // namespace bench
