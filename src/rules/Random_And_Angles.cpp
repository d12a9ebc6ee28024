// Random draws and angle conversions shared by the game rules and the shell.
#include "rules/Random_And_Angles.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/Animation_Unit.h"

namespace orbivar {

std::int32_t NUMUTIL_Return_Random_Integer_In_Range(TAnimation& engine, std::int32_t low, std::int32_t high) {
  // 64-bit so that the widest ranges cannot overflow before the check below sees them.
  const std::int64_t span = static_cast<std::int64_t>(high) - low + 1;
  // For 0 to 179 the span is 180, so a draw of 0.5 gives 90. With high below low the result stays
  // above high, so the check below catches it.
  const std::int64_t drawn = low + static_cast<std::int64_t>(std::trunc(engine.Random.uniform() * span));
  if (drawn < low || drawn > high) {
    engine.Show_Message(Message_Kind::Information,
                        "Error : Data out of range in NUMUTIL_Return_Random_Integer_In_Range.  The number " +
                            std::to_string(drawn) + " is NOT in the required range " + std::to_string(low) + " to " +
                            std::to_string(high) + ".  Please report this error to this program`s author ASAP.");
    return low;
  }
  return static_cast<std::int32_t>(drawn);
}

// A draw of 0 gives x, 0.5 gives 0, and draws near 1 approach -x.
double Random_Real_Plus_Or_Minus(TAnimation& engine, double x) { return x - x * 2.0 * engine.Random.uniform(); }

double Random_Minus_Zero_Or_Plus(TAnimation& engine, double x) {
  // One draw serves both tests; a second would skew the odds and shift every later draw of a
  // seeded game.
  const double r = engine.Random.uniform();
  if (r < 0.3333333) return -x;
  if (r < 0.6666666) return 0.0;
  return x;
}

double Degrees_To_Radians(double x) { return x * std::numbers::pi / 180.0; }

double Radians_To_Degrees(double x) { return x * 180.0 / std::numbers::pi; }

// Strict, so a tolerance of 0 is false even for equal values; the tolerance's sign is ignored.
bool Within_Tolerance(double a, double b, double tolerance) { return std::fabs(a - b) < std::fabs(tolerance); }

}  // namespace orbivar
