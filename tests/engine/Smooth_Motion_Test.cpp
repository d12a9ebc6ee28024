// Pictures between two ticks: each sprite drawn part of the way from where the
// last frame found it to where the frame's rules put it, on the short way across
// a wrapping edge, and rows that came or went drawn where they are.
#include <gtest/gtest.h>

#include "Sprite_Fixtures.h"

namespace orbivar {
namespace {

using testing::define;
using testing::Test_Engine;
using testing::Type_Args;
using testing::write_strip;

constexpr Pixel Block_Colour = rgb(0, 200, 0);
constexpr Pixel Other_Colour = rgb(200, 0, 200);

std::uint16_t define_block(TAnimation& engine, const char* file, Pixel colour) {
  Type_Args a;
  a.image = write_strip(Bitmap(10, 10, colour), file);
  return define(engine, a);
}

// A sprite that moves by its own step and wraps at the playfield's edges.
void add_mover(TAnimation& engine, std::uint16_t type, double x, double y, double step_x, double step_y) {
  engine.Set_Collision_Detection_Disabled(1);
  engine.Add_Sprite_To_Screen(type, 0, x, y, step_x, step_y, 0, Edge_Wrap, 0, Control_Automatic, 0, 0);
  engine.Sprites_On_Screen[engine.Sprites_On_Screen_Count].Frame_Index = 1;
}

// The bounds of the pixels of one colour in the picture (empty when there are none).
Rect box_of(const Bitmap& b, Pixel colour) {
  Rect box{b.width(), b.height(), 0, 0};
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      if (b.pixel(x, y) == colour)
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
  return box.left < box.right ? box : Rect{};
}

struct Glide {
  const char* what;
  double x, y, step_x, step_y;
  int ticks;     // frames run before the picture half-way to the next
  Rect halfway;  // where that picture shows the sprite, clipped to the 484 x 316 playfield
};

// Worked by hand from the wrap rule: a sprite past an edge is set just outside the
// opposite one (10 pixels wide: at -10 or at the field's width) and then moves.
const Glide Glides[] = {
    {"in the open: half of each step", 100, 50, 8, 4, 1, {104, 52, 114, 62}},
    {"up to the right edge, not yet wrapped", 478, 50, 8, 0, 1, {482, 50, 484, 60}},
    {"wrapped at the right edge: coming in on the left", 478, 50, 8, 0, 2, {0, 50, 5, 60}},
    {"wrapped over the top: coming in at the bottom", 200, 4, 0, -8, 3, {200, 311, 210, 316}},
};

TEST(Smooth_Motion, APictureHalfWayBetweenTicksShowsTheSpriteHalfWayOnTheShortWay) {
  for (const Glide& g : Glides) {
    Test_Engine t;
    const auto type = define_block(*t, "block_glide.bmp", Block_Colour);
    add_mover(*t, type, g.x, g.y, g.step_x, g.step_y);
    t->Set_Smooth_Motion(true);
    for (int i = 0; i < g.ticks; ++i) t.frame();
    const int frames = t->Frames_Drawn_Count, presents = t.target.presents;
    const double x = t->Sprites_On_Screen[1].X, y = t->Sprites_On_Screen[1].Y;
    t->Present_Between_Ticks(&t.target, 0.5);
    EXPECT_EQ(box_of(t->Back_Buffer_Bitmap, Block_Colour), g.halfway) << g.what;
    EXPECT_EQ(t.target.presents, presents + 1) << g.what;
    EXPECT_EQ(t->Frames_Drawn_Count, frames) << g.what << ": a picture between ticks is no frame";
    EXPECT_EQ(t->Sprites_On_Screen[1].X, x) << g.what << ": and moves nothing";
    EXPECT_EQ(t->Sprites_On_Screen[1].Y, y) << g.what;
  }
}

// The tick's own picture starts the glide from the last place, and the next
// tick's picture takes it up where the last picture between them left it.
TEST(Smooth_Motion, TheTicksPicturesBoundTheGlideAndWithoutItEachTickShowsItsStep) {
  Test_Engine t;
  const auto type = define_block(*t, "block_ticks.bmp", Block_Colour);
  add_mover(*t, type, 100, 50, 8, 4);
  t->Set_Smooth_Motion(true);
  t.frame();
  EXPECT_EQ(box_of(t->Back_Buffer_Bitmap, Block_Colour), (Rect{100, 50, 110, 60}));
  t->Present_Between_Ticks(&t.target, 1.0);
  EXPECT_EQ(box_of(t->Back_Buffer_Bitmap, Block_Colour), (Rect{108, 54, 118, 64}));
  t.frame();
  EXPECT_EQ(box_of(t->Back_Buffer_Bitmap, Block_Colour), (Rect{108, 54, 118, 64}));

  t->Set_Smooth_Motion(false);
  t.frame();
  EXPECT_EQ(box_of(t->Back_Buffer_Bitmap, Block_Colour), (Rect{124, 62, 134, 72}));
  const int presents = t.target.presents;
  t->Present_Between_Ticks(&t.target, 0.5);
  EXPECT_EQ(t.target.presents, presents) << "no pictures between ticks while it is off";
}

TEST(Smooth_Motion, RowsThatComeOrGoBetweenTicksAreDrawnWhereTheyAre) {
  Test_Engine t;
  const auto gone = define_block(*t, "block_gone.bmp", Other_Colour);
  const auto kept = define_block(*t, "block_kept.bmp", Block_Colour);
  add_mover(*t, gone, 300, 200, -8, 0);
  add_mover(*t, kept, 100, 50, 8, 4);
  t->Set_Smooth_Motion(true);
  t.frame();
  // Row 1 leaves: the moving row takes its slot and must keep its own last place.
  t->Remove_Sprite_From_Screen(1, 0);
  const auto came = define_block(*t, "block_came.bmp", White);
  add_mover(*t, came, 200, 150, 8, 8);
  t->Present_Between_Ticks(&t.target, 0.5);
  const Bitmap& b = t->Back_Buffer_Bitmap;
  EXPECT_EQ(box_of(b, Block_Colour), (Rect{104, 52, 114, 62}));
  EXPECT_EQ(box_of(b, Other_Colour), Rect{}) << "the row that went is not drawn";
  EXPECT_EQ(b.pixel(200, 150), White) << "the row that came is drawn where it is";
  EXPECT_EQ(b.pixel(209, 159), White);
  testing::save_png(b, "smooth_motion_rows.png");
}

}  // namespace
}  // namespace orbivar
