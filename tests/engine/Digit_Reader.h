// Reads back digits drawn in the square face, by looking at the middle of each
// of the seven segments, so tests can say which number a picture shows.
#pragma once

#include <string>

#include "engine/Bitmap.h"
#include "engine/Digit_Face.h"

namespace orbivar::testing {

struct Glyph_Box {
  int left_offset = 0, width = 0;  // within one advance, measured from an "8"
};

inline Glyph_Box glyph_box(int points) {
  const int advance = Digit_Face_Text_Width("8", points), h = Digit_Face_Pixel_Height(points);
  Bitmap eight(advance, h);
  Draw_Digit_Face_Text(eight, "8", 0, 0, points, White);
  Glyph_Box box{advance, 0};
  for (int x = 0; x < advance; ++x)
    if (eight.pixel(x, 0) == White) {
      box.left_offset = std::min(box.left_offset, x);
      box.width = x - box.left_offset + 1;
    }
  return box;
}

// The numeral drawn in the cell whose right edge is `right`, or '?' for no digit.
inline char read_digit(const Bitmap& b, int right, int top, int points) {
  const int h = Digit_Face_Pixel_Height(points), advance = Digit_Face_Text_Width("8", points);
  const Glyph_Box box = glyph_box(points);
  const int l = right - advance + box.left_offset, r = l + box.width - 1, cx = (l + r) / 2;
  const auto lit = [&](int x, int y) { return b.pixel_or(x, y, Black) == White; };
  const int code = lit(cx, top) << 0 | lit(r, top + h / 4) << 1 | lit(r, top + 3 * h / 4) << 2 |
                   lit(cx, top + h - 1) << 3 | lit(l, top + 3 * h / 4) << 4 | lit(l, top + h / 4) << 5 |
                   lit(cx, top + (h - 1) / 2) << 6;
  // Segments a..g of the usual seven-segment numerals.
  static const int numerals[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  for (int d = 0; d < 10; ++d)
    if (numerals[d] == code) return static_cast<char>('0' + d);
  return '?';
}

// The digits of a right-aligned group, read from the right until a cell holds none.
inline std::string read_number(const Bitmap& b, int right, int top, int points) {
  const int advance = Digit_Face_Text_Width("8", points);
  std::string text;
  for (int cell_right = right; cell_right - advance >= 0; cell_right -= advance) {
    const char c = read_digit(b, cell_right, top, points);
    if (c == '?') break;
    text.insert(text.begin(), c);
  }
  return text;
}

}  // namespace orbivar::testing
