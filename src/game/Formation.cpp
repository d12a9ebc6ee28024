#include "game/Formation.h"

namespace orbivar {

int Outside_Middle_Third(int n, Random_Generator& random) {
  int v = n / 3 + 2;
  while (n / 3 <= v && v <= (2 * n) / 3) v = random.below(n);
  return v;
}

namespace {

// Lenient rows stand in the top third. A playfield under three pixels high has
// no top third (H div 3 is 0), so the row starts at the top edge instead of
// drawing for ever.
int lenient_row_top(int height, Random_Generator& random) {
  const int third = height / 3;
  if (third == 0) return 0;
  int y = third + 2;
  while (y >= third) y = random.below(height);
  return y;
}

}  // namespace

std::vector<Formation_Point> Formation_Positions(const Formation_Request& r, const std::function<int()>& distance,
                                                 Random_Generator& random) {
  std::vector<Formation_Point> points;
  const bool lenient = r.positioning == Positioning_Lenient;
  int x = 0, y = 0;
  for (int i = 1; i <= r.count; ++i) {
    const int d = distance();
    const bool first = i == 1;
    switch (r.alignment) {
      case Alignment_Vertical:
        if (first && lenient) {
          y = r.height / 3;
          x = Outside_Middle_Third(r.width, random);
        } else {
          if (first) x = random.below(r.width);
          y += d;
        }
        break;
      case Alignment_Horizontal:
        if (lenient) {
          if (first) {
            x = r.width / 4;
            y = lenient_row_top(r.height, random);
          } else {
            y += d;
          }
        } else {
          x += d;
          if (first) y = random.below(r.height);
        }
        break;
      case Alignment_Random:
        if (lenient) {
          x = Outside_Middle_Third(r.width, random);
          y = Outside_Middle_Third(r.height, random);
        } else {
          x = random.below(r.width);
          y = random.below(r.height);
        }
        break;
      default: break;
    }
    points.push_back({x, y});
  }
  return points;
}

}  // namespace orbivar
