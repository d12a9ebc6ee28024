// Where a scanning light stands, as a value: the lit button of `count`, the whole
// rounds it has made, whether it rests, and when it last moved. The rules step it;
// a window only shows it.
#pragma once

#include <cstdint>

namespace orbivar {

struct Scan_Light {
  std::int32_t lit = 0, rounds_done = 0;
  std::uint8_t resting = 0;
  std::uint32_t last_move = 0;
  // The buttons it steps over: fixed by the window it lights, so no part of a game.
  std::int32_t count = 0;

  // Lights the first button and counts rounds afresh; `now` in real milliseconds.
  void restart(std::uint32_t now);
  // Moves on when a step is due (`step_ms` 0: never); true when it moved. After
  // `rounds` whole rounds (0: endless) it rests on the first button until the next press.
  bool step(std::uint32_t now, int step_ms, int rounds);
  // A press picks the lit button (true); a press while the light rests only sets
  // it going again, from the first button (false).
  bool press(std::uint32_t now);
  // By hand (Tab, the arrows): the player then gets a whole step to act.
  void move(int by, std::uint32_t now);
  // Milliseconds until the next step is due (at least 0), or -1 when none is.
  int wait_ms(std::uint32_t now, int step_ms) const;
  // `index` brought within the buttons.
  void light(int index);
};

}  // namespace orbivar
