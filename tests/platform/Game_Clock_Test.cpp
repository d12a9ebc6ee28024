// The slowed game clock: game time runs at the chosen pace, never jumps when the
// pace changes, and carries the real clock's 32-bit wrap through.
#include <gtest/gtest.h>

#include "platform/Game_Clock.h"

namespace orbivar {
namespace {

TEST(Game_Clock_Test, RunsAtItsPaceAndStaysContinuousWhenThePaceChanges) {
  Manual_Clock real(1000);
  Game_Clock game(real);
  EXPECT_EQ(game.now_ms(), 1000u) << "game time starts at the real time";
  real.advance(100);
  EXPECT_EQ(game.now_ms(), 1100u);
  game.set_percent(50);
  EXPECT_EQ(game.now_ms(), 1100u) << "no jump at the change";
  real.advance(60);
  EXPECT_EQ(game.now_ms(), 1130u);
  game.set_percent(20);
  real.advance(1000);
  EXPECT_EQ(game.now_ms(), 1330u);
  game.set_percent(100);
  real.advance(7);
  EXPECT_EQ(game.now_ms(), 1337u);
  game.set_percent(0);
  EXPECT_EQ(game.percent(), 1) << "a pace of nothing would stop every delay for good";
}

TEST(Game_Clock_Test, CarriesTheRealClocksWrap) {
  Manual_Clock real(0xFFFFFF00u);
  Game_Clock game(real);
  game.set_percent(50);
  real.advance(0x200);  // the real clock wraps to 0x100
  EXPECT_EQ(game.now_ms() - 0xFFFFFF00u, 0x100u);
}

}  // namespace
}  // namespace orbivar
