// The sprite strips: frames side by side, black transparent. Rockets point up
// with a one-pixel nose, because the engine takes the first lit pixel as the gun.
#include "Sprite_Art.h"

#include "Pixel_Art.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orbivar_art {

namespace {

// Right halves of the rocket, first letter on the centre column; the left half
// is the mirror image. Rows start at the nose.
const std::vector<std::string_view> rocket_body = {
    "W",  // nose: the gun point
    "WS",   "WS",    "WLD",   "WLD",    "WLSD",   "GGSD",    "gGSD",    "GGSD",     "WLSD",     "WLSD",     "TTTD",
    "WLSD", "WLSDF", "WLSDF", "WLSDFF", "WLSDfF", "WLSDfFF", "WLSDffF", "WLSDffFF", "TTTDfffF", "NNN..ffF", "NN.....F",
};

// Two flames that alternate while the rocket thrusts: a long narrow tongue and
// a short wide puff, so the exhaust seems to flicker.
const std::vector<std::string_view> long_flame = {"YYO", "YOR", "YO", "OR", "R", "r"};
const std::vector<std::string_view> short_flame = {"YOOR", "YORr", "OR", "R"};

Palette rocket_palette(Player player) {
  Palette p = {{'Y', qRgb(255, 255, 190)},
               {'O', qRgb(255, 170, 40)},
               {'R', qRgb(235, 70, 20)},
               {'r', qRgb(150, 30, 10)},
               {'N', qRgb(170, 176, 192)}};
  if (player == Player::One) {
    p.insert({{'W', qRgb(255, 255, 255)},
              {'L', qRgb(205, 235, 255)},
              {'S', qRgb(120, 190, 235)},
              {'D', qRgb(50, 100, 170)},
              {'G', qRgb(40, 230, 255)},
              {'g', qRgb(220, 255, 255)},
              {'T', qRgb(255, 60, 80)},
              {'F', qRgb(0, 200, 240)},
              {'f', qRgb(0, 120, 190)}});
  } else {
    p.insert({{'W', qRgb(255, 250, 200)},
              {'L', qRgb(255, 220, 90)},
              {'S', qRgb(240, 160, 40)},
              {'D', qRgb(170, 80, 20)},
              {'G', qRgb(90, 255, 160)},
              {'g', qRgb(230, 255, 230)},
              {'T', qRgb(60, 110, 255)},
              {'F', qRgb(255, 120, 30)},
              {'f', qRgb(190, 60, 10)}});
  }
  return p;
}

// A saucer frame: a glass dome on a metal disc, six rim lights of which one
// burns bright and one glows after it, the pair stepping one light per frame.
void draw_saucer(QPainter& p, int frame) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);

  QRadialGradient dome(QPointF(17.5, 4.5), 9.0);
  dome.setColorAt(0.0, QColor(235, 255, 255));
  dome.setColorAt(0.35, QColor(90, 220, 255));
  dome.setColorAt(1.0, QColor(20, 90, 170));
  p.setBrush(dome);
  p.drawEllipse(QRectF(12.0, 1.5, 16.0, 15.0));

  QLinearGradient disc(0, 8, 0, 19);
  disc.setColorAt(0.0, QColor(240, 244, 250));
  disc.setColorAt(0.45, QColor(170, 178, 196));
  disc.setColorAt(1.0, QColor(70, 76, 96));
  p.setBrush(disc);
  p.drawEllipse(QRectF(0.5, 8.5, 39.0, 10.0));

  QLinearGradient belly(0, 15, 0, 22);
  belly.setColorAt(0.0, QColor(90, 96, 120));
  belly.setColorAt(1.0, QColor(45, 48, 66));
  p.setBrush(belly);
  p.drawEllipse(QRectF(9.0, 14.5, 22.0, 7.0));

  // Drive glow under the belly, breathing with the frames.
  const double glow = 0.6 + 0.4 * std::cos(frame * std::numbers::pi / 3.0);
  QRadialGradient drive(QPointF(20.0, 20.5), 5.0);
  drive.setColorAt(0.0, QColor(255, 240, 160, static_cast<int>(255 * glow)));
  drive.setColorAt(0.6, QColor(255, 110, 30, static_cast<int>(200 * glow)));
  drive.setColorAt(1.0, QColor(255, 60, 0, 0));
  p.setBrush(drive);
  p.drawEllipse(QRectF(14.0, 18.0, 12.0, 5.0));

  p.setRenderHint(QPainter::Antialiasing, false);
  static const QRgb bulbs[6] = {qRgb(255, 60, 60),  qRgb(255, 210, 40), qRgb(80, 255, 90),
                                qRgb(60, 220, 255), qRgb(255, 80, 255), qRgb(255, 150, 40)};
  for (int i = 0; i < 6; ++i) {
    const int x = 4 + i * 6;
    const double from_centre = (x + 1 - 20) / 19.0;
    const int y = 13 + static_cast<int>(std::lround(2.0 * (1.0 - from_centre * from_centre)));
    const int step = ((i - frame) % 6 + 6) % 6;
    const double level = step == 0 ? 1.0 : step == 5 ? 0.6 : 0.25;
    p.fillRect(x, y, 3, 2, QColor(scaled(bulbs[i], level)));
    if (step == 0) {
      // A lit bulb spills light onto the hull above and below it.
      p.fillRect(x + 1, y, 1, 1, QColor(255, 255, 255));
      p.fillRect(x, y - 1, 3, 1, QColor(mix(bulbs[i], qRgb(255, 255, 255), 0.3)));
      p.fillRect(x + 1, y + 2, 1, 1, QColor(scaled(bulbs[i], 0.7)));
    }
  }
}

// Colour of burning gas by heat, from embers to white-hot. Player 1's rocket
// burns blue-white, player 2's orange, so each player knows whose rocket went.
QRgb heat_colour(Player player, double heat) {
  struct Stop {
    double at;
    QRgb colour;
  };
  static const Stop blue[] = {{0.0, qRgb(0, 0, 0)},      {0.12, qRgb(30, 10, 70)},    {0.35, qRgb(40, 60, 220)},
                              {0.6, qRgb(40, 190, 255)}, {0.82, qRgb(190, 245, 255)}, {1.0, qRgb(255, 255, 255)}};
  static const Stop fire[] = {{0.0, qRgb(0, 0, 0)},      {0.12, qRgb(80, 10, 4)},     {0.35, qRgb(210, 40, 10)},
                              {0.6, qRgb(255, 140, 20)}, {0.82, qRgb(255, 235, 110)}, {1.0, qRgb(255, 255, 240)}};
  const Stop* stops = player == Player::One ? blue : fire;
  heat = std::clamp(heat, 0.0, 1.0);
  for (int i = 1; i < 6; ++i)
    if (heat <= stops[i].at)
      return mix(stops[i - 1].colour, stops[i].colour, (heat - stops[i - 1].at) / (stops[i].at - stops[i - 1].at));
  return stops[5].colour;
}

struct Puff {
  double x, y, radius, strength;
};

// The fireball is a handful of overlapping hot puffs round the centre; they
// swell with the frames while their heat drains away.
std::vector<Puff> fireball_puffs(double swell, double life, Repeatable_Random& random) {
  const double centre = Explosion_Frame / 2.0;
  std::vector<Puff> puffs = {{centre, centre, swell, 1.25 * std::pow(life, 1.2)}};
  for (int i = 0; i < 7; ++i) {
    const double angle = random.range(0.0, 2.0 * std::numbers::pi);
    const double reach = random.range(0.3, 0.75) * swell;
    puffs.push_back({centre + reach * std::sin(angle), centre - reach * std::cos(angle),
                     swell * random.range(0.45, 0.7), random.range(0.7, 1.0) * std::pow(life, 1.5)});
  }
  return puffs;
}

double puff_heat(const std::vector<Puff>& puffs, double x, double y) {
  double heat = 0.0;
  for (const Puff& puff : puffs) {
    const double d2 = ((x - puff.x) * (x - puff.x) + (y - puff.y) * (y - puff.y)) / (puff.radius * puff.radius);
    if (d2 < 1.0) heat = std::max(heat, puff.strength * (1.0 - d2));
  }
  return heat;
}

// The lumpy fireball and the shock ring running outwards from it.
void paint_fireball(QImage& strip, int frame, Player player) {
  const double t = frame / double(Explosion_Frames - 1);
  const double life = 1.0 - t;
  const double centre = Explosion_Frame / 2.0;
  Repeatable_Random random(0xB00Au);
  const std::vector<Puff> puffs = fireball_puffs(4.0 + 12.0 * std::sqrt(t), life, random);
  const double ring = 5.0 + 17.0 * t;
  const double ring_heat = frame == 0 ? 0.0 : 0.75 * life;
  const int left = frame * Explosion_Frame;
  for (int y = 0; y < Explosion_Frame; ++y)
    for (int x = 0; x < Explosion_Frame; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      double heat = puff_heat(puffs, px, py) * (0.75 + 0.5 * random.unit());
      const double off_ring = std::abs(std::hypot(px - centre, py - centre) - ring);
      if (off_ring < 1.0) heat = std::max(heat, ring_heat * (1.0 - off_ring));
      if (heat > 0.05) strip.setPixel(left + x, y, heat_colour(player, heat));
    }
}

// Sparks fly faster than the cloud grows, so they stand out against the dark.
void paint_sparks(QImage& strip, int frame, Player player) {
  const double life = 1.0 - frame / double(Explosion_Frames - 1);
  const double centre = Explosion_Frame / 2.0;
  const int left = frame * Explosion_Frame;
  Repeatable_Random sparks(0x5EEDu);
  for (int i = 0; i < 26; ++i) {
    const double angle = sparks.range(0.0, 2.0 * std::numbers::pi);
    const double speed = sparks.range(0.5, 1.0);
    const double distance = 3.0 + 21.0 * speed * std::sqrt((frame + 1) / double(Explosion_Frames));
    const int x = static_cast<int>(std::lround(centre + distance * std::sin(angle)));
    const int y = static_cast<int>(std::lround(centre - distance * std::cos(angle)));
    if (x < 1 || y < 1 || x >= Explosion_Frame - 1 || y >= Explosion_Frame - 1) continue;
    const QRgb colour = heat_colour(player, 0.35 + 0.65 * life * speed);
    strip.setPixel(left + x, y, colour);
    if (frame < 3) strip.setPixel(left + x + 1, y, colour);
  }
}

QImage finish(QImage image) {
  crush_dark_fringe(image);
  avoid_flash_grey(image);
  return image;
}

}  // namespace

QImage rocket_strip(Player player) {
  QImage strip = black_canvas(Rocket_Frame * Rocket_Frames, Rocket_Frame);
  const Palette palette = rocket_palette(player);
  const int flame_top = Rocket_Nose_Y + static_cast<int>(rocket_body.size());
  for (int f = 0; f < Rocket_Frames; ++f) {
    const int left = f * Rocket_Frame;
    paint_rows(strip, left, Rocket_Nose_Y, rocket_body, palette, Rocket_Nose_X);
    if (f == 1) paint_rows(strip, left, flame_top, long_flame, palette, Rocket_Nose_X);
    if (f == 2) paint_rows(strip, left, flame_top, short_flame, palette, Rocket_Nose_X);
  }
  return finish(strip);
}

QImage saucer_strip() {
  QImage strip = black_canvas(Saucer_Frame_Width * Saucer_Frames, Saucer_Frame_Height);
  QPainter p(&strip);
  for (int f = 0; f < Saucer_Frames; ++f) {
    p.save();
    p.setClipRect(f * Saucer_Frame_Width, 0, Saucer_Frame_Width, Saucer_Frame_Height);
    p.translate(f * Saucer_Frame_Width, 0);
    draw_saucer(p, f);
    p.restore();
  }
  p.end();
  return finish(strip);
}

QImage rocket_bomb() {
  QImage bomb = black_canvas(Bomb_Size, Bomb_Size);
  paint_rows(bomb, 0, 0, {"..CC..", ".CWWC.", "CWWWWC", "CWWWWC", ".CWWC.", "..CC.."},
             {{'C', qRgb(0, 220, 255)}, {'W', qRgb(255, 255, 255)}});
  return finish(bomb);
}

QImage saucer_bomb() {
  QImage bomb = black_canvas(Bomb_Size, Bomb_Size);
  paint_rows(bomb, 0, 0, {"R....R", ".ROOR.", ".OYYO.", ".OYYO.", ".ROOR.", "R....R"},
             {{'R', qRgb(255, 40, 110)}, {'O', qRgb(255, 120, 40)}, {'Y', qRgb(255, 250, 150)}});
  return finish(bomb);
}

QImage explosion_strip(Player player) {
  QImage strip = black_canvas(Explosion_Frame * Explosion_Frames, Explosion_Frame);
  for (int f = 0; f < Explosion_Frames; ++f) {
    paint_fireball(strip, f, player);
    paint_sparks(strip, f, player);
  }
  return finish(strip);
}

}  // namespace orbivar_art
