// The window's side of the tick: the rules' tick (Cabinet_Rules) with what a window
// adds around it, the pictures, the read-outs, the rest while paused; and the
// starts of a game and of the demo as the window's buttons give them.
#include <QGroupBox>

#include "shell/Orbivarp.h"

namespace orbivar {

namespace {

// Ticks may not overlap: a message box opened inside a tick runs the event loop,
// which can deliver the next timer event (or a key that starts a game) before the tick is done.
class Tick_Guard {
 public:
  explicit Tick_Guard(bool& flag) : flag_(flag), entered_(!flag) { flag_ = true; }
  ~Tick_Guard() {
    if (entered_) flag_ = false;
  }
  bool entered() const { return entered_; }

 private:
  bool& flag_;
  bool entered_;
};

}  // namespace

// Also while the window goes (the settings window may be gone already): the mode and its mark only.
void TMainForm1::Set_Mode(std::uint16_t mode) {
  cab_.mode = mode;
  Game_Mode_RadioGroup->ItemIndex = mode;
  tell_screensaver();
}

void TMainForm1::Game_Loop_ButtonClick() {
  Tick_Guard guard(in_tick_);
  if (!guard.entered() || !The_Animation || !settings_) return;
  if (resting_) end_rest();  // restarted by a continue or a new game
  ++Ticks_Run;
  // Devices read by state first, so an observer that records input sees this tick's;
  // the switches after it, so input it plays back counts in this very tick.
  switch_keys_.poll();
  if (Tick_Observer) Tick_Observer();
  tell_screensaver();
  const bool resimulated = tick_mode_ == Tick_Mode::Resimulate;
  rules_->tick(tick_mode_);
  if (resimulated) return;
  cabinet_changed();
  if (running() && paused()) {
    show_switch_page();
    rest_while_paused();
  }
}

Frame_Target* TMainForm1::frame_target() {
  TAnimation& engine = *The_Animation;
  if (engine.Smooth_Motion() != smooth_motion_due()) engine.Set_Smooth_Motion(smooth_motion_due());
  return this;
}

void TMainForm1::frame_shown() {
  if (The_Animation->Smooth_Motion()) {
    tick_shown_at_ = picture_now();
    schedule_picture();
  }
  Update_Status_Read_Outs();
}

void TMainForm1::Update_Frames_Per_Second_ButtonClick() {
  act([this] { rules_->second_passed(); });
}

void TMainForm1::frame_rate_counted() {
  Frames_Per_Second_StaticText->setText(QString::fromStdString(The_Animation->Frames_Per_Second_Text()));
}

void TMainForm1::Start_Game_BitBtnClick() {
  act([this] { rules_->start_game(); });
}

void TMainForm1::Demo_ButtonClick() {
  act([this] { rules_->demo(); });
}

void TMainForm1::game_started() {
  labels_mode_ = cab_.mode;
  show_time_labels();
}

void TMainForm1::Set_Game_Timer_Interval(int milliseconds) {
  tick_design_interval_ = milliseconds;
  apply_timer_intervals();
}

void TMainForm1::Draw_Enemy_Ships_On_Screen_ButtonClick() {
  act([this] { rules_->draw_formation(); });
}

}  // namespace orbivar
