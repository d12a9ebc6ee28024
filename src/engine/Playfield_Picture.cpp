// The composed frame onto the window: copied or scaled (sharp or smooth) straight
// into the window's pixels, only where the frame changed, and the CRT look's glow
// at the frame's size and dark rows.
#include "engine/Playfield_Picture.h"

#include <QColor>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <vector>

namespace orbivar {

namespace {

constexpr QColor Scanline_Shade(0, 0, 0, 96);
// Scaled rows written four pixels at a time serve for up to four times the frame's width.
constexpr int Widest_Run = 4;

// The frame plus half the mean of its four neighbours, per channel and
// saturated: a halo round every lit pixel, as the phosphor of a tube bleeds.
// Red and blue travel together in one word, green in another.
inline Pixel glow_pixel(Pixel centre, Pixel left, Pixel right, Pixel up, Pixel down) {
  constexpr Pixel Red_Blue = 0x00FF00FFu, Green = 0x0000FF00u;
  const Pixel sum_rb = (left & Red_Blue) + (right & Red_Blue) + (up & Red_Blue) + (down & Red_Blue);
  const Pixel sum_g = (left & Green) + (right & Green) + (up & Green) + (down & Green);
  Pixel rb = (centre & Red_Blue) + ((sum_rb >> 3) & Red_Blue);
  Pixel g = (centre & Green) + ((sum_g >> 3) & Green);
  const Pixel rb_over = rb & 0x01000100u;
  rb = (rb | (rb_over - (rb_over >> 8))) & Red_Blue;
  g = (g & 0x00010000u) ? Green : g;
  return 0xFF000000u | rb | g;
}

}  // namespace

const QImage& Playfield_Picture::wrap(const Bitmap& bitmap, QImage& image, const Pixel*& wrapped_data) {
  // The engine reallocates its buffer when the playfield changes size; wrap it afresh only then.
  if (wrapped_data != bitmap.data() || image.width() != bitmap.width() || image.height() != bitmap.height()) {
    image = QImage(reinterpret_cast<const uchar*>(bitmap.data()), bitmap.width(), bitmap.height(),
                   bitmap.width() * static_cast<int>(sizeof(Pixel)), QImage::Format_RGB32);
    wrapped_data = bitmap.data();
  }
  return image;
}

namespace {

// Each of `target_size` pixels sampled at its centre from `source_size` pixels:
// between which two it falls and how far towards the second, in 256ths.
std::vector<Playfield_Picture::Blend_Step> blend_steps(int target_size, int source_size) {
  std::vector<Playfield_Picture::Blend_Step> steps(static_cast<std::size_t>(std::max(target_size, 0)));
  const long long last = 256LL * (source_size - 1);
  for (int t = 0; t < target_size; ++t) {
    const long long at = std::clamp((2LL * t + 1) * source_size * 256 / (2LL * target_size) - 128, 0LL, last);
    const int first = static_cast<int>(at >> 8);
    steps[static_cast<std::size_t>(t)] = {first, std::min(first + 1, source_size - 1), static_cast<Pixel>(at & 255)};
  }
  return steps;
}

// `a` towards `b` by weight/256, per channel; red and blue travel together.
inline Pixel blend(Pixel a, Pixel b, Pixel weight) {
  constexpr Pixel Red_Blue = 0x00FF00FFu, Green = 0x0000FF00u;
  const Pixel keep = 256 - weight;
  const Pixel rb = (((a & Red_Blue) * keep + (b & Red_Blue) * weight) >> 8) & Red_Blue;
  const Pixel g = (((a & Green) * keep + (b & Green) * weight) >> 8) & Green;
  return rb | g;
}

// A part of the frame with `margin` pixels more on every side, inside the frame.
Rect widened(const Rect& r, int w, int h, int margin = 1) {
  return {std::max(r.left - margin, 0), std::max(r.top - margin, 0), std::min(r.right + margin, w),
          std::min(r.bottom + margin, h)};
}

}  // namespace

void Playfield_Picture::set_frame(const Bitmap* frame, const Picture_Look& look, const std::vector<Rect>* changed) {
  const bool glow_kept = glow_ready_ && changed && frame == frame_ && frame && frame->data() == frame_data_ &&
                         glow_.width() == frame->width() && glow_.height() == frame->height();
  frame_ = frame;
  glow_ready_ = false;
  if (!frame_ || frame_->empty()) return;
  wrap(*frame_, frame_image_, frame_data_);
  if (!look.crt) return;
  const int w = frame_->width(), h = frame_->height();
  if (glow_.width() != w || glow_.height() != h) glow_.set_size(w, h);
  // A pixel's glow reads its neighbours, so a changed part changes the glow a pixel round it.
  if (glow_kept)
    for (const Rect& part : *changed) make_glow(*frame_, widened(part, w, h));
  else
    make_glow(*frame_, {0, 0, w, h});
  wrap(glow_, glow_image_, glow_data_);
  glow_ready_ = true;
}

void Playfield_Picture::make_glow(const Bitmap& frame, Rect part) {
  const int w = frame.width(), h = frame.height();
  if (part.empty()) return;
  for (int y = part.top; y < part.bottom; ++y) {
    const Pixel* up = frame.row(std::max(y - 1, 0));
    const Pixel* row = frame.row(y);
    const Pixel* down = frame.row(std::min(y + 1, h - 1));
    Pixel* out = glow_.row(y);
    // The frame's own edge pixels stand in for the missing neighbours beyond it.
    const auto edge = [&](int x) {
      out[x] = glow_pixel(row[x], row[std::max(x - 1, 0)], row[std::min(x + 1, w - 1)], up[x], down[x]);
    };
    const int inner_left = std::max(part.left, 1), inner_right = std::min(part.right, w - 1);
    for (int x = part.left; x < std::min(inner_left, part.right); ++x) edge(x);
    for (int x = inner_left; x < inner_right; ++x) out[x] = glow_pixel(row[x], row[x - 1], row[x + 1], up[x], down[x]);
    for (int x = std::max(inner_right, inner_left); x < part.right; ++x) edge(x);
  }
}

QRegion Playfield_Picture::changed_region(const QRect& area, const Picture_Look& look, const std::vector<Rect>& changed,
                                          double device_pixel_ratio) const {
  if (!frame_ || frame_->empty()) return QRegion(area);
  const long long w = frame_->width(), h = frame_->height();
  const long long aw = look.whole_picture ? area.width() : w, ah = look.whole_picture ? area.height() : h;
  // The glow reads a pixel's neighbours, and smooth scaling the glow's or the frame's.
  const int margin = (look.crt ? 1 : 0) + (look.whole_picture && !look.sharp ? 1 : 0);
  const int device_margin = device_pixel_ratio != 1.0 ? 1 : 0;
  changed_rects_.clear();
  for (const Rect& part : changed) {
    const Rect r = widened(part, static_cast<int>(w), static_cast<int>(h), margin);
    if (r.empty()) continue;
    // Scaled, the area's pixels that show any of the part's, rounded outwards.
    const int left = static_cast<int>(r.left * aw / w), top = static_cast<int>(r.top * ah / h);
    const int right = static_cast<int>((r.right * aw + w - 1) / w),
              bottom = static_cast<int>((r.bottom * ah + h - 1) / h);
    const QRect shown = QRect(area.left() + left, area.top() + top, right - left, bottom - top)
                            .adjusted(-device_margin, -device_margin, device_margin, device_margin) &
                        area;
    if (!shown.isEmpty()) changed_rects_.push_back(shown);
  }
  return Banded_Region(changed_rects_, region_scratch_);
}

std::vector<QRect> Playfield_Picture::scanline_rows(const QRect& area, int source_height) {
  std::vector<QRect> rows;
  if (area.isEmpty() || source_height <= 0) return rows;
  const int height = area.height();
  if (height >= 2 * source_height) {
    // Each line of the frame is a beam line: its last row is the dark gap below it.
    for (int r = 0; r < source_height; ++r) {
      const int end = static_cast<int>(static_cast<long long>(r + 1) * height / source_height);
      rows.emplace_back(area.left(), area.top() + end - 1, area.width(), 1);
    }
  } else {
    for (int y = 1; y < height; y += 2) rows.emplace_back(area.left(), area.top() + y, area.width(), 1);
  }
  return rows;
}

void Playfield_Picture::draw_scanlines(QPainter& painter, const QRect& area, int source_height) {
  if (area != scanlines_area_ || source_height != scanlines_source_height_) {
    scanlines_ = scanline_rows(area, source_height);
    scanlines_area_ = area;
    scanlines_source_height_ = source_height;
  }
  for (const QRect& row : scanlines_) painter.fillRect(row, Scanline_Shade);
}

// Scaling (or a plain copy, at one to one) straight into the painter's own pixels
// when they are 32-bit memory (the window's backing store, an image): whole rows
// that repeat the row above are one copy, no pixel is written twice, and only the
// region being painted is touched. Each pixel depends on where it is alone, so a
// part repainted looks as it would in a whole repaint. Elsewhere Qt's own drawing serves.
bool Playfield_Picture::scale_into_device(QPainter& painter, const QRect& area, const QImage& image, bool smooth) {
  QPaintEngine* engine = painter.paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster || painter.hasClipping()) return false;
  QPaintDevice* device = engine->paintDevice();
  if (!device || device->devType() != QInternal::Image) return false;
  auto& target = *static_cast<QImage*>(device);
  if (target.format() != QImage::Format_RGB32 && target.format() != QImage::Format_ARGB32_Premultiplied) return false;
  // A shared picture would be copied by the first write.
  if (!target.isDetached()) return false;
  // A device pixel ratio other than 1 scales the painter: the area is then scaled
  // to the device's own pixels, each again depending on where it is alone.
  const QTransform& transform = painter.deviceTransform();
  if (transform.type() > QTransform::TxScale || transform.m11() <= 0 || transform.m22() <= 0) return false;
  const QRect device_area = transform.mapRect(area);
  // Only the region being painted may be written: siblings above it keep their pixels.
  QRegion region = engine->systemClip().isEmpty() ? QRegion(target.rect()) : engine->systemClip();
  region &= device_area & target.rect();
  if (smooth) {
    if (blend_area_ != device_area.size() || blend_source_ != image.size()) {
      blend_columns_ = blend_steps(device_area.width(), image.width());
      blend_rows_ = blend_steps(device_area.height(), image.height());
      blend_area_ = device_area.size();
      blend_source_ = image.size();
    }
    for (const QRect& rect : region) smooth_rect(target, rect, device_area, image);
    return true;
  }
  if (columns_width_ != device_area.width() || columns_source_width_ != image.width()) {
    columns_.resize(static_cast<std::size_t>(device_area.width()));
    for (int x = 0; x < device_area.width(); ++x)
      columns_[static_cast<std::size_t>(x)] =
          static_cast<int>((2LL * x + 1) * image.width() / (2LL * device_area.width()));
    columns_width_ = device_area.width();
    columns_source_width_ = image.width();
    runs_.assign(static_cast<std::size_t>(image.width()), 0);
    for (int source : columns_) {
      std::uint8_t& run = runs_[static_cast<std::size_t>(source)];
      run = static_cast<std::uint8_t>(std::min(255, run + 1));
    }
    // Spare writes stay inside the row only when every source column fills one at least.
    const auto [shortest, longest] = std::minmax_element(runs_.begin(), runs_.end());
    runs_fit_ = !runs_.empty() && *shortest >= 1 && *longest <= Widest_Run;
  }
  for (const QRect& rect : region) scale_rect(target, rect, device_area, image);
  return true;
}

void Playfield_Picture::scale_rect(QImage& target, const QRect& rect, const QRect& area, const QImage& image) {
  uchar* bits = target.bits();
  const qsizetype stride = target.bytesPerLine();
  const int* columns = columns_.data() + (rect.left() - area.left());
  const int width = rect.width(), left = rect.left(), top = area.top(), area_height = area.height();
  const int source_height = image.height();
  const std::size_t bytes = static_cast<std::size_t>(width) * sizeof(Pixel);
  // A row across the whole area goes source pixel by source pixel, each written
  // over its run at once; a part of a row goes column by column.
  const bool whole_width = left == area.left() && width == area.width() && runs_fit_;
  const bool one_to_one = area.width() == image.width() && area.height() == source_height;
  const auto widen_row = [this](Pixel* out, const Pixel* in) {
    const int source_width = static_cast<int>(runs_.size());
    int sx = 0;
    // Four pixels are written each time, and the next run starts over the spare ones.
    for (; sx < source_width - Widest_Run; ++sx) {
      const Pixel p = in[sx];
      out[0] = p;
      out[1] = p;
      out[2] = p;
      out[3] = p;
      out += runs_[static_cast<std::size_t>(sx)];
    }
    for (; sx < source_width; ++sx)
      for (int k = runs_[static_cast<std::size_t>(sx)]; k > 0; --k) *out++ = in[sx];
  };
  const Pixel* previous = nullptr;
  int previous_source_row = -1;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    Pixel* const out = reinterpret_cast<Pixel*>(bits + y * stride) + left;
    const int source_row = static_cast<int>((2LL * (y - top) + 1) * source_height / (2LL * area_height));
    if (source_row == previous_source_row) {
      std::memcpy(out, previous, bytes);
    } else {
      const auto* in = reinterpret_cast<const Pixel*>(image.constScanLine(source_row));
      if (one_to_one)
        std::memcpy(out, in + (left - area.left()), bytes);
      else if (whole_width)
        widen_row(out, in);
      else
        for (int x = 0; x < width; ++x) out[x] = in[columns[x]];
    }
    previous = out;
    previous_source_row = source_row;
  }
}

void Playfield_Picture::smooth_rect(QImage& target, const QRect& rect, const QRect& area, const QImage& image) {
  uchar* bits = target.bits();
  const qsizetype stride = target.bytesPerLine();
  const Blend_Step* columns = blend_columns_.data() + (rect.left() - area.left());
  const int width = rect.width();
  const std::size_t bytes = static_cast<std::size_t>(width) * sizeof(Pixel);
  const Pixel* previous = nullptr;
  const Blend_Step* previous_row = nullptr;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    Pixel* const out = reinterpret_cast<Pixel*>(bits + y * stride) + rect.left();
    const Blend_Step& row = blend_rows_[static_cast<std::size_t>(y - area.top())];
    if (previous_row && row.first == previous_row->first && row.weight == previous_row->weight) {
      std::memcpy(out, previous, bytes);
    } else {
      const auto* upper = reinterpret_cast<const Pixel*>(image.constScanLine(row.first));
      const auto* lower = reinterpret_cast<const Pixel*>(image.constScanLine(row.second));
      for (int x = 0; x < width; ++x) {
        const Blend_Step& c = columns[x];
        out[x] = 0xFF000000u | blend(blend(upper[c.first], upper[c.second], c.weight),
                                     blend(lower[c.first], lower[c.second], c.weight), row.weight);
      }
    }
    previous = out;
    previous_row = &row;
  }
}

void Playfield_Picture::paint(QPainter& painter, const QRect& area, const Picture_Look& look) {
  if (!frame_ || frame_->empty()) return;
  wrap(*frame_, frame_image_, frame_data_);
  const QImage& image = look.crt && glow_ready_ ? glow_image_ : frame_image_;
  if (!look.whole_picture) {
    if (!scale_into_device(painter, QRect(area.topLeft(), image.size()), image, false))
      painter.drawImage(area.topLeft(), image);
    if (look.crt) draw_scanlines(painter, QRect(area.topLeft(), image.size()), image.height());
    return;
  }
  if (!scale_into_device(painter, area, image, !look.sharp)) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !look.sharp);
    painter.drawImage(area, image);
  }
  if (look.crt) draw_scanlines(painter, area, image.height());
}

}  // namespace orbivar
