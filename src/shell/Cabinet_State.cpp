// The cabinet's part of the game as a value, and the window as its view: a save
// copies the value, a restore copies it back and the widgets follow; after every
// live tick and every rule run outside one, the window shows what the value says.
// The real-time tick runs through Game_Tick too, on a value bound to the live clock.
#include <QGroupBox>
#include <QTimer>
#include <algorithm>

#include "engine/Animation_Unit.h"
#include "game/Game_Tick.h"
#include "platform/Scripted_Key_State.h"
#include "shell/Game_Over_Overlay.h"
#include "shell/Orbivarp.h"
#include "shell/Screen_Reader_View.h"

namespace orbivar {

namespace {

// Only a box whose showing differs is touched: a restore that changes nothing repaints nothing.
void show_as_saved(QWidget& box, std::uint8_t shown) {
  if (box.isHidden() != (shown != 0)) return;
  box.setVisible(shown != 0);
  if (shown != 0) box.raise();
}

void follow(QTimer& timer, bool run) {
  if (run && !timer.isActive())
    timer.start();
  else if (!run && timer.isActive())
    timer.stop();
}

}  // namespace

void TMainForm1::follow_timers() {
  // A resting pause has stopped the tick timer on purpose; its wake starts it again,
  // and so does the end of the pause.
  if (resting_ && !(running() && paused())) end_rest();
  if (!resting_) follow(*Game_Animation_Timer, cab_.tick_timer_running != 0);
  follow(*Frames_Per_Second_Timer, cab_.second_timer_running != 0);
}

void TMainForm1::cabinet_changed() {
  if (Game_Mode_RadioGroup->ItemIndex != cab_.mode) Game_Mode_RadioGroup->ItemIndex = cab_.mode;
  // The settings window's hidden controls show the pause and the game clock.
  if (settings_) {
    if (settings_->Paused() != paused()) settings_->Set_Paused(paused());
    if (settings_->Game_Time_Elapsed() != elapsed()) settings_->Set_Game_Time_Elapsed(elapsed());
  }
  // A game begun or ended in ticks run unseen gets its labels once it is shown.
  if (Is_Game_Played(cab_.mode) && cab_.mode != labels_mode_) game_started();
  show_as_saved(*Pause_Game_GroupBox, cab_.panel_shown);
  show_as_saved(*Confirm_Leave_GroupBox, cab_.confirm_shown);
  const bool more = cab_.switch_page_more != 0;
  show_as_saved(*Switch_Settings_GroupBox, cab_.switch_page_shown != 0 && !more ? 1 : 0);
  show_as_saved(*Switch_More_GroupBox, cab_.switch_page_shown != 0 && more ? 1 : 0);
  if (cab_.panel_shown != 0) pause_light_.show();
  if (cab_.confirm_shown != 0) confirm_light_.show();
  if (cab_.switch_page_shown != 0) (more ? switch_more_light_ : switch_page_light_).show();
  if (cab_.game_over_holding == 0 && Game_Over_Panel && !Game_Over_Panel->isHidden()) Game_Over_Panel->hide();
  follow_timers();
  tell_screensaver();
  Describe_Cabinet_For_Screen_Readers(*this);
  // A flash never outlasts the tick that showed it: paused, no tick comes to end it.
  if (running() && paused() && The_Animation && The_Animation->Picture_Flashed())
    The_Animation->Present_Without_Flash(this);
}

Window_Light* TMainForm1::window_light() {
  window_light_.light = settings_ ? settings_->Scanned_Window_Light() : nullptr;
  return window_light_.light ? &window_light_ : nullptr;
}

bool TMainForm1::window_is_players(int keys_player) const {
  if (Window_Player <= 0) return Window_Player == 0;
  return keys_player != 0 ? keys_player == Window_Player : cab_.switch_of(Window_Player).pressed != 0;
}

// The cabinet's part of the game is one value: saving copies it, with the settings it
// shares with the settings window (the next game type, the switch page's).
void TMainForm1::save_cabinet(Cabinet& slot) const { rules_->save(slot); }

void TMainForm1::restore_cabinet(const Cabinet& slot) {
  rules_->restore(slot);
  // Shown at the next live tick (re-simulated ones after a restore show nothing): a
  // rollback puts the window right once, not at every restore.
}

void TMainForm1::apply_input(const Tick_Input& input) { rules_->apply_input(input, Tick_Input_Keys); }

Tick_Input TMainForm1::Read_Tick_Input(const std::vector<std::int32_t>& key_presses) {
  return rules_->read_input(key_presses);
}

void TMainForm1::tick_mode(Tick_Mode mode) {
  tick_mode_ = mode;
  rules_->set_resimulating(mode == Tick_Mode::Resimulate);
}

void TMainForm1::run_tick(Tick_Mode mode) {
  tick_mode_ = mode;
  if (cab_.tick_timer_running != 0) Game_Animation_TimerTimer();
  if (mode == Tick_Mode::Live) show_switch_page();
}

Game_State& TMainForm1::live_state() {
  if (!live_state_) live_state_ = std::make_unique<Game_State>(*The_Animation, *this, game_clock_.real(), game_clock_);
  return *live_state_;
}

void TMainForm1::Run_Live_Tick() {
  if (!The_Animation || Ticks_Driven) return;
  // The keys are polled in the tick itself: a live tick's input is the devices as they stand.
  Game_Tick(live_state(), std::function<void()>{}, tick_interval_ms(), Tick_Mode::Live);
}

void TMainForm1::Continue_Live_Ticks_From(const Game_State& driven) {
  if (The_Animation) live_state().continue_from(driven);
}

bool TMainForm1::tick_timer_running() const { return cab_.tick_timer_running != 0; }
bool TMainForm1::second_timer_running() const { return cab_.second_timer_running != 0; }
std::uint32_t TMainForm1::tick_interval_ms() const {
  return static_cast<std::uint32_t>(std::max(1, Game_Animation_Timer->interval()));
}
std::uint32_t TMainForm1::second_interval_ms() const {
  return static_cast<std::uint32_t>(std::max(1, Frames_Per_Second_Timer->interval()));
}

}  // namespace orbivar
