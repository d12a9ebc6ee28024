// The millisecond tick the game measures every delay with: unsigned 32-bit and
// wrapping, so every comparison is written as an unsigned difference.
#pragma once

#include <cstdint>

namespace orbivar {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::uint32_t now_ms() = 0;
};

// Milliseconds of the monotonic clock, cut to 32 bits (wraps after about 49.7 days).
class Steady_Clock final : public Clock {
 public:
  std::uint32_t now_ms() override;
};

}  // namespace orbivar
