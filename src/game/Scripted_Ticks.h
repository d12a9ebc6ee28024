// A game that ticks from an input file's lines: the seam the sync test rolls back
// and runs again, whether a window shows the game or nothing does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/Game_State.h"
#include "platform/Input_Script.h"

namespace orbivar {

// The clock's reading the file gives for `tick`, whatever the order of that tick's lines.
inline std::optional<std::uint32_t> Clock_Reading(const std::vector<Input_Event>& events, std::size_t next,
                                                  std::uint32_t tick) {
  std::optional<std::uint32_t> reading;
  for (std::size_t i = next; i < events.size() && events[i].tick == tick; ++i)
    if (events[i].kind == Input_Kind::Clock) reading = static_cast<std::uint32_t>(events[i].value);
  return reading;
}

// Hands each of `tick`'s lines to `take` in the file's order, moving `next` past them.
template <typename Take>
void Take_Tick_Lines(const std::vector<Input_Event>& events, std::size_t& next, std::uint32_t tick, Take&& take) {
  for (; next < events.size() && events[next].tick == tick; ++next) take(events[next]);
}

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
