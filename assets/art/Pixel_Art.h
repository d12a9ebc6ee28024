// Small drawing tools shared by the picture generator: pictures typed in as
// text, a repeatable random sequence, the game's fonts and the colour rules.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string_view>
#include <vector>

namespace orbivar_art {

// Letters of a typed-in picture and the colours they stand for; '.' and ' ' are black.
using Palette = std::map<char, QRgb>;

// A black RGB32 canvas: black is the transparent colour of every sprite strip.
QImage black_canvas(int width, int height);

// Paints rows of letters at (left, top). With `mirror_about` >= 0 each row is the
// right half of the picture, its first letter on column `mirror_about`, and is
// copied mirror-wise to the left so the shape stays exactly symmetric.
void paint_rows(QImage& image, int left, int top, const std::vector<std::string_view>& rows, const Palette& palette,
                int mirror_about = -1);

// Antialiased edges fade into near-black pixels that would print as a dark halo
// round a sprite; anything dimmer than `floor` becomes true black.
void crush_dark_fringe(QImage& image, int floor = 28);

// The screen flash is bounded by pure grey (128,128,128); no picture of ours may
// contain it, so that colour is nudged one step brighter everywhere.
void avoid_flash_grey(QImage& image);

// A fixed-seed generator: the same stars and sparks on every build.
class Repeatable_Random {
 public:
  explicit Repeatable_Random(std::uint32_t seed) : state_(seed) {}
  std::uint32_t next();
  double unit();  // [0, 1)
  double range(double low, double high);

 private:
  std::uint32_t state_;
};

// The DejaVu faces, loaded from their files so the pictures do not depend on
// which fonts the machine happens to offer.
struct Fonts {
  static void load();
  static QFont sans(double pixel_size, bool bold = true);
  static QFont condensed(double pixel_size, bool bold = true);
  static QFont serif(double pixel_size, bool bold = true);
  static QFont mono(double pixel_size, bool bold = true);
};

// The same picture with its black made see-through, for laying sprites on scenes.
QImage with_black_transparent(const QImage& image);

QRgb mix(QRgb a, QRgb b, double t);
QRgb scaled(QRgb c, double factor);

}  // namespace orbivar_art
