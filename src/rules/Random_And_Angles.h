// Random draws and angle conversions shared by the game rules and the shell.
// Every draw comes from the engine's one generator, so a seeded game replays exactly.
#pragma once

#include <cstdint>

namespace orbivar {

class TAnimation;

// low + Trunc(Random * (high - low + 1)); an empty range (high < low) shows the
// out-of-range message and gives low.
std::int32_t NUMUTIL_Return_Random_Integer_In_Range(TAnimation& engine, std::int32_t low, std::int32_t high);

// A real in (-x, x]: x itself can come up, -x never.
double Random_Real_Plus_Or_Minus(TAnimation& engine, double x);

// -x, 0 or x, each about one time in three.
double Random_Minus_Zero_Or_Plus(TAnimation& engine, double x);

double Degrees_To_Radians(double x);
double Radians_To_Degrees(double x);
bool Within_Tolerance(double a, double b, double tolerance);

}  // namespace orbivar
