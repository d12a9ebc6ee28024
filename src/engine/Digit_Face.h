// "Square_Digits", the score face built into the engine: square seven-segment
// digits made of filled rectangles, so the read-outs need no font file.
#pragma once

#include <string_view>

#include "engine/Bitmap.h"

namespace orbivar {

// Sizes are in points at 96 dots per inch, as the cabinet's font sizes were given.
int Digit_Face_Pixel_Height(int points);
int Digit_Face_Text_Width(std::string_view text, int points);

// Draws text with its cell's top-left corner at (left, top); only the digits
// (and a minus sign) have glyphs, anything else advances as a blank. The
// background is left as it is.
void Draw_Digit_Face_Text(Bitmap& target, std::string_view text, int left, int top, int points, Pixel colour);

}  // namespace orbivar
