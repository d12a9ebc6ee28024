// Our 32-bit bitmaps: rectangle copies with the three raster operations, masks,
// the bounded flood fill of the screen flash, and BMP files through QImage.
#include "engine/Bitmap.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstring>

namespace orbivar {

namespace {

constexpr Pixel Alpha_Bits = 0xFF000000u;
constexpr qint64 Max_File_Bytes = 256ll * 1024 * 1024;

// Source column (or row) that target offset `t` of a `target_size` span shows
// when `source_size` pixels are stretched onto it: the nearest pixel to the
// centre of the target pixel.
inline int stretch_index(int t, int target_size, int source_size) {
  return static_cast<int>((2ll * t + 1) * source_size / (2ll * target_size));
}

template <typename Op>
void copy_rows(Bitmap& target, Rect t, const Bitmap& source, Rect s, Op op) {
  const int tw = t.width(), th = t.height(), sw = s.width(), sh = s.height();
  if (tw <= 0 || th <= 0 || sw <= 0 || sh <= 0 || target.empty() || source.empty()) return;
  const int y_begin = std::max(t.top, 0), y_end = std::min(t.bottom, target.height());
  if (tw == sw && th == sh) {
    // Same size: the usable columns form one run, so the inner loop is plain.
    const int shift_x = s.left - t.left, shift_y = s.top - t.top;
    const int x_begin = std::max({t.left, 0, -shift_x});
    const int x_end = std::min({t.right, target.width(), source.width() - shift_x});
    if (x_begin >= x_end) return;
    for (int y = y_begin; y < y_end; ++y) {
      const int sy = y + shift_y;
      if (sy < 0 || sy >= source.height()) continue;
      op(target.row(y) + x_begin, source.row(sy) + x_begin + shift_x, sy, x_begin + shift_x, x_end - x_begin);
    }
    return;
  }
  const int x_begin = std::max(t.left, 0), x_end = std::min(t.right, target.width());
  for (int y = y_begin; y < y_end; ++y) {
    const int sy = s.top + stretch_index(y - t.top, th, sh);
    if (sy < 0 || sy >= source.height()) continue;
    for (int x = x_begin; x < x_end; ++x) {
      const int sx = s.left + stretch_index(x - t.left, tw, sw);
      if (sx < 0 || sx >= source.width()) continue;
      op(target.row(y) + x, source.row(sy) + sx, sy, sx, 1);
    }
  }
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill_colour) {
  set_size(width, height);
  fill(fill_colour);
}

void Bitmap::set_size(int width, int height) {
  width_ = width > 0 ? width : 0;
  height_ = height > 0 ? height : 0;
  if (width_ == 0 || height_ == 0) width_ = height_ = 0;
  pixels_.assign(static_cast<std::size_t>(width_) * height_, Black);
}

void Bitmap::release() {
  width_ = height_ = 0;
  pixels_.clear();
  pixels_.shrink_to_fit();
}

Pixel Bitmap::pixel_or(int x, int y, Pixel outside) const {
  return (x < 0 || y < 0 || x >= width_ || y >= height_) ? outside : pixel(x, y);
}

void Bitmap::fill(Pixel p) { std::fill(pixels_.begin(), pixels_.end(), p); }

void Bitmap::fill_rect(Rect r, Pixel p) {
  const int x0 = std::max(r.left, 0), x1 = std::min(r.right, width_);
  const int y0 = std::max(r.top, 0), y1 = std::min(r.bottom, height_);
  if (x0 >= x1) return;
  for (int y = y0; y < y1; ++y) std::fill(row(y) + x0, row(y) + x1, p);
}

void Bitmap::copy_rect(Rect target_rect, const Bitmap& source, Rect source_rect, Raster_Op op) {
  switch (op) {
    case Raster_Op::Copy:
      copy_rows(*this, target_rect, source, source_rect, [](Pixel* d, const Pixel* s, int, int, int n) {
        std::memcpy(d, s, static_cast<std::size_t>(n) * sizeof(Pixel));
      });
      break;
    case Raster_Op::And:
      copy_rows(*this, target_rect, source, source_rect, [](Pixel* d, const Pixel* s, int, int, int n) {
        for (int i = 0; i < n; ++i) d[i] &= s[i];
      });
      break;
    case Raster_Op::Paint:
      copy_rows(*this, target_rect, source, source_rect, [](Pixel* d, const Pixel* s, int, int, int n) {
        for (int i = 0; i < n; ++i) d[i] |= s[i];
      });
      break;
  }
}

void Bitmap::mask_paint_rect(Rect target_rect, const Bitmap& image, const Bitmap& mask, Rect source_rect) {
  if (image.width() != mask.width() || image.height() != mask.height()) return;
  copy_rows(*this, target_rect, image, source_rect, [&mask](Pixel* d, const Pixel* s, int sy, int sx, int n) {
    const Pixel* m = mask.row(sy) + sx;
    for (int i = 0; i < n; ++i) d[i] = (d[i] & m[i]) | s[i];
  });
}

void Bitmap::make_mask() {
  for (Pixel& p : pixels_) p = (p & 0x00FFFFFFu) == 0 ? White : Black;
}

bool Bitmap::contains(Pixel p) const {
  // Chunks without an early exit inside let the compiler vectorise the compare.
  constexpr std::size_t Chunk = 256;
  const std::size_t n = pixels_.size();
  const Pixel* data = pixels_.data();
  for (std::size_t start = 0; start < n; start += Chunk) {
    const std::size_t end = std::min(n, start + Chunk);
    unsigned found = 0;
    for (std::size_t i = start; i < end; ++i) found |= data[i] == p;
    if (found) return true;
  }
  return false;
}

void Bitmap::flood_fill_bounded(int x, int y, Pixel fill_colour, Pixel border, Flood_Fill_Work& work) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixel(x, y) == border) return;
  if (!contains(border)) {
    // Nothing bounds the fill, so it reaches every pixel.
    fill(fill_colour);
    return;
  }
  // Painted pixels carry no alpha until the end, so that a pixel already of the
  // fill colour still lets the fill pass through it without being visited twice.
  const Pixel mark = fill_colour & ~Alpha_Bits;
  const auto fillable = [&](Pixel p) { return p != border && (p & Alpha_Bits) != 0; };
  work.row_min.assign(static_cast<std::size_t>(height_), width_);
  work.row_max.assign(static_cast<std::size_t>(height_), -1);
  work.stack.clear();
  const auto push = [&](int sy, int x1, int x2, int dy) {
    if (sy + dy >= 0 && sy + dy < height_) work.stack.push_back({sy, x1, x2, dy});
  };
  const auto paint = [&](int row_y, int from, int to) {
    if (from > to) return;
    work.row_min[row_y] = std::min(work.row_min[row_y], from);
    work.row_max[row_y] = std::max(work.row_max[row_y], to);
  };
  // A span fill: each popped segment names a run of the row above or below
  // whose neighbours are still to be visited.
  push(y, x, x, 1);
  push(y + 1, x, x, -1);
  while (!work.stack.empty()) {
    const Flood_Fill_Work::Span span = work.stack.back();
    work.stack.pop_back();
    const int row_y = span.y + span.dy;
    const int x1 = span.x1, x2 = span.x2, dy = span.dy;
    Pixel* r = row(row_y);
    int cx = x1;
    while (cx >= 0 && fillable(r[cx])) r[cx--] = mark;
    paint(row_y, cx + 1, x1);
    int left;
    if (cx >= x1) goto skip;
    left = cx + 1;
    if (left < x1) push(row_y, left, x1 - 1, -dy);
    cx = x1 + 1;
    do {
      {
        const int run_start = cx;
        while (cx < width_ && fillable(r[cx])) r[cx++] = mark;
        paint(row_y, run_start, cx - 1);
      }
      push(row_y, left, cx - 1, dy);
      if (cx > x2 + 1) push(row_y, x2 + 1, cx - 1, -dy);
    skip:
      for (++cx; cx <= x2 && !fillable(r[cx]); ++cx) {
      }
      left = cx;
    } while (cx <= x2);
  }
  for (int row_y = 0; row_y < height_; ++row_y) {
    Pixel* r = row(row_y);
    for (int i = work.row_min[row_y]; i <= work.row_max[row_y]; ++i) r[i] |= Alpha_Bits;
  }
}

bool Bitmap::load_memory(const unsigned char* data, std::size_t size, std::string& reason) {
  if (size < 2 || data[0] != 'B' || data[1] != 'M') {
    reason = size == 0 ? "the file is empty" : "the file is not a BMP picture";
    return false;
  }
  QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "bmp");
  reader.setDecideFormatFromContent(false);
  const QSize declared = reader.size();
  if (!declared.isValid() || declared.width() <= 0 || declared.height() <= 0) {
    reason = "the BMP header is damaged";
    return false;
  }
  if (declared.width() > Max_Bitmap_Side || declared.height() > Max_Bitmap_Side ||
      static_cast<long long>(declared.width()) * declared.height() > Max_Bitmap_Pixels) {
    reason = "the picture declares an absurd size (" + std::to_string(declared.width()) + " x " +
             std::to_string(declared.height()) + " pixels)";
    return false;
  }
  QImage image;
  if (!reader.read(&image) || image.isNull()) {
    reason = "the BMP data cannot be read (" + reader.errorString().toStdString() + ")";
    return false;
  }
  image = image.convertToFormat(QImage::Format_RGB32);
  set_size(image.width(), image.height());
  for (int y = 0; y < height_; ++y)
    std::memcpy(row(y), image.constScanLine(y), static_cast<std::size_t>(width_) * sizeof(Pixel));
  return true;
}

bool Bitmap::load_file(const std::string& path, std::string& reason) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) {
    reason = "the file cannot be opened";
    return false;
  }
  if (file.size() > Max_File_Bytes) {
    reason = "the file is too large";
    return false;
  }
  const QByteArray bytes = file.readAll();
  return load_memory(reinterpret_cast<const unsigned char*>(bytes.constData()),
                     static_cast<std::size_t>(bytes.size()), reason);
}

bool Bitmap::save_file(const std::string& path, std::string& reason) const {
  if (empty()) {
    reason = "the picture is empty";
    return false;
  }
  const QImage image(reinterpret_cast<const uchar*>(pixels_.data()), width_, height_,
                     static_cast<qsizetype>(width_) * sizeof(Pixel), QImage::Format_RGB32);
  if (!image.save(QString::fromStdString(path), "BMP")) {
    reason = "the file cannot be written";
    return false;
  }
  return true;
}

}  // namespace orbivar
