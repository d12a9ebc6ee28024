#include "shell/Game_Playback.h"

#include <QGroupBox>

#include "platform/Scripted_Key_State.h"
#include "platform/Virtual_Clock.h"
#include "shell/Input_Driver.h"
#include "shell/Orbivarp.h"
#include "shell/Timed_Demo.h"

namespace orbivar {

Game_Playback::Game_Playback(TMainForm1& main_form, Input_Script script, Virtual_Clock& clock, Scripted_Key_State& keys,
                             Key_State& live_keys)
    : main_form_(main_form), script_(std::move(script)), clock_(clock), keys_(keys), live_keys_(live_keys) {
  Prepare_Replay(main_form_, script_);
  main_form_.Window_Key_Handler = [this](std::int32_t code) { viewer_key(code); };
  main_form_.Started = [this] { begin(); };
  pacer_.setSingleShot(true);
  pacer_.setTimerType(Qt::PreciseTimer);
  connect(&pacer_, &QTimer::timeout, this, [this] { step(); });
}

Game_Playback::~Game_Playback() = default;

std::uint32_t Game_Playback::ticks_shown() const { return driver_ ? driver_->tick() : 0; }

void Game_Playback::begin() {
  driver_ = std::make_unique<Input_Driver>(main_form_, clock_, keys_);
  main_form_.Ticks_Paced = true;
  arm_next_step();
}

// The viewer's pause holds the showing still: no tick, no clock, no line of the file.
void Game_Playback::viewer_key(std::int32_t code) {
  if (finished_ || !Is_Pause_Key(code)) return;
  const bool panel_shown = !main_form_.Pause_Game_GroupBox->isHidden();
  if (panel_shown && !viewer_paused_) return;  // the recorded player's pause ends by itself
  if (!panel_shown) {
    viewer_paused_ = true;
    mode_at_viewer_pause_ = main_form_.Game_Mode();
  }
  main_form_.FormKeyDown(code);
}

void Game_Playback::step() {
  if (finished_ || !driver_) return;
  if (viewer_paused_) {
    if (!main_form_.Pause_Game_GroupBox->isHidden()) {
      pacer_.start(static_cast<int>(driver_->tick_interval_ms()));
      return;
    }
    viewer_paused_ = false;
    // The viewer chose a game or the demo on the panel: the recording no longer applies.
    if (main_form_.Game_Mode() != mode_at_viewer_pause_) {
      finish();
      return;
    }
  }
  driver_->script_tick(script_.events, next_);
  if (next_ >= script_.events.size())
    finish();
  else
    arm_next_step();
}

void Game_Playback::arm_next_step() {
  const std::uint32_t now = clock_.now_ms();
  std::uint32_t wait = driver_->tick_interval_ms();
  const std::uint32_t tick = driver_->tick() + 1;
  for (std::size_t i = next_; i < script_.events.size() && script_.events[i].tick == tick; ++i)
    if (script_.events[i].kind == Input_Kind::Clock) wait = static_cast<std::uint32_t>(script_.events[i].value) - now;
  // A clock that went back, or a long pause of the recording player, is not waited out.
  pacer_.start(static_cast<int>(std::min<std::uint32_t>(wait, 1000)));
}

void Game_Playback::finish() {
  if (finished_) return;
  finished_ = true;
  pacer_.stop();
  driver_->release(&live_keys_);
  main_form_.Window_Key_Handler = nullptr;
  if (main_form_.Game_Mode() != Mode_Exiting) main_form_.Demo_ButtonClick();
}

}  // namespace orbivar
