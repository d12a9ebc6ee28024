// A rollback's correction of the other player's rocket drawn over a few frames: the
// picture starts where the rocket was drawn and settles where the game has it, other
// sprites are drawn where they are, and a jump (over an edge, a new life, a long way)
// is drawn where it lands at once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Sprite_Fixtures.h"
#include "engine/Rocket_Glide.h"

namespace orbivar {
namespace {

using testing::define;
using testing::Test_Engine;
using testing::Type_Args;
using testing::write_strip;

constexpr Pixel Rocket_Colour = rgb(0, 200, 0);
constexpr Pixel Other_Colour = rgb(200, 0, 200);

// The view's part: the picture goes nowhere, the nudges come from the glide.
class Glide_View final : public Frame_Target {
 public:
  explicit Glide_View(const Rocket_Glide& glide) : glide_(glide) {}
  void present(const Bitmap&, int, int, const std::vector<Rect>&) override {}
  bool sprite_nudge(const TSprite_On_Screen_Record& sprite, double& dx, double& dy) const override {
    return glide_.nudge(sprite, dx, dy);
  }

 private:
  const Rocket_Glide& glide_;
};

// The left and top of the pixels of one colour in the picture; -1, -1 when there are none.
std::pair<int, int> drawn_at(const Bitmap& b, Pixel colour) {
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      if (b.pixel(x, y) == colour) {
        int left = x;
        for (int yy = y; yy < b.height(); ++yy)
          for (int xx = 0; xx < left; ++xx)
            if (b.pixel(xx, yy) == colour) left = xx;
        return {left, y};
      }
  return {-1, -1};
}

struct Field {
  Test_Engine t;
  Rocket_Glide glide;
  Glide_View view{glide};
  std::uint16_t rocket = 0, other = 0;

  Field(double x, double y, double step_x, double step_y) {
    // Each test's own files: ctest runs the tests of this file side by side.
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    Type_Args a;
    a.image = write_strip(Bitmap(10, 10, Rocket_Colour), "glide_rocket_" + test + ".bmp");
    rocket = define(*t, a);
    a.image = write_strip(Bitmap(10, 10, Other_Colour), "glide_other_" + test + ".bmp");
    other = define(*t, a);
    t->Set_Collision_Detection_Disabled(1);
    add(rocket, x, y, step_x, step_y);
    add(other, 300, 200, 2, 0);
    glide.follow(rocket);
  }
  void add(std::uint16_t type, double x, double y, double step_x, double step_y) {
    t->Add_Sprite_To_Screen(type, 0, x, y, step_x, step_y, 0, Edge_Wrap, 0, Control_Automatic, 0, 0);
    t->Sprites_On_Screen[t->Sprites_On_Screen_Count].Frame_Index = 1;
  }
  TSprite_On_Screen_Record& sprite(std::uint16_t type) {
    for (int s = 1; s <= t->Sprites_On_Screen_Count; ++s)
      if (t->Sprites_On_Screen[s].Sprite_Type == type) return t->Sprites_On_Screen[s];
    throw std::runtime_error("no such sprite");
  }
  // A tick as the network game runs it live: the glide first, then the drawn frame.
  void drawn_tick() {
    glide.before_drawn_tick(*t);
    t->Animate_Frame(&view, 0);
  }
  // A rollback that finds the rocket, at this same tick, moved by (dx, dy).
  void correct_by(double dx, double dy) {
    glide.before_rollback(*t);
    sprite(rocket).X += dx;
    sprite(rocket).Y += dy;
  }
  std::pair<int, int> rocket_drawn() { return drawn_at(t->Back_Buffer_Bitmap, Rocket_Colour); }
  std::pair<int, int> rocket_place() {
    return {static_cast<int>(std::trunc(sprite(rocket).X)), static_cast<int>(std::trunc(sprite(rocket).Y))};
  }
};

TEST(Rocket_Glide, ACorrectionIsDrawnFromWhereTheRocketWasAndSettlesOnItsPlaceAfterFiveFrames) {
  const struct {
    const char* what;
    double dx, dy;
  } corrections[] = {{"20 pixels right", 20, 0}, {"12 up", 0, -12}, {"30 left and 30 down", -30, 30}};
  // The part of the correction still drawn in each frame after it, fast at first.
  const double weights[] = {0.64, 0.36, 0.16, 0.04, 0.0, 0.0};
  for (const auto& c : corrections) {
    SCOPED_TRACE(c.what);
    Field f(150, 100, 4, 2);
    f.drawn_tick();
    f.drawn_tick();
    const auto before = f.rocket_drawn();
    ASSERT_EQ(before, f.rocket_place());
    f.correct_by(c.dx, c.dy);
    int last_gap = 1 << 20;
    for (const double w : weights) {
      f.drawn_tick();
      const auto [x, y] = f.rocket_place();
      const auto drawn = f.rocket_drawn();
      const double true_x = f.sprite(f.rocket).X, true_y = f.sprite(f.rocket).Y;
      EXPECT_EQ(drawn.first, static_cast<int>(std::trunc(true_x - c.dx * w))) << w;
      EXPECT_EQ(drawn.second, static_cast<int>(std::trunc(true_y - c.dy * w))) << w;
      const int gap = std::abs(drawn.first - x) + std::abs(drawn.second - y);
      EXPECT_LE(gap, last_gap) << "the picture only comes nearer";
      last_gap = gap;
      EXPECT_EQ(drawn_at(f.t->Back_Buffer_Bitmap, Other_Colour).first,
                static_cast<int>(std::trunc(f.sprite(f.other).X)))
          << "another sprite is drawn where it is";
    }
    EXPECT_EQ(f.rocket_drawn(), f.rocket_place());
    EXPECT_FALSE(f.glide.gliding());
  }
}

TEST(Rocket_Glide, ASecondCorrectionGlidesOnFromWhereTheFirstHadGot) {
  Field f(150, 100, 0, 0);
  f.drawn_tick();
  f.correct_by(20, 0);
  f.drawn_tick();
  EXPECT_EQ(f.rocket_drawn().first, 170 - 13) << "0.64 of 20 still to go";
  f.correct_by(10, 0);
  f.drawn_tick();
  // It was drawn at 157.2; the rocket is now at 180, so 22.8 to glide, 0.64 of it left.
  EXPECT_EQ(f.rocket_drawn().first, static_cast<int>(std::trunc(180 - 22.8 * 0.64)));
  for (int i = 0; i < 4; ++i) f.drawn_tick();
  EXPECT_EQ(f.rocket_drawn().first, 180);
}

TEST(Rocket_Glide, JumpsAreDrawnWhereTheyLandAndSwitchedOffNothingIsNudged) {
  const struct {
    const char* what;
    double x, y, step_x, step_y;
    void (*rollback)(Field&);
    int ticks_after;  // drawn ticks after the rollback before the picture is looked at
  } jumps[] = {
      {"corrected across the wrapping edge", 470, 100, 4, 0, [](Field& f) { f.correct_by(-462, 0); }, 1},
      {"corrected further than a glide goes", 150, 100, 0, 0, [](Field& f) { f.correct_by(60, 0); }, 1},
      {"the rocket is born again at once", 150, 100, 0, 0,
       [](Field& f) {
         f.glide.before_rollback(*f.t);
         f.t.clock.advance(2500);
         f.t->Remove_Sprite_From_Screen(1, 0);
         f.add(f.rocket, 160, 100, 0, 0);
       },
       1},
      // Up over the top in the glide's fourth frame, with 1.6 pixels still to glide; it comes in at the bottom.
      {"the rocket goes over the edge while it glides", 150, 24, 0, -20, [](Field& f) { f.correct_by(0, 40); }, 4},
      {"switched off", 150, 100, 0, 0,
       [](Field& f) {
         f.glide.set_enabled(false);
         f.correct_by(20, 0);
       },
       1},
  };
  for (const auto& j : jumps) {
    SCOPED_TRACE(j.what);
    Field f(j.x, j.y, j.step_x, j.step_y);
    f.drawn_tick();
    j.rollback(f);
    for (int i = 0; i < j.ticks_after; ++i) f.drawn_tick();
    EXPECT_TRUE(f.glide.gliding() || j.ticks_after == 1);
    EXPECT_GT(f.rocket_place().second, 0) << "on the field, not clipped";
    EXPECT_EQ(f.rocket_drawn(), f.rocket_place());
  }
  // A rocket that lost its life in the rollback is simply not drawn, and nothing breaks.
  Field f(150, 100, 0, 0);
  f.drawn_tick();
  f.glide.before_rollback(*f.t);
  f.t->Remove_Sprite_From_Screen(1, 0);
  f.drawn_tick();
  EXPECT_EQ(f.rocket_drawn(), (std::pair{-1, -1}));
  EXPECT_FALSE(f.glide.gliding());
}

}  // namespace
}  // namespace orbivar
