// Raster operations, masks, the bounded flood fill and BMP files.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>

#include <cstdio>
#include <fstream>
#include <queue>
#include <random>

#include "engine/Bitmap.h"
#include "support/Test_Engine.h"
#include "support/Top_Down_Bmp.h"

namespace orbivar {
namespace {

// Pictures made by numbered() carry 7 in blue and these two carry 0, so a pixel left untouched
// can't be mistaken for a copied one.
constexpr Pixel Red = rgb(255, 0, 0);
constexpr Pixel Green = rgb(0, 255, 0);

// A picture whose every pixel is different, so a misplaced read shows.
Bitmap numbered(int w, int h) {
  Bitmap b(w, h);
  // The colours differ only up to 256 columns and 256 rows, after which the casts wrap. Adding 1
  // makes pixel (0,0) the colour (1,1,7), distinct from black.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      b.set_pixel(x, y, rgb(static_cast<std::uint8_t>(x + 1), static_cast<std::uint8_t>(y + 1), 7));
  return b;
}

TEST(Bitmap, CopyClipsBothRectanglesAndTouchesNothingOutside) {
  const Bitmap source = numbered(4, 3);
  struct Case {
    Rect target, source;
  };
  const Case cases[] = {
      {{-2, -1, 2, 2}, {0, 0, 4, 3}},  // hangs over the top-left corner
      {{3, 2, 7, 5}, {0, 0, 4, 3}},    // hangs over the bottom-right corner
      {{0, 0, 4, 3}, {-2, -1, 2, 2}},  // source rectangle partly outside its bitmap
      {{1, 1, 3, 3}, {2, 1, 6, 4}},    // shrunk and partly outside the source
      {{-100, -100, 100, 100}, {0, 0, 4, 3}},
  };
  // The last two cases scale the picture, so their inside pixels are not compared. The final
  // rectangle also covers the whole target, so that case only exercises clipping from far outside.
  for (const Case& c : cases) {
    Bitmap target(5, 4, Green);
    target.copy_rect(c.target, source, c.source, Raster_Op::Copy);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 5; ++x) {
        // Right and bottom edges are exclusive: {1,1,3,3} covers columns and rows 1 and 2.
        const bool inside = x >= c.target.left && x < c.target.right && y >= c.target.top && y < c.target.bottom;
        if (!inside) {
          EXPECT_EQ(target.pixel(x, y), Green) << x << "," << y;
        }
        if (inside && c.target.width() == c.source.width() && c.target.height() == c.source.height()) {
          // In the first case target (0,0) shows source (0+2, 0+1) = (2,1). In the third it maps
          // to (-2,-1), outside the source, so the target must keep its green there.
          const Pixel expected =
              source.pixel_or(x - c.target.left + c.source.left, y - c.target.top + c.source.top, Green);
          EXPECT_EQ(target.pixel(x, y), expected) << x << "," << y;
        }
      }
  }
}

TEST(Bitmap, StretchingPicksTheNearestPixel) {
  const Bitmap source = numbered(2, 1);
  Bitmap wide(4, 1);
  // Doubling the width shows each source pixel twice. Sampling at pixel centres gives 0.25, 0.75,
  // 1.25 and 1.75, hence columns 0, 0, 1, 1.
  wide.copy_rect({0, 0, 4, 1}, source, {0, 0, 2, 1}, Raster_Op::Copy);
  EXPECT_EQ(wide.pixel(0, 0), source.pixel(0, 0));
  EXPECT_EQ(wide.pixel(1, 0), source.pixel(0, 0));
  EXPECT_EQ(wide.pixel(2, 0), source.pixel(1, 0));
  EXPECT_EQ(wide.pixel(3, 0), source.pixel(1, 0));
  // One pixel squeezed out of three keeps both ends.
  const Bitmap three = numbered(3, 1);
  Bitmap two(2, 1);
  // The centres of two target pixels fall at 0.75 and 2.25 in the source, so columns 0 and 2 are
  // taken. Sampling at left edges would give 0 and 1 and lose the right end.
  two.copy_rect({0, 0, 2, 1}, three, {0, 0, 3, 1}, Raster_Op::Copy);
  EXPECT_EQ(two.pixel(0, 0), three.pixel(0, 0));
  EXPECT_EQ(two.pixel(1, 0), three.pixel(2, 0));
}

TEST(Bitmap, AndAndPaintCombineBits) {
  Bitmap target(1, 1, rgb(0xF0, 0x0F, 0xFF));
  target.copy_rect({0, 0, 1, 1}, Bitmap(1, 1, rgb(0xFF, 0xFF, 0x0F)), {0, 0, 1, 1}, Raster_Op::And);
  EXPECT_EQ(target.pixel(0, 0), rgb(0xF0, 0x0F, 0x0F));
  // This works on the result of the AND: F0|01 = F1, 0F|10 = 1F and 0F|00 = 0F.
  target.copy_rect({0, 0, 1, 1}, Bitmap(1, 1, rgb(0x01, 0x10, 0x00)), {0, 0, 1, 1}, Raster_Op::Paint);
  EXPECT_EQ(target.pixel(0, 0), rgb(0xF1, 0x1F, 0x0F));
}

TEST(Bitmap, MaskIsWhiteWhereThePictureIsBlack) {
  Bitmap b(3, 1);
  // Pixel (0,0) is never set and must count as black. One unit of blue is already enough to count
  // as picture, so there is no tolerance around black.
  b.set_pixel(1, 0, rgb(0, 0, 1));
  b.set_pixel(2, 0, White);
  b.make_mask();
  EXPECT_EQ(b.pixel(0, 0), White);
  EXPECT_EQ(b.pixel(1, 0), Black);
  EXPECT_EQ(b.pixel(2, 0), Black);
}

// The fused sprite pass must give what the AND copy and then the OR copy give,
// including stretched, squeezed and clipped rectangles.
TEST(Bitmap, FusedMaskPaintMatchesAndThenPaint) {
  // A fixed seed gives the same pictures on every run, so a failure can be repeated.
  std::mt19937 random(7);
  Bitmap image(12, 10), background(20, 16);
  // About a third of the pixels are black, so both the transparent and the painted path are taken.
  // The OR sets the top byte, leaving only the colour bits to vary.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 12; ++x) image.set_pixel(x, y, random() % 3 == 0 ? Black : (random() | 0xFF000000u));
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 20; ++x) background.set_pixel(x, y, random() | 0xFF000000u);
  // make_mask() rewrites the bitmap in place, so it must run on a copy or the picture itself would
  // be lost.
  Bitmap mask = image;
  mask.make_mask();
  // All sources are 6 by 5. The targets are the same size, one column narrower, hanging over the
  // top-left, hanging over the bottom-right of the 20 by 16 background, and stretched over all of
  // it.
  const Rect targets[] = {{3, 2, 9, 7}, {3, 2, 8, 7}, {-3, -2, 3, 3}, {16, 12, 22, 17}, {0, 0, 20, 16}};
  const Rect sources[] = {{0, 0, 6, 5}, {6, 5, 12, 10}, {4, 0, 10, 5}};
  for (const Rect& t : targets)
    for (const Rect& s : sources) {
      Bitmap fused = background, twice = background;
      fused.mask_paint_rect(t, image, mask, s);
      // The AND has to come first: it blackens the background where the picture has colour. Run
      // after the OR it would blacken the picture just painted.
      twice.copy_rect(t, mask, s, Raster_Op::And);
      twice.copy_rect(t, image, s, Raster_Op::Paint);
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(fused.pixel(x, y), twice.pixel(x, y)) << x << "," << y;
    }
}

// The row kernels work eight, four and one pixel at a time: every width up to
// past two wide steps must give the plain per-pixel arithmetic, for the mask
// too, from any starting column.
TEST(Bitmap, WideRowKernelsMatchThePlainArithmetic) {
  std::mt19937 random(11);
  // Width 21 is 8 + 8 + 4 + 1, so the longest row uses each step size, and the shorter ones cover
  // the other remainders.
  for (int width = 1; width <= 21; ++width) {
    // The background is five columns wider than the picture, so a kernel that writes past the end
    // of its row changes a pixel that is checked.
    Bitmap image(width, 2), background(width + 5, 2);
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < width; ++x) image.set_pixel(x, y, random() % 3 == 0 ? Black : (random() | 0xFF000000u));
      for (int x = 0; x < width + 5; ++x) background.set_pixel(x, y, random() | 0xFF000000u);
    }
    Bitmap mask = image;
    mask.make_mask();
    // The mask is verified before painting because the expected values below are computed from it.
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < width; ++x)
        ASSERT_EQ(mask.pixel(x, y), (image.pixel(x, y) & 0x00FFFFFFu) == 0 ? White : Black) << width;
    // Starting at column 0 leaves five spare columns on the right. Starting at column 5 leaves
    // them on the left and begins at a column that is no multiple of four or eight.
    for (int at = 0; at <= 5; at += 5) {
      Bitmap painted = background;
      painted.mask_paint_rect({at, 0, at + width, 2}, image, mask, {0, 0, width, 2});
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < width + 5; ++x) {
          const bool inside = at <= x && x < at + width;
          // Where the picture is black its mask is white, so the AND keeps the background.
          // Elsewhere the AND clears the colour and the OR puts the picture's in.
          const Pixel want = inside ? (background.pixel(x, y) & mask.pixel(x - at, y)) | image.pixel(x - at, y)
                                    : background.pixel(x, y);
          ASSERT_EQ(painted.pixel(x, y), want) << width << " at " << at << ": " << x << "," << y;
        }
    }
  }
}

// Reference: breadth-first over the 4-neighbours, as plainly as it can be written.
Bitmap reference_fill(Bitmap b, int x0, int y0, Pixel fill, Pixel border) {
  // A start on the border colour fills nothing. Without this return the loop would recolour the
  // start pixel and spread from it.
  if (b.pixel(x0, y0) == border) return b;
  std::vector<char> seen(static_cast<std::size_t>(b.width()) * b.height(), 0);
  std::queue<std::pair<int, int>> queue;
  queue.push({x0, y0});
  // Cells are marked when they are queued, not when they are taken out, so no cell enters the
  // queue twice.
  seen[static_cast<std::size_t>(y0) * b.width() + x0] = 1;
  while (!queue.empty()) {
    auto [x, y] = queue.front();
    queue.pop();
    b.set_pixel(x, y, fill);
    const int nx[] = {x - 1, x + 1, x, x}, ny[] = {y, y, y - 1, y + 1};
    for (int i = 0; i < 4; ++i) {
      // This must come before the index is computed: x = -1 would otherwise address the last cell
      // of the row above.
      if (nx[i] < 0 || ny[i] < 0 || nx[i] >= b.width() || ny[i] >= b.height()) continue;
      auto& mark = seen[static_cast<std::size_t>(ny[i]) * b.width() + nx[i]];
      // Visits are tracked in `seen` and not by colour, since a pixel that already has the fill
      // colour must still be passed through.
      if (mark || b.pixel(nx[i], ny[i]) == border) continue;
      mark = 1;
      queue.push({nx[i], ny[i]});
    }
  }
  return b;
}

TEST(Bitmap, FloodFillMatchesAPlainReferenceOnMazes) {
  std::mt19937 random(11);
  // One work object serves all the rounds, so whatever a larger picture leaves in it must not
  // disturb the fill of a smaller one.
  Flood_Fill_Work work;
  for (int density : {0, 10, 35, 50, 60}) {
    for (int round = 0; round < 20; ++round) {
      // Sizes run from 1 by 1 to 40 by 30, including single rows and single columns.
      const int w = 1 + static_cast<int>(random() % 40), h = 1 + static_cast<int>(random() % 30);
      Bitmap b(w, h);
      // White already present must not stop the fill from passing through.
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          // At density 35 the values 0 to 34 give grey, 35 to 44 white and 45 to 99 a shade of
          // blue.
          const int r = static_cast<int>(random() % 100);
          b.set_pixel(x, y, r < density ? Grey : r < density + 10 ? White : rgb(0, 0, static_cast<std::uint8_t>(r)));
        }
      // The start may land on a grey pixel, in which case both fills must leave the picture as it
      // is.
      const int x0 = static_cast<int>(random() % w), y0 = static_cast<int>(random() % h);
      // The reference takes its bitmap by value, so b is still unfilled when the real fill changes
      // it in place.
      const Bitmap expected = reference_fill(b, x0, y0, White, Grey);
      b.flood_fill_bounded(x0, y0, White, Grey, work);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          ASSERT_EQ(b.pixel(x, y), expected.pixel(x, y))
              << "density " << density << " round " << round << " at " << x << "," << y;
    }
  }
}

TEST(Bitmap, FloodFillStopsAtAGreyRingAndIgnoresStartsOutside) {
  Bitmap b(9, 9, Red);
  // The second, smaller rectangle leaves a closed grey ring one pixel thick around a green 3 by 3
  // centre.
  b.fill_rect({2, 2, 7, 7}, Grey);
  b.fill_rect({3, 3, 6, 6}, Green);
  Flood_Fill_Work work;
  // Pixel (8,8) can turn white only if the fill goes round the ring, and (4,4) only if it leaks
  // through.
  b.flood_fill_bounded(0, 0, White, Grey, work);
  EXPECT_EQ(b.pixel(0, 0), White);
  EXPECT_EQ(b.pixel(8, 8), White);
  EXPECT_EQ(b.pixel(2, 2), Grey);
  EXPECT_EQ(b.pixel(4, 4), Green);
  // Red is used here so that a start wrongly moved to the nearest pixel would show. (9,9) is the
  // first position past the last row and column.
  b.flood_fill_bounded(-1, 0, Red, Grey, work);
  b.flood_fill_bounded(9, 9, Red, Grey, work);
  EXPECT_EQ(b.pixel(0, 0), White);
}

TEST(Bitmap, SavedPictureLoadsBackTheSame) {
  const Bitmap picture = numbered(7, 5);
  const std::string path = testing::output_path("bitmap_round_trip.bmp");
  std::string reason;
  ASSERT_TRUE(picture.save_file(path, reason)) << reason;
  Bitmap loaded;
  ASSERT_TRUE(loaded.load_file(path, reason)) << reason;
  // These are assertions that stop the test, so the loop never reads beyond a picture loaded at
  // the wrong size.
  ASSERT_EQ(loaded.width(), 7);
  ASSERT_EQ(loaded.height(), 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_EQ(loaded.pixel(x, y), picture.pixel(x, y));
}

// A 54-byte header of a 24-bit BMP declaring the given size, with no pixel data.
std::string bmp_header(std::int32_t width, std::int32_t height) {
  // Starting from zero bytes leaves every header field that is not set below at zero, compression
  // included.
  std::string h(54, '\0');
  auto put32 = [&](int at, std::uint32_t v) {
    // BMP fields are little-endian, lowest byte first. A negative width keeps its two's complement
    // bits: -5 is stored as FB FF FF FF.
    for (int i = 0; i < 4; ++i) h[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  h[0] = 'B';
  h[1] = 'M';
  put32(2, 54);
  // Pixel data would start at byte 54, right after the 14-byte file header and the 40-byte
  // information header, which is also where this file ends.
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(width));
  put32(22, static_cast<std::uint32_t>(height));
  h[26] = 1;
  h[28] = 24;
  return h;
}

// Each test saves under a name of its own: ctest runs them side by side.
std::string saved_bytes(const Bitmap& b, const std::string& name = "bitmap_bytes.bmp") {
  const std::string path = testing::output_path(name);
  std::string reason;
  b.save_file(path, reason);
  // Binary mode keeps the bytes as they are; text mode may translate line ends on some platforms.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Bitmap, ATopDownPictureLoadsTheRightWayUp) {
  const Bitmap picture = numbered(7, 5);
  const std::string bytes = testing::top_down(saved_bytes(picture));
  Bitmap loaded;
  std::string reason;
  ASSERT_TRUE(loaded.load_memory(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), reason)) << reason;
  ASSERT_EQ(loaded.width(), 7);
  ASSERT_EQ(loaded.height(), 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_EQ(loaded.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
  // Dropping the last ten bytes leaves the header intact, so the loader has to compare the
  // declared size with the bytes it was given.
  const std::string cut = bytes.substr(0, bytes.size() - 10);
  EXPECT_FALSE(loaded.load_memory(reinterpret_cast<const unsigned char*>(cut.data()), cut.size(), reason));
  EXPECT_EQ(reason, "the file is truncated");
}

// The game's own pictures are decoded without QImage's reader; every row
// padding, and a picture whose rows start further on (left to the reader),
// must come out as QImage reads them.
TEST(Bitmap, LoadedPixelsMatchQImagesReading) {
  // At three bytes a pixel the rows take 3, 6, 9, 12 and 15 bytes and need 1, 2, 3, 0 and 1 more
  // to reach a multiple of four.
  for (int width = 1; width <= 5; ++width) {
    for (bool gap : {false, true}) {
      std::string bytes = saved_bytes(numbered(width, 3), "bitmap_bytes_padding.bmp");
      if (gap) {
        // Four bytes go in between header and pixels, and the data offset and file size grow to
        // match. They are not zero, so pixels read from byte 54 would come out in wrong colours.
        bytes.insert(54, 4, '\x55');
        bytes[10] = 58;
        bytes[2] = static_cast<char>(bytes[2] + 4);
      }
      // RGB32 sets the top byte to 0xFF, which lets whole pixel values be compared and not just
      // the colours.
      const QImage expected = QImage::fromData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), "BMP")
                                  .convertToFormat(QImage::Format_RGB32);
      ASSERT_FALSE(expected.isNull()) << width;
      Bitmap loaded;
      std::string reason;
      ASSERT_TRUE(loaded.load_memory(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), reason))
          << reason;
      ASSERT_EQ(loaded.width(), width);
      ASSERT_EQ(loaded.height(), 3);
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < width; ++x)
          EXPECT_EQ(loaded.pixel(x, y), expected.pixel(x, y))
              << width << (gap ? " with a gap" : "") << " at " << x << "," << y;
    }
  }
}

// Loading straight onto another size must give what loading and then
// stretching with copy_rect gives: shrinking, growing, uneven ratios, the same
// size, and nothing at all; for the game's plain pictures and for one left to
// QImage's reader (rows that start further on).
TEST(Bitmap, LoadingStretchedEqualsLoadingThenStretching) {
  const std::string plain = saved_bytes(numbered(13, 9), "bitmap_bytes_stretch.bmp");
  std::string gap = plain;
  gap.insert(54, 4, '\x55');
  gap[10] = 58;
  gap[2] = static_cast<char>(gap[2] + 4);
  for (const auto& [what, bytes] : {std::pair{"plain", plain}, std::pair{"gap", gap}}) {
    const std::string path = testing::output_path(std::string("bitmap_stretch_") + what + ".bmp");
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(path, std::ios::binary) << bytes;
    Bitmap whole;
    std::string reason;
    ASSERT_TRUE(whole.load_file(path, reason)) << reason;
    for (auto [w, h] :
         {std::pair{6, 4}, std::pair{27, 20}, std::pair{13, 9}, std::pair{5, 17}, std::pair{1, 1}, std::pair{0, 9}}) {
      // The loaded size is compared with this bitmap's and not with w and h, so 0 by 9 passes
      // however Bitmap represents an empty size.
      Bitmap expected(w, h);
      expected.copy_rect({0, 0, expected.width(), expected.height()}, whole, {0, 0, 13, 9}, Raster_Op::Copy);
      // Starting as a red 2 by 2 picture shows that loading replaces both the old size and the old
      // pixels.
      Bitmap loaded(2, 2, Red);
      ASSERT_TRUE(loaded.load_file_stretched(path, w, h, reason)) << reason;
      ASSERT_EQ(loaded.width(), expected.width()) << what << " " << w << "x" << h;
      ASSERT_EQ(loaded.height(), expected.height()) << what << " " << w << "x" << h;
      for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
          ASSERT_EQ(loaded.pixel(x, y), expected.pixel(x, y))
              << what << " " << w << "x" << h << " at " << x << "," << y;
    }
  }
}

TEST(Bitmap, BadFilesAreRefusedAndLeaveThePictureAlone) {
  const std::string whole = saved_bytes(numbered(40, 30));
  struct Case {
    const char* what;
    std::string bytes;
  };
  // At three bytes a pixel, 200000 by 200000 would need 120,000,000,000 bytes, more than 32-bit
  // arithmetic can hold. The sizes built by bmp_header() come without pixel data.
  const Case cases[] = {
      {"empty", ""},
      {"not a BMP", "\x89PNG\r\n\x1a\n not really"},
      {"header only", whole.substr(0, 30)},
      {"truncated pixels", whole.substr(0, whole.size() / 3)},
      {"absurd size", bmp_header(200000, 200000)},
      {"wide and thin", bmp_header(16385, 1)},
      {"negative width", bmp_header(-5, 5)},
      {"zero height", bmp_header(5, 0)},
  };
  for (const Case& c : cases) {
    // A refused load must leave this picture's size and pixels as they were. The reason is
    // declared afresh for each case, so an earlier message can't satisfy the check.
    Bitmap b(2, 2, Red);
    std::string reason;
    EXPECT_FALSE(b.load_memory(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size(), reason))
        << c.what;
    EXPECT_FALSE(reason.empty()) << c.what;
    EXPECT_EQ(b.width(), 2) << c.what;
    EXPECT_EQ(b.pixel(1, 1), Red) << c.what;
  }
  Bitmap b;
  std::string reason;
  EXPECT_FALSE(b.load_file(testing::output_path("no_such_picture.bmp"), reason));
}

}  // namespace
}  // namespace orbivar
