// Runs the cabinet tick by tick for a recorded or scripted game: the clock moves
// only between ticks, keys change only between ticks, and the game's own timers are
// stood in for, so the same input gives the same game on every run.
#pragma once

#include <QObject>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Game_State.h"
#include "game/Scripted_Ticks.h"
#include "platform/Input_Script.h"

namespace orbivar {

class Key_State;
class Scripted_Key_State;
class TMainForm1;
class Virtual_Clock;

class Input_Driver final : public QObject, public Scripted_Ticks {
 public:
  // From here on the game ticks only through this driver.
  Input_Driver(TMainForm1& main_form, Virtual_Clock& clock, Scripted_Key_State& keys);
  ~Input_Driver() override;

  // A tick begins: the clock reads `clock_reading`, or one interval of the tick
  // timer on, and the once-a-second handler runs when its interval has passed.
  void begin_tick(std::optional<std::uint32_t> clock_reading);
  // Before the tick, as a real press or release would: the polled keys, and the
  // window's key handler for a press.
  void key(std::int32_t code, bool down);
  // `full_screen`: the recording's window was full screen there, and is laid out so.
  void resize_window(int width, int height, bool full_screen = false);
  void change_setting(const std::string& key, int value);
  // Before the tick, as a person's click on the cabinet's control of that name would.
  void click(const std::string& control);
  // The tick itself, when the tick timer is running (not while paused); then the
  // pending events, as between two ticks of a running game.
  void end_tick();

  // The next tick as the file says, through Game_Tick: its clock first (whatever
  // the order of its lines), then its key lines, then the tick. `next` moves past
  // the tick's lines before the tick runs: a step that the tick's pending events
  // start (a playback's pacer) goes on from there.
  void script_tick(const std::vector<Input_Event>& events, std::size_t& next,
                   Tick_Mode mode = Tick_Mode::Live) override;

  // The game as a value; null when start-up made no engine.
  Game_State* state() override { return state_.get(); }
  TMainForm1& main_form() { return main_form_; }
  std::uint32_t tick() const { return state_ ? state_->tick() : 0; }
  std::uint32_t tick_interval_ms() const;
  bool released() const { return released_; }

  // Hands the game back to real time, the live keys and its own timers.
  void release(Key_State* live_keys);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::uint32_t step_to(std::optional<std::uint32_t> clock_reading) const;
  void between_ticks();
  // The tick timer and the window's own running of its ticks go back to real time.
  void hand_back_timer();

  TMainForm1& main_form_;
  Virtual_Clock& clock_;
  Scripted_Key_State& keys_;
  std::unique_ptr<Game_State> state_;
  bool released_ = false;
};

}  // namespace orbivar
