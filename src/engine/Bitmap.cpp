// Our 32-bit bitmaps: rectangle copies with the three raster operations, masks,
// the bounded flood fill of the screen flash, and BMP files through QImage.
#include "engine/Bitmap.h"

#include "platform/Data_Files.h"

#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace orbivar {

namespace {

constexpr qint64 Max_File_Bytes = 256ll * 1024 * 1024;

// Source column (or row) that target offset `t` of a `target_size` span shows
// when `source_size` pixels are stretched onto it: the nearest pixel to the
// centre of the target pixel.
inline int stretch_index(int t, int target_size, int source_size) {
  return static_cast<int>((2ll * t + 1) * source_size / (2ll * target_size));
}

// Walks stretch_index(t), stretch_index(t + 1), ... without a division per pixel.
class Stretch_Walk {
 public:
  Stretch_Walk(int t, int target_size, int source_size)
      : den_(2ll * target_size), step_q_(2ll * source_size / den_), step_r_(2ll * source_size % den_) {
    const long long num = (2ll * t + 1) * source_size;
    q_ = num / den_;
    r_ = num % den_;
  }
  int index() const { return static_cast<int>(q_); }
  void next() {
    q_ += step_q_;
    r_ += step_r_;
    if (r_ >= den_) {
      r_ -= den_;
      ++q_;
    }
  }

 private:
  long long den_, step_q_, step_r_, q_ = 0, r_ = 0;
};

// The three per-row kernels of sprite drawing, four (or eight) pixels at a time
// where the processor allows; the results are the plain bitwise ones either way.
void and_row(Pixel* d, const Pixel* s, int n) {
  int i = 0;
#if defined(__SSE2__)
  for (; i + 4 <= n; i += 4) {
    const __m128i v = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i)),
                                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), v);
  }
#endif
  for (; i < n; ++i) d[i] &= s[i];
}

void or_row(Pixel* d, const Pixel* s, int n) {
  int i = 0;
#if defined(__SSE2__)
  for (; i + 4 <= n; i += 4) {
    const __m128i v = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i)),
                                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), v);
  }
#endif
  for (; i < n; ++i) d[i] |= s[i];
}

#if defined(__x86_64__) && defined(__GNUC__)
#define ORBIVAR_AVX2_ROWS 1
// Eight pixels at a time where the processor has AVX2 (checked once at start).
__attribute__((target("avx2"))) void mask_or_row_avx2(Pixel* d, const Pixel* m, const Pixel* s, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i kept = _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i)),
                                          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(m + i)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i),
                        _mm256_or_si256(kept, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i))));
  }
  for (; i + 4 <= n; i += 4) {
    const __m128i kept = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i)),
                                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(m + i)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                     _mm_or_si128(kept, _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i))));
  }
  for (; i < n; ++i) d[i] = (d[i] & m[i]) | s[i];
}
__attribute__((target("avx2"))) void mask_or_rows_avx2(Pixel* d, std::size_t d_stride, const Pixel* m, const Pixel* s,
                                                       std::size_t s_stride, int rows, int n) {
  for (int r = 0; r < rows; ++r, d += d_stride, m += s_stride, s += s_stride) mask_or_row_avx2(d, m, s, n);
}
// Asked during static initialisation, so the feature table is filled first.
const bool Has_Avx2 = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}();
#endif

void mask_or_row(Pixel* d, const Pixel* m, const Pixel* s, int n) {
#if defined(ORBIVAR_AVX2_ROWS)
  if (Has_Avx2) {
    mask_or_row_avx2(d, m, s, n);
    return;
  }
#endif
  int i = 0;
#if defined(__SSE2__)
  for (; i + 4 <= n; i += 4) {
    const __m128i kept = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i)),
                                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(m + i)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                     _mm_or_si128(kept, _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i))));
  }
#endif
  for (; i < n; ++i) d[i] = (d[i] & m[i]) | s[i];
}

// mask_or_row over `rows` rows, in one call: sprites are drawn row after row.
void mask_or_rows(Pixel* d, std::size_t d_stride, const Pixel* m, const Pixel* s, std::size_t s_stride, int rows,
                  int n) {
#if defined(ORBIVAR_AVX2_ROWS)
  if (Has_Avx2) {
    mask_or_rows_avx2(d, d_stride, m, s, s_stride, rows, n);
    return;
  }
#endif
  for (int r = 0; r < rows; ++r, d += d_stride, m += s_stride, s += s_stride) mask_or_row(d, m, s, n);
}

// Four pixels a store, whatever the colour: as fast as the library's memset here, and
// an instruction count (callgrind's, which counts a string store byte by byte) that
// says what the fill costs.
void fill_row(Pixel* d, std::size_t n, Pixel p) {
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i v = _mm_set1_epi32(static_cast<int>(p));
  for (; i + 8 <= n; i += 8) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), v);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 4), v);
  }
  for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), v);
#else
  const auto byte = static_cast<unsigned char>(p);
  if (p == Pixel(byte) * 0x01010101u) {
    std::memset(d, byte, n * sizeof(Pixel));
    return;
  }
#endif
  for (; i < n; ++i) d[i] = p;
}

// First column at or after `from` (below `end`) holding the border colour, or `end`.
int border_at_or_after(const Pixel* r, int from, int end, Pixel border) {
  int i = from;
#if defined(__SSE2__)
  const __m128i b = _mm_set1_epi32(static_cast<int>(border));
  for (; i + 8 <= end; i += 8) {
    const __m128i hit = _mm_or_si128(_mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(r + i)), b),
                                     _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(r + i + 4)), b));
    if (_mm_movemask_epi8(hit) != 0) break;
  }
#endif
  while (i < end && r[i] != border) ++i;
  return i;
}

// Where a copy between rectangles of one size lands inside both bitmaps and
// within `clip`: target rows [y_begin, y_end) and columns [x_begin, x_end),
// read from the source shifted by (shift_x, shift_y).
struct Same_Size_Run {
  int y_begin, y_end, x_begin, x_end, shift_x, shift_y;
};

bool same_size_run(const Bitmap& target, Rect t, const Bitmap& source, Rect s, Rect clip, Same_Size_Run& run) {
  run.shift_x = s.left - t.left;
  run.shift_y = s.top - t.top;
  run.y_begin = std::max({t.top, 0, clip.top, -run.shift_y});
  run.y_end = std::min({t.bottom, target.height(), clip.bottom, source.height() - run.shift_y});
  run.x_begin = std::max({t.left, 0, clip.left, -run.shift_x});
  run.x_end = std::min({t.right, target.width(), clip.right, source.width() - run.shift_x});
  return run.y_begin < run.y_end && run.x_begin < run.x_end;
}

// Only target pixels inside `clip` are written.
template <typename Op>
void copy_rows(Bitmap& target, Rect t, const Bitmap& source, Rect s, Op op, Rect clip = Unclipped) {
  const int tw = t.width(), th = t.height(), sw = s.width(), sh = s.height();
  if (tw <= 0 || th <= 0 || sw <= 0 || sh <= 0 || target.empty() || source.empty()) return;
  if (tw == sw && th == sh) {
    // Same size: the usable columns form one run, so the inner loop is plain.
    Same_Size_Run run;
    if (!same_size_run(target, t, source, s, clip, run)) return;
    const int sx = run.x_begin + run.shift_x;
    for (int y = run.y_begin; y < run.y_end; ++y)
      op(target.row(y) + run.x_begin, source.row(y + run.shift_y) + sx, y + run.shift_y, sx, run.x_end - run.x_begin);
    return;
  }
  const int y_begin = std::max({t.top, 0, clip.top}), y_end = std::min({t.bottom, target.height(), clip.bottom});
  const int x_begin = std::max({t.left, 0, clip.left}), x_end = std::min({t.right, target.width(), clip.right});
  if (x_begin >= x_end) return;
  for (int y = y_begin; y < y_end; ++y) {
    const int sy = s.top + stretch_index(y - t.top, th, sh);
    if (sy < 0 || sy >= source.height()) continue;
    Stretch_Walk column(x_begin - t.left, tw, sw);
    for (int x = x_begin; x < x_end; ++x, column.next()) {
      const int sx = s.left + column.index();
      if (sx < 0 || sx >= source.width()) continue;
      op(target.row(y) + x, source.row(sy) + sx, sy, sx, 1);
    }
  }
}

std::uint32_t read_u32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

// QImage fills in what a cut-off file lacks; for uncompressed pictures we can
// tell from the header how many bytes the rows need, and refuse a short file.
bool rows_are_complete(const unsigned char* data, std::size_t size) {
  if (size < 34) return false;
  const std::uint32_t header_size = read_u32(data + 14);
  if (header_size < 40) return true;  // old OS/2 headers: left to the reader
  const std::uint32_t compression = read_u32(data + 30);
  if (compression != 0 && compression != 3 && compression != 6) return true;  // run-length coded
  const long long width = static_cast<std::int32_t>(read_u32(data + 18));
  const long long height = static_cast<std::int32_t>(read_u32(data + 22));
  const long long bits = data[28] | data[29] << 8;
  const long long stride = (width * bits + 31) / 32 * 4;
  return static_cast<long long>(read_u32(data + 10)) + stride * (height < 0 ? -height : height) <=
         static_cast<long long>(size);
}

// The layout of every picture the game ships and saves: a 40-byte header, 24
// bits a pixel, uncompressed, rows bottom-up straight after the header. Those
// are decoded here, several times faster than through QImage's reader, which
// keeps every other layout.
constexpr std::uint32_t Plain_Pixel_Offset = 54;

bool plain_24_bit(const unsigned char* head, std::size_t head_size) {
  return head_size >= Plain_Pixel_Offset && read_u32(head + 10) == Plain_Pixel_Offset && read_u32(head + 14) == 40 &&
         (head[26] | head[27] << 8) == 1 && (head[28] | head[29] << 8) == 24 && read_u32(head + 30) == 0 &&
         static_cast<std::int32_t>(read_u32(head + 18)) > 0 && static_cast<std::int32_t>(read_u32(head + 22)) > 0;
}

// Reads a plain 24-bit picture of width x height from `device` (which can
// seek) as `target_width` x `target_height` 0xFFRRGGBB pixels, top row first,
// stretched as copy_rect stretches (nearest pixel). Only the pixels the target
// shows are converted, and the rows are read a few at a time, so a large
// picture shown small costs little. False when the rows cannot be read.
bool read_plain_24_bit(QIODevice& device, int width, int height, int target_width, int target_height,
                       std::vector<Pixel>& pixels) {
  constexpr std::size_t Chunk_Bytes = 64 * 1024;
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  const int rows_per_chunk = static_cast<int>(std::max<std::size_t>(1, Chunk_Bytes / stride));
  std::vector<unsigned char> chunk(stride * static_cast<std::size_t>(std::min(rows_per_chunk, height)));
  std::vector<std::size_t> column_byte(static_cast<std::size_t>(target_width));
  for (int x = 0; x < target_width; ++x)
    column_byte[x] = 3 * static_cast<std::size_t>(stretch_index(x, target_width, width));
  if (!device.seek(Plain_Pixel_Offset)) return false;
  pixels.resize(static_cast<std::size_t>(target_width) * target_height);
  // The file holds the bottom row first, so the target is filled bottom up.
  int y = target_height - 1;
  for (int first = 0; first < height && y >= 0; first += rows_per_chunk) {
    const int rows = std::min(rows_per_chunk, height - first);
    const auto bytes = static_cast<qint64>(stride * static_cast<std::size_t>(rows));
    if (device.read(reinterpret_cast<char*>(chunk.data()), bytes) != bytes) return false;
    for (; y >= 0; --y) {
      const int file_row = height - 1 - stretch_index(y, target_height, height);
      if (file_row >= first + rows) break;
      const unsigned char* from = chunk.data() + stride * static_cast<std::size_t>(file_row - first);
      Pixel* to = pixels.data() + static_cast<std::size_t>(target_width) * y;
      if (target_width == width) {
        for (int x = 0; x < width; ++x, from += 3) to[x] = Black | Pixel(from[2]) << 16 | Pixel(from[1]) << 8 | from[0];
      } else {
        for (int x = 0; x < target_width; ++x) {
          const unsigned char* p = from + column_byte[x];
          to[x] = Black | Pixel(p[2]) << 16 | Pixel(p[1]) << 8 | p[0];
        }
      }
    }
  }
  return true;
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
  // Zeroing then filling runs at memory speed where assigning pixel by pixel does not.
  pixels_.resize(static_cast<std::size_t>(width_) * height_);
  fill(Black);
}

void Bitmap::release() {
  width_ = height_ = 0;
  pixels_.clear();
  pixels_.shrink_to_fit();
}

Pixel Bitmap::pixel_or(int x, int y, Pixel outside) const {
  return (x < 0 || y < 0 || x >= width_ || y >= height_) ? outside : pixel(x, y);
}

void Bitmap::fill(Pixel p) { fill_row(pixels_.data(), pixels_.size(), p); }

void Bitmap::fill_rect(Rect r, Pixel p) {
  const int x0 = std::max(r.left, 0), x1 = std::min(r.right, width_);
  const int y0 = std::max(r.top, 0), y1 = std::min(r.bottom, height_);
  if (x0 >= x1) return;
  for (int y = y0; y < y1; ++y) fill_row(row(y) + x0, static_cast<std::size_t>(x1 - x0), p);
}

void Bitmap::copy_rect(Rect target_rect, const Bitmap& source, Rect source_rect, Raster_Op op) {
  switch (op) {
    case Raster_Op::Copy:
      copy_rows(*this, target_rect, source, source_rect, [](Pixel* d, const Pixel* s, int, int, int n) {
        std::memcpy(d, s, static_cast<std::size_t>(n) * sizeof(Pixel));
      });
      break;
    case Raster_Op::And:
      copy_rows(*this, target_rect, source, source_rect,
                [](Pixel* d, const Pixel* s, int, int, int n) { and_row(d, s, n); });
      break;
    case Raster_Op::Paint:
      copy_rows(*this, target_rect, source, source_rect,
                [](Pixel* d, const Pixel* s, int, int, int n) { or_row(d, s, n); });
      break;
  }
}

void Bitmap::mask_paint_rect(Rect target_rect, const Bitmap& image, const Bitmap& mask, Rect source_rect, Rect clip) {
  if (image.width() != mask.width() || image.height() != mask.height()) return;
  const bool same_size = target_rect.width() == source_rect.width() && target_rect.height() == source_rect.height();
  if (same_size && target_rect.width() > 0 && target_rect.height() > 0 && !empty() && !image.empty()) {
    Same_Size_Run run;
    if (!same_size_run(*this, target_rect, image, source_rect, clip, run)) return;
    const std::size_t at =
        static_cast<std::size_t>(run.y_begin + run.shift_y) * image.width() + run.x_begin + run.shift_x;
    mask_or_rows(row(run.y_begin) + run.x_begin, static_cast<std::size_t>(width_), mask.data() + at, image.data() + at,
                 static_cast<std::size_t>(image.width()), run.y_end - run.y_begin, run.x_end - run.x_begin);
    return;
  }
  copy_rows(
      *this, target_rect, image, source_rect,
      [&mask](Pixel* d, const Pixel* s, int sy, int sx, int n) { mask_or_row(d, mask.row(sy) + sx, s, n); }, clip);
}

void Bitmap::make_mask() {
  const std::size_t n = pixels_.size();
  Pixel* data = pixels_.data();
  std::size_t i = 0;
#if defined(__SSE2__)
  // White is Black with the colour bits set, so the mask is Black | (colour bits where the colour is zero).
  const __m128i colour_bits = _mm_set1_epi32(0x00FFFFFF), black = _mm_set1_epi32(static_cast<int>(Black));
  for (; i + 4 <= n; i += 4) {
    const __m128i colour = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i)), colour_bits);
    const __m128i transparent = _mm_cmpeq_epi32(colour, _mm_setzero_si128());
    _mm_storeu_si128(reinterpret_cast<__m128i*>(data + i),
                     _mm_or_si128(black, _mm_and_si128(transparent, colour_bits)));
  }
#endif
  for (; i < n; ++i) data[i] = (data[i] & 0x00FFFFFFu) == 0 ? White : Black;
}

bool Bitmap::contains(Pixel p) const {
  const std::size_t n = pixels_.size();
  const Pixel* data = pixels_.data();
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i wanted = _mm_set1_epi32(static_cast<int>(p));
  for (; i + 16 <= n; i += 16) {
    const auto at = [&](std::size_t k) {
      return _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + k)), wanted);
    };
    const __m128i any = _mm_or_si128(_mm_or_si128(at(0), at(4)), _mm_or_si128(at(8), at(12)));
    if (_mm_movemask_epi8(any) != 0) return true;
  }
#endif
  for (; i < n; ++i)
    if (data[i] == p) return true;
  return false;
}

void Bitmap::flood_fill_bounded(int x, int y, Pixel fill_colour, Pixel border, Flood_Fill_Work& work) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixel(x, y) == border) return;
  // The picture as runs of non-border pixels, row by row; two runs of
  // neighbouring rows touch when they share a column. The fill walks from run
  // to run and paints the runs it reached, so each pixel is read once and
  // written once whatever the shape.
  work.runs.clear();
  work.row_start.resize(static_cast<std::size_t>(height_) + 1);
  for (int row_y = 0; row_y < height_; ++row_y) {
    work.row_start[row_y] = static_cast<int>(work.runs.size());
    const Pixel* r = row(row_y);
    int from = 0;
    while (from < width_) {
      const int stop = border_at_or_after(r, from, width_, border);
      if (stop > from) work.runs.push_back({from, stop - 1});
      from = stop + 1;
    }
  }
  work.row_start[height_] = static_cast<int>(work.runs.size());
  work.reached.assign(work.runs.size(), 0);
  work.queue.clear();

  const auto run_containing = [&](int row_y, int column) {
    for (int i = work.row_start[row_y]; i < work.row_start[row_y + 1]; ++i)
      if (work.runs[i].left <= column && column <= work.runs[i].right) return i;
    return -1;
  };
  const auto reach_touching = [&](int row_y, const Flood_Fill_Work::Run& run) {
    const int end = work.row_start[row_y + 1];
    // Runs are in column order: skip those ending left of this run.
    int lo = work.row_start[row_y], hi = end;
    while (lo < hi) {
      const int mid = (lo + hi) / 2;
      if (work.runs[mid].right < run.left)
        lo = mid + 1;
      else
        hi = mid;
    }
    for (int i = lo; i < end && work.runs[i].left <= run.right; ++i)
      if (!work.reached[i]) {
        work.reached[i] = 1;
        work.queue.push_back(i);
      }
  };

  const int start = run_containing(y, x);
  work.reached[start] = 1;
  work.queue.push_back(start);
  while (!work.queue.empty()) {
    const int i = work.queue.back();
    work.queue.pop_back();
    // The row of run i: the last row whose first run is at or before it.
    const auto row_it = std::upper_bound(work.row_start.begin(), work.row_start.end() - 1, i);
    const int row_y = static_cast<int>(row_it - work.row_start.begin()) - 1;
    const Flood_Fill_Work::Run run = work.runs[i];
    fill_row(row(row_y) + run.left, static_cast<std::size_t>(run.right - run.left + 1), fill_colour);
    if (row_y > 0) reach_touching(row_y - 1, run);
    if (row_y + 1 < height_) reach_touching(row_y + 1, run);
  }
}

// Both loaders come here: `head` holds the first bytes of the file (at least
// the headers when the file has them) and `total` its whole size.
bool Bitmap::load_device(QIODevice& device, const unsigned char* head, std::size_t head_size, std::size_t total,
                         std::string& reason, int target_width, int target_height) {
  if (head_size < 2 || head[0] != 'B' || head[1] != 'M') {
    reason = total == 0 ? "the file is empty" : "the file is not a BMP picture";
    return false;
  }
  QImageReader reader(&device, "bmp");
  reader.setDecideFormatFromContent(false);
  QSize declared = reader.size();
  // A negative height is a picture stored top row first, a form many editors write.
  if (declared.height() < 0) declared.setHeight(-declared.height());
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
  if (head_size < 34 || !rows_are_complete(head, total)) {
    reason = "the file is truncated";
    return false;
  }
  if (target_width < 0) {
    target_width = declared.width();
    target_height = declared.height();
  }
  if (target_width == 0 || target_height == 0) target_width = target_height = 0;
  if (plain_24_bit(head, head_size) && !device.isSequential()) {
    std::vector<Pixel> pixels;
    if (!read_plain_24_bit(device, declared.width(), declared.height(), target_width, target_height, pixels)) {
      reason = "the file is truncated";
      return false;
    }
    width_ = target_width;
    height_ = target_height;
    pixels_ = std::move(pixels);
    return true;
  }
  QImage image;
  if (!reader.read(&image) || image.isNull()) {
    reason = "the BMP data cannot be read (" + reader.errorString().toStdString() + ")";
    return false;
  }
  if (image.format() != QImage::Format_RGB32) image = image.convertToFormat(QImage::Format_RGB32);
  if (target_width != image.width() || target_height != image.height()) {
    Bitmap whole;
    whole.adopt(image);
    set_size(target_width, target_height);
    copy_rect({0, 0, width_, height_}, whole, {0, 0, whole.width(), whole.height()}, Raster_Op::Copy);
    return true;
  }
  adopt(image);
  return true;
}

void Bitmap::adopt(const QImage& image) {
  const auto* first = reinterpret_cast<const Pixel*>(image.constBits());
  width_ = image.width();
  height_ = image.height();
  if (image.bytesPerLine() == static_cast<qsizetype>(width_) * static_cast<qsizetype>(sizeof(Pixel))) {
    pixels_.assign(first, first + static_cast<std::size_t>(width_) * height_);
  } else {
    pixels_.resize(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y)
      std::memcpy(row(y), image.constScanLine(y), static_cast<std::size_t>(width_) * sizeof(Pixel));
  }
}

bool Bitmap::load_memory(const unsigned char* data, std::size_t size, std::string& reason) {
  QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  return load_device(buffer, data, size, size, reason, -1, -1);
}

bool Bitmap::load_file(const std::string& path, std::string& reason) {
  return load_file_stretched(path, -1, -1, reason);
}

bool Bitmap::load_file_stretched(const std::string& path, int width, int height, std::string& reason) {
  const int fd = Open_Data_File(path, static_cast<std::uint64_t>(Max_File_Bytes), reason);
  if (fd < 0) return false;
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    reason = "the file cannot be opened";
    return false;
  }
  unsigned char head[64] = {};
  const qint64 got = file.peek(reinterpret_cast<char*>(head), sizeof head);
  return load_device(file, head, got > 0 ? static_cast<std::size_t>(got) : 0, static_cast<std::size_t>(file.size()),
                     reason, width < 0 || height < 0 ? -1 : width, height);
}

QImage Bitmap::to_image() const {
  if (empty()) return {};
  return QImage(reinterpret_cast<const uchar*>(pixels_.data()), width_, height_,
                static_cast<qsizetype>(width_) * sizeof(Pixel), QImage::Format_RGB32)
      .copy();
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
