// Figures of the picture's way to the window: a frame composed at the design
// size and scaled onto a 1920x1080 playfield area, plain and with the CRT look.
#include <QImage>
#include <QPainter>
#include <vector>

#include "Bench_Game_Engine.h"
#include "Bench_Registry.h"
#include "engine/Playfield_Picture.h"

namespace {

using namespace orbivar;

constexpr int Screen_Width = 1920, Screen_Height = 1080;

// A factory game at the design size: a formation, two rockets, a few bullets.
struct Design_Game : bench::Game_Engine {
  Design_Game() : Game_Engine(484, 316) {
    engine->Set_Collision_Detection_Disabled(1);
    for (int row = 0; row < 4; ++row)
      for (int column = 0; column < 6; ++column) add(types.Saucer_Type, 40 + column * 60, 30 + row * 40, 0);
    add(types.Player_1_Ship_Type, 150, 250, 0);
    add(types.Player_2_Ship_Type, 300, 250, 45);
    for (int i = 0; i < 3; ++i) add(types.Saucer_Bullet_Type, 100 + i * 80, 200, 0);
  }
  void add(std::uint16_t type, double x, double y, double angle) {
    engine->Add_Sprite_To_Screen(type, 1, x, y, 0, 0, 0, 3, 0, 0, angle, 0);
  }
};

// The window's backing store stands in as a 1920x1080 picture; one frame is
// composed, handed over and painted, as the game does each tick.
double present_ratio(const Picture_Look& look) {
  Design_Game game;
  QImage screen(Screen_Width, Screen_Height, QImage::Format_RGB32);
  screen.fill(Qt::black);
  Playfield_Picture picture;
  const QRect area(0, 0, Screen_Width, Screen_Height);
  auto one = [&] {
    game.engine->Compose_Whole_Next_Frame();
    game.engine->Animate_Frame(nullptr, 42);
    picture.set_frame(&game.engine->Back_Buffer_Bitmap, look);
    QPainter painter(&screen);
    picture.paint(painter, area, look);
  };
  // The floor writes the same picture the scaling writes.
  const std::vector<uchar> shown(static_cast<std::size_t>(screen.sizeInBytes()), 1);
  return bench::steady_ratio_vs_copy(one, screen.bits(), shown.data(), shown.size());
}

const bench::Register scaled(
    "present_1080p_scaled_vs_memcpy",
    [] {
      return present_ratio(Picture_Look{true, true, false});
    },
    60);
const bench::Register crt(
    "crt_1080p_vs_memcpy",
    [] {
      return present_ratio(Picture_Look{true, true, true});
    },
    62);

}  // namespace
