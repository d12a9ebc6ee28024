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
class Scripted_Key_State;
class Switch_Aliases;

// The keys the rules poll are written from the tick's input alone: whatever a
// player's own file or keyboard holds never reaches the game except through its bits.
class Cabinet_Rollback final : public net::Rollback_Game {
 public:
  Cabinet_Rollback(Input_Driver& driver, Scripted_Key_State& keys, Switch_Aliases& switches);
  ~Cabinet_Rollback() override;

  void save_state(int slot) override;
  void load_state(int slot) override;
  void advance_tick(const std::array<net::Net_Input, 2>& inputs, bool resimulating) override;
  std::uint64_t state_hash() const override;
  std::vector<std::uint8_t> pack_state() const override;
  std::vector<std::uint8_t> pack_saved(int slot, std::uint64_t& hash) const override;
  bool take_state(std::span<const std::uint8_t> bytes, std::uint64_t hash, std::string& why) override;

 private:
  Input_Driver& driver_;
  Game_State& state_;
  Scripted_Key_State& keys_;
  Switch_Aliases& switches_;
  std::vector<std::unique_ptr<Game_State_Slot>> slots_;
  std::unique_ptr<Game_State_Slot> handed_;  // the game to hand over or the one handed over
};

}  // namespace orbivar
