// The animation step: the exhaust's back and forth, the saucer's growing
// increment, looping explosions that expire at their first advance after their
// lifetime, and the normalisation of any starting index in 8-bit arithmetic.
#include <functional>

#include "Rules_Fixture.h"

namespace orbivar::test {
namespace {

using Animation = Rules_Fixture;

std::vector<int> frames_seen(Rules_Fixture& f, int s, int frames, std::uint32_t ms,
                             const std::function<void()>& before_each = {}) {
  std::vector<int> seen;
  for (int i = 0; i < frames; ++i) {
    f.clock.advance(ms);
    if (before_each) before_each();
    Step_Animation_Frames(*f.engine);
    seen.push_back(f.engine->Sprites_On_Screen[s].Frame_Index);
  }
  return seen;
}

TEST_F(Animation, ExhaustFlickersBetweenTheThrustFramesEvery100Millisec) {
  const auto rocket = rocket_type();
  const int r = add_rocket(rocket, 100, 100);
  slot(r).Frame_Index = 1;
  const auto thrust = [&] {
    slot(r).First_Frame = 2;
    slot(r).Last_Frame = 3;
  };
  // 50 ms frames: an advance in the first frame (ticks start at 0), then every
  // third frame, the first more than 100 ms after the last.
  EXPECT_EQ(frames_seen(*this, r, 10, 50, thrust), (std::vector<int>{2, 2, 2, 3, 3, 3, 2, 2, 2, 3}));
  // Thrust stops: back to frame 1 at once, whatever the increment.
  slot(r).First_Frame = slot(r).Last_Frame = 1;
  EXPECT_EQ(frames_seen(*this, r, 3, 50), (std::vector<int>{1, 1, 1}));
}

TEST_F(Animation, ASingleThrustFrameShowsAThrustFrameThenFrameOne) {
  const auto rocket = rocket_type();
  const int r = add_rocket(rocket, 100, 100);
  for (int start : {0, 1, 2, 3, 200, 255}) {
    slot(r).Frame_Index = static_cast<std::uint8_t>(start);
    slot(r).Thrust_Command = 1;
    clock.advance(30);
    Move_Sprites(e());
    Step_Animation_Frames(e());
    EXPECT_TRUE(slot(r).Frame_Index == 2 || slot(r).Frame_Index == 3) << start;
    slot(r).Thrust_Command = 0;
    clock.advance(30);
    Move_Sprites(e());
    Step_Animation_Frames(e());
    EXPECT_EQ(slot(r).Frame_Index, 1) << start;
  }
}

TEST_F(Animation, NormalisationBringsAnyIndexIntoItsRange) {
  const auto strip = new_type(Class_Explosion, 8, 8);
  type(strip).Millisec_Between_Frames = 1000000;  // never advances: normalisation alone
  struct Case {
    int first, last, start, expected;
  } cases[] = {
      {1, 1, 77, 1}, {1, 6, 0, 6}, {1, 6, 7, 1}, {1, 6, 255, 3},  // 255 - 6*42 = 3
      {2, 3, 1, 2},  {2, 3, 0, 2}, {2, 3, 4, 2}, {2, 3, 9, 3},   {3, 8, 1, 6},
  };
  for (const Case& c : cases) {
    const int s = add_sprite(strip, 0, 0, 0, 0, 0);
    slot(s).Last_Frame_Change_Tick = clock.now_ms();
    slot(s).First_Frame = static_cast<std::uint8_t>(c.first);
    slot(s).Last_Frame = static_cast<std::uint8_t>(c.last);
    slot(s).Frame_Index = static_cast<std::uint8_t>(c.start);
    Step_Animation_Frames(e());
    EXPECT_EQ(slot(s).Frame_Index, c.expected) << c.first << ".." << c.last << " from " << c.start;
    e().Remove_Sprite_From_Screen(static_cast<std::uint16_t>(s), 0);
  }
}

TEST_F(Animation, SaucerIncrementGrowsEveryHalfSecondAndStartsAgain) {
  const auto saucer = saucer_type();
  const int s = add_sprite(saucer, 100, 100);
  slot(s).Frame_Index = 1;
  std::vector<int> increments;
  std::vector<int> indices;
  for (int f = 0; f < 6 * 17; ++f) {
    clock.advance(30);
    Step_Animation_Frames(e());
    indices.push_back(slot(s).Frame_Index);
    if (f % 17 == 0) increments.push_back(slot(s).Frame_Increment);
  }
  // 17 frames of 30 ms = 510 ms, just past each change.
  EXPECT_EQ(increments, (std::vector<int>{2, 3, 4, 5, 1, 2}));
  // Lights move every frame with no delay: 1 + 2 = 3, 5, 1 (7 wraps to 1), ...
  EXPECT_EQ((std::vector<int>(indices.begin(), indices.begin() + 4)), (std::vector<int>{3, 5, 1, 3}));
  for (int i : indices) {
    ASSERT_GE(i, 1);
    ASSERT_LE(i, 6);
  }
}

TEST_F(Animation, ExplosionLoopsItsFramesAndGoesAtTheFirstAdvanceAfter750Millisec) {
  const auto explosion = explosion_type();
  const int x = add_sprite(explosion, 0, 0, 0, 0, 0);
  slot(x).Frame_Index = 0;
  std::vector<int> seen;
  int frames = 0;
  while (e().Sprites_On_Screen_Count == 1 && frames < 100) {
    clock.advance(20);
    Step_Animation_Frames(e());
    ++frames;
    if (e().Sprites_On_Screen_Count == 1) seen.push_back(slot(x).Frame_Index);
  }
  // 20 ms frames, 25 ms delay: an advance every other frame (40 ms). The
  // advance at 780 ms is the first after 750, and the explosion goes there.
  EXPECT_EQ(frames, 39);
  ASSERT_GE(seen.size(), 18u);
  EXPECT_EQ((std::vector<int>(seen.begin(), seen.begin() + 18)),
            (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 1, 1}));
}

TEST_F(Animation, RemovingAnExpiredSpriteLeavesTheOthersStepped) {
  const auto explosion = explosion_type();
  const auto bullet = bullet_type(Class_Rocket_Bullet, 0);
  add_sprite(bullet, 0, 0);
  const int x = add_sprite(explosion, 0, 0, 0, 0, 0);
  add_sprite(bullet, 0, 0);
  slot(x).Created_Tick = clock.now_ms() - 751;
  clock.advance(1);
  Step_Animation_Frames(e());
  ASSERT_EQ(e().Sprites_On_Screen_Count, 2);
  for (int s = 1; s <= 2; ++s) {
    EXPECT_EQ(slot(s).Sprite_Type, bullet);
    EXPECT_EQ(slot(s).Last_Frame_Change_Tick, clock.now_ms()) << s;
  }
}

}  // namespace
}  // namespace orbivar::test
