// Arbitrary bytes as a sprite strip: defined as a rotatable and a plain type,
// rotated, put on screen and composed with the flash. Nothing may crash, leak
// or read outside a bitmap.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Animation_Unit.h"
#include "support/Test_Doubles.h"

namespace {

using namespace orbivar;

// Only builds the name and creates no file. The process id keeps fuzzers running side by side off
// each other's files: stem fuzz_strip in process 4711 gives /tmp/fuzz_strip.4711.bmp.
std::string temp_file(const char* stem) {
  std::string path = std::string("/tmp/") + stem + "." + std::to_string(::getpid()) + ".bmp";
  return path;
}

const std::string& background_file() {
  // The static's initialiser writes the picture on the first call; later runs in the process reuse
  // the file.
  static const std::string path = [] {
    const std::string p = temp_file("fuzz_background");
    std::string reason;
    Bitmap(32, 24, rgb(0, 0, 80)).save_file(p, reason);
    return p;
  }();
  return path;
}

// Normal and thrust animation both span 1..frames, so the two types differ just in frame count and
// rotatability.
std::uint16_t define(TAnimation& engine, const std::string& file, std::uint16_t frames, std::uint8_t rotatable) {
  return engine.Define_New_Sprite_Type("Fuzzed", 2, 0, 0, 0.0, frames, 1, frames, 1, frames, 3, 1, 100, 1, 1, 50, file,
                                       "", "", "", "", "", 0, 0, 0, rotatable, 20, 0, 0, 1, 10, 1, 1, 0, 0, 0, 0, 0, 0,
                                       0, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string strip = temp_file("fuzz_strip");
  if (std::FILE* f = std::fopen(strip.c_str(), "wb")) {
    // An empty input may come with a null pointer, so fwrite is skipped, yet opening with "wb" has
    // already emptied the last run's strip.
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  Manual_Clock clock(1000);
  Recording_Messages messages;
  Null_Message_Pump pump;
  Fake_Key_State keys;
  TAnimation engine(background_file(), 0, 0, 64, 48,
                    Engine_Services{clock, messages, pump, keys, std::make_unique<Silent_Sound_Device>()});
  engine.Set_Collision_Detection_Disabled(1);
  // Three frames fit within Max_Rotated_Frames (5); the plain type's six go past it.
  const std::uint16_t turning = define(engine, strip, 3, 1);
  const std::uint16_t plain = define(engine, strip, 6, 0);
  engine.Generate_Rotated_Sprites(nullptr);
  for (std::uint16_t type : {turning, plain}) {
    if (type == 0) continue;
    // Left of the playfield, inside it, and across the right edge of its 64 pixels.
    for (double x : {-7.5, 20.0, 60.5}) {
      engine.Add_Sprite_To_Screen(type, 1, x, x / 2, 0, 0, 0, 3, 0, 0, 90, 0);
      // Add_Sprite_To_Screen leaves these two fields as the slot held them, so they are set here.
      // Frame 2 exists in both types.
      engine.Sprites_On_Screen[engine.Sprites_On_Screen_Count].Frame_Index = 2;
      engine.Sprites_On_Screen[engine.Sprites_On_Screen_Count].Angle_Rounded = 90;
    }
  }
  engine.Set_Flash_Screen_For_Millisec(100);
  engine.Flash_Active = 1;
  engine.Flash_Start_Tick = clock.now_ms();
  engine.Animate_Frame(nullptr, 7);
  return 0;
}
