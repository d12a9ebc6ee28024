// Playing with one switch: the switch's press and hold read once a tick, the
// pause it can open and work by scanning, the moment a finished game's result
// stays, and the pace of the whole game.
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "platform/Gamepad_Codes.h"
#include "platform/Gamepads.h"
#include "shell/Game_Over_Overlay.h"
#include "shell/Orbivarp.h"

namespace orbivar {

namespace {
constexpr int Pause_Button_Count = 8;
}  // namespace

std::int32_t TMainForm1::fire_key(int player) const {
  const std::uint16_t type = player == 1 ? types_.Player_1_Ship_Type : types_.Player_2_Ship_Type;
  return The_Animation ? The_Animation->Get_Control_Key(type, Control_Fire) : 0;
}

void TMainForm1::refresh_switch_aliases() {
  for (int player = 1; player <= 2; ++player) {
    const bool aliased = settings_->One_Button(player) && settings_->Switch_Mouse_And_Gamepad(player);
    // The right button opens the popup menu unless player 2 is in the game and needs it.
    const bool two_players = game_mode_ == Mode_Co_Op || game_mode_ == Mode_Deathmatch;
    const std::int32_t mouse = player == 1 ? 1 : (two_players ? 2 : 0);
    switch_keys_.set(player, aliased ? fire_key(player) : 0, mouse, Gamepad_Key_Code(player, Pad_A));
  }
}

// Only presses count as edges: a release never activates anything, so the
// release that ends a long hold is harmless.
void TMainForm1::read_switches() {
  refresh_switch_aliases();
  const std::uint32_t now = services_.clock.now_ms();
  for (int player = 1; player <= 2; ++player) {
    Switch_Edge& edge = switches_[static_cast<std::size_t>(player - 1)];
    const std::int32_t key = fire_key(player);
    const bool down = key > 0 && switch_keys_.is_down(key);
    edge.pressed = down && !edge.down;
    if (edge.pressed) edge.down_since = now;
    if (!down) edge.hold_paused = false;
    edge.down = down;
  }
}

void TMainForm1::step_pause_panel() {
  if (Pause_Game_GroupBox->isHidden()) return;
  // The press is taken before the highlight moves on: it meant the button the player saw.
  for (int player = 1; player <= 2; ++player) {
    if (settings_->One_Button(player) && switches_[static_cast<std::size_t>(player - 1)].pressed) {
      Activate_Pause_Highlight();
      return;
    }
  }
  const int step = settings_->Switch_Scan_Step();
  const std::uint32_t now = services_.clock.now_ms();
  if (step > 0 && now - highlight_tick_ >= static_cast<std::uint32_t>(step)) {
    set_highlight(highlight_ + 1);
    highlight_tick_ = now;
  }
}

// Paused, nothing moves but the scanning highlight, and with no pad open every
// press arrives as a window event: instead of waking 33 times a second the tick
// rests until the next scanning step, an input event or a look for new pads.
// A run whose ticks are watched or driven keeps every tick.
void TMainForm1::rest_while_paused() {
  if (Tick_Observer || Ticks_Driven || !Game_Animation_Timer->isActive() || switch_keys_.needs_polling()) return;
  // A held switch is watched until it is let go.
  if (switches_[0].down || switches_[1].down) return;
  const std::uint32_t now = services_.clock.now_ms();
  const int tick = std::max(1, Game_Animation_Timer->interval());
  int wait = static_cast<int>(Gamepads::Idle_Look_Ms);
  const int step = settings_->Switch_Scan_Step();
  if (step > 0 && !Pause_Game_GroupBox->isHidden())
    wait = std::min(wait, std::max(tick, static_cast<int>(highlight_tick_ + static_cast<std::uint32_t>(step) - now)));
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
  if (game_mode_ >= Mode_Exiting || Game_Animation_Timer->isActive()) return;
  Game_Animation_Timer->start();
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (Game_Animation_Timer->isActive() && !resting_) Game_Animation_TimerTimer();
      },
      Qt::QueuedConnection);
}

bool TMainForm1::step_long_hold() {
  const int hold = settings_->Switch_Pause_Hold();
  if (hold <= 0) return false;
  const std::uint32_t now = services_.clock.now_ms();
  for (int player = 1; player <= 2; ++player) {
    Switch_Edge& edge = switches_[static_cast<std::size_t>(player - 1)];
    if (player == 2 && game_mode_ == Mode_One_Player) continue;
    if (!settings_->One_Button(player) || !edge.down || edge.hold_paused) continue;
    if (now - edge.down_since < static_cast<std::uint32_t>(hold)) continue;
    edge.hold_paused = true;
    Pause_Game_ButtonClick();
    return true;
  }
  return false;
}

void TMainForm1::step_demo_switches() {
  if (game_over_holding_) {
    const auto hold = static_cast<std::uint32_t>(std::max(0, settings_->Game_Over_Hold()));
    // Presses during the hold are spent: the next game needs a fresh one.
    if (game_clock_.now_ms() - game_over_tick_ < hold) return;
    hide_game_over();
  }
  if (switches_[0].pressed || switches_[1].pressed) Start_Game_BitBtnClick();
}

void TMainForm1::end_game_by_time() {
  TAnimation& engine = *The_Animation;
  const int rocket_side =
      engine.Total_Score_Of_Class(Class_Rocket_Ship) + engine.Total_Score_Of_Class(Class_Rocket_Bullet);
  const int saucer_side =
      engine.Total_Score_Of_Class(Class_Saucer_Ship) + engine.Total_Score_Of_Class(Class_Saucer_Bullet);
  const Game_Result result = Result_Of_Game(game_mode_, rocket_side, saucer_side);
  Demo_ButtonClick();
  if (settings_->Game_Over_Hold() <= 0) return;
  game_over_holding_ = true;
  game_over_tick_ = game_clock_.now_ms();
  Game_Over_Panel->show_result(result, Playfield->geometry());
  if (!Pause_Game_GroupBox->isHidden()) Pause_Game_GroupBox->raise();
}

void TMainForm1::hide_game_over() {
  game_over_holding_ = false;
  if (Game_Over_Panel) Game_Over_Panel->hide();
}

void TMainForm1::set_highlight(int index) {
  highlight_ = ((index % Pause_Button_Count) + Pause_Button_Count) % Pause_Button_Count;
  for (int i = 0; i < Pause_Button_Count; ++i) {
    QPushButton* button = Pause_Buttons[static_cast<std::size_t>(i)];
    const bool lit = i == highlight_;
    if (button->property("scanned").toBool() == lit) continue;
    button->setProperty("scanned", lit);
    button->style()->unpolish(button);
    button->style()->polish(button);
    button->update();
  }
}

void TMainForm1::Move_Pause_Highlight(int step) {
  set_highlight(highlight_ + step);
  // A player who moved the highlight by hand gets a whole step to act on it.
  highlight_tick_ = services_.clock.now_ms();
}

void TMainForm1::Activate_Pause_Highlight() {
  if (Pause_Game_GroupBox->isHidden()) return;
  Pause_Buttons[static_cast<std::size_t>(highlight_)]->click();
}

// By virtual-key code, so a recorded or scripted run works the panel with the
// same presses a player's keyboard gives.
bool TMainForm1::handle_pause_panel_key(std::int32_t code) {
  if (Pause_Game_GroupBox->isHidden() || !settings_) return false;
  constexpr std::int32_t tab = 9, enter = 13, shift = 16, space = 32, left = 37, up = 38, right = 39, down = 40;
  switch (code) {
    case tab: Move_Pause_Highlight(switch_keys_.is_down(shift) ? -1 : 1); return true;
    case right:
    case down: Move_Pause_Highlight(1); return true;
    case left:
    case up: Move_Pause_Highlight(-1); return true;
    case enter: Activate_Pause_Highlight(); return true;
    case space:
      // A one-button player's space bar is their switch: the tick sees its press.
      for (int player = 1; player <= 2; ++player)
        if (settings_->One_Button(player) && fire_key(player) == space) return true;
      Activate_Pause_Highlight();
      return true;
    default: return false;
  }
}

void TMainForm1::set_mouse_gate(bool open) {
  if (Mouse_Gate_Handler)
    Mouse_Gate_Handler(open);
  else
    switch_keys_.set_mouse_gate(open);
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
      "  color: #000000; background: #ffd200; border: 4px solid #ffffff; }");
}

}  // namespace orbivar
