// Playing with one switch, as the window sees it: the light it shows and the cues
// it sounds, the rest while paused, the message boxes' share of the switches, and
// the pace of the whole game. The switches' rules are Cabinet_Rules'.
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "platform/Gamepad_Codes.h"
#include "platform/Gamepads.h"
#include "shell/Game_Over_Overlay.h"
#include "shell/Orbivarp.h"
#include "shell/Scan_Feedback.h"

namespace orbivar {

namespace {

Scan_Feedback::Cues cues_of(const Cabinet_Settings& settings) {
  return {settings.Switch_Scan_Sound(), settings.Switch_Scan_Speak(), settings.Speech_Volume_Percent()};
}

}  // namespace

Switch_Timing TMainForm1::Switch_Press_Timing() const { return rules_->press_timing(); }

Scanning_Light* TMainForm1::Active_Light() {
  if (Scanning_Light* window = settings_ ? settings_->Scanned_Window_Light() : nullptr) return window;
  switch (rules_->cabinet_light_kind()) {
    case Stepped_Light::Question: return &confirm_light_;
    case Stepped_Light::Switch_Page: return cab_.switch_page_more != 0 ? &switch_more_light_ : &switch_page_light_;
    case Stepped_Light::Panel: return &pause_light_;
    default: return nullptr;
  }
}

void TMainForm1::cue_light(bool again) {
  if (!The_Animation || !settings_) return;
  scan_feedback_->light_now(*The_Animation, Active_Light(), cues_of(*settings_), again);
}

void TMainForm1::cue_pick() {
  if (!The_Animation || !settings_) return;
  scan_feedback_->picked(*The_Animation, cues_of(*settings_));
}

void TMainForm1::Speak_Words(const QString& words) {
  if (settings_) scan_feedback_->announce(words, cues_of(*settings_));
}

void TMainForm1::show_result(std::uint16_t mode, int rocket_side, int saucer_side) {
  const Game_Result result = Result_Of_Game(mode, rocket_side, saucer_side);
  Game_Over_Panel->show_result(result, Playfield->geometry());
  Speak_Words(result.spoken);
  if (cab_.panel_shown != 0) Pause_Game_GroupBox->raise();
}

void TMainForm1::hide_result() {
  if (Game_Over_Panel) Game_Over_Panel->hide();
}

// Paused, nothing moves but the scanning highlight, and with no pad open every
// press arrives as a window event: instead of waking 33 times a second the tick
// rests until the next scanning step, an input event or a look for new pads.
// A run whose ticks are watched or driven keeps every tick.
void TMainForm1::rest_while_paused() {
  if (Tick_Observer || Ticks_Driven || cab_.tick_timer_running == 0 || switch_keys_.needs_polling()) return;
  // A held switch is watched until it is let go.
  if (cab_.switches[0].press.down || cab_.switches[1].press.down) return;
  const int tick = std::max(1, Game_Animation_Timer->interval());
  int wait = static_cast<int>(Gamepads::Idle_Look_Ms);
  // Step scanning moves only on a press, which wakes the tick as any input does.
  const int due = rules_->light_wait_ms();
  if (due >= 0) wait = std::min(wait, std::max(tick, due));
  if (wait <= tick) return;
  Game_Animation_Timer->stop();
  Paused_Wake_Timer->start(wait);
  resting_ = true;
}

// The tick runs again at once (after the event that woke it has reached the
// key state), then every interval, until it finds nothing to watch again.
void TMainForm1::wake_from_rest() {
  if (!resting_) return;
  end_rest();
  if (cab_.mode >= Mode_Exiting || Game_Animation_Timer->isActive()) return;
  Game_Animation_Timer->start();
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (Game_Animation_Timer->isActive() && !resting_) Run_Live_Tick();
      },
      Qt::QueuedConnection);
}

void TMainForm1::Move_Pause_Highlight(int step) {
  act([&] { rules_->move_light(step); });
}

void TMainForm1::Activate_Pause_Highlight() {
  act([this] { rules_->pick_lit(); });
}

void TMainForm1::set_gate(std::int32_t code, bool open) {
  if (switch_keys_.gate(code) == open && !Gate_Handler) return;
  if (Gate_Handler)
    Gate_Handler(code, open);
  else
    switch_keys_.set_gate(code, open);
}

void TMainForm1::Message_Showing(bool up) { set_gate(Message_Up_Code, up); }

// Player 1's and player 2's switches as a message box sees them: a key, any mouse
// button over the game's windows, a pad's A. Read straight from the devices, as a box
// may stand inside a tick.
bool TMainForm1::Any_Switch_Down() {
  Key_State& keys = services_.keys;
  keys.poll();
  for (const std::int32_t mouse : {1, 2, 4})
    if (keys.is_down(mouse)) return true;
  for (int player = 1; player <= 2; ++player) {
    if (keys.is_down(Gamepad_Key_Code(player, Pad_A))) return true;
    const std::int32_t key = fire_key(player);
    if (settings_ && settings_->One_Button(player) && key > 0 && keys.is_down(key)) return true;
  }
  return false;
}

void TMainForm1::Set_Game_Speed_Percent(int percent) {
  game_clock_.set_percent(percent);
  apply_timer_intervals();
}

void TMainForm1::apply_timer_intervals() {
  const int percent = game_clock_.percent();
  const int tick = tick_design_interval_ * 100 / percent;
  if (Game_Animation_Timer->interval() != tick) Game_Animation_Timer->setInterval(tick);
  const int second = 1000 * 100 / percent;
  if (Frames_Per_Second_Timer->interval() != second) Frames_Per_Second_Timer->setInterval(second);
  follow_smooth_motion_setting();
}

void TMainForm1::style_pause_panel() {
  // Our own cabinet look: a lit bezel round a dark glass panel, chunky lamp buttons,
  // and a highlight in marquee yellow that reads from across the room.
  Pause_Game_GroupBox->setStyleSheet(
      "QGroupBox#Pause_Game_GroupBox {"
      "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #101a3a, stop:1 #04060f);"
      "  border: 3px solid #00d8ff; border-radius: 12px; margin-top: 10px; }"
      "QGroupBox#Pause_Game_GroupBox::title {"
      "  subcontrol-origin: margin; subcontrol-position: top center; padding: 0 10px;"
      "  color: #ffd200; background: #04060f; font: bold 12px 'DejaVu Sans'; }"
      "QPushButton {"
      "  color: #d8f6ff; padding: 0px;"
      "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #24406a, stop:1 #0c1830);"
      "  border: 2px solid #3a78a8; border-radius: 9px; }"
      "QPushButton:hover { border-color: #00d8ff; }"
      "QPushButton:pressed { background: #00d8ff; color: #000000; }"
      "QPushButton[scanned=\"true\"] {"
      "  color: #000000; background: #ffd200; border: 4px solid #ffffff; }"
      // Resting after its rounds: still on the first button, but dim and dashed, waiting for a press.
      "QPushButton[resting=\"true\"] {"
      "  color: #ffd200; background: #3a3000; border: 4px dashed #ffd200; }");
}

}  // namespace orbivar
