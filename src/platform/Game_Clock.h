// The clock the game measures its delays on: the real clock slowed to a chosen
// percentage, so a slower game keeps every delay in proportion to its ticks.
#pragma once

#include <cstdint>

#include "platform/Clock.h"

namespace orbivar {

class Game_Clock final : public Clock {
 public:
  explicit Game_Clock(Clock& real);

  // Game milliseconds stay continuous across a change: the new pace starts from now.
  void set_percent(int percent);
  int percent() const { return percent_; }
  std::uint32_t now_ms() override;
  Clock& real() { return real_; }

  // Where game time stood at the last change of pace: part of a saved game.
  struct Bases {
    std::uint32_t real = 0, game = 0;
  };
  Bases bases() const { return {real_base_, game_base_}; }
  void set_bases(Bases bases) {
    real_base_ = bases.real;
    game_base_ = bases.game;
  }

 private:
  Clock& real_;
  int percent_ = 100;
  std::uint32_t real_base_ = 0;
  std::uint32_t game_base_ = 0;
};

}  // namespace orbivar
