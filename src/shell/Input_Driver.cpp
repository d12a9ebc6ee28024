#include "shell/Input_Driver.h"

#include <QCoreApplication>
#include <QEvent>

#include "platform/Gamepad_Codes.h"
#include "platform/Scripted_Key_State.h"
#include "platform/Switch_Aliases.h"
#include "platform/Virtual_Clock.h"
#include "shell/Orbivarp.h"

namespace orbivar {

Input_Driver::Input_Driver(TMainForm1& main_form, Virtual_Clock& clock, Scripted_Key_State& keys)
    : main_form_(main_form), clock_(clock), keys_(keys) {
  // The timers keep their state (started, stopped, interval) for us to read; only
  // their firing in real time is taken away.
  main_form_.Game_Animation_Timer->installEventFilter(this);
  main_form_.Frames_Per_Second_Timer->installEventFilter(this);
  // Where the presses belong (the gates) comes with the keys now, not from the windows.
  main_form_.Gate_Handler = [](std::int32_t, bool) {};
  main_form_.Ticks_Driven = true;
}

Input_Driver::~Input_Driver() {
  if (released_) return;
  main_form_.Ticks_Driven = false;
  main_form_.Game_Animation_Timer->removeEventFilter(this);
  main_form_.Frames_Per_Second_Timer->removeEventFilter(this);
}

bool Input_Driver::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Timer) return true;
  return QObject::eventFilter(watched, event);
}

std::uint32_t Input_Driver::tick_interval_ms() const {
  return static_cast<std::uint32_t>(std::max(1, main_form_.Game_Animation_Timer->interval()));
}

void Input_Driver::watch_second_timer() {
  const QTimer& timer = *main_form_.Frames_Per_Second_Timer;
  if (!timer.isActive()) {
    second_running_ = false;
  } else if (!second_running_) {
    // Started since the last look: everything between two ticks happens at the earlier reading.
    second_running_ = true;
    second_due_ = clock_.now_ms() + static_cast<std::uint32_t>(timer.interval());
  }
}

void Input_Driver::begin_tick(std::optional<std::uint32_t> clock_reading) {
  watch_second_timer();
  ++tick_;
  if (clock_reading)
    clock_.set(*clock_reading);
  else
    clock_.advance(tick_interval_ms());
  const std::uint32_t now = clock_.now_ms();
  if (!second_running_ || static_cast<std::int32_t>(now - second_due_) < 0) return;
  // Like a precise timer: the next one is due an interval after this one was, unless that too has passed.
  const auto interval = static_cast<std::uint32_t>(std::max(1, main_form_.Frames_Per_Second_Timer->interval()));
  second_due_ += interval;
  if (static_cast<std::int32_t>(now - second_due_) >= 0) second_due_ = now + interval;
  main_form_.Frames_Per_Second_TimerTimer();
  watch_second_timer();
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

void Input_Driver::resize_window(int width, int height) { main_form_.resize(width, height); }

void Input_Driver::end_tick() {
  watch_second_timer();
  if (main_form_.Game_Animation_Timer->isActive()) main_form_.Game_Animation_TimerTimer();
  QCoreApplication::processEvents();
  watch_second_timer();
}

std::size_t Input_Driver::begin_script_tick(const std::vector<Input_Event>& events, std::size_t next) {
  const std::uint32_t tick = tick_ + 1;
  std::optional<std::uint32_t> reading;
  for (std::size_t i = next; i < events.size() && events[i].tick == tick; ++i)
    if (events[i].kind == Input_Kind::Clock) reading = static_cast<std::uint32_t>(events[i].value);
  begin_tick(reading);
  for (; next < events.size() && events[next].tick == tick; ++next) {
    const Input_Event& e = events[next];
    if (e.kind == Input_Kind::Down || e.kind == Input_Kind::Up)
      key(static_cast<std::int32_t>(e.value), e.kind == Input_Kind::Down);
    else if (e.kind == Input_Kind::Window)
      resize_window(static_cast<int>(e.value), e.height);
  }
  return next;
}

void Input_Driver::release(Key_State* live_keys) {
  if (released_) return;
  released_ = true;
  main_form_.Game_Animation_Timer->removeEventFilter(this);
  main_form_.Frames_Per_Second_Timer->removeEventFilter(this);
  keys_.follow(live_keys);
  main_form_.Gate_Handler = nullptr;
  main_form_.Ticks_Driven = false;
  clock_.run_free();
}

}  // namespace orbivar
