// When a press of a switch counts: held for the acceptance time, and not within
// the release time after the switch was let go (a tremor's touch, a double hit).
#pragma once

#include <cstdint>

namespace orbivar {

struct Switch_Timing {
  int accept_ms = 0;         // a press counts once held this long
  int ignore_repeat_ms = 0;  // a press this soon after a release never counts
  // Either time set: a press counts only through the timed reading, never by a key's event alone.
  bool any() const { return accept_ms > 0 || ignore_repeat_ms > 0; }
};

// One switch as the filter sees it. With both times 0 a press counts at its edge and
// `waiting` and `released` stay false, so the state holds nothing more than before.
struct Switch_Press {
  bool down = false;
  bool waiting = false;                           // down, not yet counted and not refused
  bool released = false;                          // `released_at` holds a release the release time still needs
  std::uint32_t down_since = 0, released_at = 0;  // milliseconds of the clock seam
};

// Looks at the switch once (a tick, a message box's look); true at the look where
// the press counts, which with an acceptance time is while the switch is still down.
bool Press_Counts(Switch_Press& press, bool down, std::uint32_t now, const Switch_Timing& timing);

}  // namespace orbivar
