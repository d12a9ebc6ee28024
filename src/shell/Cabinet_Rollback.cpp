// Saving, loading and ticking the cabinet for the rollback session; the slots are
// made once, so a rollback allocates nothing.
#include "shell/Cabinet_Rollback.h"

#include <array>

#include "engine/Rocket_Glide.h"
#include "game/Game_State.h"
#include "game/Game_Tick.h"
#include "game/Handed_State.h"
#include "game/Tick_Input.h"
#include "platform/Scripted_Key_State.h"
#include "platform/Switch_Aliases.h"
#include "shell/Input_Driver.h"
#include "shell/Orbivarp.h"

namespace orbivar {

Cabinet_Rollback::Cabinet_Rollback(Input_Driver& driver, Scripted_Key_State& keys, Switch_Aliases& switches,
                                   const Cabinet* cabinet, Rocket_Glide* glide)
    : driver_(driver), state_(*driver.state()), keys_(keys), switches_(switches), glide_(glide), cabinet_(cabinet) {
  for (int i = 0; i < net::Rollback_Slot_Count; ++i) slots_.push_back(std::make_unique<Game_State_Slot>());
  watches_.resize(slots_.size());
  slot_ticks_.resize(slots_.size());
  handed_ = std::make_unique<Game_State_Slot>();
}

// A glide cut short stops with the ticks that fed it: nothing else moves it on.
Cabinet_Rollback::~Cabinet_Rollback() {
  if (glide_) glide_->follow(0);
}

void Cabinet_Rollback::save_state(int slot) {
  const auto at = static_cast<std::size_t>(slot);
  state_.save(*slots_.at(at));
  watches_.at(at) = watch_;
  slot_ticks_.at(at) = ticks_run_;
}

void Cabinet_Rollback::load_state(int slot) {
  if (glide_) glide_->before_rollback(state_.engine());
  const auto at = static_cast<std::size_t>(slot);
  state_.restore(*slots_.at(at));
  watch_ = watches_.at(at);
  ticks_run_ = slot_ticks_.at(at);
}

void Cabinet_Rollback::advance_tick(const std::array<net::Net_Input, 2>& inputs, bool resimulating) {
  keys_.release_all();
  switches_.set_mouse_gate(false);
  Tick_Input input;
  input.players = {inputs[0], inputs[1]};
  if (glide_ && !resimulating) glide_->before_drawn_tick(state_.engine());
  const Cabinet before = cabinet_ ? *cabinet_ : Cabinet{};
  Game_Tick(state_, input, driver_.tick_interval_ms(), resimulating ? Tick_Mode::Resimulate : Tick_Mode::Live);
  ++ticks_run_;
  if (cabinet_) watch_leaving(before, inputs);
}

// The panel is shared: both ends' games leave together, and the one whose switch or keys
// answered the question is the one who left. That is the player who pressed or let go of
// something on this tick, or else the last to have done so (a pick on release, or after an
// acceptance time, comes a tick or more after the press). A switch merely held down, as a
// player steering, is no answer.
void Cabinet_Rollback::watch_leaving(const Cabinet& before, const std::array<net::Net_Input, 2>& inputs) {
  const std::array<std::uint32_t, 2> active_before = watch_.last_active;
  std::array<bool, 2> acting{};
  for (std::size_t p = 0; p < 2; ++p) {
    acting[p] = (inputs[p] & ~Input_Held_Bits) != 0 || inputs[p] != watch_.last_inputs[p];
    if (acting[p]) watch_.last_active[p] = ticks_run_;
    watch_.last_inputs[p] = inputs[p];
  }
  if (watch_.leave.choice != Leave_Choice::None || before.confirm_shown == 0 ||
      before.leave_choice == Leave_Choice::None || cabinet_->confirm_shown != 0)
    return;
  const Cabinet& after = *cabinet_;
  const Leave_Choice choice = before.leave_choice;
  // No puts the panel back up; yes leaves for the choice (Exit is the window's: it closes).
  const bool said_yes = choice == Leave_Choice::Exit   ? after.mode == Mode_Exiting || after.panel_shown == 0
                        : choice == Leave_Choice::Demo ? after.mode == Mode_Demo
                                                       : Is_Game_Played(after.mode) && after.paused == 0;
  if (!said_yes) return;
  int player = 0;
  if (acting[0] != acting[1])
    player = acting[0] ? 1 : 2;
  else if (active_before[0] != active_before[1])
    player = active_before[0] > active_before[1] ? 1 : 2;
  watch_.leave = {choice, player};
}

std::uint64_t Cabinet_Rollback::state_hash() const { return state_.hash(); }

}  // namespace orbivar

namespace orbivar {

std::vector<std::uint8_t> Cabinet_Rollback::pack_with_holds(const Game_State_Slot& game) const {
  std::vector<Handed_Hold> holds;
  const Cabinet_Rules& rules = driver_.main_form().Rules();
  for (int player = 1; player <= 2; ++player) {
    const Cabinet::Switch& edge = game.cabinet.switch_of(player);
    if (!edge.press.down) continue;
    Handed_Hold hold;
    hold.player = player;
    hold.since = edge.press.down_since;
    if (!rules.kept_hold(player, hold.since, hold.at_start->engine, hold.at_start->cabinet)) continue;
    hold.at_start->clock = game.clock;
    holds.push_back(std::move(hold));
  }
  return Pack_Handover(game, holds);
}

std::vector<std::uint8_t> Cabinet_Rollback::pack_state() const {
  state_.save(*handed_);
  return pack_with_holds(*handed_);
}

std::vector<std::uint8_t> Cabinet_Rollback::pack_saved(int slot, std::uint64_t& hash) const {
  const Game_State_Slot& saved = *slots_.at(static_cast<std::size_t>(slot));
  hash = Hash_Slot(saved);
  return pack_with_holds(saved);
}

// The restored game must hash as the sender's did: a cabinet that puts back less than it
// was given would go on as another game. A hold under way goes on as the sender's would:
// if it becomes a pause, the same game is put back on both machines.
bool Cabinet_Rollback::take_state(std::span<const std::uint8_t> bytes, std::uint64_t hash, std::string& why) {
  std::vector<Handed_Hold> holds;
  if (!Unpack_Handover(bytes, hash, Limits_Of(state_.engine()), *handed_, holds, why)) return false;
  state_.restore(*handed_);
  if (state_.hash() != hash) {
    why = "the game put back is not the game sent";
    return false;
  }
  Cabinet_Rules& rules = driver_.main_form().Rules();
  for (const Handed_Hold& hold : holds)
    rules.take_kept_hold(hold.player, hold.since, hold.at_start->engine, hold.at_start->cabinet);
  return true;
}

}  // namespace orbivar
