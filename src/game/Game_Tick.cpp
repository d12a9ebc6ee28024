// One tick, in the order Game_Tick.h gives; the engine holds back its sounds
// while a tick is re-simulated, and a live tick after such ticks or a restore
// first brings the device in line with the game.
#include "game/Game_Tick.h"

#include <optional>

namespace orbivar {

void Game_Tick(Game_State& state, const std::function<void()>& apply_keys, std::uint32_t step_ms, Tick_Mode mode) {
  TAnimation& engine = state.engine();
  std::optional<Sounds_Held> held;
  if (mode == Tick_Mode::Resimulate)
    held.emplace(engine);
  else if (engine.Sounds_Out_Of_Line != 0)
    engine.Bring_Sounds_In_Line();
  state.cabinet().tick_mode(mode);
  state.begin_tick(step_ms);
  if (apply_keys) apply_keys();
  state.watch_second_timer();
  state.cabinet().run_tick(mode);
  state.watch_second_timer();
  state.cabinet().tick_mode(Tick_Mode::Live);
}

void Game_Tick(Game_State& state, const Tick_Input& input, std::uint32_t step_ms, Tick_Mode mode) {
  Game_Cabinet& cabinet = state.cabinet();
  Game_Tick(
      state, [&cabinet, &input] { cabinet.apply_input(input); }, step_ms, mode);
}

}  // namespace orbivar
