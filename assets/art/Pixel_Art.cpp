// Small drawing tools shared by the picture generator: pictures typed in as
// text, a repeatable random sequence, the game's fonts and the colour rules.
#include "Pixel_Art.h"

#include <QFontDatabase>

#include <algorithm>
#include <cstdio>

namespace orbivar_art {

QImage black_canvas(int width, int height) {
  // QImage leaves new pixels uninitialised, so the fill is needed. The 32-bit format is what lets
  // the passes below treat a scan line as an array of QRgb.
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(qRgb(0, 0, 0));
  return image;
}

// Pixels off the canvas are dropped, so a typed-in picture may overhang an edge.
static void put(QImage& image, int x, int y, QRgb colour) {
  if (x >= 0 && y >= 0 && x < image.width() && y < image.height()) image.setPixel(x, y, colour);
}

void paint_rows(QImage& image, int left, int top, const std::vector<std::string_view>& rows, const Palette& palette,
                int mirror_about) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int y = top + static_cast<int>(r);
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const char letter = rows[r][c];
      // Blank letters leave the pixel as it was, so one picture can be painted over another.
      if (letter == '.' || letter == ' ') continue;
      const auto found = palette.find(letter);
      if (found == palette.end()) {
        std::fprintf(stderr, "orbivar_art: letter '%c' has no colour\n", letter);
        continue;
      }
      const int offset = static_cast<int>(c);
      // With left 32 and mirror_about 16, the letter at offset 2 lands on columns 50 and 46; the
      // letter at offset 0 paints column 48 twice.
      if (mirror_about >= 0) {
        put(image, left + mirror_about + offset, y, found->second);
        put(image, left + mirror_about - offset, y, found->second);
      } else {
        put(image, left + offset, y, found->second);
      }
    }
  }
}

void crush_dark_fringe(QImage& image, int floor) {
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = line[x];
      // The brightest channel decides: with floor 28, (27,27,27) turns black but (30,0,0) stays.
      if (std::max({qRed(p), qGreen(p), qBlue(p)}) < floor)
        line[x] = qRgb(0, 0, 0);
      else
        line[x] = qRgb(qRed(p), qGreen(p), qBlue(p));
    }
  }
}

void avoid_flash_grey(QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // The mask ignores the alpha byte; only the exact grey is changed.
      if ((line[x] & 0xFFFFFFu) == 0x808080u) line[x] = qRgb(129, 129, 129);
    }
  }
}

// A zero state would stay zero for good, so the seed must not be 0.
std::uint32_t Repeatable_Random::next() {
  // xorshift32: tiny, fast and the same everywhere.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

// Dropping the low 8 bits leaves 24, so the largest result is 16777215/16777216, just under 1.
double Repeatable_Random::unit() { return (next() >> 8) / 16777216.0; }

double Repeatable_Random::range(double low, double high) { return low + (high - low) * unit(); }

namespace {
// Empty until Fonts::load() runs; sans_family also marks that loading has been done.
QString sans_family, condensed_family, serif_family, mono_family;

QString add_face(const char* file, const char* fallback) {
  const QString path = QStringLiteral("/usr/share/fonts/truetype/dejavu/") + QString::fromLatin1(file);
  const int id = QFontDatabase::addApplicationFont(path);
  if (id < 0) {
    std::fprintf(stderr, "orbivar_art: cannot load %s, using the system's %s\n", qPrintable(path), fallback);
    return QString::fromLatin1(fallback);
  }
  // The family name comes from the font file itself; the fallback covers an empty list.
  return QFontDatabase::applicationFontFamilies(id).value(0, QString::fromLatin1(fallback));
}

QFont make(const QString& family, double pixel_size, bool bold) {
  QFont font(family);
  // Rounds to the nearest whole pixel, so 12.5 gives 13, and keeps at least 1 because Qt rejects a
  // pixel size of zero.
  font.setPixelSize(std::max(1, static_cast<int>(pixel_size + 0.5)));
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}
}  // namespace

// Needs a running QGuiApplication, as Qt's font database does. Bold and oblique files are only
// registered, their names ignored, since setBold() later picks the face within the family.
void Fonts::load() {
  if (!sans_family.isEmpty()) return;
  sans_family = add_face("DejaVuSans.ttf", "DejaVu Sans");
  add_face("DejaVuSans-Bold.ttf", "DejaVu Sans");
  add_face("DejaVuSans-Oblique.ttf", "DejaVu Sans");
  condensed_family = add_face("DejaVuSansCondensed.ttf", "DejaVu Sans Condensed");
  add_face("DejaVuSansCondensed-Bold.ttf", "DejaVu Sans Condensed");
  serif_family = add_face("DejaVuSerif.ttf", "DejaVu Serif");
  add_face("DejaVuSerif-Bold.ttf", "DejaVu Serif");
  mono_family = add_face("DejaVuSansMono.ttf", "DejaVu Sans Mono");
  add_face("DejaVuSansMono-Bold.ttf", "DejaVu Sans Mono");
}

// Call load() first; before that the family name is empty and Qt chooses a font by itself.
QFont Fonts::sans(double pixel_size, bool bold) { return make(sans_family, pixel_size, bold); }
QFont Fonts::condensed(double pixel_size, bool bold) { return make(condensed_family, pixel_size, bold); }
QFont Fonts::serif(double pixel_size, bool bold) { return make(serif_family, pixel_size, bold); }
QFont Fonts::mono(double pixel_size, bool bold) { return make(mono_family, pixel_size, bold); }

QImage with_black_transparent(const QImage& image) {
  // The conversion adds an opaque alpha channel, which the loop then clears for pure black,
  // including black drawn on purpose inside a shape.
  QImage result = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < result.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x)
      if ((line[x] & 0xFFFFFFu) == 0) line[x] = 0;
  }
  return result;
}

QRgb mix(QRgb a, QRgb b, double t) {
  // Adding 0.5 before truncating rounds to nearest: from 200 to 100 at t = 0.25 gives 175. The
  // clamp holds each channel in range when t lies outside 0 to 1.
  auto lerp = [t](int u, int v) { return std::clamp(static_cast<int>(u + (v - u) * t + 0.5), 0, 255); };
  return qRgb(lerp(qRed(a), qRed(b)), lerp(qGreen(a), qGreen(b)), lerp(qBlue(a), qBlue(b)));
}

QRgb scaled(QRgb c, double factor) {
  // Channels clamp separately, so a factor above 1 can shift the hue: (200,100,0) doubled becomes
  // (255,200,0).
  auto s = [factor](int v) { return std::clamp(static_cast<int>(v * factor + 0.5), 0, 255); };
  return qRgb(s(qRed(c)), s(qGreen(c)), s(qBlue(c)));
}

}  // namespace orbivar_art
