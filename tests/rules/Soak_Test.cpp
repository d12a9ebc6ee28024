// An hour of play for each game type with the game's own sprite types, random
// keys and a crowded table, re-stocked the way a game does it. After every frame
// the table must still make sense. ORBIVAR_SOAK_MINUTES shortens the hour.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "support/Test_Engine.h"

namespace orbivar::test {
namespace {

using orbivar::testing::Test_Engine;
using orbivar::testing::Test_Engine_Options;

constexpr double Margin = 48;
constexpr int Player_Keys[] = {'A', 'D', 'W', ' ', 37, 39, 38, 1};

struct Game_Kind {
  const char* name;
  bool player_2;
  bool deathmatch;
};

// Test listings show the game by name rather than the bytes of the record.
void PrintTo(const Game_Kind& kind, std::ostream* out) { *out << kind.name; }

int soak_frames() {
  int minutes = 60;
  if (const char* text = std::getenv("ORBIVAR_SOAK_MINUTES")) minutes = std::max(1, std::atoi(text));
  return minutes * 60 * 1000 / 30;
}

class Soak : public ::testing::TestWithParam<Game_Kind> {
 public:
  Soak() : game(options()) {}

  static Test_Engine_Options options() {
    Test_Engine_Options o;
    o.width = 640;
    o.height = 480;
    o.game_types = true;
    return o;
  }

  void SetUp() override {
    TAnimation& e = *game;
    const Sprite_Type_Numbers& t = game.types;
    ASSERT_EQ(e.Sprite_Type_Count, 8) << "the game's sprite types could not be defined";
    game.engine->Random.seed(4242);
    e.Set_Sound_Effects_Enabled(1);
    e.Set_Air_Resistance_Friction(3);
    e.Set_Flash_Screen_For_Millisec(60);
    for (auto ship : {t.Player_1_Ship_Type, t.Player_2_Ship_Type}) {
      e.Set_Turn_Rate(ship, 43);
      e.Set_Thrust_Power(ship, 6);
      e.Set_Max_Speed(ship, 40);
      e.Set_Gun_Reload_Millisec(ship, 120);
      e.Set_Max_Bullets_On_Screen(ship, 25);
      e.Set_Hit_Points(ship, 3);
    }
    for (auto bullet : {t.Player_1_Bullet_Type, t.Player_2_Bullet_Type}) {
      e.Set_Max_Speed(bullet, 60);
      e.Set_Bullet_Travel_Distance(bullet, 400);
    }
    e.Set_Bullet_Kind(t.Player_2_Bullet_Type, 2);  // one steered gun, one straight
    e.Set_Max_Speed(t.Saucer_Type, 36);
    e.Set_Change_Direction_Every_Millisec(t.Saucer_Type, 700);
    e.Set_Change_Direction_Increment(t.Saucer_Type, 45);
    e.Set_Intentional_Bullet_Error_Degrees(t.Saucer_Type, 20);
    e.Set_Gun_Reload_Millisec(t.Saucer_Type, 60);
    e.Set_Max_Bullets_On_Screen(t.Saucer_Type, 60);
    e.Set_Hit_Points(t.Saucer_Type, 2);
    e.Set_Max_Speed(t.Saucer_Bullet_Type, 30);
    e.Set_Bullet_Travel_Distance(t.Saucer_Bullet_Type, 500);
    const bool deathmatch = GetParam().deathmatch;
    e.Set_Sprite_Class(t.Player_2_Ship_Type, deathmatch ? Class_Saucer_Ship : Class_Rocket_Ship);
    e.Set_Sprite_Class(t.Player_2_Bullet_Type, deathmatch ? Class_Saucer_Bullet : Class_Rocket_Bullet);
    const int keys[2][4] = {{'A', 'D', 'W', ' '}, {37, 39, 38, 1}};
    const std::uint16_t ships[2] = {t.Player_1_Ship_Type, t.Player_2_Ship_Type};
    for (int p = 0; p < 2; ++p) {
      auto& k = e.Sprite_Types[ships[p]].Control_Keys;
      k[Control_Rotate_Anticlockwise] = keys[p][0];
      k[Control_Rotate_Clockwise] = keys[p][1];
      k[Control_Thrust] = keys[p][2];
      k[Control_Fire] = keys[p][3];
    }
    e.Reset_All_Scores();
    game.messages.entries.clear();
  }

  void press_random_keys() {
    for (int k : Player_Keys) {
      if (coin(input) < 0.15) game.keys.press(k);
      if (coin(input) < 0.15) game.keys.release(k);
    }
    // One-button play forces thrust on some ticks.
    if (coin(input) < 0.5) game->Set_Sprite_Commands(game.types.Player_1_Ship_Type, 0, 0, 1);
  }

  void bring_back_rocket(std::uint16_t ship) {
    if (game->Count_Sprites_Of_Type(ship) != 0 || coin(input) > 0.03) return;
    const double x = std::uniform_real_distribution<double>(-40, 680)(input);
    const double y = std::uniform_real_distribution<double>(-40, 520)(input);
    game->Add_Sprite_To_Screen(ship, 1, x, y, 0, 0, 1, 3, 0, 2, 0, 0);
  }

  // Clears the last few saucers and places a new formation, sometimes more than
  // the table holds, as a generous formation setting would.
  void reform_saucers() {
    const std::uint16_t saucer = game.types.Saucer_Type;
    if (game->Count_Sprites_Of_Type(saucer) > 4) return;
    for (int s = game->Sprites_On_Screen_Count; s >= 1; --s)
      if (game->Sprites_On_Screen[s].Sprite_Type == saucer)
        game->Remove_Sprite_From_Screen(static_cast<std::uint16_t>(s), 0);
    const int wanted = std::uniform_int_distribution<int>(20, 200)(input);
    for (int i = 0; i < wanted; ++i)
      game->Add_Sprite_To_Screen(saucer, 1, 40 + 40 * (i % 14), 20 + 24 * (i / 14), 0, 0, 0, 3, 0, 0, 0, 0);
  }

  // What happens between two frames of a game: time passes, keys change, the
  // rockets come back and the formation is re-stocked.
  void play_between_frames() {
    game.clock.advance(30);
    press_random_keys();
    bring_back_rocket(game.types.Player_1_Ship_Type);
    if (GetParam().player_2) bring_back_rocket(game.types.Player_2_Ship_Type);
    if (!GetParam().deathmatch) reform_saucers();
  }

  void check_table(int frame) {
    const TAnimation& e = *game;
    ASSERT_LE(e.Sprites_On_Screen_Count, Max_Sprites_On_Screen);
    for (int s = 1; s <= e.Sprites_On_Screen_Count; ++s) {
      const TSprite_On_Screen_Record& sprite = e.Sprites_On_Screen[s];
      ASSERT_TRUE(e.Valid_Type(sprite.Sprite_Type)) << "frame " << frame << " slot " << s;
      const TSprite_Types_Record& type = e.Sprite_Types[sprite.Sprite_Type];
      ASSERT_GE(sprite.First_Frame, 1) << "frame " << frame << " slot " << s;
      ASSERT_LE(sprite.Last_Frame, type.Number_Of_Frames) << "frame " << frame << " slot " << s;
      // An explosion left by this frame's collisions is first stepped next frame.
      const bool stepped = !(type.Sprite_Class == Class_Explosion && sprite.Last_Frame_Change_Tick == 0);
      if (stepped) {
        ASSERT_GE(sprite.Frame_Index, sprite.First_Frame) << "frame " << frame << " slot " << s;
        ASSERT_LE(sprite.Frame_Index, sprite.Last_Frame) << "frame " << frame << " slot " << s;
      }
      for (double v : {sprite.X, sprite.Y, sprite.Angle, sprite.Horizontal_Speed, sprite.Vertical_Speed, sprite.Step_X,
                       sprite.Step_Y, sprite.Current_Speed})
        ASSERT_TRUE(std::isfinite(v)) << "frame " << frame << " slot " << s;
      // Wrapping keeps everything near the playfield: a step beyond an edge, or
      // a new bullet's gun point half a rocket outside it.
      ASSERT_GE(sprite.X, -type.Frame_Width - Margin) << "frame " << frame << " slot " << s;
      ASSERT_LE(sprite.X, e.Playfield_Width + Margin) << "frame " << frame << " slot " << s;
      ASSERT_GE(sprite.Y, -type.Frame_Height - Margin) << "frame " << frame << " slot " << s;
      ASSERT_LE(sprite.Y, e.Playfield_Height + Margin) << "frame " << frame << " slot " << s;
      if (type.Sprite_Class != Class_Explosion) {
        ASSERT_GT(sprite.Hit_Points_Left, 0) << "frame " << frame;
      }
      if (type.Animation_Mode == 5) {
        ASSERT_LE(sprite.Distance_Travelled, type.Bullet_Travel_Distance);
      }
      if (sprite.Player_Controlled == 1) {
        ASSERT_GE(sprite.Angle, 0);
        ASSERT_LE(sprite.Angle, 360);
        ASSERT_EQ(sprite.Angle_Rounded % 5, 0);
      }
    }
  }

  Test_Engine game;
  std::mt19937 input{99};
  std::uniform_real_distribution<double> coin{0.0, 1.0};
};

TEST_P(Soak, AnHourOfPlayKeepsTheTableSound) {
  const Sprite_Type_Numbers& t = game.types;
  const bool saucers = !GetParam().deathmatch;
  int most_sprites = 0;
  bool pictured = false;
  const int frames = soak_frames();
  for (int frame = 1; frame <= frames; ++frame) {
    play_between_frames();
    game->Animate_Frame(nullptr, frame / 33);
    most_sprites = std::max<int>(most_sprites, game->Sprites_On_Screen_Count);
    check_table(frame);
    // A picture of the game in full swing, for a person to look at.
    if (!pictured && frame >= 1500 && game->Flash_Active == 0 && game->Count_Sprites_Of_Type(t.Player_1_Ship_Type) > 0)
      pictured = orbivar::testing::save_png(game->Back_Buffer_Bitmap, std::string("soak_") + GetParam().name + ".png");
    if (::testing::Test::HasFatalFailure()) return;
  }
  const std::uint64_t rocket_side_points =
      game->Sprite_Types[t.Player_1_Bullet_Type].Score + game->Sprite_Types[t.Player_1_Ship_Type].Score;
  // Only the table-full refusal may be reported while playing.
  for (const auto& m : game.messages.entries)
    ASSERT_EQ(m.text.rfind("Add_Sprite_To_Screen - Error: The maximum number of sprites on screen", 0), 0u) << m.text;
  // The hour really was played: things were shot down and the table got crowded.
  EXPECT_GT(rocket_side_points, 0u);
  EXPECT_GT(most_sprites, saucers ? 200 : 20);
  if (GetParam().player_2) {
    EXPECT_GT(game->Sprite_Types[t.Player_2_Bullet_Type].Score + game->Sprite_Types[t.Player_2_Ship_Type].Score, 0u);
  }
}

// Each frame composes only the patches round what moved; the rest of the back
// buffer is trusted to be the last frame's. Played for a while, with sprites
// over the edges, flashes and crowds, every frame must look as if composed
// whole, and every pixel that changed must lie in a patch the window repaints.
TEST_P(Soak, FramesComposedInPatchesLookAsComposedWhole) {
  Bitmap before, patched;
  int flashes = 0, partial_frames = 0;
  for (int frame = 1; frame <= 3000; ++frame) {
    play_between_frames();
    if (frame % 700 == 0) game->Reset_All_Scores();  // a new game: the score digits shrink
    before = game->Back_Buffer_Bitmap;
    game.frame(frame / 33);
    patched = game->Back_Buffer_Bitmap;
    const std::vector<Rect>& changed = game.target.last_changed;
    const int w = patched.width(), h = patched.height();
    flashes += game->Flash_Active;
    partial_frames += changed.size() != 1 || !(changed[0] == Rect{0, 0, w, h});
    if (frame > 1)
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          if (patched.pixel(x, y) == before.pixel(x, y)) continue;
          const bool inside = std::any_of(changed.begin(), changed.end(), [&](const Rect& r) {
            return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
          });
          ASSERT_TRUE(inside) << "frame " << frame << ": pixel " << x << "," << y << " changed outside every patch";
        }
    game->Compose_Whole_Next_Frame();
    game->Compose_Frame(frame / 33);
    for (int y = 0; y < h; ++y)
      ASSERT_EQ(std::memcmp(patched.row(y), game->Back_Buffer_Bitmap.row(y), static_cast<std::size_t>(w) * 4), 0)
          << "frame " << frame << ", row " << y;
  }
  EXPECT_GT(flashes, 0);
  // Crowds of 200 saucers and frequent flashes are composed whole; the rest in patches.
  EXPECT_GT(partial_frames, 1000) << "patches should serve many frames even in a crowded game";
}

INSTANTIATE_TEST_SUITE_P(Game_Types, Soak,
                         ::testing::Values(Game_Kind{"OnePlayerVsSaucers", false, false},
                                           Game_Kind{"CoOp", true, false}, Game_Kind{"Deathmatch", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbivar::test
