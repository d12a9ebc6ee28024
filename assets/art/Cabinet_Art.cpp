// The cabinet around the playfield, the starfield behind it, the splash title
// and the desktop icon; every size here is the picture's design bounds.
#include "Cabinet_Art.h"

#include <iterator>

#include "Pixel_Art.h"
#include "Sprite_Art.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace orbivar_art {

namespace {

// Smooth value noise: enough texture for wood grain and nebulae without
// pulling in anything but arithmetic.
double lattice(int x, int y, std::uint32_t seed) {
  // Hashes a grid point to a fixed value from 0 to 1, both included. The work is done in unsigned
  // arithmetic, where overflow wraps by definition, so negative coordinates are allowed too. The
  // same point and seed give the same value on each run.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 0xFFFFu) / 65535.0;
}

double value_noise(double x, double y, std::uint32_t seed) {
  // floor() and not a plain cast, which would round towards zero and fold the cells either side of
  // 0 together. For x = -0.25 the cell is -1 and fx is 0.75.
  const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
  const double fx = x - xi, fy = y - yi;
  // Eases the blend so the slope is zero at the grid points and no creases show along cell edges;
  // fx = 0.25 becomes 0.0625 * 2.5 = 0.156. Both weights stay within 0 to 1, and so does the
  // result.
  const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const double top = lattice(xi, yi, seed) + (lattice(xi + 1, yi, seed) - lattice(xi, yi, seed)) * sx;
  const double bottom = lattice(xi, yi + 1, seed) + (lattice(xi + 1, yi + 1, seed) - lattice(xi, yi + 1, seed)) * sx;
  return top + (bottom - top) * sy;
}

// Adds layers of noise, each about twice as fine and half as strong as the one before. Needs at
// least one octave, or the final division is zero by zero.
double fractal_noise(double x, double y, std::uint32_t seed, int octaves = 4) {
  double sum = 0, amplitude = 0.5, total = 0;
  for (int o = 0; o < octaves; ++o) {
    // The seed changes with the octave so that the layers do not repeat one another's pattern.
    sum += amplitude * value_noise(x, y, seed + 101u * o);
    total += amplitude;
    x *= 2.03;
    y *= 2.03;
    amplitude *= 0.5;
  }
  // Dividing by the summed strengths brings the result back to 0 to 1; four octaves add up to 0.5
  // + 0.25 + 0.125 + 0.0625 = 0.9375.
  return sum / total;
}

// Dark walnut: grain running down the cabinet sides, with the position taken in
// window coordinates so neighbouring pictures continue the same boards.
QRgb walnut(int window_x, int window_y) {
  // The noise changes far more slowly down the window than across it, which stretches the pattern
  // into long vertical grain.
  const double warp = fractal_noise(window_x * 0.012, window_y * 0.0025, 77u) * 9.0;
  // Position within the current ring, from 0 up to 1. Without the warp a ring spans 1 / 0.11,
  // about 9 pixels. A whole number such as 100 does not alter the fraction, but it keeps the
  // fmod() argument positive for columns somewhat left of the window.
  const double ring = std::fmod(window_x * 0.11 + warp + 100.0, 1.0);
  // The sixth power narrows the sine to a thin line in the middle of the ring: at ring 0.5 it
  // gives 1, at 0.25 already just 0.125.
  const double grain = std::pow(std::abs(std::sin(ring * std::numbers::pi)), 6.0);
  const double fleck = value_noise(window_x * 0.9, window_y * 0.06, 5u);
  // The weights sum to 1, so the level runs from 0.78 to 1 and darkens the wood without ever
  // brightening it past the mixed colour.
  const double level = 0.78 + 0.16 * grain + 0.06 * fleck;
  return scaled(mix(qRgb(44, 24, 14), qRgb(86, 50, 28), grain * 0.7 + fleck * 0.3), level);
}

// Overwrites the whole image, so it has to run before anything is painted on it. Pixels are
// written as QRgb, which needs a format of 32 bits per pixel. The offsets must be where the window
// shows the picture, or the grain breaks at the seam.
void fill_walnut(QImage& image, int window_left, int window_top) {
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] = walnut(window_left + x, window_top + y);
  }
}

void add_stars(QImage& image, Repeatable_Random& random, int count, double brightness, bool glints) {
  static const QRgb tints[] = {qRgb(255, 255, 255), qRgb(200, 220, 255), qRgb(255, 240, 200), qRgb(170, 200, 255),
                               qRgb(255, 210, 190)};
  QPainter p(&image);
  for (int i = 0; i < count; ++i) {
    // Even positions and 2 x 2 dots: the picture is halved at the design size
    // with nearest-pixel stretching and every star must survive it.
    const int x = static_cast<int>(random.range(0, image.width() / 2)) * 2;
    const int y = static_cast<int>(random.range(0, image.height() / 2)) * 2;
    // The random numbers are drawn in a fixed order for a star: x, y, level, tint. An extra draw,
    // or a different count in an earlier call sharing the generator, moves the stars that follow.
    const double level = brightness * random.range(0.25, 1.0);
    const QRgb tint = tints[random.next() % 5];
    p.fillRect(x, y, 2, 2, QColor(scaled(tint, level)));
    // Only stars in the top fifth of the brightness range get arms. Four pixels on either side of
    // the 2-pixel dot make a cross 10 across, and the even sizes let it survive the halving like
    // the dot itself.
    if (glints && level > 0.8 * brightness) {
      const QColor arm(scaled(tint, level * 0.45));
      p.fillRect(x - 4, y, 4, 2, arm);
      p.fillRect(x + 2, y, 4, 2, arm);
      p.fillRect(x, y - 4, 2, 4, arm);
      p.fillRect(x, y + 2, 2, 4, arm);
    }
  }
}

// Replaces each pixel of the image, so stars and everything else go on afterwards. Like
// fill_walnut(), it needs 32-bit pixels.
void paint_space(QImage& image, std::uint32_t seed, double nebula_strength) {
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // Both axes are divided by 968, whatever the image size, so clouds are not stretched and
      // have the same scale in every picture. A smaller picture shows a smaller piece of sky.
      const double u = x / 968.0 * 3.0, v = y / 968.0 * 3.0;
      // Noise below 0.45 counts as empty sky, which leaves dark gaps between clouds. Noise of 0.65
      // gives 0.2 * 2.2 = 0.44, and a strength of 0.3 then mixes in about 13 percent of the nebula
      // colour.
      const double cloud = std::max(0.0, fractal_noise(u, v, seed, 5) - 0.45) * 2.2;
      const double tint = fractal_noise(u * 0.7 + 9.0, v * 0.7, seed + 9u, 3);
      const QRgb nebula = mix(qRgb(70, 20, 110), qRgb(10, 70, 110), tint);
      const QRgb base = mix(qRgb(2, 3, 12), qRgb(6, 4, 18), double(y) / image.height());
      line[x] = mix(base, nebula, std::clamp(cloud * nebula_strength, 0.0, 1.0));
    }
  }
}

// Letters as outlines, so titles can carry a dark rim and a gradient face.
QPainterPath text_path(const QString& text, const QFont& font, QPointF centre_baseline) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF box = path.boundingRect();
  // Centres the visible outline and not the text's advance width, so the letter spacing after the
  // last letter does not push titles to the left. Vertically the baseline is kept, whatever the
  // letters' height.
  path.translate(centre_baseline.x() - box.center().x(), centre_baseline.y());
  return path;
}

void draw_glowing_text(QPainter& p, const QPainterPath& path, const QColor& face_top, const QColor& face_bottom,
                       const QColor& glow, double rim) {
  p.setRenderHint(QPainter::Antialiasing, true);
  // Four strokes, widest first, from rim + 12 down to rim + 3. Each is faint, but they overlap
  // near the letters, so the glow fades outwards. The alpha of the colour passed in is replaced by
  // 30.
  for (int i = 4; i >= 1; --i) {
    QColor halo = glow;
    halo.setAlpha(30);
    p.strokePath(path, QPen(halo, rim + i * 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  }
  // A stroke lies half inside the outline, and the face filled in last covers that half. The dark
  // rim that remains visible is therefore rim / 2 wide: 3.5 pixels for a rim of 7.
  p.strokePath(path, QPen(QColor(10, 8, 20), rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const QRectF box = path.boundingRect();
  QLinearGradient face(box.topLeft(), box.bottomLeft());
  face.setColorAt(0.0, face_top);
  face.setColorAt(1.0, face_bottom);
  p.fillPath(path, face);
}

// A picture drawn as a sprite (black transparent) laid on another picture, grown
// by a whole factor so its pixels stay square and sharp.
void stamp_sprite(QPainter& p, const QImage& strip, QRect frame, QPointF top_left, int factor) {
  // Black is made transparent before the enlargement, and the enlargement uses nearest pixels, so
  // no blended colours appear along the sprite's edge.
  const QImage sprite = with_black_transparent(strip.copy(frame));
  const QImage big = sprite.scaled(sprite.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  p.drawImage(top_left, big);
}

// The last step for the opaque pictures, run once their painter has ended: smooth edges and
// gradients can land on any grey, including the one check() rejects. Painting anything after this
// could bring it back.
QImage finish(QImage image) {
  avoid_flash_grey(image);
  return image;
}

}  // namespace

namespace {

// --- The screen cabinet -----------------------------------------------------

struct Bezel {
  QRectF outer, lip, glass;
};

// The bezel is centred on the playfield, and the glass shows a thin margin of
// dark tube round it, so the playfield's square corners sit inside the curve.
Bezel bezel_round_playfield() {
  const QPointF centre((Playfield_Left + Playfield_Right) / 2.0, (Playfield_Top + Playfield_Bottom) / 2.0);
  // The numbers are half the size, 292 of 584 and 190 of 380, which keeps the frame centred on the
  // playfield. The lip is then 552 x 356, and the glass follows the playfield's own size with 12
  // pixels added on each side.
  const QRectF outer(centre.x() - 292, centre.y() - 190, 584, 380);
  return {outer, outer.adjusted(16, 12, -16, -12),
          QRectF(Playfield_Left - 12, Playfield_Top - 12, Playfield_Right - Playfield_Left + 24,
                 Playfield_Bottom - Playfield_Top + 24)};
}

void draw_bezel(QPainter& p, const Bezel& bezel) {
  // Shadow the bezel throws on the wood.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 22));
  // Eight faint shapes, each a pixel smaller all round than the last, overlap most near the bezel,
  // so the shadow is dark there and thins out. The shift of 3 moves it down, as if lit from above.
  for (int i = 8; i >= 1; --i) p.drawRoundedRect(bezel.outer.adjusted(-i, -i + 3, i, i + 3), 46 + i, 46 + i);

  QLinearGradient plastic(bezel.outer.topLeft(), bezel.outer.bottomLeft());
  plastic.setColorAt(0.0, QColor(70, 72, 84));
  plastic.setColorAt(0.5, QColor(34, 35, 42));
  plastic.setColorAt(1.0, QColor(16, 16, 20));
  p.setBrush(plastic);
  p.setPen(QPen(QColor(170, 176, 190), 2.0));
  p.drawRoundedRect(bezel.outer, 46, 46);

  // The moulded lip slopes down into the tube.
  QLinearGradient slope(bezel.lip.topLeft(), bezel.lip.bottomLeft());
  slope.setColorAt(0.0, QColor(12, 12, 16));
  slope.setColorAt(1.0, QColor(44, 46, 56));
  p.setBrush(slope);
  p.setPen(QPen(QColor(8, 8, 10), 1.5));
  p.drawRoundedRect(bezel.lip, 38, 38);
  // Light catching the lower edge of the lip.
  p.setPen(QPen(QColor(110, 114, 130, 150), 1.5));
  p.drawLine(QPointF(bezel.lip.left() + 40, bezel.lip.bottom() - 1),
             QPointF(bezel.lip.right() - 40, bezel.lip.bottom() - 1));
}

void draw_tube(QPainter& p, const Bezel& bezel) {
  // With a radius of 0.62 of the width, the left and right edges lie at 0.5 / 0.62 = 0.81 of the
  // gradient. The darkening after 0.85 therefore falls in the corners.
  QRadialGradient tube(bezel.glass.center(), bezel.glass.width() * 0.62);
  tube.setColorAt(0.0, QColor(10, 14, 20));
  tube.setColorAt(0.85, QColor(6, 8, 12));
  tube.setColorAt(1.0, QColor(1, 1, 2));
  p.setBrush(tube);
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(bezel.glass, 30, 30);
  // The curved glass catches the room's light along its upper edge.
  QLinearGradient sheen(bezel.glass.topLeft(), bezel.glass.topLeft() + QPointF(160, 120));
  sheen.setColorAt(0.0, QColor(150, 170, 200, 90));
  sheen.setColorAt(1.0, QColor(150, 170, 200, 0));
  p.setBrush(sheen);
  p.drawRoundedRect(bezel.glass, 30, 30);
}

void draw_screw(QPainter& p, QPointF at) {
  // The bright centre sits up and to the left of the head's middle, which makes the flat disc look
  // domed.
  QRadialGradient head(at - QPointF(1.5, 1.5), 6);
  head.setColorAt(0.0, QColor(250, 250, 255));
  head.setColorAt(1.0, QColor(90, 92, 104));
  p.setPen(Qt::NoPen);
  p.setBrush(head);
  p.drawEllipse(at, 4.5, 4.5);
  p.setPen(QPen(QColor(50, 50, 60), 1.2));
  p.drawLine(at + QPointF(-3, 0), at + QPointF(3, 0));
}

void draw_makers_badge(QPainter& p, const Bezel& bezel) {
  // The badge starts 13 pixels above the bezel's lower edge and ends 2 above it. As the lip ends
  // 12 above that edge, the two overlap by a pixel, and the badge has to be drawn after the bezel.
  const QRectF badge(bezel.outer.center().x() - 60, bezel.outer.bottom() - 13, 120, 11);
  p.setBrush(QColor(150, 120, 60));
  p.setPen(QPen(QColor(230, 200, 120), 1.0));
  p.drawRoundedRect(badge, 3, 3);
  p.setFont(Fonts::sans(7.5));
  p.setPen(QColor(40, 26, 10));
  p.drawText(badge, Qt::AlignCenter, QStringLiteral("ORBIVAR  ·  MODEL 1"));
}

// --- The control panel ------------------------------------------------------

void draw_control_deck(QPainter& p) {
  // Steel with a bright edge where the light catches it, and the cabinet's stripes.
  const QRectF deck(10, 10, 597, 100);
  QLinearGradient steel(deck.topLeft(), deck.bottomLeft());
  steel.setColorAt(0.0, QColor(54, 60, 78));
  steel.setColorAt(1.0, QColor(20, 22, 32));
  p.setBrush(steel);
  p.setPen(QPen(QColor(190, 198, 214), 2.0));
  p.drawRoundedRect(deck, 10, 10);
  p.setPen(QPen(QColor(255, 150, 40), 3.0));
  p.drawLine(QPointF(24, 22), QPointF(593, 22));
  p.setPen(QPen(QColor(40, 210, 255), 2.0));
  p.drawLine(QPointF(24, 28), QPointF(593, 28));
}

void draw_panel_title(QPainter& p) {
  Repeatable_Random deck_stars(117u);
  for (int i = 0; i < 40; ++i)
    p.fillRect(QRectF(deck_stars.range(20, 300), deck_stars.range(32, 104), 1.2, 1.2),
               QColor(200, 220, 255, static_cast<int>(deck_stars.range(60, 200))));
  // The name's orbit: a ring swung round the title with a satellite riding it.
  p.save();
  p.translate(162, 70);
  p.rotate(-7);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(60, 200, 255, 150), 1.6));
  p.drawEllipse(QPointF(0, 0), 150, 24);
  QRadialGradient satellite(QPointF(128, -13), 6);
  satellite.setColorAt(0.0, QColor(255, 255, 255));
  satellite.setColorAt(0.4, QColor(120, 230, 255));
  satellite.setColorAt(1.0, QColor(60, 200, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(satellite);
  p.drawEllipse(QPointF(128, -13), 6, 6);
  p.restore();

  QFont title = Fonts::sans(50);
  title.setItalic(true);
  title.setLetterSpacing(QFont::AbsoluteSpacing, 2.0);
  draw_glowing_text(p, text_path(QStringLiteral("ORBIVAR"), title, QPointF(162, 88)), QColor(255, 240, 120),
                    QColor(255, 110, 20), QColor(255, 140, 40), 5.0);
}

// The largest size, from `size` down by half points and no smaller than `least`, at which
// `text` set in `font_at(size)` is no wider than `width`: a longer word is set smaller
// rather than past the edge of what holds it.
template <class Font_At>
double fitting_size(const QString& text, double size, double least, double width, Font_At font_at) {
  while (size > least && QFontMetricsF(font_at(size)).horizontalAdvance(text) > width) size -= 0.5;
  return size;
}

QFont spaced(QFont font, double spacing) {
  font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
  return font;
}

// The instruction card, the way an operator would tape it beside the buttons.
void draw_instruction_card(QPainter& p, const Cabinet_Words& words) {
  const QRectF card(306, 38, 200, 62);
  p.setBrush(QColor(232, 226, 204));
  p.setPen(QPen(QColor(90, 80, 60), 1.5));
  p.drawRoundedRect(card, 4, 4);
  const struct {
    double size;
    bool bold;
    double baseline;
  } lines[] = {{12.5, true, 53}, {12.5, true, 68}, {9.5, false, 82}, {9.5, false, 94}};
  p.setPen(QColor(30, 26, 40));
  for (std::size_t i = 0; i < std::size(lines); ++i) {
    const QString& text = words.card[i];
    const bool bold = lines[i].bold;
    const QFont font = Fonts::condensed(fitting_size(text, lines[i].size, 6.0, card.width() - 8,
                                                     [bold](double at) { return Fonts::condensed(at, bold); }),
                                        bold);
    p.setFont(font);
    p.drawText(QPointF(card.center().x() - QFontMetricsF(font).horizontalAdvance(text) / 2, lines[i].baseline), text);
  }
}

// The two one-switch buttons, player 1 cyan and player 2 orange like their rockets.
void draw_player_buttons(QPainter& p, const Cabinet_Words& words) {
  const QColor caps[2] = {QColor(40, 200, 255), QColor(255, 140, 30)};
  for (int i = 0; i < 2; ++i) {
    const QPointF c(530 + i * 46, 64);
    p.setPen(QPen(QColor(200, 206, 220), 2.0));
    p.setBrush(QColor(30, 30, 36));
    p.drawEllipse(c, 19, 19);
    QRadialGradient cap(c - QPointF(5, 6), 20);
    cap.setColorAt(0.0, caps[i].lighter(170));
    cap.setColorAt(0.5, caps[i]);
    cap.setColorAt(1.0, caps[i].darker(220));
    p.setBrush(cap);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 14, 14);
    p.setPen(QColor(235, 235, 240));
    p.setFont(Fonts::sans(9));
    p.drawText(QRectF(c.x() - 20, 86, 40, 14), Qt::AlignCenter, words.player_buttons[i]);
  }
}

// --- The score column -------------------------------------------------------

struct Score_Label {
  QString text;
  QColor top, bottom, glow;
};

// Player 1's colours are the cyan of their rocket, player 2's the orange of theirs.
std::array<Score_Label, 3> score_label_texts(Label_Set set, const Cabinet_Words& words) {
  const QColor cyan_top(220, 255, 255), cyan(40, 200, 255), orange_top(255, 245, 190), orange(255, 130, 30);
  const QColor green_top(220, 255, 200), green(60, 230, 90), gold_top(255, 255, 210), gold(255, 200, 40);
  const Score_Label time{words.time, gold_top, gold, gold};
  const Score_Label saucers{words.saucers, green_top, green, green};
  switch (set) {
    case Label_Set::Co_Op: return {Score_Label{words.rockets, cyan_top, orange, QColor(150, 170, 160)}, saucers, time};
    case Label_Set::Deathmatch:
      return {Score_Label{words.player_1, cyan_top, cyan, cyan},
              Score_Label{words.player_2, orange_top, orange, orange}, time};
    case Label_Set::One_Player: break;
  }
  return {Score_Label{words.rocket, cyan_top, cyan, cyan}, saucers, time};
}

void draw_column_trim(QPainter& p, double height) {
  // Chrome where the column meets the screen cabinet.
  QLinearGradient trim(0, 0, 4, 0);
  trim.setColorAt(0.0, QColor(220, 224, 236));
  trim.setColorAt(1.0, QColor(70, 72, 84));
  p.fillRect(QRectF(0, 0, 4, height), trim);
}

void draw_speaker_grille(QPainter& p, QPointF centre) {
  p.setPen(QPen(QColor(200, 204, 216), 2.0));
  p.setBrush(QColor(14, 12, 14));
  p.drawEllipse(centre, 30, 30);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 60, 56));
  for (int row = -6; row <= 6; ++row)
    for (int column = -6; column <= 6; ++column) {
      // Odd rows move half a hole's spacing to the right. In C++ the remainder of a negative odd
      // row is -1, which also counts as true, so rows above and below the centre are staggered
      // alike.
      const QPointF hole = centre + QPointF(column * 4.2 + (row % 2 ? 2.1 : 0.0), row * 4.0);
      // Trims the square grid to a circle inside the ring of radius 30. In the middle row, column
      // 5 is 21 from the centre and is drawn, while column 6 is 25.2 away and is dropped.
      if (QLineF(hole, centre).length() < 25) p.drawEllipse(hole, 1.3, 1.3);
    }
}

// A nudge towards the start button that sits below the column.
void draw_push_start(QPainter& p, const QString& words) {
  const auto push_at = [](double at) { return spaced(Fonts::condensed(at), 0.8); };
  const QFont push = push_at(fitting_size(words, 9.5, 6.0, 82, push_at));
  draw_glowing_text(p, text_path(words, push, QPointF(46, 418)), QColor(255, 235, 220), QColor(255, 90, 70),
                    QColor(255, 60, 40), 1.6);
  QPainterPath down;
  down.moveTo(40, 424);
  down.lineTo(52, 424);
  down.lineTo(46, 433);
  down.closeSubpath();
  p.fillPath(down, QColor(255, 90, 70));
}

void draw_score_plate(QPainter& p, const Score_Label& label, double middle) {
  const QRectF plate(16, middle - 17, 70, 34);
  p.setPen(QPen(QColor(190, 196, 210), 1.5));
  p.setBrush(QColor(8, 8, 14));
  p.drawRoundedRect(plate, 6, 6);
  // The largest size at which the word still sits inside its plate.
  const double size =
      fitting_size(label.text, 15.0, 8.0, plate.width() - 7, [](double at) { return Fonts::condensed(at); });
  draw_glowing_text(p, text_path(label.text, Fonts::condensed(size), QPointF(plate.center().x(), middle + size * 0.36)),
                    label.top, label.bottom, label.glow, 1.6);
  // The arrow points back across the bezel at the digits it names.
  QPainterPath arrow;
  arrow.moveTo(3, middle);
  arrow.lineTo(13, middle - 7);
  arrow.lineTo(13, middle + 7);
  arrow.closeSubpath();
  p.fillPath(arrow, label.bottom);
  p.strokePath(arrow, QPen(QColor(10, 8, 20), 1.0));
}

// --- The splash title -------------------------------------------------------

// The progress bar and its label sit on this band: keep it quiet and dark.
void draw_calm_band(QPainter& p) {
  // Stops at 0.15 and 0.85 of the 100 pixels put the dark part between y 255 and 325. The splash
  // mock's bar starts at 258 and its text box ends at 322, so both lie within it.
  QLinearGradient calm(0, 240, 0, 340);
  calm.setColorAt(0.0, QColor(2, 3, 10, 0));
  calm.setColorAt(0.15, QColor(2, 3, 10, 235));
  calm.setColorAt(0.85, QColor(2, 3, 10, 235));
  calm.setColorAt(1.0, QColor(2, 3, 10, 0));
  p.fillRect(QRectF(0, 240, 610, 100), calm);
}

// A ringed planet in the lower corner and a moon opposite, both clear of the
// credit lines the window centres from y 372.
void draw_planet_and_moon(QPainter& p) {
  const QPointF globe(48, 468);
  QRadialGradient body(globe + QPointF(40, -50), 170);
  body.setColorAt(0.0, QColor(120, 170, 255));
  body.setColorAt(0.45, QColor(40, 70, 160));
  body.setColorAt(1.0, QColor(6, 10, 30));
  p.setPen(QPen(QColor(110, 190, 255, 160), 2.0));
  p.setBrush(body);
  p.drawEllipse(globe, 118, 118);
  p.save();
  p.translate(globe);
  p.rotate(-18);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(230, 200, 150, 190), 7.0));
  // Qt counts arc angles in sixteenths of a degree. Starting at 180 and sweeping another 180 draws
  // the lower half of the ellipse, so the ring passes in front of the globe and its far side stays
  // hidden.
  p.drawArc(QRectF(-136, -26, 272, 52), 180 * 16, 180 * 16);
  p.setPen(QPen(QColor(150, 120, 90, 150), 3.0));
  p.drawArc(QRectF(-150, -30, 300, 60), 180 * 16, 180 * 16);
  p.restore();

  QRadialGradient moon(QPointF(548, 404), 26);
  moon.setColorAt(0.0, QColor(235, 225, 210));
  moon.setColorAt(1.0, QColor(70, 64, 60));
  p.setPen(Qt::NoPen);
  p.setBrush(moon);
  p.drawEllipse(QPointF(556, 412), 20, 20);
}

void draw_splash_words(QPainter& p, const QString& edition_words) {
  QFont title = Fonts::sans(84);
  title.setItalic(true);
  title.setLetterSpacing(QFont::AbsoluteSpacing, 4.0);
  draw_glowing_text(p, text_path(QStringLiteral("ORBIVAR"), title, QPointF(305, 100)), QColor(255, 246, 150),
                    QColor(255, 100, 20), QColor(255, 140, 40), 7.0);
  QFont subtitle = Fonts::sans(34);
  subtitle.setLetterSpacing(QFont::AbsoluteSpacing, 10.0);
  draw_glowing_text(p, text_path(QStringLiteral("SIMULATOR"), subtitle, QPointF(305, 144)), QColor(230, 255, 255),
                    QColor(40, 180, 255), QColor(40, 160, 255), 4.0);
  // Between the progress band and the credit lines.
  QFont edition = Fonts::serif(22);
  edition.setItalic(true);
  draw_glowing_text(p, text_path(edition_words, edition, QPointF(305, 360)), QColor(255, 255, 255),
                    QColor(190, 220, 255), QColor(80, 140, 255), 3.0);
}

}  // namespace

const Cabinet_Words& Words_Of(const QString& language) {
  // The same words the windows use where they say them (the result overlay's labels, the
  // title's edition), so the cabinet and its windows agree.
  static const Cabinet_Words english{
      {QStringLiteral("ONE SWITCH:"), QStringLiteral("HOLD TO TURN AND FIRE"),
       QStringLiteral("Your rocket thrusts by itself"), QStringLiteral("1 or 2 players")},
      {QStringLiteral("1P"), QStringLiteral("2P")},
      QStringLiteral("SCORE"),
      QStringLiteral("ROCKET"),
      QStringLiteral("ROCKETS"),
      QStringLiteral("SAUCERS"),
      QStringLiteral("TIME"),
      QStringLiteral("PLAYER 1"),
      QStringLiteral("PLAYER 2"),
      QStringLiteral("PUSH START"),
      QStringLiteral("START"),
      QStringLiteral("One Switch version")};
  static const Cabinet_Words german{
      {QStringLiteral("EIN SCHALTER:"), QStringLiteral("HALTEN: DREHEN UND FEUERN"),
       QStringLiteral("Deine Rakete gibt von selbst Schub"), QStringLiteral("1 oder 2 Spieler")},
      {QStringLiteral("1S"), QStringLiteral("2S")},
      QStringLiteral("PUNKTE"),
      QStringLiteral("RAKETE"),
      QStringLiteral("RAKETEN"),
      QStringLiteral("UNTERTASSEN"),
      QStringLiteral("ZEIT"),
      QStringLiteral("SPIELER 1"),
      QStringLiteral("SPIELER 2"),
      QStringLiteral("START DRÜCKEN"),
      QStringLiteral("START"),
      QStringLiteral("Ein-Schalter-Ausgabe")};
  static const Cabinet_Words spanish{{QStringLiteral("UN PULSADOR:"), QStringLiteral("MANTÉN PARA GIRAR Y DISPARAR"),
                                      QStringLiteral("Tu cohete avanza solo"), QStringLiteral("1 o 2 jugadores")},
                                     {QStringLiteral("1J"), QStringLiteral("2J")},
                                     QStringLiteral("PUNTOS"),
                                     QStringLiteral("COHETE"),
                                     QStringLiteral("COHETES"),
                                     QStringLiteral("PLATILLOS"),
                                     QStringLiteral("TIEMPO"),
                                     QStringLiteral("JUGADOR 1"),
                                     QStringLiteral("JUGADOR 2"),
                                     QStringLiteral("PULSA INICIO"),
                                     QStringLiteral("INICIO"),
                                     QStringLiteral("Edición de un pulsador")};
  if (language == QLatin1String("de")) return german;
  if (language == QLatin1String("es")) return spanish;
  return english;
}

// The one source for the digit rows, used by the labels and the cabinet mock. A playfield 300 high
// would put the rows 90, 165 and 240 below its top. The index must be 0, 1 or 2, as the table has
// no other entries.
int score_digit_top(int index) {
  static const int percent[] = {30, 55, 80};
  const int height = Playfield_Bottom - Playfield_Top;
  return Playfield_Top + height * percent[index] / 100;
}

QImage starfield_background() {
  QImage image = black_canvas(968, 632);
  paint_space(image, 4242u, 0.3);
  // Both calls share one generator, so the bright stars continue the sequence where the faint ones
  // stopped and do not land on the same spots.
  Repeatable_Random random(20261215u);
  add_stars(image, random, 520, 0.55, false);
  add_stars(image, random, 60, 1.0, true);
  return finish(image);
}

QImage tv_screen() {
  QImage image = black_canvas(617, 421);
  // The picture sits at the window's top left corner, so its own coordinates are also the
  // window's.
  fill_walnut(image, 0, 0);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  const Bezel bezel = bezel_round_playfield();
  draw_bezel(p, bezel);
  draw_tube(p, bezel);
  for (const QPointF screw : {QPointF(13, 12), QPointF(604, 12), QPointF(13, 400), QPointF(604, 400)})
    draw_screw(p, screw);
  draw_makers_badge(p, bezel);
  p.end();
  return finish(image);
}

QImage attraction_panel(const Cabinet_Words& words) {
  QImage image = black_canvas(617, 117);
  fill_walnut(image, 0, 412);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  draw_control_deck(p);
  draw_panel_title(p);
  draw_instruction_card(p, words);
  draw_player_buttons(p, words);
  p.end();
  return finish(image);
}

QImage start_game_button(const Cabinet_Words& words) {
  QImage image = black_canvas(89, 89);
  fill_walnut(image, Label_Column_Left, 440);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QPointF c(44.5, 44.5);
  QRadialGradient shadow(c + QPointF(0, 3), 42);
  shadow.setColorAt(0.8, QColor(0, 0, 0, 140));
  shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shadow);
  p.drawEllipse(c + QPointF(0, 3), 42, 42);

  QConicalGradient chrome(c, 45);
  chrome.setColorAt(0.0, QColor(250, 250, 255));
  chrome.setColorAt(0.25, QColor(110, 114, 130));
  chrome.setColorAt(0.5, QColor(230, 232, 240));
  chrome.setColorAt(0.75, QColor(90, 94, 108));
  chrome.setColorAt(1.0, QColor(250, 250, 255));
  p.setBrush(chrome);
  p.drawEllipse(c, 38, 38);
  p.setBrush(QColor(20, 10, 10));
  p.drawEllipse(c, 31, 31);

  QRadialGradient dome(c - QPointF(8, 10), 36);
  dome.setColorAt(0.0, QColor(255, 190, 170));
  dome.setColorAt(0.35, QColor(235, 40, 30));
  dome.setColorAt(1.0, QColor(110, 8, 8));
  p.setBrush(dome);
  p.drawEllipse(c, 28, 28);
  p.setBrush(QColor(255, 255, 255, 90));
  p.drawEllipse(QRectF(c.x() - 17, c.y() - 22, 22, 11));

  // Within the dome, whatever the word.
  const auto start_at = [](double at) { return spaced(Fonts::sans(at), 0.5); };
  const QFont font = start_at(fitting_size(words.start, 14.0, 8.0, 52, start_at));
  draw_glowing_text(p, text_path(words.start, font, QPointF(c.x(), c.y() + 6)), QColor(255, 255, 255),
                    QColor(255, 230, 200), QColor(255, 80, 60), 2.5);
  p.end();
  return finish(image);
}

QImage score_labels(Label_Set set, const Cabinet_Words& words) {
  QImage image = black_canvas(89, 441);
  fill_walnut(image, Label_Column_Left, 0);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  draw_column_trim(p, image.height());
  draw_speaker_grille(p, QPointF(46, 50));
  QFont header = Fonts::condensed(12);
  header.setLetterSpacing(QFont::AbsoluteSpacing, 2.0);
  draw_glowing_text(p, text_path(words.score, header, QPointF(46, 104)), QColor(240, 240, 250), QColor(170, 176, 196),
                    QColor(120, 130, 160), 2.0);
  const auto labels = score_label_texts(set, words);
  // Each plate is centred on its digits: their top plus half their 42-pixel height.
  for (int i = 0; i < 3; ++i) draw_score_plate(p, labels[i], score_digit_top(i) + 21.0);
  draw_push_start(p, words.push_start);
  p.end();
  return finish(image);
}

QImage splash_title(const QImage& rocket_strip, const QImage& saucer_strip, const Cabinet_Words& words) {
  QImage image = black_canvas(610, 456);
  paint_space(image, 777u, 0.35);
  Repeatable_Random random(610456u);
  add_stars(image, random, 260, 0.5, false);
  add_stars(image, random, 14, 1.0, true);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  draw_calm_band(p);
  draw_planet_and_moon(p);
  const QRect saucer(Saucer_Frame_Width, 0, Saucer_Frame_Width, Saucer_Frame_Height);
  stamp_sprite(p, saucer_strip, saucer, QPointF(60, 170), 2);
  stamp_sprite(p, saucer_strip, saucer.translated(Saucer_Frame_Width * 2, 0), QPointF(150, 192), 2);
  stamp_sprite(p, saucer_strip, saucer.translated(Saucer_Frame_Width * 3, 0), QPointF(452, 174), 2);
  stamp_sprite(p, rocket_strip, QRect(Rocket_Frame, 0, Rocket_Frame, Rocket_Frame), QPointF(305 - 48, 148), 3);
  draw_splash_words(p, words.edition);
  p.end();
  return finish(image);
}

QImage desktop_icon(const QImage& rocket_strip, const QImage& saucer_strip) {
  // The sky is painted on a canvas of its own and then copied through the badge's outline, because
  // the icon itself needs transparent corners.
  QImage space = black_canvas(256, 256);
  paint_space(space, 99u, 0.6);
  Repeatable_Random random(256u);
  add_stars(space, random, 40, 0.8, false);
  add_stars(space, random, 4, 1.0, true);

  QImage icon(256, 256, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing, true);
  QPainterPath badge;
  badge.addRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
  p.setClipPath(badge);
  p.drawImage(0, 0, space);
  // Clipping ends before the border is drawn; otherwise the outer 3 pixels of its 6-pixel line
  // would be cut away.
  p.setClipping(false);
  p.setPen(QPen(QColor(255, 150, 40), 6.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(badge);
  // The rocket climbs towards a saucer, its shot already on the way: the game
  // in one glance. Grown first with square pixels, then turned smoothly.
  stamp_sprite(p, saucer_strip, QRect(0, 0, Saucer_Frame_Width, Saucer_Frame_Height), QPointF(118, 22), 3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255));
  // The white core comes first, and the larger translucent cyan disc then tints it and adds a
  // halo. The shot lies 51 right of and 74 above the rocket's centre, about 35 degrees from
  // vertical, which matches the rocket's turn below.
  p.drawEllipse(QPointF(151, 90), 5, 5);
  p.setBrush(QColor(0, 220, 255, 160));
  p.drawEllipse(QPointF(151, 90), 8, 8);
  const QImage rocket = with_black_transparent(rocket_strip.copy(Rocket_Frame, 0, Rocket_Frame, Rocket_Frame))
                            .scaled(Rocket_Frame * 5, Rocket_Frame * 5, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  p.save();
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.translate(100, 164);
  p.rotate(35);
  // The enlarged rocket is 5 frames wide, so an offset of -2.5 frames puts its middle on the
  // origin and it turns about its own centre at (100, 164).
  p.drawImage(QPointF(-Rocket_Frame * 2.5, -Rocket_Frame * 2.5), rocket);
  p.restore();
  p.end();
  return icon;
}

}  // namespace orbivar_art
