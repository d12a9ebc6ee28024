// The cabinet as a rollback game: its Game_State saved into preallocated slots and a
// tick run through Game_Tick with both players' inputs, for scripted and live netplay.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "net/Rollback_Session.h"

namespace orbivar {

class Game_State;
struct Game_State_Slot;
class Input_Driver;
class Rocket_Glide;
class Scripted_Key_State;
class Switch_Aliases;

// The keys the rules poll are written from the tick's input alone: whatever a
// player's own file or keyboard holds never reaches the game except through its bits.
// `glide`, when given, is told of each rollback and each drawn tick, so the view can show
// a correction of the other player's rocket over a few frames.
class Cabinet_Rollback final : public net::Rollback_Game {
 public:
  Cabinet_Rollback(Input_Driver& driver, Scripted_Key_State& keys, Switch_Aliases& switches,
                   Rocket_Glide* glide = nullptr);
  ~Cabinet_Rollback() override;

  void save_state(int slot) override;
  void load_state(int slot) override;
  void advance_tick(const std::array<net::Net_Input, 2>& inputs, bool resimulating) override;
  std::uint64_t state_hash() const override;

 private:
  Input_Driver& driver_;
  Game_State& state_;
  Scripted_Key_State& keys_;
  Switch_Aliases& switches_;
  Rocket_Glide* glide_;
  std::vector<std::unique_ptr<Game_State_Slot>> slots_;
};

}  // namespace orbivar
