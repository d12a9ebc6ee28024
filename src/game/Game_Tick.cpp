// One tick, in the order Game_Tick.h gives; the engine holds back its sounds
// while a tick is re-simulated.
#include "game/Game_Tick.h"

namespace orbivar {

namespace {

class Sounds_Held {
 public:
  Sounds_Held(TAnimation& engine, Tick_Mode mode) : engine_(engine), before_(engine.Sounds_Held_Back) {
    if (mode == Tick_Mode::Resimulate) engine_.Sounds_Held_Back = 1;
  }
  ~Sounds_Held() { engine_.Sounds_Held_Back = before_; }
  Sounds_Held(const Sounds_Held&) = delete;
  Sounds_Held& operator=(const Sounds_Held&) = delete;

 private:
  TAnimation& engine_;
  std::uint8_t before_;
};

}  // namespace

void Game_Tick(Game_State& state, const std::function<void()>& apply_keys, std::uint32_t step_ms, Tick_Mode mode) {
  Sounds_Held held(state.engine(), mode);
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
