// Range reduction by pi/2 in two parts, then the classic minimax polynomials of
// the freely distributable fdlibm kernels, evaluated with no fused operations
// (the simulation is compiled with -ffp-contract=off).
#include "engine/Portable_Trig.h"

#include <cmath>
#include <limits>

namespace orbivar {

namespace {

constexpr double Inv_Pio2 = 6.36619772367581382433e-01;
constexpr double Pio2_1 = 1.57079632673412561417e+00;   // the first 33 bits of pi/2
constexpr double Pio2_1t = 6.07710050650619224932e-11;  // pi/2 - Pio2_1
constexpr double Pi = 3.14159265358979311600e+00;
constexpr double Pi_Lo = 1.2246467991473531772e-16;
constexpr double Pio2_Hi = 1.57079632679489655800e+00;

double kernel_sin(double x) {
  constexpr double S1 = -1.66666666666666324348e-01, S2 = 8.33333333332248946124e-03, S3 = -1.98412698298579493134e-04,
                   S4 = 2.75573137070700676789e-06, S5 = -2.50507602534068634195e-08, S6 = 1.58969099521155010221e-10;
  const double z = x * x;
  const double v = z * x;
  const double r = S2 + z * (S3 + z * (S4 + z * (S5 + z * S6)));
  return x + v * (S1 + z * r);
}

double kernel_cos(double x) {
  constexpr double C1 = 4.16666666666666019037e-02, C2 = -1.38888888888741095749e-03, C3 = 2.48015872894767294178e-05,
                   C4 = -2.75573143513906633035e-07, C5 = 2.08757232129817482790e-09, C6 = -1.13596475577881948265e-11;
  const double z = x * x;
  const double r = z * (C1 + z * (C2 + z * (C3 + z * (C4 + z * (C5 + z * C6)))));
  const double hz = 0.5 * z;
  const double w = 1.0 - hz;
  return w + (((1.0 - w) - hz) + z * r);
}

bool finite(double x) { return x - x == 0.0; }

// x = n * pi/2 + r with |r| <= pi/4; the quadrant n modulo 4. Good for the
// few turns the rules ever pass in.
double reduce(double x, int& quadrant) {
  const double n = Round_Half_Even(x * Inv_Pio2);
  quadrant = static_cast<int>(static_cast<long long>(n) & 3);
  return (x - n * Pio2_1) - n * Pio2_1t;
}

double atan_positive(double x) {
  constexpr double Atan_Hi[] = {4.63647609000806093515e-01, 7.85398163397448278999e-01, 9.82793723247329054082e-01,
                                1.57079632679489655800e+00};
  constexpr double Atan_Lo[] = {2.26987774529616870924e-17, 3.06161699786838301793e-17, 1.39033110312309984516e-17,
                                6.12323399573676603587e-17};
  constexpr double T[] = {3.33333333333329318027e-01,  -1.99999999998764832476e-01, 1.42857142725034663711e-01,
                          -1.11111104054623557880e-01, 9.09088713343650656196e-02,  -7.69187620504482999495e-02,
                          6.66107313738753120669e-02,  -5.83357013379057348645e-02, 4.97687799461593236017e-02,
                          -3.65315727442169155270e-02, 1.62858201153657823623e-02};
  int id = -1;
  if (x >= 0.4375) {
    if (x < 0.6875) {
      id = 0;
      x = (2.0 * x - 1.0) / (2.0 + x);
    } else if (x < 1.1875) {
      id = 1;
      x = (x - 1.0) / (x + 1.0);
    } else if (x < 2.4375) {
      id = 2;
      x = (x - 1.5) / (1.0 + 1.5 * x);
    } else {
      id = 3;
      x = -1.0 / x;
    }
  }
  const double z = x * x;
  const double w = z * z;
  const double s1 = z * (T[0] + w * (T[2] + w * (T[4] + w * (T[6] + w * (T[8] + w * T[10])))));
  const double s2 = w * (T[1] + w * (T[3] + w * (T[5] + w * (T[7] + w * T[9]))));
  if (id < 0) return x - x * (s1 + s2);
  return Atan_Hi[id] - ((x * (s1 + s2) - Atan_Lo[id]) - x);
}

}  // namespace

double Portable_Sin(double radians) {
  if (!finite(radians)) return std::numeric_limits<double>::quiet_NaN();
  int quadrant = 0;
  const double r = reduce(radians, quadrant);
  switch (quadrant) {
    case 0: return kernel_sin(r);
    case 1: return kernel_cos(r);
    case 2: return -kernel_sin(r);
    default: return -kernel_cos(r);
  }
}

double Portable_Cos(double radians) {
  if (!finite(radians)) return std::numeric_limits<double>::quiet_NaN();
  int quadrant = 0;
  const double r = reduce(radians, quadrant);
  switch (quadrant) {
    case 0: return kernel_cos(r);
    case 1: return -kernel_sin(r);
    case 2: return -kernel_cos(r);
    default: return kernel_sin(r);
  }
}

double Portable_Atan2(double y, double x) {
  if (y != y || x != x) return std::numeric_limits<double>::quiet_NaN();
  if (x == 0.0) {
    if (y == 0.0) return 0.0;
    return y > 0.0 ? Pio2_Hi : -Pio2_Hi;
  }
  const double ay = y < 0.0 ? -y : y;
  const double ax = x < 0.0 ? -x : x;
  const double z = atan_positive(ay / ax);
  if (x > 0.0) return y < 0.0 ? -z : z;
  return y < 0.0 ? (z - Pi_Lo) - Pi : Pi - (z - Pi_Lo);
}

double Round_Half_Even(double x) {
  const double below = std::floor(x);
  const double fraction = x - below;
  if (fraction > 0.5) return below + 1.0;
  if (fraction < 0.5) return below;
  return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

}  // namespace orbivar
