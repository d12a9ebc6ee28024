// Frames run without touching the allocator once the engine is warm: the
// test program's global operator new counts its calls.
#include <gtest/gtest.h>

#include "Sprite_Fixtures.h"
#include "support/Allocation_Counter.h"

namespace orbivar {
namespace {

using testing::Test_Engine;
using testing::Test_Engine_Options;

long allocations_during(Test_Engine& t, int frames, bool flash) {
  const long before = testing::Allocations_So_Far();
  for (int i = 0; i < frames; ++i) {
    if (flash) {
      t->Flash_Active = 1;
      t->Flash_Start_Tick = t.clock.now_ms();
    }
    t.frame(i + 5);
    t.clock.advance(30);
  }
  return testing::Allocations_So_Far() - before;
}

TEST(Frame_Allocation, AWarmFrameAllocatesNothingWithOrWithoutTheFlash) {
  Test_Engine_Options options;
  options.background_file = testing::real_bitmaps_dir() + "/background.bmp";
  options.game_types = true;
  options.width = 800;
  options.height = 600;
  Test_Engine t(options);
  t->Set_Collision_Detection_Disabled(1);
  t->Set_Flash_Screen_For_Millisec(1000000);
  const std::uint16_t kinds[] = {t.types.Saucer_Type, t.types.Player_1_Ship_Type, t.types.Player_1_Explosion_Type};
  for (int i = 0; i < 60; ++i)
    t->Add_Sprite_To_Screen(kinds[i % 3], 1, (i * 97) % 700, (i * 61) % 500, 0, 0, 0, 3, 0, 0, (i * 25) % 360, 0);
  // A grey block in the middle makes the flash take its bounded path too.
  testing::Type_Args grey;
  grey.image = testing::write_strip(Bitmap(40, 40, Grey), "block_grey_40.bmp");
  const auto block = testing::define(*t, grey);
  t->Add_Sprite_To_Screen(block, 0, 380, 280, 0, 0, 0, 0, 0, 0, 0, 0);
  t.sound->events.reserve(100000);  // the recording device's own log is not the engine's
  allocations_during(t, 3, true);   // warm-up: the fill's scratch takes its size
  EXPECT_EQ(allocations_during(t, 5, false), 0);
  EXPECT_EQ(allocations_during(t, 5, true), 0);
}

}  // namespace
}  // namespace orbivar
