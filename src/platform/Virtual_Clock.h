// The game's clock when a recorded or scripted run drives it: it reads what the
// driver set, so every delay of the game replays exactly; it can go on in real time.
#pragma once

#include "platform/Clock.h"

namespace orbivar {

class Virtual_Clock final : public Clock {
 public:
  explicit Virtual_Clock(std::uint32_t start = 0) : now_(start) {}
  std::uint32_t now_ms() override;
  void set(std::uint32_t ms) { now_ = ms; }
  void advance(std::uint32_t ms) { now_ += ms; }
  // From here on the clock runs with real time, from its current reading: a
  // replay that ends hands the game back to the player without a jump in time.
  void run_free();
  bool is_free() const { return free_; }

 private:
  std::uint32_t now_;
  bool free_ = false;
  std::uint32_t real_at_release_ = 0;
  Steady_Clock real_;
};

}  // namespace orbivar
