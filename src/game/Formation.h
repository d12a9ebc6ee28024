// Where the saucers of a new formation go: a column, a row or a scatter, either
// kept away from the middle where the rocket appears (lenient) or anywhere.
#pragma once

#include <functional>
#include <vector>

#include "platform/Random_Generator.h"

namespace orbivar {

struct Formation_Point {
  int x = 0, y = 0;
};

// The items of the alignment and positioning radio groups, in their order.
enum Saucer_Alignment : int {
  Alignment_None = -1,
  Alignment_Vertical = 0,
  Alignment_Horizontal = 1,
  Alignment_Random = 2,
};
enum Saucer_Positioning : int {
  Positioning_Lenient = 0,    // away from the middle, where the rocket appears
  Positioning_Authentic = 1,  // anywhere; so is any other value
};

struct Formation_Request {
  int count = 0;  // saucers (N); nothing when 0 or less
  int alignment = Alignment_Vertical;
  int positioning = Positioning_Lenient;
  int width = 0, height = 0;  // of the playfield (W, H)
};

// `distance` is asked for every saucer, as the setting may change between them.
std::vector<Formation_Point> Formation_Positions(const Formation_Request& request, const std::function<int()>& distance,
                                                 Random_Generator& random);

// A value outside the middle third of n (the start value itself for n < 5).
int Outside_Middle_Third(int n, Random_Generator& random);

}  // namespace orbivar
