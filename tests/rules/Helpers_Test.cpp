// The random and angle helpers: ranges, the out-of-range message, the three-way
// speed draw, banker's rounding and the bearing convention the saucers aim by.
#include <map>

#include "Rules_Fixture.h"
#include "engine/Portable_Trig.h"
#include "rules/Gun_Rules.h"
#include "rules/Random_And_Angles.h"

namespace orbivar::test {
namespace {

using Helpers = Rules_Fixture;

// A second generator with the same seed predicts each result, which also shows that a call uses
// one draw. The offset is truncated before low is added: for -5..5 a draw of 0.05 gives -5 +
// trunc(0.55) = -5, where truncating the sum -4.45 would give -4.
TEST_F(Helpers, RandomIntegerFollowsTheTruncatedFormulaAndStaysInRange) {
  struct Case {
    std::int32_t low, high;
  } cases[] = {{3, 7}, {-5, 5}, {0, 0}, {0, 8}, {-2147483647, 2147483647}};
  for (const Case& c : cases) {
    Random_Generator mirror;
    e().Random.seed(77);
    mirror.seed(77);
    for (int i = 0; i < 2000; ++i) {
      const double u = mirror.uniform();
      // The width is worked out in double because the widest case spans 4294967295 values, too
      // many for 32 bits.
      const auto expected =
          static_cast<std::int32_t>(c.low + static_cast<std::int64_t>(u * (double(c.high) - c.low + 1)));
      const std::int32_t got = NUMUTIL_Return_Random_Integer_In_Range(e(), c.low, c.high);
      ASSERT_EQ(got, expected) << c.low << ".." << c.high;
      ASSERT_GE(got, c.low);
      ASSERT_LE(got, c.high);
    }
  }
  EXPECT_TRUE(messages.entries.empty());
}

TEST_F(Helpers, AnEmptyRangeShowsTheMessageAndGivesLow) {
  EXPECT_EQ(NUMUTIL_Return_Random_Integer_In_Range(e(), 0, -1), 0);
  ASSERT_EQ(messages.entries.size(), 1u);
  EXPECT_EQ(messages.entries[0].kind, Message_Kind::Information);
  EXPECT_EQ(messages.entries[0].text,
            "Error : Data out of range in NUMUTIL_Return_Random_Integer_In_Range.  The number 0 is NOT in the "
            "required range 0 to -1.  Please report this error to this program`s author ASAP.");
  // The message comes for every bad call, not just the first.
  EXPECT_EQ(NUMUTIL_Return_Random_Integer_In_Range(e(), 5, 2), 5);
  EXPECT_EQ(messages.entries.size(), 2u);
}

TEST_F(Helpers, SpeedDrawGivesOnlyMinusZeroOrPlusInAboutEqualShares) {
  std::map<double, int> seen;
  const int draws = 30000;
  for (int i = 0; i < draws; ++i) ++seen[Random_Minus_Zero_Or_Plus(e(), 3.6)];
  // A speed of -0.0 would compare equal to 0.0 and share its key, so three keys mean exactly three
  // speeds.
  ASSERT_EQ(seen.size(), 3u);
  for (double value : {-3.6, 0.0, 3.6}) {
    EXPECT_NEAR(seen[value], draws / 3, draws / 50) << value;
  }
}

TEST_F(Helpers, PlusOrMinusStaysInsideTheHalfOpenInterval) {
  double lowest = 10, highest = -10;
  for (int i = 0; i < 20000; ++i) {
    const double r = Random_Real_Plus_Or_Minus(e(), 5.0);
    ASSERT_GT(r, -5.0);
    ASSERT_LE(r, 5.0);
    lowest = std::min(lowest, r);
    highest = std::max(highest, r);
  }
  EXPECT_LT(lowest, -4.9);
  EXPECT_GT(highest, 4.9);
}

TEST(Angle_Helpers, RoundingConversionsAndTolerance) {
  struct Case {
    double x, rounded;
  } rounding[] = {{2.5, 2}, {3.5, 4}, {71.5, 72}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {0, 0}};
  for (const Case& c : rounding) EXPECT_EQ(Round_Half_Even(c.x), c.rounded) << c.x;
  EXPECT_DOUBLE_EQ(Degrees_To_Radians(180), std::numbers::pi);
  EXPECT_DOUBLE_EQ(Radians_To_Degrees(std::numbers::pi / 2), 90);
  // The sign of the tolerance is ignored: the difference of 0.4 is within 0.5.
  EXPECT_TRUE(Within_Tolerance(1.0, 1.4, -0.5));
  EXPECT_FALSE(Within_Tolerance(1.0, 1.5, 0.5));  // strict
  EXPECT_FALSE(Within_Tolerance(1.0, 0.5, 0.5));
}

// Screen y grows downwards, so a target at y = -10 is straight up. Two equal points have no
// direction and give 90.
TEST(Angle_Helpers, BearingIsClockwiseFromStraightUpInHalfOpenCircle) {
  struct Case {
    double to_x, to_y, degrees;
  } cases[] = {{0, -10, 0},
               {10, 0, 90},
               {0, 10, 180},
               {-10, 0, 270},
               {10, -10, 45},
               {-10, 10, 225},
               {-1e-12, -10, 360 - 5.7e-12},
               {0, 0, 90}};
  for (const Case& c : cases) {
    const double b = Bearing_Degrees(0, 0, c.to_x, c.to_y);
    EXPECT_NEAR(b, c.degrees, 1e-9) << c.to_x << "," << c.to_y;
    EXPECT_GE(b, 0);
    // The tolerance above would accept 360 for the case a hair left of straight up, so the upper
    // bound is checked separately.
    EXPECT_LT(b, 360);
  }
}

}  // namespace
}  // namespace orbivar::test
