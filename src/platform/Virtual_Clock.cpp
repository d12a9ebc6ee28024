/*
 * Returns the time it was given until run_free(), then adds the real milliseconds since.
 */
#include "platform/Virtual_Clock.h"

namespace orbivar {

std::uint32_t Virtual_Clock::now_ms() { return free_ ? now_ + (real_.now_ms() - real_at_release_) : now_; }

void Virtual_Clock::run_free() {
  // A second call would restart the count and set the clock back.
  if (free_) return;
  real_at_release_ = real_.now_ms();
  free_ = true;
}

}  // namespace orbivar
