// Our own 32-bit pixel buffers and the raster operations the engine composes
// frames with. Pixels are 0xFFRRGGBB (the layout of QImage::Format_RGB32), so a
// window can paint the back buffer without converting it; black is transparent.
#pragma once

#include <QImage>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

class QIODevice;
class QImage;

namespace orbivar {

using Pixel = std::uint32_t;

constexpr Pixel Black = 0xFF000000u;
constexpr Pixel White = 0xFFFFFFFFu;
constexpr Pixel Grey = 0xFF808080u;

constexpr Pixel rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return 0xFF000000u | (Pixel(r) << 16) | (Pixel(g) << 8) | Pixel(b);
}

// Left, top inclusive; right, bottom exclusive, as GDI rectangles are.
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  bool intersects(const Rect& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
  bool operator==(const Rect&) const = default;
};

// A clip that lets everything through.
inline constexpr Rect Unclipped{std::numeric_limits<int>::min(), std::numeric_limits<int>::min(),
                                std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};

enum class Raster_Op { Copy, And, Paint };

// Reusable scratch of the bounded flood fill: the runs of each row between
// border pixels, which runs the fill has reached, and its queue. It keeps its
// capacity, so a warmed-up fill allocates nothing.
struct Flood_Fill_Work {
  struct Run {
    int left, right;  // inclusive columns
  };
  std::vector<Run> runs;
  std::vector<int> row_start;  // runs of row y are runs[row_start[y] .. row_start[y + 1])
  std::vector<std::uint8_t> reached;
  std::vector<int> queue;
};

// Pictures larger than this on either side, or in total, are refused on load:
// a hostile file could otherwise ask for gigabytes.
constexpr int Max_Bitmap_Side = 16384;
constexpr long long Max_Bitmap_Pixels = 32ll * 1024 * 1024;

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = Black);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  // Resizing keeps nothing of the old picture; the new pixels are black.
  void set_size(int width, int height);
  void release();

  Pixel pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  void set_pixel(int x, int y, Pixel p) { pixels_[static_cast<std::size_t>(y) * width_ + x] = p; }
  // Reads outside the picture answer `outside` instead of touching memory.
  Pixel pixel_or(int x, int y, Pixel outside) const;

  Pixel* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const Pixel* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  Pixel* data() { return pixels_.data(); }
  const Pixel* data() const { return pixels_.data(); }
  std::size_t byte_size() const { return pixels_.size() * sizeof(Pixel); }

  void fill(Pixel p);
  void fill_rect(Rect r, Pixel p);

  // Copies `source_rect` of `source` onto `target_rect` of this bitmap with the
  // raster operation, stretching (nearest pixel) when the two sizes differ.
  // Both rectangles are clipped; nothing outside either bitmap is touched.
  void copy_rect(Rect target_rect, const Bitmap& source, Rect source_rect, Raster_Op op);

  // The AND copy of `mask` followed by the OR copy of `image` through the same
  // rectangles, fused into one pass: how a sprite is laid over the picture.
  // `image` and `mask` must have the same size. Only target pixels inside `clip`
  // are painted, so a picture can be composed a band or a patch at a time.
  void mask_paint_rect(Rect target_rect, const Bitmap& image, const Bitmap& mask, Rect source_rect,
                       Rect clip = Unclipped);

  // The mask of a picture: white where it is black (transparent), black elsewhere.
  void make_mask();

  bool contains(Pixel p) const;

  // Paints with `fill_colour` every pixel 4-connected to (x, y) that is not
  // `border`, as a bounded flood fill does (pixels already of the fill colour
  // are passed through like any other).
  void flood_fill_bounded(int x, int y, Pixel fill_colour, Pixel border, Flood_Fill_Work& work);

  // BMP files go through QImage. Loading fails (with a reason) on missing,
  // unreadable or absurdly large pictures and leaves the bitmap as it was.
  bool load_file(const std::string& path, std::string& reason);
  bool load_memory(const unsigned char* data, std::size_t size, std::string& reason);
  // Loads the picture as copy_rect would stretch it onto a width x height
  // bitmap, without holding it at its own size first where it can.
  bool load_file_stretched(const std::string& path, int width, int height, std::string& reason);
  bool save_file(const std::string& path, std::string& reason) const;
  // A copy for the widgets that show whole pictures.
  QImage to_image() const;

 private:
  // A negative target width keeps the picture's own size.
  bool load_device(QIODevice& device, const unsigned char* head, std::size_t head_size, std::size_t total,
                   std::string& reason, int target_width, int target_height);
  void adopt(const QImage& image);

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace orbivar
