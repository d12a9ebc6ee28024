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
#include "shell/Scan_Feedback.h"

namespace orbivar {

namespace {

Scan_Feedback::Cues cues_of(const Cabinet_Settings& settings) {
  return {settings.Switch_Scan_Sound(), settings.Switch_Scan_Speak()};
}

}  // namespace

std::int32_t TMainForm1::fire_key(int player) const {
  const std::uint16_t type = player == 1 ? types_.Player_1_Ship_Type : types_.Player_2_Ship_Type;
  return The_Animation ? The_Animation->Get_Control_Key(type, Control_Fire) : 0;
}

void TMainForm1::refresh_switch_aliases() {
  for (int player = 1; player <= 2; ++player) {
    const bool aliased = settings_->One_Button(player) && settings_->Switch_Mouse_And_Gamepad(player);
    // The right button opens the popup menu unless player 2 is in the game and needs it.
    const bool two_players = cab_.mode == Mode_Co_Op || cab_.mode == Mode_Deathmatch;
    const std::int32_t mouse = player == 1 ? 1 : (two_players ? 2 : 0);
    switch_keys_.set(player, aliased ? fire_key(player) : 0, mouse, Gamepad_Key_Code(player, Pad_A));
  }
}

// Only presses count: a release never activates anything, so the release that
// ends a long hold is harmless. A press counts once held for the acceptance time
// and not when it comes within the release time. A key typed into another window
// is that window's, and while a message box is up its presses are the box's.
void TMainForm1::read_switches() {
  refresh_switch_aliases();
  const std::uint32_t now = services_.clock.now_ms();
  const bool box_up = switch_keys_.gate(Message_Up_Code);
  for (int player = 1; player <= 2; ++player) {
    Cabinet::Switch& edge = cab_.switches[static_cast<std::size_t>(player - 1)];
    const std::int32_t key = fire_key(player);
    const bool down = key > 0 && switch_keys_.switch_is_down(key);
    // The times matter only at a press, a release or while a press waits: the idle tick reads no setting.
    const bool timed = down != edge.press.down || edge.press.waiting;
    edge.pressed = Press_Counts(edge.press, down, now, timed ? Switch_Press_Timing() : Switch_Timing{}) && !box_up;
    // A press the box saw is the box's, however long it is held after.
    if (box_up) edge.press.waiting = false;
    if (edge.pressed) edge.from_demo = cab_.mode == Mode_Demo || cab_.game_fresh_from_demo;
    if (!down) edge.from_demo = false;
    // A hold that a box saw is over: it must not pause the game once the box is gone.
    if (!down) edge.hold_paused = false;
    if (down && box_up) edge.hold_paused = true;
  }
  cab_.game_fresh_from_demo = false;
}

Switch_Timing TMainForm1::Switch_Press_Timing() const {
  return settings_ ? settings_->Switch_Press_Timing() : Switch_Timing{};
}

bool TMainForm1::pressed_by_one_button_player() const {
  for (int player = 1; player <= 2; ++player)
    if (settings_->One_Button(player) && pressed_by(player)) return true;
  return false;
}

Scanning_Light* TMainForm1::Active_Light() {
  if (Scanning_Light* window = settings_ ? settings_->Scanned_Window_Light() : nullptr) return window;
  if (cab_.confirm_shown != 0) return &confirm_light_;
  if (cab_.switch_page_shown != 0) return &switch_page_light_;
  if (cab_.panel_shown != 0) return &pause_light_;
  return nullptr;
}

// The press is taken before the light moves on: it meant the button the player saw.
void TMainForm1::step_pause_panel() {
  Scanning_Light* light = Active_Light();
  const std::uint32_t now = services_.clock.now_ms();
  // A window that has just come up starts its light on its first button, and so does
  // the panel when such a window has gone (the panel and the question light up as they show).
  const Stepped_Light kind = light_kind(light);
  const bool other_window = kind == Stepped_Light::Window && light != stepped_window_;
  if (light && (kind != cab_.stepped_light || other_window) &&
      (kind == Stepped_Light::Window || cab_.stepped_light == Stepped_Light::Window))
    light->restart(now);
  cab_.stepped_light = kind;
  stepped_window_ = kind == Stepped_Light::Window ? light : nullptr;
  if (!light) {
    cue_light();
    return;
  }
  // Step scanning: player 1's switch moves the light, player 2's picks; it never moves by itself.
  const bool stepping = settings_->Switch_Step_Scanning();
  if (stepping ? pressed_by(2) : pressed_by_one_button_player()) {
    const bool resting = light->resting();
    if (!resting) cue_pick();
    const Rules_Click rules(clicking_);
    light->press(now);
    cue_light(resting);
    return;
  }
  if (stepping) {
    if (pressed_by(1)) light->move(1, now);
  } else {
    light->step(now, settings_->Switch_Scan_Step(), settings_->Switch_Scan_Rounds());
  }
  cue_light();
}

// Re-simulated ticks are silent: the player heard them the first time.
void TMainForm1::cue_light(bool again) {
  if (resimulating_ || !The_Animation || !settings_) return;
  scan_feedback_->light_now(*The_Animation, Active_Light(), cues_of(*settings_), again);
}

void TMainForm1::cue_pick() {
  if (resimulating_ || !The_Animation || !settings_) return;
  scan_feedback_->picked(*The_Animation, cues_of(*settings_));
}

// A window of the game over the cabinet (help, settings) takes the switch's
// presses while it is up: nothing behind it is activated. True when one is up.
bool TMainForm1::route_press_to_window() {
  Scanning_Light* light = settings_ ? settings_->Scanned_Window_Light() : nullptr;
  if (!light) return false;
  step_pause_panel();
  // The hold goes on being the window's after its press closed it: no long hold of the cabinet's.
  for (Cabinet::Switch& edge : cab_.switches)
    if (edge.press.down) edge.hold_paused = true;
  return true;
}

// Paused, nothing moves but the scanning highlight, and with no pad open every
// press arrives as a window event: instead of waking 33 times a second the tick
// rests until the next scanning step, an input event or a look for new pads.
// A run whose ticks are watched or driven keeps every tick.
void TMainForm1::rest_while_paused() {
  if (Tick_Observer || Ticks_Driven || cab_.tick_timer_running == 0 || switch_keys_.needs_polling()) return;
  // A held switch is watched until it is let go.
  if (cab_.switches[0].press.down || cab_.switches[1].press.down) return;
  const std::uint32_t now = services_.clock.now_ms();
  const int tick = std::max(1, Game_Animation_Timer->interval());
  int wait = static_cast<int>(Gamepads::Idle_Look_Ms);
  const Scanning_Light* light = Active_Light();
  // Step scanning moves only on a press, which wakes the tick as any input does.
  const int due = light && !settings_->Switch_Step_Scanning() ? light->wait_ms(now, settings_->Switch_Scan_Step()) : -1;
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

// In a game the long hold pauses it; a hold that began in the demo (whose press
// started a game at once) opens the switch's settings over the demo instead.
bool TMainForm1::step_long_hold() {
  // Most ticks no switch is down: the demo's tick stays as cheap as before it watched holds.
  if (!cab_.switches[0].press.down && !cab_.switches[1].press.down) return false;
  const int hold = settings_->Switch_Pause_Hold();
  if (hold <= 0) return false;
  const std::uint32_t now = services_.clock.now_ms();
  // A hold that a window of the game over the cabinet took is that window's, to its end.
  const bool window_up = settings_->Scanned_Window_Light() != nullptr;
  for (int player = 1; player <= 2; ++player) {
    Cabinet::Switch& edge = cab_.switches[static_cast<std::size_t>(player - 1)];
    if (window_up && edge.press.down) edge.hold_paused = true;
    if (player == 2 && cab_.mode == Mode_One_Player && !edge.from_demo) continue;
    if (!settings_->One_Button(player) || !edge.press.down || edge.hold_paused) continue;
    if (cab_.mode == Mode_Demo && !edge.from_demo) continue;
    if (now - edge.press.down_since < static_cast<std::uint32_t>(hold)) continue;
    edge.hold_paused = true;
    if (edge.from_demo)
      open_switch_settings_from_demo();
    else
      Pause_Game_ButtonClick();
    return true;
  }
  return false;
}

void TMainForm1::step_demo_switches() {
  if (cab_.game_over_holding) {
    const auto hold = static_cast<std::uint32_t>(std::max(0, settings_->Game_Over_Hold()));
    // Presses during the hold are spent: the next game needs a fresh one.
    if (game_clock_.now_ms() - cab_.game_over_tick < hold) return;
    hide_game_over();
  }
  if (route_press_to_window()) return;
  if (!pressed_by(1) && !pressed_by(2)) return;
  cue_pick();
  Start_Game_BitBtnClick();
}

void TMainForm1::end_game_by_time() {
  TAnimation& engine = *The_Animation;
  const int rocket_side =
      engine.Total_Score_Of_Class(Class_Rocket_Ship) + engine.Total_Score_Of_Class(Class_Rocket_Bullet);
  const int saucer_side =
      engine.Total_Score_Of_Class(Class_Saucer_Ship) + engine.Total_Score_Of_Class(Class_Saucer_Bullet);
  const Game_Result result = Result_Of_Game(cab_.mode, rocket_side, saucer_side);
  Demo_ButtonClick();
  if (settings_->Game_Over_Hold() <= 0) return;
  cab_.game_over_holding = true;
  cab_.game_over_tick = game_clock_.now_ms();
  Game_Over_Panel->show_result(result, Playfield->geometry());
  if (cab_.panel_shown != 0) Pause_Game_GroupBox->raise();
}

void TMainForm1::hide_game_over() {
  cab_.game_over_holding = false;
  if (Game_Over_Panel) Game_Over_Panel->hide();
}

void TMainForm1::Move_Pause_Highlight(int step) {
  if (Scanning_Light* light = Active_Light()) light->move(step, services_.clock.now_ms());
  cue_light();
}

void TMainForm1::Activate_Pause_Highlight() {
  Scanning_Light* light = Active_Light();
  if (!light || !light->lit_button()) return;
  cue_pick();
  {
    const Rules_Click rules(clicking_);
    light->lit_button()->click();
  }
  cue_light();
}

// By virtual-key code, so a recorded or scripted run works the panel with the
// same presses a player's keyboard gives.
bool TMainForm1::handle_pause_panel_key(std::int32_t code) {
  if (!settings_ || !Active_Light()) return false;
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
      "  color: #000000; background: #ffd200; border: 4px solid #ffffff; }");
}

}  // namespace orbivar
