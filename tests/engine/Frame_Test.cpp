// Composing a frame: background, layer and slot order, the squeeze at the
// edges, the three digit groups, the flash, the background's rebuilding and
// what a frame does after the picture.
#include <gtest/gtest.h>

#include <filesystem>

#include "Digit_Reader.h"
#include "Sprite_Fixtures.h"
#include "engine/Digit_Face.h"

namespace orbivar {
namespace {

using testing::define;
using testing::Fixture_Background_Colour;
using testing::Test_Engine;
using testing::Test_Engine_Options;
using testing::Type_Args;
using testing::write_strip;

// The picture is written to disk under the given name, so blocks that differ need different file
// names.
std::uint16_t define_block(TAnimation& engine, const char* file, Pixel colour, std::uint8_t layer, int w = 10,
                           int h = 10) {
  Type_Args a;
  a.image = write_strip(Bitmap(w, h, colour), file);
  a.draw_layer = layer;
  return define(engine, a);
}

// Collisions are switched off: these tests are about the picture, not the rules.
void place(TAnimation& engine, std::uint16_t type, double x, double y) {
  engine.Set_Collision_Detection_Disabled(1);
  engine.Add_Sprite_To_Screen(type, 0, x, y, 0, 0, 0, 0, 0, 0, 0, 0);
  // The new sprite sits in the last slot, so the count is its index. Frames are numbered from 1.
  engine.Sprites_On_Screen[engine.Sprites_On_Screen_Count].Frame_Index = 1;
}

// Columns of the back buffer that hold any white pixel in rows [top, bottom).
std::vector<bool> white_columns(const Bitmap& b, int top, int bottom) {
  std::vector<bool> columns(static_cast<std::size_t>(b.width()), false);
  // Any white pixel counts, not just a digit's, so a white sprite standing in these rows would be
  // taken for a glyph.
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < b.width(); ++x)
      if (b.pixel(x, y) == White) columns[static_cast<std::size_t>(x)] = true;
  return columns;
}

// Glyphs in a band of the digits: white runs of columns, and where the last ends.
struct Band {
  // Both edges are inclusive columns, and -1 means that no white was found.
  int glyphs = 0;
  int right = -1;
  int left = -1;
};

Band digit_band(const Bitmap& b, int top, int size) {
  const auto columns = white_columns(b, top, top + Digit_Face_Pixel_Height(size));
  Band band;
  for (int x = 0; x < b.width(); ++x) {
    if (!columns[x]) continue;
    // A glyph is counted where a white run begins. White in columns 10 to 14 and 17 to 21 gives
    // two glyphs, left 10 and right 21. This relies on an empty column between neighbouring
    // numerals.
    if (x == 0 || !columns[x - 1]) {
      ++band.glyphs;
      if (band.left < 0) band.left = x;
    }
    band.right = x;
  }
  return band;
}

TEST(Frame, EmptyTableShowsBackgroundAndZeroDigitsRightAligned) {
  Test_Engine t;
  t.frame(0);
  const Bitmap& b = t->Back_Buffer_Bitmap;
  ASSERT_EQ(b.width(), 484);
  ASSERT_EQ(b.height(), 316);
  EXPECT_EQ(b.pixel(0, 0), Fixture_Background_Colour);
  EXPECT_EQ(b.pixel(240, 150), Fixture_Background_Colour);
  // Integer division gives a right edge of 479 and a digit size of 31. The edge is exclusive, so
  // the last white column is 478.
  const int right = 484 * 99 / 100, size = 316 / 10;
  struct Expect {
    int top, glyphs;
  };
  // The tops come out as 94, 173 and 252. Both scores show a single zero, while the seconds are
  // padded to two digits.
  for (Expect e : {Expect{316 * 30 / 100, 1}, Expect{316 * 55 / 100, 1}, Expect{316 * 80 / 100, 2}}) {
    const Band band = digit_band(b, e.top, size);
    EXPECT_EQ(band.glyphs, e.glyphs) << e.top;
    EXPECT_EQ(band.right, right - 1) << e.top;
    EXPECT_EQ(b.pixel(right - 1, e.top), White) << "a zero's top right corner at the band's top";
    // The row above must not be white, which pins the top exactly and not merely somewhere higher.
    EXPECT_NE(b.pixel(right - 1, e.top - 1), White);
  }
  EXPECT_EQ(t.target.presents, 1);
  // The target must receive the engine's own back buffer, compared by address, not a copy of it.
  EXPECT_EQ(t.target.last, &t->Back_Buffer_Bitmap);
  EXPECT_EQ(t.target.left, 10);
  EXPECT_EQ(t.target.top, 20);
  testing::save_png(t->Back_Buffer_Bitmap, "frame_empty.png");
}

TEST(Frame, DigitGroupsShowScoresAndTwoDigitSeconds) {
  struct Case {
    std::int32_t seconds;
    std::uint32_t rocket_score, bullet_score, saucer_score, saucer_bullet_score;
    const char *rocket_text, *saucer_text, *seconds_text;
  };
  // The left score adds rocket and bullet, 7 + 5 = 12, and the right one saucer and saucer bullet,
  // 123 + 4000 = 4123. For 90000 the 16-bit total is 90000 - 65536 = 24464. Seconds beyond two
  // digits are shown in full.
  const Case cases[] = {
      {0, 0, 0, 0, 0, "0", "0", "00"},
      {9, 7, 5, 0, 0, "12", "0", "09"},
      {10, 0, 0, 123, 4000, "0", "4123", "10"},
      {86, 90000, 0, 9, 0, "24464", "9", "86"},  // the score total is kept to 16 bits
      {1234567, 0, 0, 0, 0, "0", "0", "1234567"},
  };
  for (const Case& c : cases) {
    // A new engine for each case keeps scores and types from carrying over.
    Test_Engine t;
    const auto rocket = define_block(*t, "block_rocket.bmp", White, 1);
    const auto bullet = define_block(*t, "block_bullet.bmp", White, 1);
    const auto saucer = define_block(*t, "block_saucer.bmp", White, 1);
    const auto saucer_bullet = define_block(*t, "block_saucer_bullet.bmp", White, 1);
    const auto explosion = define_block(*t, "block_explosion.bmp", White, 1);
    t->Set_Sprite_Class(rocket, Class_Rocket_Ship);
    t->Set_Sprite_Class(bullet, Class_Rocket_Bullet);
    t->Set_Sprite_Class(saucer, Class_Saucer_Ship);
    t->Set_Sprite_Class(saucer_bullet, Class_Saucer_Bullet);
    t->Set_Sprite_Class(explosion, Class_Explosion);
    // Scores are set on the types and no sprite is placed, so the totals must come from the type
    // table. It also keeps the white blocks out of the digit bands.
    t->Sprite_Types[rocket].Score = c.rocket_score;
    t->Sprite_Types[bullet].Score = c.bullet_score;
    t->Sprite_Types[saucer].Score = c.saucer_score;
    t->Sprite_Types[saucer_bullet].Score = c.saucer_bullet_score;
    // If explosions counted, the second case would show 17 instead of 12.
    t->Sprite_Types[explosion].Score = 5;  // explosions score for no side
    t.frame(c.seconds);
    const Bitmap& b = t->Back_Buffer_Bitmap;
    // 479 and 31 are the right edge and digit size that follow from the 484 by 316 playfield.
    EXPECT_EQ(testing::read_number(b, 479, 316 * 30 / 100, 31), c.rocket_text) << c.seconds;
    EXPECT_EQ(testing::read_number(b, 479, 316 * 55 / 100, 31), c.saucer_text) << c.seconds;
    EXPECT_EQ(testing::read_number(b, 479, 316 * 80 / 100, 31), c.seconds_text) << c.seconds;
    for (int top : {316 * 30 / 100, 316 * 55 / 100, 316 * 80 / 100})
      EXPECT_EQ(digit_band(b, top, 31).right, 478) << "right-aligned, " << c.seconds;
    // What the state line reports is what the picture shows.
    const std::array<std::string, 3> drawn{std::to_string(t->Drawn_Digits[0]), std::to_string(t->Drawn_Digits[1]),
                                           std::to_string(t->Drawn_Digits[2])};
    EXPECT_EQ(drawn[0], c.rocket_text);
    EXPECT_EQ(drawn[1], c.saucer_text);
    // Drawn_Digits holds plain numbers without the padding, so 9 has to match "09" by value and
    // not as text.
    EXPECT_EQ(std::stoi(drawn[2]), std::stoi(c.seconds_text));
  }
}

TEST(Frame, EveryNumeralOfTheFaceReadsBack) {
  // 31 and 20 are the digit sizes of playfields 316 and 200 rows high, both used in this file.
  for (int points : {8, 20, 31, 108}) {
    Bitmap b(2000, 200);
    const std::string digits = "9876543210";
    // The text starts at column 3, so its right edge is three columns beyond its width.
    // read_number() works leftwards from that edge.
    const int right = Digit_Face_Text_Width(digits, points) + 3;
    Draw_Digit_Face_Text(b, digits, 3, 5, points, White);
    EXPECT_EQ(testing::read_number(b, right, 5, points), digits) << points;
  }
}

TEST(Frame, LayersThenLowerSlotsAreOnTop) {
  Test_Engine t;
  const auto low_red = define_block(*t, "block_red.bmp", rgb(255, 0, 0), 2);
  const auto low_green = define_block(*t, "block_green.bmp", rgb(0, 255, 0), 2);
  const auto high_blue = define_block(*t, "block_blue.bmp", rgb(0, 0, 255), 4);
  // Blue covers 14 to 23 in both directions, red 5 to 14 and green 8 to 17. So (10,10) lies in red
  // and green, (16,16) in green and blue, and (17,12) in green alone.
  place(*t, high_blue, 14, 14);  // slot 1, but a higher layer
  place(*t, low_red, 5, 5);      // slot 2
  place(*t, low_green, 8, 8);    // slot 3
  t.frame();
  const Bitmap& b = t->Back_Buffer_Bitmap;
  EXPECT_EQ(b.pixel(6, 6), rgb(255, 0, 0));
  EXPECT_EQ(b.pixel(10, 10), rgb(255, 0, 0)) << "the lower slot covers the higher one";
  EXPECT_EQ(b.pixel(16, 16), rgb(0, 0, 255)) << "the higher layer covers both";
  EXPECT_EQ(b.pixel(17, 12), rgb(0, 255, 0));
  EXPECT_EQ(b.pixel(4, 4), Fixture_Background_Colour);
}

// The frame is composed a band of rows at a time. Sprites of several layers
// that overlap each other and straddle the bands' borders (a lower one reaching
// up into the band above, under a higher one that ends there), or hang over
// the top and bottom edges, on a background with no two rows alike, must come out as
// drawing the whole background and then every sprite in layer and slot order.
TEST(Frame, SpritesAcrossRowBandsLookAsDrawnOnTheWholeFrame) {
  // Red holds the low byte of the row and green the high byte. Row 256 therefore differs from row
  // 0, which red alone could not tell apart.
  Bitmap background(484, 316);
  for (int y = 0; y < 316; ++y)
    for (int x = 0; x < 484; ++x)
      background.set_pixel(
          x, y, rgb(static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(y >> 8), static_cast<std::uint8_t>(x)));
  Test_Engine_Options options;
  options.background_file = write_strip(background, "background_rows.bmp");
  Test_Engine t(options);
  // The tint tells the three pictures apart. The other channels reach 6 * 39 = 234 and 8 * 28 =
  // 224, so neither wraps and a row or column out of place shows.
  auto striped = [&](const char* file, std::uint8_t tint, std::uint8_t layer) {
    // 29 columns: rows are painted eight, four and one pixel at a time.
    Bitmap picture(29, 40);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 29; ++x)
        picture.set_pixel(x, y, rgb(tint, static_cast<std::uint8_t>(6 * y), static_cast<std::uint8_t>(8 * x)));
    picture.fill_rect({8, 10, 16, 30}, Black);  // a hole the background shows through
    Type_Args a;
    a.image = write_strip(picture, file);
    a.draw_layer = layer;
    return define(*t, a);
  };
  // Layers 1, 3 and 5 are used, leaving empty layers between them that the frame has to step over.
  const auto low = striped("striped_low.bmp", 40, 1);
  const auto middle = striped("striped_middle.bmp", 140, 3);
  const auto high = striped("striped_high.bmp", 240, 5);
  // The order here is the slot order, deliberately mixed against the layers. Whole coordinates
  // avoid the squeeze at the edges, so a sprite at y = -20 is simply cut off.
  const struct {
    std::uint16_t type;
    double x, y;
  } placed[] = {{high, 30, 24},     {low, 40, 50},    {middle, 50, 60},   {low, 60, 62},    {middle, 100, 100},
                {high, 110, 120},   {low, 105, 125},  {middle, 150, -20}, {high, 200, 290}, {low, 210, 300},
                {middle, 250, 191}, {high, 255, 128}, {low, 260, 127}};
  for (const auto& p : placed) place(*t, p.type, p.x, p.y);
  t.frame();

  // The reference starts from the engine's background, which already has the playfield's size.
  Bitmap expected = t->Background_Bitmap;
  // Slots run downwards so that within a layer the lowest slot is painted last and ends on top.
  for (int layer = 1; layer <= 5; ++layer)
    for (int s = t->Sprites_On_Screen_Count; s >= 1; --s) {
      const TSprite_On_Screen_Record& sprite = t->Sprites_On_Screen[s];
      const TSprite_Types_Record& type = t->Sprite_Types[sprite.Sprite_Type];
      if (type.Draw_Layer != layer) continue;
      const int x = static_cast<int>(sprite.X), y = static_cast<int>(sprite.Y);
      expected.mask_paint_rect({x, y, x + 29, y + 40}, type.Image_Strip, type.Mask_Strip, {0, 0, 29, 40});
    }
  testing::save_png(t->Back_Buffer_Bitmap, "frame_row_bands.png");
  // Left of the digits, which are drawn afterwards.
  for (int y = 0; y < 316; ++y)
    for (int x = 0; x < 300; ++x) ASSERT_EQ(t->Back_Buffer_Bitmap.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
}

TEST(Frame, BlackIsTransparentAndColourIsNotBlended) {
  Test_Engine t;
  Bitmap picture(4, 4, rgb(0, 0, 200));
  // The hole lands at (21,21) on the screen, where the background must show.
  picture.set_pixel(1, 1, Black);
  Type_Args a;
  a.image = write_strip(picture, "block_holed.bmp");
  const auto type = define(*t, a);
  place(*t, type, 20, 20);
  t.frame();
  EXPECT_EQ(t->Back_Buffer_Bitmap.pixel(21, 21), Fixture_Background_Colour);
  EXPECT_EQ(t->Back_Buffer_Bitmap.pixel(20, 20), rgb(0, 0, 200));
}

TEST(Frame, SpritesOverTheTopLeftEdgeAreSqueezedAndOthersClipped) {
  Test_Engine t;
  // Three red columns followed by a green one make it visible which source column is dropped or
  // cut off.
  Bitmap picture(4, 1, rgb(200, 0, 0));
  picture.set_pixel(3, 0, rgb(0, 200, 0));
  Type_Args a;
  a.image = write_strip(picture, "strip_4x1.bmp");
  const auto type = define(*t, a);
  // The edges -0.5 and 3.5 are truncated separately to 0 and 3. Sampling four columns at three
  // centres, 0.67, 2 and 3.33, picks 0, 2 and 3, so green appears in column 2.
  place(*t, type, -0.5, 100);   // target 0..3: three columns for four
  // The target runs from 481 to 485. Columns 481 to 483 are red and the green one would be at 484,
  // just outside, so this sprite is clipped and not squeezed.
  place(*t, type, 481.5, 120);  // hangs over the right edge
  // A y of 1.0e300 fits no integer type, and converting it directly would be undefined behaviour.
  // The frame must still come out with the other sprites drawn.
  place(*t, type, -3000.0, 1.0e300);
  t.frame();
  const Bitmap& b = t->Back_Buffer_Bitmap;
  EXPECT_EQ(b.pixel(0, 100), rgb(200, 0, 0));
  EXPECT_EQ(b.pixel(2, 100), rgb(0, 200, 0)) << "the last column squeezed in one pixel early";
  EXPECT_EQ(b.pixel(3, 100), Fixture_Background_Colour);
  EXPECT_EQ(b.pixel(483, 120), rgb(200, 0, 0));
}

TEST(Frame, AnglesTheStoreLacksAreNotDrawn) {
  Test_Engine t;
  Type_Args a;
  a.image = write_strip(Bitmap(16, 8, White), "strip_rot_2.bmp");
  a.frames = 2;
  a.rotatable = 1;
  const auto type = define(*t, a);
  // The turned pictures must exist before the frame, or nothing would be drawn whatever the angle.
  t->Generate_Rotated_Sprites(nullptr);
  // Angles are stored in steps of 5, at indices 0 to 72. These would give -1, 73 and 80, all
  // outside the store.
  const std::pair<int, int> cases[] = {{1, -5}, {1, 365}, {1, 400}};
  for (auto [frame, angle] : cases) {
    place(*t, type, 30, 30);
    t->Sprites_On_Screen[t->Sprites_On_Screen_Count].Frame_Index = static_cast<std::uint8_t>(frame);
    t->Sprites_On_Screen[t->Sprites_On_Screen_Count].Angle_Rounded = static_cast<std::int16_t>(angle);
  }
  t.frame();
  EXPECT_EQ(t->Back_Buffer_Bitmap.pixel(34, 34), Fixture_Background_Colour);
  // 360 / 5 = 72 is the last stored index. Only slot 1 is changed, so the white pixel can come
  // from no other sprite.
  t->Sprites_On_Screen[1].Angle_Rounded = 360;  // the full turn is drawn like 0
  t.frame();
  EXPECT_EQ(t->Back_Buffer_Bitmap.pixel(34, 34), White);
}

TEST(Frame, FlashFillsWhatIsConnectedUntilItsTimeIsUp) {
  Test_Engine t;
  const auto ring = define_block(*t, "block_grey.bmp", Grey, 1, 30, 30);
  const auto inner = define_block(*t, "block_inner.bmp", rgb(0, 90, 0), 2, 10, 10);
  place(*t, ring, 100, 100);
  // The inner block covers 110 to 119 inside a grey block from 100 to 129, which leaves a grey
  // border ten pixels wide around it.
  place(*t, inner, 110, 110);
  t->Set_Flash_Screen_For_Millisec(100);
  t->Flash_Request_Saucer = 1;  // cleared at the start of a frame: no flash
  t.frame();
  EXPECT_EQ(t->Flash_Active, 0);
  EXPECT_EQ(t->Back_Buffer_Bitmap.pixel(0, 0), Fixture_Background_Colour);

  // A request the rule steps leave behind, imitated by the flash state itself.
  t->Flash_Active = 1;
  t->Flash_Start_Tick = t.clock.now_ms();
  // Exactly 100 ms have passed and the flash must still show, so the time limit is inclusive.
  t.clock.advance(100);
  t.frame();
  const Bitmap& b = t->Back_Buffer_Bitmap;
  EXPECT_EQ(b.pixel(0, 0), White);
  // The corner opposite the start turns white only if the fill finds its way around the grey
  // block.
  EXPECT_EQ(b.pixel(483, 315), White);
  EXPECT_EQ(b.pixel(105, 105), Grey);
  EXPECT_EQ(b.pixel(115, 115), rgb(0, 90, 0)) << "inside the grey ring";
  testing::save_png(b, "frame_flash_ring.png");

  t.clock.advance(1);  // 101 ms after the start: over
  t.frame();
  EXPECT_EQ(t->Flash_Active, 0);
  EXPECT_EQ(t->Back_Buffer_Bitmap.pixel(0, 0), Fixture_Background_Colour);
}

TEST(Frame, CommandsOfPlayersAreClearedAndFramesCountedWithWrap) {
  Test_Engine t;
  const auto type = define_block(*t, "block_cmd.bmp", White, 1);
  t->Add_Sprite_To_Screen(type, 0, 0, 0, 0, 0, 1, 0, 0, 2, 0, 0);
  t->Add_Sprite_To_Screen(type, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  for (int s : {1, 2}) {
    t->Sprites_On_Screen[s].Fire_Command = 1;
    t->Sprites_On_Screen[s].Rotate_Command = 2;
    t->Sprites_On_Screen[s].Thrust_Command = 1;
  }
  t->Frames_Drawn_Count = 65535;
  const int pumps = t.pump.calls;
  t.frame();
  EXPECT_EQ(t->Sprites_On_Screen[1].Fire_Command, 0);
  EXPECT_EQ(t->Sprites_On_Screen[1].Rotate_Command, 0);
  EXPECT_EQ(t->Sprites_On_Screen[1].Thrust_Command, 0);
  EXPECT_EQ(t->Sprites_On_Screen[2].Fire_Command, 1) << "only player-controlled sprites";
  EXPECT_EQ(t->Frames_Drawn_Count, 0);
  EXPECT_EQ(t.pump.calls - pumps, 0) << "a frame is part of a tick, which lets no events through";
}

TEST(Frame, ResizeRebuildsTheBackgroundAtTheNewSize) {
  // The left half is dark and the right half red. Stretched to 484 columns the border lies at 242,
  // so column 300 is red.
  Bitmap picture(4, 2, rgb(10, 10, 10));
  picture.fill_rect({2, 0, 4, 2}, rgb(200, 10, 10));
  Test_Engine_Options options;
  options.background_file = write_strip(picture, "background_halves.bmp");
  Test_Engine t(options);
  t.frame();
  EXPECT_EQ(t->Back_Buffer_Bitmap.pixel(300, 10), rgb(200, 10, 10));
  // The arguments are top, left, width and height, as the target's left of 6 and top of 5 show
  // below.
  t->Set_Playfield(5, 6, 200, 100);
  t.frame();
  EXPECT_EQ(t->Back_Buffer_Bitmap.width(), 200);
  EXPECT_EQ(t->Back_Buffer_Bitmap.height(), 100);
  // At 200 columns the border moves to 100. A background kept at the old width would still be dark
  // at column 100, so the next check proves the rescale.
  EXPECT_EQ(t->Back_Buffer_Bitmap.pixel(99, 50), rgb(10, 10, 10));
  EXPECT_EQ(t->Back_Buffer_Bitmap.pixel(100, 50), rgb(200, 10, 10));
  EXPECT_EQ(t.target.left, 6);
  EXPECT_EQ(t.target.top, 5);
  EXPECT_TRUE(t.messages.entries.empty());
}

// Without its picture the playfield is black at the playfield's size, once
// reported, whether the picture is missing at start-up or at a later rescale.
TEST(Frame, MissingBackgroundComposesBlackAndSaysSoOnce) {
  const std::string path = testing::output_path("background_that_goes.bmp");
  std::string reason;
  // The picture has to exist while the engine starts, so that only the later rescale finds it
  // missing.
  Bitmap(8, 8, rgb(50, 60, 70)).save_file(path, reason);
  Test_Engine_Options options;
  options.background_file = path;
  Test_Engine t(options);
  std::filesystem::remove(path);
  // The new size forces the background to be read from its file again. Two frames follow, to show
  // that the second does not repeat the message.
  t->Set_Playfield(0, 0, 300, 200);
  t.frame();
  t.frame();
  const std::string text = "Initialise_and_Load_Background_Bitmap - Error: The background image \"" + path +
                           "\" could not be found / loaded.  Please check the file exists and try again.";
  EXPECT_EQ(t.message_texts(), std::vector<std::string>{text});
  EXPECT_EQ(t->Back_Buffer_Bitmap.width(), 300);
  EXPECT_EQ(t->Back_Buffer_Bitmap.pixel(10, 10), Black);
  // At 200 rows the digit size is 20 and the seconds start at row 160, so composing goes on after
  // the failed load.
  EXPECT_EQ(digit_band(t->Back_Buffer_Bitmap, 200 * 80 / 100, 20).glyphs, 2) << "the digits still show";

  // Here the file is missing from the start, so the black background has to take its size from the
  // playfield and not from an earlier picture.
  Test_Engine_Options missing;
  missing.background_file = testing::output_path("never_there.bmp");
  Test_Engine fresh(missing);
  fresh.frame();
  EXPECT_EQ(fresh.messages.entries.size(), 1u);
  EXPECT_EQ(fresh->Back_Buffer_Bitmap.width(), 484);
  EXPECT_EQ(fresh->Back_Buffer_Bitmap.pixel(100, 100), Black);
}

TEST(Frame, RotatedFramesSheetHasAColumnPerFrameAndARowPerAngle) {
  Test_Engine t;
  Type_Args a;
  // The strip holds two 8 by 8 frames with a mark at the same place in each: columns 3 and 4, and
  // 8 + 3 = 11 and 12. The colours show which frame fills which sheet column.
  Bitmap strip(16, 8);
  strip.fill_rect({3, 0, 5, 2}, White);
  strip.fill_rect({11, 0, 13, 2}, rgb(0, 200, 0));
  a.image = write_strip(strip, "strip_sheet.bmp");
  a.frames = 2;
  a.rotatable = 1;
  const auto type = define(*t, a);
  t->Generate_Rotated_Sprites(nullptr);
  const std::string path = testing::output_path("rotated_sheet.bmp");
  ASSERT_TRUE(t->Save_Rotated_Frames_Bitmap(type, path));
  Bitmap sheet;
  std::string reason;
  ASSERT_TRUE(sheet.load_file(path, reason));
  EXPECT_EQ(sheet.width(), 16);
  // Steps of 5 degrees from 0 to 360, both included, make 73 rows of 8 pixels, 584 in all.
  EXPECT_EQ(sheet.height(), 73 * 8);
  EXPECT_EQ(sheet.pixel(3, 0), White);
  EXPECT_EQ(sheet.pixel(11, 0), rgb(0, 200, 0));
  EXPECT_EQ(sheet.pixel(11, 72 * 8), rgb(0, 200, 0)) << "row 72 is the full turn";
  EXPECT_FALSE(t->Save_Rotated_Frames_Bitmap(type, "/nonexistent-folder/sheet.bmp"));
  // Exactly one message means that the failed save was reported and the successful one before it
  // was not.
  ASSERT_EQ(t.messages.entries.size(), 1u);
  EXPECT_NE(t.messages.entries[0].text.find("/nonexistent-folder/sheet.bmp"), std::string::npos);
}

}  // namespace
}  // namespace orbivar
