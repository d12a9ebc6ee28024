// Figures of the engine: composing a frame at the design size and at 1080p, with
// and without the flash, against one memcpy of the back buffer; and start-up.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "Bench_Game_Engine.h"
#include "Bench_Registry.h"

namespace {

using namespace orbivar;

struct Bench_Engine : bench::Game_Engine {
  Bench_Engine(int width, int height) : Game_Engine(width, height) {
    // The picture is measured here, not the rules' removals: nothing collides,
    // bullets fly on and explosions wait for a clock that does not move.
    engine->Set_Collision_Detection_Disabled(1);
    for (std::uint16_t bullet : {types.Player_1_Bullet_Type, types.Player_2_Bullet_Type, types.Saucer_Bullet_Type})
      engine->Set_Bullet_Travel_Distance(bullet, 60000);
  }

  void add(std::uint16_t type, double x, double y, double angle) {
    engine->Add_Sprite_To_Screen(type, 1, x, y, 0, 0, 0, 3, 0, 0, angle, 0);
    TSprite_On_Screen_Record& sprite = engine->Sprites_On_Screen[engine->Sprites_On_Screen_Count];
    sprite.Frame_Index = 1;
    sprite.Angle_Rounded = static_cast<std::int16_t>(static_cast<int>(angle) / 5 * 5);
  }

  // Sprites of every type spread over the playfield, `count` of them.
  void fill_scene(int count) {
    const std::uint16_t kinds[] = {types.Saucer_Type,
                                   types.Player_1_Ship_Type,
                                   types.Player_1_Bullet_Type,
                                   types.Saucer_Bullet_Type,
                                   types.Player_1_Explosion_Type,
                                   types.Player_2_Ship_Type,
                                   types.Player_2_Explosion_Type,
                                   types.Player_2_Bullet_Type};
    const int w = engine->Playfield_Width, h = engine->Playfield_Height;
    for (int i = 0; i < count; ++i) add(kinds[i % 8], (i * 7919) % (w - 50), (i * 104729) % (h - 50), (i * 35) % 360);
  }

  double ratio(bool flash) {
    // The floor copies the background onto the back buffer, the memory the frame is made in.
    return bench::steady_ratio_vs_copy(
        [&] {
          if (flash) {
            engine->Set_Flash_Screen_For_Millisec(1000000);
            engine->Flash_Active = 1;
            engine->Flash_Start_Tick = clock.now_ms();
          }
          // The figure is the whole frame's; a game's frame composes only what moved.
          engine->Compose_Whole_Next_Frame();
          engine->Animate_Frame(nullptr, 42);
        },
        engine->Back_Buffer_Bitmap.data(), engine->Background_Bitmap.data(), engine->Back_Buffer_Bitmap.byte_size());
  }
};

// A factory game at the cabinet's design size: a formation of saucers, two
// rockets, a few bullets.
double compose_design() {
  Bench_Engine b(484, 316);
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 6; ++column) b.add(b.types.Saucer_Type, 40 + column * 60, 30 + row * 40, 0);
  b.add(b.types.Player_1_Ship_Type, 150, 250, 0);
  b.add(b.types.Player_2_Ship_Type, 300, 250, 45);
  for (int i = 0; i < 4; ++i) b.add(b.types.Player_1_Bullet_Type, 160, 230 - i * 30, 0);
  for (int i = 0; i < 3; ++i) b.add(b.types.Saucer_Bullet_Type, 100 + i * 80, 200, 0);
  return b.ratio(false);
}

double compose_1080p(bool flash) {
  Bench_Engine b(1920, 1080);
  b.fill_scene(Max_Sprites_On_Screen);
  return b.ratio(flash);
}

// The same with grey rings among the sprites, so the flash must take its
// bounded path instead of covering the whole frame.
double compose_1080p_flash_grey() {
  Bench_Engine b(1920, 1080);
  Bitmap ring(48, 48, Grey);
  ring.fill_rect({4, 4, 44, 44}, Black);
  const std::string file = "/tmp/orbivar_bench_grey_ring." + std::to_string(::getpid()) + ".bmp";
  std::string reason;
  ring.save_file(file, reason);
  const std::uint16_t grey =
      b.engine->Define_New_Sprite_Type("Ring", 3, 0, 0, 0, 1, 1, 1, 0, 0, 2, 1, 100, 0, 1, 0, file, "", "", "", "", "",
                                       0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  std::remove(file.c_str());
  b.fill_scene(Max_Sprites_On_Screen - 40);
  for (int i = 0; i < 40; ++i) b.add(grey, 60 + (i % 10) * 180, 100 + (i / 10) * 240, 0);
  return b.ratio(true);
}

// The bytes a start-up leaves in use: the tables, the bitmaps, the rotated frames.
std::size_t startup_bytes() {
  const auto in_use = [] {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
  };
  const std::size_t before = in_use();
  const auto engine = std::make_unique<bench::Game_Engine>(484, 316);
  return in_use() - before;
}

// Start-up against writing as many fresh bytes: both pay the machine's price of
// new pages, so the ratio says what start-up costs beyond taking its memory.
double startup_vs_fresh_bytes() {
  const std::size_t bytes = startup_bytes();
  return bench::steady_ratio([] { bench::Game_Engine b(484, 316); },
                             [bytes] {
                               const auto fresh = std::make_unique_for_overwrite<char[]>(bytes);
                               std::memset(fresh.get(), 1, bytes);
                               benchmark::DoNotOptimize(fresh.get());
                               benchmark::ClobberMemory();
                             });
}

const bench::Register design("compose_design_vs_memcpy", compose_design, 10);
const bench::Register full(
    "compose_1080p_full_vs_memcpy", [] { return compose_1080p(false); }, 11);
const bench::Register flash(
    "compose_1080p_flash_vs_memcpy", [] { return compose_1080p(true); }, 12);
const bench::Register flash_grey("compose_1080p_flash_grey_vs_memcpy", compose_1080p_flash_grey, 12);
const bench::Register startup("startup_engine_vs_fresh_bytes", startup_vs_fresh_bytes, 13);

}  // namespace
