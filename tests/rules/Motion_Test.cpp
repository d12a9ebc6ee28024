// The motion step: air resistance to exactly zero, turning with its wrap and
// banker's rounding, thrust under a magnitude limit that only binds while
// thrusting, and the strict wrap at the playfield edges.
#include "Rules_Fixture.h"

namespace orbivar::test {
namespace {

class Motion : public Rules_Fixture {
 protected:
  void SetUp() override {
    Rules_Fixture::SetUp();
    rocket = rocket_type();
    r = add_rocket(rocket, 300, 200);
  }
  std::uint16_t rocket = 0;
  int r = 0;
};

TEST_F(Motion, AirResistanceDampsEachAxisToExactlyZero) {
  e().Air_Resistance_Friction = 20;  // 0.1 pixels per frame per frame
  slot(r).Horizontal_Speed = 0.25;
  slot(r).Vertical_Speed = -0.35;
  const double expected[][2] = {{0.15, -0.25}, {0.05, -0.15}, {0.0, -0.05}, {0.0, 0.0}, {0.0, 0.0}};
  for (const auto& frame : expected) {
    Move_Sprites(e());
    EXPECT_NEAR(slot(r).Horizontal_Speed, frame[0], 1e-12);
    EXPECT_NEAR(slot(r).Vertical_Speed, frame[1], 1e-12);
  }
  // Never carried past zero to a small opposite speed.
  EXPECT_EQ(slot(r).Horizontal_Speed, 0.0);
  EXPECT_EQ(slot(r).Vertical_Speed, 0.0);
  EXPECT_EQ(slot(r).Current_Speed, 0.0);
}

TEST_F(Motion, WithoutAirResistanceARocketCoastsForEver) {
  slot(r).Horizontal_Speed = 1.25;
  for (int i = 0; i < 100; ++i) Move_Sprites(e());
  EXPECT_EQ(slot(r).Horizontal_Speed, 1.25);
  EXPECT_DOUBLE_EQ(slot(r).X, 300 + 125);
}

TEST_F(Motion, TurningWrapsTheAngleAndRoundsItsFrameHalfToEven) {
  struct Case {
    double start;
    std::uint8_t rotate;
    double angle;
    int rounded;
  } cases[] = {
      {359, 2, 3.3, 5},    {2, 1, 357.7, 360},     {360, 0, 360, 360}, {12.5, 0, 12.5, 10},
      {17.5, 0, 17.5, 20}, {357.5, 0, 357.5, 360}, {0, 1, 355.7, 355}, {356.7, 2, 1.0, 0},
  };
  for (const Case& c : cases) {
    slot(r).Angle = c.start;
    slot(r).Rotate_Command = c.rotate;
    Move_Sprites(e());
    EXPECT_NEAR(slot(r).Angle, c.angle, 1e-9) << c.start;
    EXPECT_EQ(slot(r).Angle_Rounded, c.rounded) << c.start;
  }
}

TEST_F(Motion, ThrustGainsUpToTheLimitThenHoldsItExactly) {
  for (int frame = 1; frame <= 100; ++frame) {
    const double y_before = slot(r).Y;
    slot(r).Thrust_Command = 1;
    Move_Sprites(e());
    const double expected = std::min(0.04 * frame, 3.0);
    ASSERT_NEAR(slot(r).Vertical_Speed, -expected, 1e-9) << frame;
    ASSERT_EQ(slot(r).Horizontal_Speed, 0.0);
    ASSERT_NEAR(y_before - slot(r).Y, expected, 1e-9) << frame;
  }
  EXPECT_EQ(slot(r).Current_Speed, 3.0);
  EXPECT_EQ(slot(r).First_Frame, 2);
  EXPECT_EQ(slot(r).Last_Frame, 3);
}

TEST_F(Motion, TheLimitIsOnTheMagnitudeAndOnlyWhileThrusting) {
  const auto frame = [&](bool thrust) {
    slot(r).Thrust_Command = thrust ? 1 : 0;
    Move_Sprites(e());
  };
  slot(r).Angle = 45;
  for (int i = 0; i < 200; ++i) frame(true);
  // Each axis at 3 / sqrt 2, not 3 each.
  EXPECT_NEAR(slot(r).Horizontal_Speed, 3.0 / std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(slot(r).Vertical_Speed, -3.0 / std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(slot(r).Current_Speed, 3.0, 1e-12);

  type(rocket).Max_Speed = 1.0;  // lowered while coasting: no effect yet
  frame(false);
  EXPECT_NEAR(slot(r).Current_Speed, 3.0, 1e-9);
  EXPECT_EQ(slot(r).First_Frame, 1);
  EXPECT_EQ(slot(r).Last_Frame, 1);
  frame(true);
  EXPECT_NEAR(slot(r).Current_Speed, 1.0, 1e-12);

  type(rocket).Max_Speed = 0;  // thrust can no longer move it at all
  const double x = slot(r).X;
  frame(true);
  EXPECT_EQ(slot(r).Current_Speed, 0.0);
  EXPECT_EQ(slot(r).X, x);
}

TEST_F(Motion, WrapIsStrictAndSetsThePositionOutsideTheFarEdge) {
  const auto still = new_type(Class_Saucer_Bullet, 32, 32);
  struct Case {
    double x, y, wrapped_x, wrapped_y;
  } cases[] = {
      {-32.5, 10, Width, 10},  {Width + 0.5, 10, -32, 10},  {Width, 10, Width, 10},   {-32, 10, -32, 10},
      {10, -32.5, 10, Height}, {10, Height + 0.5, 10, -32}, {10, Height, 10, Height}, {-40, Height + 1, Width, -32},
  };
  for (const Case& c : cases) {
    const int s = add_sprite(still, c.x, c.y);
    Move_Sprites(e());
    EXPECT_EQ(slot(s).X, c.wrapped_x) << c.x << "," << c.y;
    EXPECT_EQ(slot(s).Y, c.wrapped_y) << c.x << "," << c.y;
    e().Remove_Sprite_From_Screen(static_cast<std::uint16_t>(s), 0);
  }
}

TEST_F(Motion, RocketsWrapAfterTheirMoveOtherSpritesBefore) {
  const auto mover = new_type(Class_Saucer_Bullet, 32, 32);
  const int s = add_sprite(mover, Width + 0.5, 100, 1, 0);
  const int drifting = add_sprite(mover, Width + 0.5, 100, 1, 0, /*edge=*/0);
  slot(r).X = Width - 0.5;
  slot(r).Horizontal_Speed = 1;
  Move_Sprites(e());
  EXPECT_EQ(slot(r).X, -32);                 // moved out, then wrapped in the same frame
  EXPECT_EQ(slot(s).X, -32 + 1);             // wrapped, then stepped
  EXPECT_EQ(slot(drifting).X, Width + 1.5);  // no wrap: gone for good
}

}  // namespace
}  // namespace orbivar::test
