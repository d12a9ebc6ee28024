// How a composed playfield frame reaches the window: drawn as it is, or the whole
// picture scaled onto the playfield area (sharp or smooth), with an optional CRT look.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <cstdint>
#include <vector>

#include "engine/Banded_Region.h"
#include "engine/Bitmap.h"

class QPainter;

namespace orbivar {

struct Picture_Look {
  bool whole_picture = false;  // scaled onto the area instead of drawn pixel for pixel
  bool sharp = true;           // scaled by whole pixels (nearest), not smoothed
  bool crt = false;            // scanlines and a soft glow
  bool operator==(const Picture_Look&) const = default;
};

class Playfield_Picture {
 public:
  // Where a pixel of the area falls when scaled smoothly: between which two
  // source pixels, and the weight of the second (0..255).
  struct Blend_Step {
    int first, second;
    Pixel weight;
  };

  // A new frame. The glow is made here, once per frame at the frame's own size,
  // so repaints without a new frame cost only the drawing. `changed` (the parts
  // that differ from the frame set before; null: all of it) limits the glow's work.
  void set_frame(const Bitmap* frame, const Picture_Look& look, const std::vector<Rect>* changed = nullptr);
  // Where `changed` parts of the frame land in `area`, with a pixel to spare on
  // every side for the glow and another for smooth scaling, which read their neighbours,
  // and one more where the window's pixels are not the area's (a device pixel ratio
  // other than 1 rounds the region's edges to the nearest device pixel).
  QRegion changed_region(const QRect& area, const Picture_Look& look, const std::vector<Rect>& changed,
                         double device_pixel_ratio = 1.0) const;
  // Draws the frame into `area` of the painter's device (its top-left only, when
  // the look is not a whole picture).
  void paint(QPainter& painter, const QRect& area, const Picture_Look& look);

  // The dark rows of the scanlines for a frame `source_height` high drawn `area` high.
  static std::vector<QRect> scanline_rows(const QRect& area, int source_height);

 private:
  const QImage& wrap(const Bitmap& bitmap, QImage& image, const Pixel*& wrapped_data);
  bool scale_into_device(QPainter& painter, const QRect& area, const QImage& image, bool smooth);
  void scale_rect(QImage& target, const QRect& rect, const QRect& area, const QImage& image);
  void smooth_rect(QImage& target, const QRect& rect, const QRect& area, const QImage& image);
  void make_glow(const Bitmap& frame, Rect part);
  void draw_scanlines(QPainter& painter, const QRect& area, int source_height);

  const Bitmap* frame_ = nullptr;
  QImage frame_image_;
  const Pixel* frame_data_ = nullptr;
  Bitmap glow_;
  QImage glow_image_;
  const Pixel* glow_data_ = nullptr;
  bool glow_ready_ = false;
  // The source column of every column of the scaled area, made again only when its width changes.
  std::vector<int> columns_;
  // How many columns of the scaled area each source column fills.
  std::vector<std::uint8_t> runs_;
  bool runs_fit_ = false;
  int columns_width_ = 0, columns_source_width_ = 0;
  // Smooth scaling, for each column and row of the area.
  std::vector<Blend_Step> blend_columns_, blend_rows_;
  QSize blend_area_, blend_source_;
  // The scanline mask, made again only when the area or the frame's height changes.
  std::vector<QRect> scanlines_;
  mutable std::vector<QRect> changed_rects_;  // kept between frames: a frame's region allocates nothing new
  mutable Banded_Region_Scratch region_scratch_;
  QRect scanlines_area_;
  int scanlines_source_height_ = 0;
};

}  // namespace orbivar
