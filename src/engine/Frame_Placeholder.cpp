// Placeholder bodies until the engine's drawing work lands; that work replaces this file.
#include "engine/Animation_Unit.h"

#include <algorithm>

namespace orbivar {

// Gives Bitmap its pixel storage and TAnimation its two playfield buffers. Sizes are set in
// set_size, which keeps the pixel vector at exactly width times height. The constructor must call
// it before fill, because fill colours only pixels that already exist.
Bitmap::Bitmap(int width, int height, Pixel fill_colour) { set_size(width, height); fill(fill_colour); }
void Bitmap::set_size(int width, int height) {
  // A negative size becomes 0, so the cast to an unsigned type below cannot turn it into a huge
  // count.
  width_ = width > 0 ? width : 0;
  height_ = height > 0 ? height : 0;
  // Every resize blackens the whole picture; nothing of the old one survives.
  pixels_.assign(static_cast<std::size_t>(width_) * height_, Black);
}
// Clearing alone would keep the vector's capacity, hence the request to shrink.
void Bitmap::release() { width_ = height_ = 0; pixels_.clear(); pixels_.shrink_to_fit(); }
Pixel Bitmap::pixel_or(int x, int y, Pixel outside) const {
  return (x < 0 || y < 0 || x >= width_ || y >= height_) ? outside : pixel(x, y);
}
void Bitmap::fill(Pixel p) { std::fill(pixels_.begin(), pixels_.end(), p); }

std::uint16_t TAnimation::Define_New_Sprite_Type(
    const std::string&, std::uint8_t, std::int16_t, std::int16_t, double, std::uint16_t, std::uint16_t,
    std::uint16_t, std::uint16_t, std::uint16_t, std::uint8_t, std::uint8_t, std::uint16_t, std::uint16_t,
    std::uint16_t, std::uint16_t, const std::string&, const std::string&, const std::string&, const std::string&,
    const std::string&, const std::string&, std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t, std::uint16_t,
    std::int16_t, std::int16_t, std::uint16_t, std::uint16_t, std::uint8_t, std::uint16_t, std::uint8_t,
    std::uint8_t, std::uint16_t, std::uint16_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint8_t) {
  return 0;
}
void TAnimation::Generate_Rotated_Sprites(Rotation_Progress*) {}
void TAnimation::Animate_Frame(Frame_Target*, std::int32_t) {}
void TAnimation::Initialise_and_Load_Background_Bitmap() {
  // Both buffers share the playfield's size and start out black.
  Background_Bitmap.set_size(Playfield_Width, Playfield_Height);
  Back_Buffer_Bitmap.set_size(Playfield_Width, Playfield_Height);
  Background_Reload_Needed = 0;
  Engine_Destroyed = 0;
}

}  // namespace orbivar
