// A region from a handful of rectangles, built straight in the banded form a QRegion
// keeps (bands top to bottom, spans left to right), instead of one union per rectangle.
#pragma once

#include <QRect>
#include <QRegion>
#include <span>
#include <utility>
#include <vector>

namespace orbivar {

// Kept between frames, so a frame's region allocates nothing once they have grown.
struct Banded_Region_Scratch {
  std::vector<int> edges;
  std::vector<std::pair<int, int>> spans;
  std::vector<QRect> rects;
};

// The union of `rects` (empty ones count for nothing).
QRegion Banded_Region(std::span<const QRect> rects, Banded_Region_Scratch& scratch);

}  // namespace orbivar
