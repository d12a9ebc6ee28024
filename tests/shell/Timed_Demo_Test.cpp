// The real-time timed demo: it counts from the first demo tick to its end, a game
// started on the way included, and then closes the window the way a player would.
#include <QCoreApplication>

#include "Cabinet_Fixture.h"
#include "shell/Timed_Demo.h"

namespace orbivar::testing {
namespace {

class Timed_Demo_Run : public Cabinet_Test {};

TEST_F(Timed_Demo_Run, AGameStartedDuringTheRunIsCountedAndTheRunEnds) {
  start();
  Timed_Demo demo(*main, 20);
  tick(5);
  main->Start_Game_BitBtnClick();
  ASSERT_NE(main->Game_Mode(), Mode_Demo);
  tick(30);
  QCoreApplication::processEvents();
  EXPECT_EQ(demo.Report().rfind("timedemo: 20 frames, ", 0), 0u) << demo.Report();
  EXPECT_FALSE(main->isVisible()) << "the run closes the window once its ticks are counted";
  main->Tick_Observer = nullptr;
}

}  // namespace
}  // namespace orbivar::testing
