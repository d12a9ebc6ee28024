// The arithmetic every build must agree on: our sine, cosine and arc tangent
// stay within a few units in the last place of the C library's, and the random
// generator is the standard's 64-bit Mersenne Twister with a state that can be
// saved and put back.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "engine/Portable_Trig.h"
#include "platform/Random_Generator.h"

namespace orbivar::testing {
namespace {

TEST(Portable_Trig, AgreesWithTheLibraryOverTheAnglesTheRulesUse) {
  // Every whole degree over two turns either way, and the radians in between.
  for (int tenth = -7200; tenth <= 7200; ++tenth) {
    const double a = tenth / 10.0 * std::numbers::pi / 180.0;
    ASSERT_NEAR(Portable_Sin(a), std::sin(a), 4e-16) << a;
    ASSERT_NEAR(Portable_Cos(a), std::cos(a), 4e-16) << a;
  }
  for (double y = -3.0; y <= 3.0; y += 0.0625)
    for (double x = -3.0; x <= 3.0; x += 0.0625) ASSERT_NEAR(Portable_Atan2(y, x), std::atan2(y, x), 8e-16) << y << x;
}

TEST(Portable_Trig, ExactWhereTheRulesNeedWholePixels) {
  // The saucer group truncates speed * cos: the quarter turns must land on 0 and +-1.
  const struct { double degrees, sin, cos; } cases[] = {{0, 0, 1}, {90, 1, 0}, {180, 0, -1}, {270, -1, 0}, {360, 0, 1}};
  for (const auto& c : cases) {
    const double a = c.degrees * std::numbers::pi / 180.0;
    EXPECT_EQ(std::trunc(7.0 * Portable_Sin(a)), 7.0 * c.sin) << c.degrees;
    EXPECT_EQ(std::trunc(7.0 * Portable_Cos(a)), 7.0 * c.cos) << c.degrees;
  }
  EXPECT_EQ(Portable_Atan2(1.0, 0.0), std::numbers::pi / 2);
  EXPECT_EQ(Portable_Atan2(0.0, -1.0), std::numbers::pi);
  EXPECT_EQ(Portable_Atan2(0.0, 1.0), 0.0);
  EXPECT_TRUE(std::isnan(Portable_Sin(INFINITY)));
}

TEST(Random_Generator, IsTheStandardSequenceAndResumesFromASavedState) {
  for (std::uint64_t seed : {1ull, 77ull, 0xFFFFFFFFull}) {
    Random_Generator ours(seed);
    std::mt19937_64 standard(seed);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(ours.next(), standard()) << "seed " << seed << " draw " << i;
  }
  Random_Generator random(5);
  for (int i = 0; i < 400; ++i) random.next();  // past a twist, mid-way through the next block
  const Random_Generator::State saved = random.state();
  std::vector<std::uint64_t> first;
  for (int i = 0; i < 700; ++i) first.push_back(random.next());
  random.set_state(saved);
  for (int i = 0; i < 700; ++i) ASSERT_EQ(random.next(), first[static_cast<std::size_t>(i)]) << i;
}

}  // namespace
}  // namespace orbivar::testing
