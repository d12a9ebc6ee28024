// A stored BMP turned into the top-row-first form many editors write (negative
// height, rows reversed), for tests of the picture loaders.
#pragma once

#include <cstdint>
#include <string>

namespace orbivar::testing {

inline std::string top_down(const std::string& bottom_up) {
  std::string out = bottom_up;
  const auto get32 = [&](int at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(out[at + i]);
    return v;
  };
  const std::uint32_t offset = get32(10), width = get32(18), height = get32(22), bits = out[28] & 0xFF;
  const std::uint32_t stride = (width * bits + 31) / 32 * 4;
  for (std::uint32_t y = 0; y < height; ++y)
    out.replace(offset + y * stride, stride, bottom_up.substr(offset + (height - 1 - y) * stride, stride));
  const std::uint32_t negative = ~height + 1;
  for (int i = 0; i < 4; ++i) out[22 + i] = static_cast<char>((negative >> (8 * i)) & 0xFF);
  return out;
}

}  // namespace orbivar::testing
