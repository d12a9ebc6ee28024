// Each band lies between two neighbouring top or bottom edges, so every rectangle
// either covers it whole or misses it; a band with the spans of the band just above
// it joins that one, which gives the one form a region of those pixels has.
#include "engine/Banded_Region.h"

#include <algorithm>
#include <climits>

namespace orbivar {

namespace {

// The spans of the rectangles covering the band [top, bottom), sorted, with those that
// overlap or touch joined.
void band_spans(std::span<const QRect> rects, int top, int bottom, std::vector<std::pair<int, int>>& spans) {
  spans.clear();
  for (const QRect& r : rects)
    if (!r.isEmpty() && r.top() <= top && r.top() + r.height() >= bottom)
      spans.emplace_back(r.left(), r.left() + r.width());
  std::sort(spans.begin(), spans.end());
  std::size_t kept = 0;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    if (kept > 0 && spans[i].first <= spans[kept - 1].second)
      spans[kept - 1].second = std::max(spans[kept - 1].second, spans[i].second);
    else
      spans[kept++] = spans[i];
  }
  spans.resize(kept);
}

}  // namespace

QRegion Banded_Region(std::span<const QRect> rects, Banded_Region_Scratch& scratch) {
  std::vector<int>& edges = scratch.edges;
  std::vector<QRect>& out = scratch.rects;
  edges.clear();
  out.clear();
  for (const QRect& r : rects) {
    if (r.isEmpty()) continue;
    edges.push_back(r.top());
    edges.push_back(r.top() + r.height());
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  std::size_t above = 0;       // where the band just above begins in `out`
  int above_bottom = INT_MIN;  // and where it ends, when it touches this one
  for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
    const int top = edges[e], bottom = edges[e + 1];
    band_spans(rects, top, bottom, scratch.spans);
    const std::vector<std::pair<int, int>>& spans = scratch.spans;
    if (spans.empty()) {
      above_bottom = INT_MIN;
      continue;
    }
    bool same = above_bottom == top && out.size() - above == spans.size();
    for (std::size_t k = 0; same && k < spans.size(); ++k)
      same =
          out[above + k].left() == spans[k].first && out[above + k].left() + out[above + k].width() == spans[k].second;
    if (same) {
      for (std::size_t k = above; k < out.size(); ++k) out[k].setBottom(bottom - 1);
    } else {
      above = out.size();
      for (const auto& [left, right] : spans) out.emplace_back(QPoint(left, top), QPoint(right - 1, bottom - 1));
    }
    above_bottom = bottom;
  }
  QRegion region;
  region.setRects(out.data(), static_cast<int>(out.size()));
  return region;
}

}  // namespace orbivar
