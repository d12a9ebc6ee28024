#include "game/Scan_Light.h"

#include <algorithm>

namespace orbivar {

void Scan_Light::light(int index) { lit = std::clamp(index, 0, std::max(0, count - 1)); }

void Scan_Light::restart(std::uint32_t now) {
  light(0);
  rounds_done = 0;
  resting = 0;
  last_move = now;
}

bool Scan_Light::step(std::uint32_t now, int step_ms, int rounds) {
  if (resting != 0 || step_ms <= 0 || count < 2) return false;
  if (now - last_move < static_cast<std::uint32_t>(step_ms)) return false;
  last_move = now;
  if (lit + 1 >= count) ++rounds_done;
  light((lit + 1) % count);
  // A player who has looked away comes back to the first button, not to whatever the light had reached.
  if (rounds > 0 && rounds_done >= rounds) resting = 1;
  return true;
}

bool Scan_Light::press(std::uint32_t now) {
  if (resting == 0) return true;
  restart(now);
  return false;
}

void Scan_Light::move(int by, std::uint32_t now) {
  if (count <= 0) return;
  light(((lit + by) % count + count) % count);
  rounds_done = 0;
  resting = 0;
  last_move = now;
}

int Scan_Light::wait_ms(std::uint32_t now, int step_ms) const {
  if (resting != 0 || step_ms <= 0 || count < 2) return -1;
  const auto since = now - last_move;
  return since >= static_cast<std::uint32_t>(step_ms) ? 0 : step_ms - static_cast<int>(since);
}

}  // namespace orbivar
