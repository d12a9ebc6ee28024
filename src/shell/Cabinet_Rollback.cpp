// Saving, loading and ticking the cabinet for the rollback session; the slots are
// made once, so a rollback allocates nothing.
#include "shell/Cabinet_Rollback.h"

#include "engine/Rocket_Glide.h"
#include "game/Game_State.h"
#include "game/Game_Tick.h"
#include "platform/Scripted_Key_State.h"
#include "platform/Switch_Aliases.h"
#include "shell/Input_Driver.h"

namespace orbivar {

Cabinet_Rollback::Cabinet_Rollback(Input_Driver& driver, Scripted_Key_State& keys, Switch_Aliases& switches,
                                   Rocket_Glide* glide)
    : driver_(driver), state_(*driver.state()), keys_(keys), switches_(switches), glide_(glide) {
  for (int i = 0; i < net::Rollback_Slot_Count; ++i) slots_.push_back(std::make_unique<Game_State_Slot>());
}

// A glide cut short stops with the ticks that fed it: nothing else moves it on.
Cabinet_Rollback::~Cabinet_Rollback() {
  if (glide_) glide_->follow(0);
}

void Cabinet_Rollback::save_state(int slot) { state_.save(*slots_.at(static_cast<std::size_t>(slot))); }

void Cabinet_Rollback::load_state(int slot) {
  if (glide_) glide_->before_rollback(state_.engine());
  state_.restore(*slots_.at(static_cast<std::size_t>(slot)));
}

void Cabinet_Rollback::advance_tick(const std::array<net::Net_Input, 2>& inputs, bool resimulating) {
  keys_.release_all();
  switches_.set_mouse_gate(false);
  Tick_Input input;
  input.players = {inputs[0], inputs[1]};
  if (glide_ && !resimulating) glide_->before_drawn_tick(state_.engine());
  Game_Tick(state_, input, driver_.tick_interval_ms(), resimulating ? Tick_Mode::Resimulate : Tick_Mode::Live);
}

std::uint64_t Cabinet_Rollback::state_hash() const { return state_.hash(); }

}  // namespace orbivar
