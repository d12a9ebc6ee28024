// The cabinet as part of the game as a value: what its members, the hidden
// settings controls, the pause panel and the timers hold, saved and put back;
// and its inputs as a Tick_Input, read from the keys and written into them. The
// real-time tick runs through Game_Tick here too, on a value bound to the live clock.
#include <QCoreApplication>
#include <QGroupBox>
#include <QTimer>
#include <algorithm>
#include <array>
#include <utility>

#include "engine/Animation_Unit.h"
#include "game/Game_Tick.h"
#include "platform/Scripted_Key_State.h"
#include "shell/Game_Over_Overlay.h"
#include "shell/Orbivarp.h"

namespace orbivar {

namespace {

constexpr std::int32_t Key_Tab = 9, Key_Enter = 13, Key_Esc = 27, Key_Left = 37, Key_Up = 38, Key_Right = 39,
                       Key_Down = 40;

// The held bits and the controls that give them, in the order the rules read them.
constexpr std::array<std::pair<std::uint16_t, std::uint8_t>, 4> Held_Controls = {{
    {Input_Fire, Control_Fire},
    {Input_Rotate_Left, Control_Rotate_Anticlockwise},
    {Input_Rotate_Right, Control_Rotate_Clockwise},
    {Input_Thrust, Control_Thrust},
}};

// Only a box whose showing differs is touched: a restore that changes nothing repaints nothing.
void show_as_saved(QWidget& box, std::uint8_t shown) {
  if (box.isHidden() != (shown != 0)) return;
  box.setVisible(shown != 0);
  if (shown != 0) box.raise();
}

// A QTimer follows the value; a driven run keeps it from firing but reads its state from the value.
void follow(QTimer& timer, bool run) {
  if (run && !timer.isActive())
    timer.start();
  else if (!run && timer.isActive())
    timer.stop();
}

}  // namespace

void TMainForm1::set_paused(bool paused) {
  cab_.paused = paused ? 1 : 0;
  if (settings_ && settings_->Paused() != paused) settings_->Set_Paused(paused);
}

void TMainForm1::set_elapsed(int seconds) {
  cab_.seconds_elapsed = seconds;
  if (settings_ && settings_->Game_Time_Elapsed() != seconds) settings_->Set_Game_Time_Elapsed(seconds);
}

void TMainForm1::run_tick_timer(bool run) {
  cab_.tick_timer_running = run ? 1 : 0;
  if (run)
    Game_Animation_Timer->start();
  else
    Game_Animation_Timer->stop();
}

void TMainForm1::run_second_timer(bool run) {
  cab_.second_timer_running = run ? 1 : 0;
  follow(*Frames_Per_Second_Timer, run);
}

void TMainForm1::show_box(QWidget* box, bool shown) {
  const std::uint8_t flag = shown ? 1 : 0;
  if (box == Pause_Game_GroupBox)
    cab_.panel_shown = flag;
  else if (box == Confirm_Leave_GroupBox)
    cab_.confirm_shown = flag;
  else if (box == Switch_Settings_GroupBox)
    cab_.switch_page_shown = flag;
  box->setVisible(shown);
}

Stepped_Light TMainForm1::light_kind(const Scanning_Light* light) const {
  if (light == nullptr) return Stepped_Light::None;
  if (light == &pause_light_) return Stepped_Light::Panel;
  if (light == &confirm_light_) return Stepped_Light::Question;
  if (light == &switch_page_light_) return Stepped_Light::Switch_Page;
  return Stepped_Light::Window;
}

Scanning_Light* TMainForm1::light_of(Stepped_Light kind) {
  switch (kind) {
    case Stepped_Light::None: return nullptr;
    case Stepped_Light::Panel: return &pause_light_;
    case Stepped_Light::Question: return &confirm_light_;
    case Stepped_Light::Window: return settings_ ? settings_->Scanned_Window_Light() : nullptr;
    case Stepped_Light::Switch_Page: return &switch_page_light_;
  }
  return nullptr;
}

// The cabinet's part of the game is one value: saving copies it, with the two
// settings it shares with the settings window (the next game type, the switch page's).
void TMainForm1::save_cabinet(Cabinet& slot) const {
  slot = cab_;
  slot.next_game_type = settings_ ? settings_->Next_Game_Type() : 0;
  save_switch_page(slot);
}

void TMainForm1::restore_cabinet(const Cabinet& slot) {
  const std::uint16_t mode_shown = cab_.mode;
  const bool result_shown = cab_.game_over_holding != 0;
  cab_ = slot;
  // A light's buttons are its window's, not the game's.
  cab_.pause_light.count = static_cast<std::int32_t>(pause_light_.buttons().size());
  cab_.confirm_light.count = static_cast<std::int32_t>(confirm_light_.buttons().size());
  cab_.switch_page_light.count = static_cast<std::int32_t>(switch_page_light_.buttons().size());
  for (Scan_Light* light : {&cab_.pause_light, &cab_.confirm_light, &cab_.switch_page_light}) light->light(light->lit);
  cab_.leave_choice = static_cast<Leave_Choice>(
      std::min<int>(static_cast<int>(slot.leave_choice), static_cast<int>(Leave_Choice::Start_Type_2)));
  if (cab_.mode != mode_shown) {
    Set_Mode(cab_.mode);
    if (cab_.mode == Mode_One_Player)
      Load_Image_From_File(Rocket_Saucer_Time_Image, "Bitmaps\\Rocket_Saucer_Time_Labels_1pVsS.bmp");
    else if (cab_.mode == Mode_Co_Op)
      Load_Image_From_File(Rocket_Saucer_Time_Image, "Bitmaps\\Rocket_Saucer_Time_Labels_2pVsS.bmp");
    else if (cab_.mode == Mode_Deathmatch)
      Load_Image_From_File(Rocket_Saucer_Time_Image, "Bitmaps\\Rocket_Saucer_Time_Labels_pVsp.bmp");
  }
  // The result shown over the playfield follows the hold; a hold begun in a
  // re-simulated tick shows once the game ends on screen again.
  if (cab_.game_over_holding == 0 && result_shown && Game_Over_Panel) Game_Over_Panel->hide();
  if (settings_) {
    if (settings_->Paused() != paused()) settings_->Set_Paused(paused());
    if (settings_->Game_Time_Elapsed() != elapsed()) settings_->Set_Game_Time_Elapsed(elapsed());
    if (settings_->Next_Game_Type() != slot.next_game_type) settings_->Set_Next_Game_Type(slot.next_game_type);
  }
  show_as_saved(*Pause_Game_GroupBox, cab_.panel_shown);
  show_as_saved(*Confirm_Leave_GroupBox, cab_.confirm_shown);
  restore_switch_page(slot);
  show_as_saved(*Switch_Settings_GroupBox, cab_.switch_page_shown);
  // Another window's light lies outside the game; a tick that worked one stays so while it is up.
  stepped_window_ = cab_.stepped_light == Stepped_Light::Window ? light_of(Stepped_Light::Window) : nullptr;
  // The timers keep their intervals; only whether they run is the game's.
  follow(*Game_Animation_Timer, cab_.tick_timer_running != 0);
  follow(*Frames_Per_Second_Timer, cab_.second_timer_running != 0);
  tell_screensaver();
}

// Held controls go into the keys the rules poll; presses reach the key handler
// as the keys that make them would, presses first, in a fixed order.
void TMainForm1::apply_input(const Tick_Input& input) {
  if (!The_Animation) return;
  for (int player = 1; player <= 2; ++player) {
    const std::uint16_t type = player == 1 ? types_.Player_1_Ship_Type : types_.Player_2_Ship_Type;
    if (Tick_Input_Keys && type != 0) {
      // One key may serve two controls (a one-button player's): it is down if either is.
      std::array<std::pair<std::int32_t, bool>, 4> keys{};
      for (std::size_t i = 0; i < Held_Controls.size(); ++i)
        keys[i] = {The_Animation->Get_Control_Key(type, Held_Controls[i].second),
                   input.has(player, Held_Controls[i].first)};
      for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].first <= 0) continue;
        bool down = false;
        for (const auto& [code, held] : keys)
          if (code == keys[i].first) down = down || held;
        Tick_Input_Keys->set(keys[i].first, down);
      }
    }
    keys_player_ = player;
    if (input.has(player, Input_Start_Pressed) && fire_key(player) > 0) FormKeyDown(fire_key(player));
    if (input.has(player, Input_Pause_Pressed)) FormKeyDown(Key_Esc);
    if (input.has(player, Input_Panel_Next)) FormKeyDown(Key_Right);
    if (input.has(player, Input_Panel_Previous)) FormKeyDown(Key_Left);
    if (input.has(player, Input_Panel_Press)) FormKeyDown(Key_Enter);
    keys_player_ = 0;
  }
}

Tick_Input TMainForm1::Read_Tick_Input(const std::vector<std::int32_t>& key_presses) {
  Tick_Input input;
  if (!The_Animation) return input;
  refresh_switch_aliases();
  for (int player = 1; player <= 2; ++player) {
    const std::uint16_t type = player == 1 ? types_.Player_1_Ship_Type : types_.Player_2_Ship_Type;
    if (type == 0) continue;
    for (const auto& [bit, control] : Held_Controls) {
      const std::int32_t code = The_Animation->Get_Control_Key(type, control);
      if (code > 0 && switch_keys_.is_down(code)) input.set(player, bit);
    }
    for (std::int32_t code : key_presses)
      if (code > 0 && code == fire_key(player)) input.set(player, Input_Start_Pressed);
  }
  // The cabinet's own keys belong to no player; they travel as player 1's.
  for (std::int32_t code : key_presses) {
    if (Is_Pause_Key(code)) input.set(1, Input_Pause_Pressed);
    if (code == Key_Tab || code == Key_Right || code == Key_Down) input.set(1, Input_Panel_Next);
    if (code == Key_Left || code == Key_Up) input.set(1, Input_Panel_Previous);
    if (code == Key_Enter) input.set(1, Input_Panel_Press);
  }
  return input;
}

void TMainForm1::run_tick(Tick_Mode mode) {
  resimulating_ = mode == Tick_Mode::Resimulate;
  if (cab_.tick_timer_running != 0) Game_Animation_TimerTimer();
  resimulating_ = false;
  if (mode != Tick_Mode::Live) return;
  if (cab_.panel_shown != 0) pause_light_.show();
  if (cab_.confirm_shown != 0) confirm_light_.show();
  show_switch_page();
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
