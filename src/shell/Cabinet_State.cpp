// The cabinet as part of the game as a value: what its members, the hidden
// settings controls, the pause panel and the timers hold, saved and put back;
// and its inputs as a Tick_Input, read from the keys and written into them. The
// real-time tick runs through Game_Tick here too, on a value bound to the live clock.
#include <QCoreApplication>
#include <QGroupBox>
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

Cabinet_Slot::Light light_slot(const Scanning_Light& light) {
  const Scanning_Light::State s = light.state();
  return Cabinet_Slot::Light{s.lit, s.rounds_done, static_cast<std::uint8_t>(s.resting), s.last_move};
}

// The lit buttons are shown again after the next live tick (see Scanning_Light::set_state).
void restore_light(Scanning_Light& light, const Cabinet_Slot::Light& l) {
  light.set_state({l.lit, l.rounds_done, l.resting != 0, l.last_move});
}

// Only a box whose showing differs is touched: a restore that changes nothing repaints nothing.
void show_as_saved(QWidget& box, std::uint8_t shown) {
  if (box.isHidden() != (shown != 0)) return;
  box.setVisible(shown != 0);
  if (shown != 0) box.raise();
}

}  // namespace

void TMainForm1::save_cabinet(Cabinet_Slot& slot) const {
  slot.mode = game_mode_;
  slot.awaiting_respawn = {Player_1_Awaiting_Respawn, Player_2_Awaiting_Respawn};
  slot.death_tick = {Player_1_Death_Tick, Player_2_Death_Tick};
  slot.lives = {Player_1_Lives, Player_2_Lives};
  slot.saucers_reforming = Saucers_Reforming;
  slot.saucers_cleared_tick = Saucers_Cleared_Tick;
  slot.game_over_holding = game_over_holding_ ? 1 : 0;
  slot.game_over_tick = game_over_tick_;
  slot.paused = settings_ && settings_->Paused() ? 1 : 0;
  slot.panel_shown = Pause_Game_GroupBox->isHidden() ? 0 : 1;
  slot.pause_light = light_slot(pause_light_);
  slot.confirm_light = light_slot(confirm_light_);
  slot.switch_page_shown = Switch_Settings_GroupBox->isHidden() ? 0 : 1;
  slot.switch_page_light = light_slot(switch_page_light_);
  slot.confirm_shown = Confirm_Leave_GroupBox->isHidden() ? 0 : 1;
  slot.leave_choice = static_cast<std::uint8_t>(leave_choice_);
  slot.stepped_light = stepped_light_ == nullptr               ? 0
                       : stepped_light_ == &pause_light_       ? 1
                       : stepped_light_ == &confirm_light_     ? 2
                       : stepped_light_ == &switch_page_light_ ? 4
                                                               : 3;
  for (std::size_t p = 0; p < 2; ++p) {
    const Switch_Edge& edge = switches_[p];
    slot.switches[p] = {static_cast<std::uint8_t>(edge.press.down),
                        static_cast<std::uint8_t>(edge.pressed),
                        static_cast<std::uint8_t>(edge.hold_paused),
                        static_cast<std::uint8_t>(edge.from_demo),
                        edge.press.down_since,
                        static_cast<std::uint8_t>(edge.press.waiting),
                        static_cast<std::uint8_t>(edge.press.released),
                        edge.press.released_at};
  }
  slot.seconds_elapsed = settings_ ? settings_->Game_Time_Elapsed() : 0;
  slot.next_game_type = settings_ ? settings_->Next_Game_Type() : 0;
  slot.tick_timer_running = Game_Animation_Timer->isActive() ? 1 : 0;
  slot.second_timer_running = Frames_Per_Second_Timer->isActive() ? 1 : 0;
  slot.game_fresh_from_demo = game_fresh_from_demo_ ? 1 : 0;
  save_switch_page(slot);
}

void TMainForm1::restore_cabinet(const Cabinet_Slot& slot) {
  if (slot.mode != game_mode_) {
    Set_Mode(slot.mode);
    if (game_mode_ == Mode_One_Player)
      Load_Image_From_File(Rocket_Saucer_Time_Image, "Bitmaps\\Rocket_Saucer_Time_Labels_1pVsS.bmp");
    else if (game_mode_ == Mode_Co_Op)
      Load_Image_From_File(Rocket_Saucer_Time_Image, "Bitmaps\\Rocket_Saucer_Time_Labels_2pVsS.bmp");
    else if (game_mode_ == Mode_Deathmatch)
      Load_Image_From_File(Rocket_Saucer_Time_Image, "Bitmaps\\Rocket_Saucer_Time_Labels_pVsp.bmp");
  }
  Player_1_Awaiting_Respawn = slot.awaiting_respawn[0];
  Player_2_Awaiting_Respawn = slot.awaiting_respawn[1];
  Player_1_Death_Tick = slot.death_tick[0];
  Player_2_Death_Tick = slot.death_tick[1];
  Player_1_Lives = slot.lives[0];
  Player_2_Lives = slot.lives[1];
  Saucers_Reforming = slot.saucers_reforming;
  Saucers_Cleared_Tick = slot.saucers_cleared_tick;
  // The result shown over the playfield follows the hold; a hold begun in a
  // re-simulated tick shows once the game ends on screen again.
  if (slot.game_over_holding == 0 && game_over_holding_) hide_game_over();
  game_over_holding_ = slot.game_over_holding != 0;
  game_over_tick_ = slot.game_over_tick;
  for (std::size_t p = 0; p < 2; ++p) {
    const Cabinet_Slot::Switch& s = slot.switches[p];
    switches_[p] = {{s.down != 0, s.waiting != 0, s.released != 0, s.down_since, s.released_at},
                    s.pressed != 0,
                    s.hold_paused != 0,
                    s.from_demo != 0};
  }
  if (settings_) {
    if (settings_->Paused() != (slot.paused != 0)) settings_->Set_Paused(slot.paused != 0);
    if (settings_->Game_Time_Elapsed() != slot.seconds_elapsed) settings_->Set_Game_Time_Elapsed(slot.seconds_elapsed);
    if (settings_->Next_Game_Type() != slot.next_game_type) settings_->Set_Next_Game_Type(slot.next_game_type);
  }
  show_as_saved(*Pause_Game_GroupBox, slot.panel_shown);
  show_as_saved(*Confirm_Leave_GroupBox, slot.confirm_shown);
  leave_choice_ =
      static_cast<Leave_Choice>(std::min<int>(slot.leave_choice, static_cast<int>(Leave_Choice::Start_Type_2)));
  restore_light(pause_light_, slot.pause_light);
  restore_light(confirm_light_, slot.confirm_light);
  // Another window's light lies outside the game; a tick that worked one stays so while it is up.
  game_fresh_from_demo_ = slot.game_fresh_from_demo != 0;
  restore_switch_page(slot);
  show_as_saved(*Switch_Settings_GroupBox, slot.switch_page_shown);
  restore_light(switch_page_light_, slot.switch_page_light);
  stepped_light_ = slot.stepped_light == 1   ? &pause_light_
                   : slot.stepped_light == 2 ? &confirm_light_
                   : slot.stepped_light == 3 ? (settings_ ? settings_->Scanned_Window_Light() : nullptr)
                   : slot.stepped_light == 4 ? &switch_page_light_
                                             : nullptr;
  // The timers keep their intervals; only whether they run is the game's.
  if (Game_Animation_Timer->isActive() != (slot.tick_timer_running != 0)) {
    if (slot.tick_timer_running != 0)
      Game_Animation_Timer->start();
    else
      Game_Animation_Timer->stop();
  }
  if (Frames_Per_Second_Timer->isActive() != (slot.second_timer_running != 0)) {
    if (slot.second_timer_running != 0)
      Frames_Per_Second_Timer->start();
    else
      Frames_Per_Second_Timer->stop();
  }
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
  if (Game_Animation_Timer->isActive()) Game_Animation_TimerTimer();
  resimulating_ = false;
  if (mode != Tick_Mode::Live) return;
  if (!Pause_Game_GroupBox->isHidden()) pause_light_.show();
  if (!Confirm_Leave_GroupBox->isHidden()) confirm_light_.show();
  show_switch_page();
  // A driven tick ends with what waits between two ticks (a close, a queued start);
  // a real-time one returns to the event loop, which does it.
  if (Ticks_Driven) QCoreApplication::processEvents();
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

bool TMainForm1::tick_timer_running() const { return Game_Animation_Timer->isActive(); }
bool TMainForm1::second_timer_running() const { return Frames_Per_Second_Timer->isActive(); }
std::uint32_t TMainForm1::tick_interval_ms() const {
  return static_cast<std::uint32_t>(std::max(1, Game_Animation_Timer->interval()));
}
std::uint32_t TMainForm1::second_interval_ms() const {
  return static_cast<std::uint32_t>(std::max(1, Frames_Per_Second_Timer->interval()));
}

}  // namespace orbivar
