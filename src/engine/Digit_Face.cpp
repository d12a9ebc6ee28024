// The square digit face: glyph metrics and the segments of each digit.
#include "engine/Digit_Face.h"

#include <algorithm>
#include <cstdint>

namespace orbivar {

namespace {

// Segment bits: a top, b upper right, c lower right, d bottom, e lower left,
// f upper left, g middle.
enum : std::uint8_t { A = 1, B = 2, C = 4, D = 8, E = 16, F = 32, G = 64 };

constexpr std::uint8_t Digit_Segments[10] = {
    A | B | C | D | E | F, B | C,         A | B | G | E | D,
    A | B | G | C | D,     F | G | B | C, A | F | G | C | D,
    A | F | G | E | D | C, A | B | C,     A | B | C | D | E | F | G,
    A | B | C | D | F | G,
};

struct Metrics {
  int height, thickness, glyph_width, gap;
  int advance() const { return glyph_width + gap; }
};

Metrics metrics(int points) {
  const int h = Digit_Face_Pixel_Height(points);
  if (h <= 0) return {0, 0, 0, 0};
  return {h, std::max(1, h / 7), std::max(3, h * 5 / 9), std::max(1, h / 8)};
}

std::uint8_t segments_of(char c) {
  if (c >= '0' && c <= '9') return Digit_Segments[c - '0'];
  return c == '-' ? G : 0;
}

void draw_glyph(Bitmap& target, std::uint8_t segments, int x, int y, const Metrics& m, Pixel colour) {
  const int w = m.glyph_width, h = m.height, t = m.thickness;
  const int mid = (h - t) / 2;
  const Rect parts[7] = {
      {x, y, x + w, y + t},                // a
      {x + w - t, y, x + w, y + mid + t},  // b
      {x + w - t, y + mid, x + w, y + h},  // c
      {x, y + h - t, x + w, y + h},        // d
      {x, y + mid, x + t, y + h},          // e
      {x, y, x + t, y + mid + t},          // f
      {x, y + mid, x + w, y + mid + t},    // g
  };
  for (int i = 0; i < 7; ++i)
    if (segments & (1u << i)) target.fill_rect(parts[i], colour);
}

}  // namespace

int Digit_Face_Pixel_Height(int points) { return points > 0 ? points * 96 / 72 : 0; }

int Digit_Face_Text_Width(std::string_view text, int points) {
  return static_cast<int>(text.size()) * metrics(points).advance();
}

void Draw_Digit_Face_Text(Bitmap& target, std::string_view text, int left, int top, int points, Pixel colour) {
  const Metrics m = metrics(points);
  if (m.height == 0) return;
  // The gap sits before each glyph, so the last glyph ends exactly at the text's width.
  int x = left;
  for (char c : text) {
    draw_glyph(target, segments_of(c), x + m.gap, top, m, colour);
    x += m.advance();
  }
}

}  // namespace orbivar
