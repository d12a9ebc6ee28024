// The playfield picture on its way to the window: scaled whole onto areas of
// any size without gaps, sprites growing with it, sharp or smooth, and the CRT
// look's glow and scanlines.
#include <gtest/gtest.h>

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/Banded_Region.h"
#include "engine/Playfield_Picture.h"

namespace orbivar::testing {
namespace {

constexpr QRgb Unpainted = 0xFFFF00FFu;
constexpr int Frame_Width = 484, Frame_Height = 316;

// A design-size frame: a dark blue field, a 6x4 white "sprite" at (100, 60)
// and a one-pixel red rim, so edges, corners and sizes all show after scaling.
Bitmap design_frame() {
  Bitmap frame(Frame_Width, Frame_Height, rgb(0, 0, 60));
  frame.fill_rect({100, 60, 106, 64}, White);
  frame.fill_rect({0, 0, Frame_Width, 1}, rgb(255, 0, 0));
  frame.fill_rect({0, Frame_Height - 1, Frame_Width, Frame_Height}, rgb(255, 0, 0));
  frame.fill_rect({0, 0, 1, Frame_Height}, rgb(255, 0, 0));
  frame.fill_rect({Frame_Width - 1, 0, Frame_Width, Frame_Height}, rgb(255, 0, 0));
  return frame;
}

// `size` in the window's own units; with a device pixel ratio the picture has more pixels, as a HiDPI window's.
QImage painted(Playfield_Picture& picture, QSize size, const Picture_Look& look, double ratio = 1.0) {
  QImage screen(size * ratio, QImage::Format_RGB32);
  screen.setDevicePixelRatio(ratio);
  screen.fill(Unpainted);
  QPainter painter(&screen);
  picture.paint(painter, QRect(QPoint(0, 0), size), look);
  return screen;
}

// Width and height of the white block, found by scanning through its middle.
QSize white_extent(const QImage& image) {
  QRect found;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == 0xFFFFFFFFu) found |= QRect(x, y, 1, 1);
  return found.size();
}

class Playfield_Picture_Test : public ::testing::Test {
 protected:
  Bitmap frame = design_frame();
  Playfield_Picture picture;
};

struct Scale_Case {
  const char* name;
  QSize area;
};

TEST_F(Playfield_Picture_Test, TheWholePictureFillsAreasOfAnySizeAndSpritesGrowWithIt) {
  const Scale_Case cases[] = {{"1x", {484, 316}},   {"2.5x", {1210, 790}}, {"odd", {777, 501}},
                              {"4x", {1936, 1264}}, {"5x", {2420, 1580}},  {"smaller", {301, 203}}};
  const Picture_Look sharp{true, true, false};
  picture.set_frame(&frame, sharp);
  for (const Scale_Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage screen = painted(picture, c.area, sharp);
    int gaps = 0;
    for (int y = 0; y < screen.height(); ++y)
      for (int x = 0; x < screen.width(); ++x) gaps += screen.pixel(x, y) == Unpainted;
    EXPECT_EQ(gaps, 0) << "every pixel of the area is painted";
    // The rim reaches all four edges: nothing cut off, nothing left over.
    for (QPoint corner : {QPoint(0, 0), QPoint(c.area.width() - 1, 0), QPoint(0, c.area.height() - 1),
                          QPoint(c.area.width() - 1, c.area.height() - 1)})
      EXPECT_EQ(screen.pixel(corner), qRgb(255, 0, 0)) << corner.x() << "," << corner.y();
    const double sx = double(c.area.width()) / Frame_Width, sy = double(c.area.height()) / Frame_Height;
    const QSize block = white_extent(screen);
    EXPECT_NEAR(block.width(), 6 * sx, 1.0);
    EXPECT_NEAR(block.height(), 4 * sy, 1.0);
  }
}

TEST_F(Playfield_Picture_Test, SharpPixelsKeepTheFramesOwnColoursAndSmoothBlendsTheEdges) {
  const QSize area(1210, 790);
  const auto colours = [&](const Picture_Look& look) {
    picture.set_frame(&frame, look);
    const QImage screen = painted(picture, area, look);
    std::set<QRgb> seen;
    for (int y = 140; y < 170; ++y)
      for (int x = 240; x < 275; ++x) seen.insert(screen.pixel(x, y));
    return seen;
  };
  EXPECT_EQ(colours({true, true, false}), (std::set<QRgb>{qRgb(0, 0, 60), qRgb(255, 255, 255)}));
  EXPECT_GT(colours({true, false, false}).size(), 2u) << "smooth scaling shades the block's edges";
}

// A window repaints only its dirty region; pixels outside it belong to whatever
// lies above the playfield (the pause panel) and must be left alone.
TEST_F(Playfield_Picture_Test, ScalingWritesOnlyInsideTheRegionBeingPainted) {
  const Picture_Look sharp{true, true, false};
  picture.set_frame(&frame, sharp);
  QImage screen(1000, 700, QImage::Format_ARGB32_Premultiplied);
  screen.fill(Unpainted);
  QPainter painter(&screen);
  painter.paintEngine()->setSystemClip(QRegion(QRect(0, 0, 1000, 300)) + QRegion(QRect(0, 500, 400, 200)));
  painter.translate(20, 10);  // the playfield's place in the window
  picture.paint(painter, QRect(0, 0, 968, 632), sharp);
  painter.end();
  EXPECT_EQ(screen.pixel(19, 100), Unpainted) << "left of the area";
  EXPECT_EQ(screen.pixel(20, 10), qRgb(255, 0, 0)) << "the area's corner, moved with the painter";
  EXPECT_EQ(screen.pixel(500, 400), Unpainted) << "between the two dirty rectangles";
  EXPECT_EQ(screen.pixel(500, 550), Unpainted) << "right of the lower rectangle";
  EXPECT_EQ(screen.pixel(20, 641), qRgb(255, 0, 0)) << "the bottom rim, inside the lower rectangle";
  EXPECT_EQ(screen.pixel(220, 134), qRgb(255, 255, 255)) << "the block, doubled, at twice its place";
}

TEST_F(Playfield_Picture_Test, DrawnPixelForPixelTheFrameLandsAtTheAreasCorner) {
  const Picture_Look plain{};
  picture.set_frame(&frame, plain);
  QImage screen(600, 400, QImage::Format_RGB32);
  screen.fill(Unpainted);
  QPainter painter(&screen);
  picture.paint(painter, QRect(30, 20, 0, 0), plain);
  painter.end();
  EXPECT_EQ(screen.pixel(29, 20), Unpainted);
  EXPECT_EQ(screen.pixel(30, 20), qRgb(255, 0, 0));
  EXPECT_EQ(screen.pixel(130, 80), qRgb(255, 255, 255));
  EXPECT_EQ(screen.pixel(30 + Frame_Width, 20), Unpainted);
}

TEST_F(Playfield_Picture_Test, TheCrtLookGlowsRoundLitPixelsWithoutWrappingAndDarkensOneRowPerLine) {
  const Picture_Look crt{true, true, true};
  picture.set_frame(&frame, crt);
  const QImage doubled = painted(picture, QSize(968, 632), crt);
  // Frame row 61 is inside the block: its upper screen row is lit, its lower one the dark gap.
  const QRgb lit = doubled.pixel(205, 122), gap = doubled.pixel(205, 123);
  EXPECT_EQ(lit, qRgb(255, 255, 255)) << "a white pixel amid white stays white, not wrapped round to dark";
  EXPECT_LT(qRed(gap), qRed(lit));
  EXPECT_GT(qRed(gap), 100) << "the gap is darker, not black";
  // Beside the block the dark blue field glows white-ish; further away it does not.
  const QRgb halo = doubled.pixel(198, 122), far = doubled.pixel(180, 122);
  EXPECT_GT(qRed(halo), 20);
  EXPECT_EQ(qRed(far), 0);

  // Every frame line darkens exactly one screen row, at any height of two rows or more.
  for (int height : {632, 790, 1080}) {
    const auto rows = Playfield_Picture::scanline_rows(QRect(10, 5, 900, height), Frame_Height);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(Frame_Height)) << height;
    EXPECT_EQ(rows.back().bottom(), 5 + height - 1) << "the last line's gap is the area's last row";
    for (const QRect& row : rows) EXPECT_EQ(row.left(), 10);
  }
  // Below two rows a line, every other row.
  EXPECT_EQ(Playfield_Picture::scanline_rows(QRect(0, 0, 10, 316), Frame_Height).size(), 158u);
}

// A new frame that differs in a few parts repaints only the region those parts
// map to; the window keeps the rest. What it then shows must be what painting
// the whole new frame would show, for every look and scale, and at every device
// pixel ratio a HiDPI desktop gives (the window's region then lands on device pixels).
TEST_F(Playfield_Picture_Test, RepaintingOnlyTheChangedPartsShowsTheWholeNewFrame) {
  const struct {
    const char* name;
    Picture_Look look;
  } looks[] = {{"plain", {false, true, false}},   {"plain crt", {false, true, true}},
               {"sharp", {true, true, false}},    {"smooth", {true, false, false}},
               {"sharp crt", {true, true, true}}, {"smooth crt", {true, false, true}}};
  const QSize areas[] = {{484, 316}, {1210, 790}, {777, 501}, {301, 203}};
  for (const double ratio : {1.0, 1.25, 1.5, 2.0})
    for (const auto& l : looks)
      for (const QSize& area : areas) {
        if (!l.look.whole_picture && area != areas[0]) continue;
        if (ratio != 1.0 && area == areas[1]) continue;  // the largest at ratio 1 only: the rest cover the rounding
        SCOPED_TRACE(std::string(l.name) + " " + std::to_string(area.width()) + "x" + std::to_string(area.height()) +
                     " at ratio " + std::to_string(ratio));
        Bitmap changing = design_frame();
        Playfield_Picture shown;
        shown.set_frame(&changing, l.look);
        QImage screen = painted(shown, area, l.look, ratio);

        // The block moves, a spot lights up at the frame's edge, and the rim changes colour in a corner.
        const std::vector<Rect> changed = {
            {100, 60, 106, 64}, {300, 200, 307, 205}, {0, 150, 3, 153}, {478, 310, 484, 316}};
        changing.fill_rect(changed[0], rgb(0, 0, 60));
        changing.fill_rect(changed[1], White);
        changing.fill_rect(changed[2], rgb(0, 255, 0));
        changing.fill_rect(changed[3], rgb(255, 255, 0));
        shown.set_frame(&changing, l.look, &changed);
        {
          // As a window sets it up: the clip is in place before painting begins, in device pixels.
          const QRegion logical = shown.changed_region(QRect(QPoint(0, 0), area), l.look, changed, ratio);
          screen.paintEngine()->setSystemClip(QTransform::fromScale(ratio, ratio).map(logical));
          QPainter painter(&screen);
          shown.paint(painter, QRect(QPoint(0, 0), area), l.look);
        }

        Playfield_Picture fresh;
        fresh.set_frame(&changing, l.look);
        const QImage expected = painted(fresh, area, l.look, ratio);
        int wrong = 0;
        QPoint first;
        for (int y = 0; y < expected.height(); ++y)
          for (int x = 0; x < expected.width(); ++x)
            if (screen.pixel(x, y) != expected.pixel(x, y) && wrong++ == 0) first = {x, y};
        EXPECT_EQ(wrong, 0) << "first at " << first.x() << "," << first.y();
      }
}

// The banded region covers exactly the union's pixels, in as few rectangles, for
// rectangles that overlap, touch, nest, repeat or are empty, in any order.
TEST(Banded_Region, CoversWhatTheUnionCovers) {
  std::mt19937 random(20261231);
  Banded_Region_Scratch scratch;
  const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (int trial = 0; trial < 2000; ++trial) {
    std::vector<QRect> rects;
    const int count = pick(0, 14);
    for (int i = 0; i < count; ++i) {
      // A small field, so that rectangles meet, share edges and sit on each other often.
      rects.emplace_back(pick(-3, 40), pick(-3, 30), pick(0, 20), pick(0, 16));
      if (i > 0 && pick(0, 5) == 0) rects.push_back(rects[static_cast<std::size_t>(pick(0, i - 1))]);
    }
    QRegion united;
    for (const QRect& r : rects) united += r;
    const QRegion banded = Banded_Region(rects, scratch);
    ASSERT_TRUE(banded.xored(united).isEmpty()) << "trial " << trial;
    EXPECT_EQ(banded.boundingRect(), united.boundingRect()) << "trial " << trial;
    EXPECT_LE(banded.rectCount(), united.rectCount()) << "trial " << trial;
  }
  // Side by side and one above the other: joined into one rectangle.
  const QRect halves[] = {{0, 0, 5, 5}, {5, 0, 5, 5}, {0, 5, 10, 5}};
  EXPECT_EQ(Banded_Region(halves, scratch), QRegion(0, 0, 10, 10));
  EXPECT_TRUE(Banded_Region(std::span<const QRect>(), scratch).isEmpty());
}

}  // namespace
}  // namespace orbivar::testing
