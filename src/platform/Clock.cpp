/*
 * Counts from the steady clock's own starting point, so only the difference between two readings
 * means anything.
 */
#include "platform/Clock.h"

#include <chrono>

namespace orbivar {

std::uint32_t Steady_Clock::now_ms() {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count();
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms));
}

}  // namespace orbivar
