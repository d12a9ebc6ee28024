// Sine, cosine, arc tangent and rounding in plain IEEE double arithmetic, so two builds
// (other compilers, other C libraries, other processors) compute the same tick.
#pragma once

namespace orbivar {

// Accurate to about one unit in the last place for the angles the rules use;
// what matters more is that every build gives the very same bits.
double Portable_Sin(double radians);
double Portable_Cos(double radians);
// The angle of (x, y) in (-pi, pi], as std::atan2(y, x).
double Portable_Atan2(double y, double x);
// Round to the nearest whole number, halves to the even neighbour, whatever
// rounding mode the floating-point unit happens to be in.
double Round_Half_Even(double x);

}  // namespace orbivar
