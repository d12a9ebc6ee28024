// The saucer step: one direction and speed for the whole group, drawn in the
// order direction then speed, truncated to whole pixels, held for the interval.
#include <set>
#include <utility>

#include "Rules_Fixture.h"

namespace orbivar::test {
namespace {

class Saucer_Group : public Rules_Fixture {
 protected:
  void SetUp() override {
    Rules_Fixture::SetUp();
    saucer = saucer_type();
  }
  std::uint16_t saucer = 0;
};

// The mirror repeats the two draws in their order; swapping them would give other steps. The
// direction is one of nine multiples of 45 from 0 to 360, so right comes up twice, and the speed
// is minus, zero or plus in equal thirds.
TEST_F(Saucer_Group, TheFirstFrameDrawsDirectionThenSpeedAndTruncates) {
  const int s = add_sprite(saucer, 100, 100);
  e().Random.seed(5);
  Random_Generator mirror(5);
  const double degrees = std::trunc(mirror.uniform() * 9) * 45;
  const double r = mirror.uniform();
  const double speed = r < 0.3333333 ? -3.6 : r < 0.6666666 ? 0.0 : 3.6;
  const double a = degrees * std::numbers::pi / 180;
  Move_Saucer_Group(e());
  EXPECT_EQ(slot(s).Step_X, std::trunc(speed * std::cos(a)));
  EXPECT_EQ(slot(s).Step_Y, std::trunc(speed * std::sin(a)));
  EXPECT_EQ(slot(s).X, 100 + slot(s).Step_X);
  EXPECT_EQ(slot(s).Last_Direction_Change_Tick, clock.now_ms());
}

// Truncation is toward zero on each axis: 3.6 along an axis becomes 3, on a diagonal 3.6 * 0.707 =
// 2.55 becomes 2, and 0.9 becomes 0 in every direction.
TEST_F(Saucer_Group, StepsAreWholePixelsAndSlowSaucersStandStill) {
  struct Case {
    double max_speed;
    std::set<std::pair<int, int>> allowed;
  } cases[] = {
      {3.6, {{0, 0}, {3, 0}, {-3, 0}, {0, 3}, {0, -3}, {2, 2}, {-2, -2}, {2, -2}, {-2, 2}}},
      {0.9, {{0, 0}}},
  };
  for (const Case& c : cases) {
    e().Remove_All_Sprites_From_Screen();
    type(saucer).Max_Speed = c.max_speed;
    type(saucer).Change_Direction_Every_Millisec = 100;
    const int s = add_sprite(saucer, 300, 200);
    std::set<std::pair<int, int>> seen;
    for (int f = 0; f < 600; ++f) {
      // 101 ms is just past the interval of 100, so each of the 600 frames draws anew and every
      // possible step has a chance to turn up.
      clock.advance(101);
      Move_Saucer_Group(e());
      seen.insert({int(slot(s).Step_X), int(slot(s).Step_Y)});
      ASSERT_EQ(slot(s).Step_X, std::trunc(slot(s).Step_X));
    }
    EXPECT_EQ(seen, c.allowed) << c.max_speed;
  }
}

TEST_F(Saucer_Group, TheFormationChangesTogetherAndKeepsItsShape) {
  type(saucer).Change_Direction_Every_Millisec = 300;
  for (int i = 0; i < 4; ++i) add_sprite(saucer, 100 + 40 * i, 100);
  int changes = 0;
  for (int f = 0; f < 200; ++f) {
    clock.advance(30);
    const std::uint32_t tick_before = slot(1).Last_Direction_Change_Tick;
    Move_Saucer_Group(e());
    // The tick is compared rather than the step, since a new draw may give the same step again.
    if (slot(1).Last_Direction_Change_Tick != tick_before) ++changes;
    for (int i = 2; i <= 4; ++i) {
      ASSERT_EQ(slot(i).Last_Direction_Change_Tick, slot(1).Last_Direction_Change_Tick);
      ASSERT_EQ(slot(i).Step_X, slot(1).Step_X);
      ASSERT_EQ(slot(i).Step_Y, slot(1).Step_Y);
      ASSERT_EQ(slot(i).X - slot(i - 1).X, 40);  // no wrap here: Move_Sprites is not run
      ASSERT_EQ(slot(i).Y, slot(1).Y);
    }
  }
  // The first change comes in the first frame, then one every 11th frame (330 ms > 300).
  EXPECT_EQ(changes, 1 + 199 / 11);
}

TEST_F(Saucer_Group, SaucersDueInTheSameFrameShareOneDrawAndOthersKeepTheirStep) {
  type(saucer).Max_Speed = 36;
  // With no increment each drawn direction is 0 degrees, so the whole speed goes into Step_X.
  type(saucer).Change_Direction_Increment = 0;  // right, left or still
  const int waiting = add_sprite(saucer, 100, 100);
  const int first_due = add_sprite(saucer, 200, 100);
  const int second_due = add_sprite(saucer, 300, 100);
  std::set<double> steps;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    e().Random.seed(seed);
    clock.advance(10);
    // A change tick of now keeps this saucer from being due, while a tick of 0 makes the other two
    // due. The group's draw can give only -36, 0 or 36, so a step of 7 proves that it was left
    // alone.
    slot(waiting).Last_Direction_Change_Tick = clock.now_ms();
    slot(waiting).Step_X = 7;
    slot(first_due).Last_Direction_Change_Tick = slot(second_due).Last_Direction_Change_Tick = 0;
    Move_Saucer_Group(e());
    EXPECT_EQ(slot(waiting).Step_X, 7) << "its interval has not run out";
    EXPECT_EQ(slot(second_due).Step_X, slot(first_due).Step_X) << seed;
    steps.insert(slot(first_due).Step_X);
  }
  EXPECT_EQ(steps, (std::set<double>{-36, 0, 36}));
}

// The loner has the saucer class but not Group_Random_Direction, so this step leaves it in place
// even though it has a step of its own; the rocket is steered by its player and is passed over
// too.
TEST_F(Saucer_Group, OnlyUnsteeredGroupSpritesMove) {
  const auto rocket = rocket_type();
  const auto loner = new_type(Class_Saucer_Ship, 32, 16);
  type(saucer).Change_Direction_Increment = 0;
  type(saucer).Max_Speed = 36;
  const int r = add_rocket(rocket, 50, 50);
  const int l = add_sprite(loner, 60, 60, 1, 1);
  for (int f = 0; f < 5; ++f) Move_Saucer_Group(e());
  EXPECT_EQ(slot(r).X, 50);
  EXPECT_EQ(slot(l).X, 60);
}

}  // namespace
}  // namespace orbivar::test
