// A game that ticks from an input file's lines: the seam the sync test rolls back
// and runs again, whether a window shows the game or nothing does.
#pragma once

#include <cstddef>
#include <vector>

#include "game/Game_State.h"
#include "platform/Input_Script.h"

namespace orbivar {

class Scripted_Ticks {
 public:
  virtual ~Scripted_Ticks() = default;
  // The game as a value; null when start-up made no engine.
  virtual Game_State* state() = 0;
  // The next tick as the file says: its clock first, then its lines, then the tick.
  virtual void script_tick(const std::vector<Input_Event>& events, std::size_t& next,
                           Tick_Mode mode = Tick_Mode::Live) = 0;
};

}  // namespace orbivar
