// Runs the cabinet tick by tick for a recorded or scripted game: the clock moves
// only between ticks, keys change only between ticks, and the game's own timers are
// stood in for, so the same input gives the same game on every run.
#pragma once

#include <QObject>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Input_Script.h"

namespace orbivar {

class Key_State;
class Scripted_Key_State;
class TMainForm1;
class Virtual_Clock;

class Input_Driver final : public QObject {
 public:
  // From here on the game's two timers tick only through this driver.
  Input_Driver(TMainForm1& main_form, Virtual_Clock& clock, Scripted_Key_State& keys);
  ~Input_Driver() override;

  // A tick begins: the clock reads `clock_reading`, or one interval of the tick
  // timer on, and the once-a-second handler runs when its interval has passed.
  void begin_tick(std::optional<std::uint32_t> clock_reading);
  // Before the tick, as a real press or release would: the polled keys, and the
  // window's key handler for a press.
  void key(std::int32_t code, bool down);
  void resize_window(int width, int height);
  // The tick itself, when the tick timer is running (not while paused); then the
  // pending events, as between two ticks of a running game.
  void end_tick();

  // The next tick as the file says (its clock first, whatever the order of its
  // lines), up to the tick itself; gives the index of the first event after it.
  std::size_t begin_script_tick(const std::vector<Input_Event>& events, std::size_t next);

  std::uint32_t tick() const { return tick_; }
  std::uint32_t tick_interval_ms() const;
  bool released() const { return released_; }

  // Hands the game back to real time, the live keys and its own timers.
  void release(Key_State* live_keys);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void watch_second_timer();

  TMainForm1& main_form_;
  Virtual_Clock& clock_;
  Scripted_Key_State& keys_;
  std::uint32_t tick_ = 0;
  bool second_running_ = false;
  std::uint32_t second_due_ = 0;
  bool released_ = false;
};

}  // namespace orbivar
