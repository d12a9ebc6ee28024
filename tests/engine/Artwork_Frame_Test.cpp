// A frame composed from the game's own generated artwork: the background, a
// saucer under a turned rocket, the digit groups and the flash, checked pixel
// by pixel and written out for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <queue>

#include "engine/Digit_Face.h"
#include "support/Test_Engine.h"

namespace orbivar {
namespace {

using testing::Test_Engine;
using testing::Test_Engine_Options;

Test_Engine_Options artwork_options() {
  Test_Engine_Options options;
  options.background_file = testing::real_bitmaps_dir() + "/background.bmp";
  options.game_types = true;
  return options;
}

// What a sprite shows at (dx, dy) of its frame, or nothing where it is transparent.
bool sprite_pixel(const TAnimation& engine, const TSprite_On_Screen_Record& sprite, int dx, int dy, Pixel& out) {
  const TSprite_Types_Record& type = engine.Sprite_Types[sprite.Sprite_Type];
  if (type.Rotatable == 1) {
    const int a = sprite.Angle_Rounded / 5;
    out = type.Rotated->Images[sprite.Frame_Index][a].pixel(dx, dy);
    return type.Rotated->Masks[sprite.Frame_Index][a].pixel(dx, dy) == Black;
  }
  const int sx = type.Frame_Width * (sprite.Frame_Index - 1) + dx;
  out = type.Image_Strip.pixel(sx, dy);
  return type.Mask_Strip.pixel(sx, dy) == Black;
}

Bitmap reference_flash(Bitmap b) {
  std::vector<char> seen(static_cast<std::size_t>(b.width()) * b.height(), 0);
  std::queue<std::pair<int, int>> queue;
  if (b.pixel(0, 0) != Grey) queue.push({0, 0}), seen[0] = 1;
  while (!queue.empty()) {
    auto [x, y] = queue.front();
    queue.pop();
    b.set_pixel(x, y, White);
    const int nx[] = {x - 1, x + 1, x, x}, ny[] = {y, y, y - 1, y + 1};
    for (int i = 0; i < 4; ++i) {
      if (nx[i] < 0 || ny[i] < 0 || nx[i] >= b.width() || ny[i] >= b.height()) continue;
      auto& mark = seen[static_cast<std::size_t>(ny[i]) * b.width() + nx[i]];
      if (!mark && b.pixel(nx[i], ny[i]) != Grey) mark = 1, queue.push({nx[i], ny[i]});
    }
  }
  return b;
}

TEST(Artwork_Frame, SaucerRocketDigitsAndFlashFromTheGeneratedArtwork) {
  Test_Engine t(artwork_options());
  for (const std::string& text : t.message_texts()) EXPECT_EQ(text.find("bitmaps"), std::string::npos) << text;
  ASSERT_NE(t.types.Saucer_Type, 0);
  ASSERT_NE(t.types.Player_1_Ship_Type, 0);
  const auto saucer = t.types.Saucer_Type, rocket = t.types.Player_1_Ship_Type;
  t->Set_Collision_Detection_Disabled(1);
  t->Set_Max_Speed(saucer, 0);
  t->Add_Sprite_To_Screen(saucer, 0, 100, 60, 0, 0, 0, 3, 0, 0, 0, 0);
  t->Add_Sprite_To_Screen(saucer, 0, 296, 200, 0, 0, 0, 3, 0, 0, 0, 0);
  t->Add_Sprite_To_Screen(rocket, 0, 318, 196, 0, 0, 0, 3, 0, 0, 90, 0);
  for (int s = 1; s <= 3; ++s) t->Sprites_On_Screen[s].Frame_Index = 1;
  t->Sprites_On_Screen[3].Angle_Rounded = 90;
  t.frame(0);
  const Bitmap& b = t->Back_Buffer_Bitmap;
  testing::save_png(b, "frame.png");

  // Read the sprites after the rule steps: the picture shows where they stand now.
  const TAnimation& engine = *t.engine;
  Bitmap background = t->Background_Bitmap;
  int saucer_pixels = 0, rocket_pixels = 0, rocket_over_saucer = 0;
  std::vector<char> covered(static_cast<std::size_t>(b.width()) * b.height(), 0);
  for (int s : {3, 1, 2}) {  // the rocket's layer is drawn last
    const TSprite_On_Screen_Record& sprite = engine.Sprites_On_Screen[s];
    const TSprite_Types_Record& type = engine.Sprite_Types[sprite.Sprite_Type];
    const int left = static_cast<int>(std::trunc(sprite.X)), top = static_cast<int>(std::trunc(sprite.Y));
    for (int dy = 0; dy < type.Frame_Height; ++dy)
      for (int dx = 0; dx < type.Frame_Width; ++dx) {
        Pixel expected;
        if (!sprite_pixel(engine, sprite, dx, dy, expected)) continue;
        auto& mark = covered[static_cast<std::size_t>(top + dy) * b.width() + left + dx];
        if (mark) {
          ++rocket_over_saucer;  // the rocket already owns this pixel
          continue;
        }
        mark = 1;
        ASSERT_EQ(b.pixel(left + dx, top + dy), expected) << "slot " << s << " at " << dx << "," << dy;
        (sprite.Sprite_Type == rocket ? rocket_pixels : saucer_pixels)++;
      }
  }
  EXPECT_GT(saucer_pixels, 100);
  EXPECT_GT(rocket_pixels, 50);
  EXPECT_GT(rocket_over_saucer, 0) << "the scene must overlap for the layer order to show";
  EXPECT_EQ(engine.Sprites_On_Screen[3].Angle_Rounded, 90);
  // The background where nothing is drawn.
  for (auto [x, y] : {std::pair{5, 5}, {200, 20}, {40, 300}, {250, 150}})
    EXPECT_EQ(b.pixel(x, y), background.pixel(x, y));

  // "0", "0" and "00", right-aligned at the right edge, tops at 30, 55 and 80 %.
  const int right = b.width() * 99 / 100, size = b.height() / 10;
  const int advance = Digit_Face_Text_Width("0", size), height = Digit_Face_Pixel_Height(size);
  struct Group {
    int top, digits;
  };
  for (Group g : {Group{b.height() * 30 / 100, 1}, Group{b.height() * 55 / 100, 1}, Group{b.height() * 80 / 100, 2}}) {
    for (int d = 0; d < g.digits; ++d) {
      const int glyph_right = right - d * advance;
      EXPECT_EQ(b.pixel(glyph_right - 1, g.top), White) << g.top;
      EXPECT_EQ(b.pixel(glyph_right - 1, g.top + height - 1), White) << g.top;
      EXPECT_EQ(b.pixel(glyph_right - advance / 2, g.top + height / 2),
                background.pixel(glyph_right - advance / 2, g.top + height / 2))
          << "a zero is hollow";
    }
    EXPECT_EQ(b.pixel(right, g.top + height / 2), background.pixel(right, g.top + height / 2));
    EXPECT_EQ(b.pixel(right - g.digits * advance - 1, g.top + 1),
              background.pixel(right - g.digits * advance - 1, g.top + 1));
  }

  // The flash: everything connected to the corner that is not grey turns white.
  // With the clock standing still a second frame shows the same scene.
  t.frame(0);
  const Bitmap before = b;
  t->Set_Flash_Screen_For_Millisec(50);
  t->Flash_Active = 1;
  t->Flash_Start_Tick = t.clock.now_ms();
  t.frame(0);
  const Bitmap expected = reference_flash(before);
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) ASSERT_EQ(b.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
  testing::save_png(b, "frame_flash.png");
}

// Every strip of the game, one under the other, and the rocket's rotated frames.
TEST(Artwork_Frame, SheetOfAllSpriteStrips) {
  Test_Engine t(artwork_options());
  int width = 0, height = 0;
  for (int type = 1; type <= t->Sprite_Type_Count; ++type) {
    width = std::max(width, t->Sprite_Types[type].Image_Strip.width());
    height += t->Sprite_Types[type].Image_Strip.height() + 4;
  }
  const TSprite_Types_Record& rocket = t->Sprite_Types[t.types.Player_1_Ship_Type];
  const int turns = 24;
  ASSERT_EQ(t->Sprite_Type_Count, 8);
  Bitmap sheet(std::max(width, turns * rocket.Frame_Width), height + rocket.Number_Of_Frames * rocket.Frame_Height,
               rgb(30, 30, 30));
  int y = 0;
  for (int type = 1; type <= t->Sprite_Type_Count; ++type) {
    const Bitmap& strip = t->Sprite_Types[type].Image_Strip;
    ASSERT_FALSE(strip.empty()) << type;
    sheet.copy_rect({0, y, strip.width(), y + strip.height()}, strip, {0, 0, strip.width(), strip.height()},
                    Raster_Op::Copy);
    y += strip.height() + 4;
  }
  for (int f = 1; f <= rocket.Number_Of_Frames; ++f, y += rocket.Frame_Height)
    for (int i = 0; i < turns; ++i)
      sheet.copy_rect({i * rocket.Frame_Width, y, (i + 1) * rocket.Frame_Width, y + rocket.Frame_Height},
                      rocket.Rotated->Images[f][i * 3], {0, 0, rocket.Frame_Width, rocket.Frame_Height},
                      Raster_Op::Copy);
  EXPECT_TRUE(testing::save_png(sheet, "sprites.png"));
  // The sizes the game is drawn for.
  EXPECT_EQ(rocket.Frame_Width, 32);
  EXPECT_EQ(rocket.Frame_Height, 32);
  EXPECT_EQ(t->Sprite_Types[t.types.Saucer_Type].Frame_Width, 40);
  EXPECT_EQ(t->Sprite_Types[t.types.Saucer_Type].Frame_Height, 24);
  EXPECT_GT(rocket.Gun_Point_Y, 0) << "the nose is found below the top row";
}

}  // namespace
}  // namespace orbivar
