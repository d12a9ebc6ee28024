// Figures of the game rules: a whole frame at 1080p with a full table and
// collisions on, against one memcpy of the back buffer; and the five rule steps
// alone on that table, in microseconds.
#include <memory>

#include "Bench_Game_Engine.h"
#include "Bench_Registry.h"
#include "rules/Rules.h"

namespace {

using namespace orbivar;

struct Rules_Bench : bench::Game_Engine {
  decltype(orbivar::TAnimation::Sprites_On_Screen) saved_sprites;
  std::uint16_t saved_count = 0;

  Rules_Bench() : Game_Engine(1920, 1080) {
    engine->Set_Sound_Effects_Enabled(1);
    engine->Link_Bullet_Type(types.Saucer_Type, types.Saucer_Bullet_Type);
    for (std::uint16_t bullet : {types.Player_1_Bullet_Type, types.Player_2_Bullet_Type, types.Saucer_Bullet_Type}) {
      engine->Set_Bullet_Travel_Distance(bullet, 60000);
      engine->Set_Max_Speed(bullet, 45);
    }
    engine->Set_Max_Speed(types.Saucer_Type, 36);
    engine->Set_Change_Direction_Every_Millisec(types.Saucer_Type, 10);
    engine->Set_Change_Direction_Increment(types.Saucer_Type, 45);
    fill_table();
  }

  // Two steered, thrusting, turning rockets; a formation of saucers; bullets of
  // both sides in flight. Spaced on a grid so that every pair is tested and only
  // few meet. The table is full, so the guns' attempts are refused by their limits.
  void fill_table() {
    const int columns = 1920 / 60;
    auto cell = [&](int i, double& x, double& y) {
      x = 10 + (i % columns) * 60;
      y = 10 + (i / columns) * 60;
    };
    double x = 0, y = 0;
    int i = 0;
    for (std::uint16_t ship : {types.Player_1_Ship_Type, types.Player_2_Ship_Type}) {
      cell(i++, x, y);
      engine->Add_Sprite_To_Screen(ship, 1, x, y, 0, 0, 1, 3, 0, 2, 0, 0);
      auto& k = engine->Sprite_Types[ship].Control_Keys;
      k[Control_Rotate_Clockwise] = 'D';
      k[Control_Thrust] = 'W';
      k[Control_Fire] = ' ';
      engine->Set_Max_Bullets_On_Screen(ship, 0);
    }
    engine->Set_Max_Bullets_On_Screen(types.Saucer_Type, 0);
    for (int k : {'D', 'W', ' '}) keys.press(k);
    while (engine->Sprites_On_Screen_Count < Max_Sprites_On_Screen) {
      cell(i, x, y);
      const int kind = i++ % 3;
      const std::uint16_t type = kind == 0   ? types.Saucer_Type
                                 : kind == 1 ? types.Player_1_Bullet_Type
                                             : types.Saucer_Bullet_Type;
      engine->Add_Sprite_To_Screen(type, 1, x, y, kind == 1 ? 0.0 : 1.5, kind == 1 ? -4.5 : 2.0, 0, 3, 0, 0, 0,
                                   kind == 1 ? 1 : 0);
    }
    saved_sprites = engine->Sprites_On_Screen;
    saved_count = engine->Sprites_On_Screen_Count;
  }

  void restore() {
    engine->Sprites_On_Screen = saved_sprites;
    engine->Sprites_On_Screen_Count = saved_count;
  }

  // Every timed step starts from a fresh copy of the full table, a frame later.
  void next_frame() {
    restore();
    clock.advance(30);
  }
};

double frame_with_rules_vs_memcpy() {
  Rules_Bench b;
  return bench::steady_ratio_vs_memcpy(
      [&] {
        b.engine->Compose_Whole_Next_Frame();
        b.engine->Animate_Frame(nullptr, 42);
      },
      b.engine->Back_Buffer_Bitmap.byte_size(), [&] { b.next_frame(); });
}

double rules_alone_us() {
  Rules_Bench b;
  TAnimation& e = *b.engine;
  return bench::steady_us(
      [&] {
        Read_Player_Controls(e);
        Move_Sprites(e);
        Move_Saucer_Group(e);
        Step_Animation_Frames(e);
        Detect_Collisions(e);
      },
      [&] { b.next_frame(); });
}

const bench::Register frame_with_rules("frame_1080p_full_with_rules_vs_memcpy", frame_with_rules_vs_memcpy, 20);
const bench::Register rules_alone("rules_full_table_us", rules_alone_us, 21);

}  // namespace
