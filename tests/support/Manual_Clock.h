// A clock that only moves when a test tells it to, so every delay is exact and a
// test can cross the 32-bit wrap on purpose.
#pragma once

#include <cstdint>

#include "platform/Clock.h"

namespace orbivar {

class Manual_Clock final : public Clock {
 public:
  explicit Manual_Clock(std::uint32_t start = 0) : now_(start) {}
  std::uint32_t now_ms() override { return now_; }
  void set(std::uint32_t ms) { now_ = ms; }
  void advance(std::uint32_t ms) { now_ += ms; }

 private:
  std::uint32_t now_;
};

}  // namespace orbivar
