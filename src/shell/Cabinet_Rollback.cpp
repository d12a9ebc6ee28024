// Saving, loading and ticking the cabinet for the rollback session; the slots are
// made once, so a rollback allocates nothing.
#include "shell/Cabinet_Rollback.h"

#include "game/Game_State.h"
#include "game/Game_Tick.h"
#include "game/Handed_State.h"
#include "platform/Scripted_Key_State.h"
#include "platform/Switch_Aliases.h"
#include "shell/Input_Driver.h"

namespace orbivar {

Cabinet_Rollback::Cabinet_Rollback(Input_Driver& driver, Scripted_Key_State& keys, Switch_Aliases& switches)
    : driver_(driver), state_(*driver.state()), keys_(keys), switches_(switches) {
  for (int i = 0; i < net::Rollback_Slot_Count; ++i) slots_.push_back(std::make_unique<Game_State_Slot>());
  handed_ = std::make_unique<Game_State_Slot>();
}

Cabinet_Rollback::~Cabinet_Rollback() = default;

void Cabinet_Rollback::save_state(int slot) { state_.save(*slots_.at(static_cast<std::size_t>(slot))); }

void Cabinet_Rollback::load_state(int slot) { state_.restore(*slots_.at(static_cast<std::size_t>(slot))); }

void Cabinet_Rollback::advance_tick(const std::array<net::Net_Input, 2>& inputs, bool resimulating) {
  keys_.release_all();
  switches_.set_mouse_gate(false);
  Tick_Input input;
  input.players = {inputs[0], inputs[1]};
  Game_Tick(state_, input, driver_.tick_interval_ms(), resimulating ? Tick_Mode::Resimulate : Tick_Mode::Live);
}

std::uint64_t Cabinet_Rollback::state_hash() const { return state_.hash(); }

}  // namespace orbivar

namespace orbivar {

std::vector<std::uint8_t> Cabinet_Rollback::pack_state() const {
  state_.save(*handed_);
  return Pack_State(*handed_);
}

std::vector<std::uint8_t> Cabinet_Rollback::pack_saved(int slot, std::uint64_t& hash) const {
  const Game_State_Slot& saved = *slots_.at(static_cast<std::size_t>(slot));
  hash = Hash_Slot(saved);
  return Pack_State(saved);
}

// The restored game must hash as the sender's did: a cabinet that puts back less than it
// was given would go on as another game.
bool Cabinet_Rollback::take_state(std::span<const std::uint8_t> bytes, std::uint64_t hash, std::string& why) {
  if (!Unpack_State(bytes, hash, Limits_Of(state_.engine()), *handed_, why)) return false;
  state_.restore(*handed_);
  if (state_.hash() != hash) {
    why = "the game put back is not the game sent";
    return false;
  }
  return true;
}

}  // namespace orbivar
