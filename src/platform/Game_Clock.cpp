// Game time = the game time at the last change of pace + the real time since,
// scaled. Differences are unsigned, so the real clock's wrap carries through.
#include "platform/Game_Clock.h"

#include <algorithm>

namespace orbivar {

Game_Clock::Game_Clock(Clock& real) : real_(real), real_base_(real.now_ms()), game_base_(real_base_) {}

void Game_Clock::set_percent(int percent) {
  percent = std::clamp(percent, 1, 100);
  if (percent == percent_) return;
  game_base_ = now_ms();
  real_base_ = real_.now_ms();
  percent_ = percent;
}

std::uint32_t Game_Clock::now_ms() {
  const std::uint32_t real_elapsed = real_.now_ms() - real_base_;
  if (percent_ == 100) return game_base_ + real_elapsed;
  return game_base_ + static_cast<std::uint32_t>(static_cast<std::uint64_t>(real_elapsed) *
                                                 static_cast<std::uint64_t>(percent_) / 100u);
}

}  // namespace orbivar
