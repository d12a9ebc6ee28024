// When a press of a switch counts: held for the acceptance time, and not within
// the release time after the switch was let go (a tremor's touch, a double hit).
#include "platform/Switch_Press.h"

namespace orbivar {

bool Press_Counts(Switch_Press& press, bool down, std::uint32_t now, const Switch_Timing& timing) {
  if (down && !press.down) {
    press.down_since = now;
    const bool repeat = press.released && now - press.released_at < static_cast<std::uint32_t>(timing.ignore_repeat_ms);
    press.waiting = !repeat;
  }
  if (!down && press.down) {
    press.waiting = false;
    // Every release counts from here, an ignored one too: a bouncing switch stays ignored until it rests.
    press.released = timing.ignore_repeat_ms > 0;
    press.released_at = press.released ? now : 0;
  }
  press.down = down;
  if (!press.waiting || now - press.down_since < static_cast<std::uint32_t>(timing.accept_ms)) return false;
  press.waiting = false;
  return true;
}

}  // namespace orbivar
