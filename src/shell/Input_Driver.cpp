#include "shell/Input_Driver.h"

#include "game/Game_Tick.h"

#include <QCoreApplication>
#include <QEvent>

#include "platform/Gamepad_Codes.h"
#include "platform/Scripted_Key_State.h"
#include "platform/Switch_Aliases.h"
#include "platform/Virtual_Clock.h"
#include "settings/Settings_Table.h"
#include "shell/Orbivarp.h"

namespace orbivar {

Input_Driver::Input_Driver(TMainForm1& main_form, Virtual_Clock& clock, Scripted_Key_State& keys)
    : main_form_(main_form), clock_(clock), keys_(keys) {
  // The tick timer keeps its state (started, stopped, interval) for us to read; only
  // its firing in real time is taken away. The one-second timer never fires by itself.
  main_form_.Game_Animation_Timer->installEventFilter(this);
  // Where the presses belong (the gates) comes with the keys now, not from the windows.
  main_form_.Gate_Handler = [](std::int32_t, bool) {};
  // Clicks too: a person's click on the cabinet is input, which only the file (or a recording) gives.
  main_form_.Click_Handler = [](const std::string&) {};
  main_form_.Ticks_Driven = true;
  main_form_.Window_Player = -1;
  main_form_.Tick_Input_Keys = &keys_;
  if (main_form_.The_Animation)
    state_ = std::make_unique<Game_State>(*main_form_.The_Animation, main_form_, clock_, main_form_.Game_Time());
}

Input_Driver::~Input_Driver() {
  if (!released_) hand_back_timer();
}

void Input_Driver::hand_back_timer() {
  main_form_.Game_Animation_Timer->removeEventFilter(this);
  main_form_.Ticks_Driven = false;
  main_form_.Window_Player = 0;
  main_form_.Ticks_Paced = false;
  main_form_.Tick_Input_Keys = nullptr;
  main_form_.Click_Handler = nullptr;
}

bool Input_Driver::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Timer) return true;
  return QObject::eventFilter(watched, event);
}

std::uint32_t Input_Driver::tick_interval_ms() const { return main_form_.tick_interval_ms(); }

// Input files and recordings give the clock's reading; the step is the way there.
std::uint32_t Input_Driver::step_to(std::optional<std::uint32_t> clock_reading) const {
  return clock_reading ? *clock_reading - clock_.now_ms() : tick_interval_ms();
}

void Input_Driver::begin_tick(std::optional<std::uint32_t> clock_reading) {
  if (state_) state_->begin_tick(step_to(clock_reading));
}

void Input_Driver::key(std::int32_t code, bool down) {
  keys_.set(code, down);
  if (Is_Gate_Code(code))
    main_form_.Switch_Keys().set_gate(code, down);
  else
    main_form_.Switch_Keys().note_key(code, down);
  // Only the keyboard reaches the window's key handler; mouse buttons and pads
  // count through the polled keys alone, as they do live.
  int pad = 0, button = 0;
  const bool keyboard = code > 6 && code < 256 && !Gamepad_Of_Code(code, pad, button);
  if (down && keyboard) main_form_.FormKeyDown(code);
}

void Input_Driver::click(const std::string& control) { main_form_.Click_Control(control); }

// As the settings window's control takes it: clamped, and its handler run. A key
// this version does not know is a later version's and changes nothing.
void Input_Driver::change_setting(const std::string& key, int value) {
  if (Cabinet_Settings* settings = main_form_.Settings(); settings && Find_Setting(key))
    settings->Set_Value(key, value);
}

void Input_Driver::resize_window(int width, int height, bool full_screen) {
  const bool was_full = main_form_.Replay_Full_Screen;
  main_form_.Replay_Full_Screen = full_screen;
  const QSize before = main_form_.size();
  main_form_.Resize_Within_Screens(width, height);
  // The same size laid out as full screen, or no longer: the resize that would do it never comes.
  if (main_form_.size() == before && was_full != full_screen) main_form_.FormResize();
}

void Input_Driver::end_tick() {
  if (!state_) return;
  state_->watch_second_timer();
  main_form_.run_tick(Tick_Mode::Live);
  state_->watch_second_timer();
  between_ticks();
}

// What waits between two ticks (a close, a queued start, the picture) happens here,
// once a frame, never inside a tick; a real-time tick returns to the event loop instead.
void Input_Driver::between_ticks() { QCoreApplication::processEvents(); }

void Input_Driver::script_tick(const std::vector<Input_Event>& events, std::size_t& next, Tick_Mode mode) {
  const std::uint32_t tick = this->tick() + 1;
  const std::optional<std::uint32_t> reading = Clock_Reading(events, next, tick);
  const auto apply_lines = [&] {
    Take_Tick_Lines(events, next, tick, [this](const Input_Event& e) {
      if (e.kind == Input_Kind::Down || e.kind == Input_Kind::Up)
        key(static_cast<std::int32_t>(e.value), e.kind == Input_Kind::Down);
      else if (e.kind == Input_Kind::Window)
        resize_window(static_cast<int>(e.value), e.height, e.control == "full");
      else if (e.kind == Input_Kind::Click)
        click(e.control);
      else if (e.kind == Input_Kind::Setting)
        change_setting(e.control, static_cast<int>(e.value));
    });
  };
  if (state_)
    Game_Tick(*state_, apply_lines, step_to(reading), mode);
  else
    apply_lines();
  if (mode == Tick_Mode::Live) between_ticks();
}

void Input_Driver::release(Key_State* live_keys) {
  if (released_) return;
  released_ = true;
  hand_back_timer();
  keys_.follow(live_keys);
  main_form_.Gate_Handler = nullptr;
  main_form_.Click_Handler = nullptr;
  clock_.run_free();
  if (state_) main_form_.Continue_Live_Ticks_From(*state_);
}

}  // namespace orbivar
