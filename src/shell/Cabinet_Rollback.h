// The cabinet as a rollback game: its Game_State saved into preallocated slots and a
// tick run through Game_Tick with both players' inputs, for scripted and live netplay.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/Cabinet.h"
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
  // A player who left the shared game by the panel: said yes to its Demo, Exit or a new game.
  struct Leave {
    Leave_Choice choice = Leave_Choice::None;
    int player = 0;  // 1 or 2; 0 when both players' switches were at work and either may have picked
  };

  // `cabinet`: the value the ticks change, read for the panel's leaving (null: not watched).
  Cabinet_Rollback(Input_Driver& driver, Scripted_Key_State& keys, Switch_Aliases& switches,
                   const Cabinet* cabinet = nullptr, Rocket_Glide* glide = nullptr);
  ~Cabinet_Rollback() override;

  void save_state(int slot) override;
  void load_state(int slot) override;
  void advance_tick(const std::array<net::Net_Input, 2>& inputs, bool resimulating) override;
  std::uint64_t state_hash() const override;
  // The first leave of the game as the ticks run so far (a rollback takes back a predicted one).
  const Leave& leave() const { return watch_.leave; }
  std::vector<std::uint8_t> pack_state() const override;
  std::vector<std::uint8_t> pack_saved(int slot, std::uint64_t& hash) const override;
  bool take_state(std::span<const std::uint8_t> bytes, std::uint64_t hash, std::string& why) override;

 private:
  // Kept beside each saved tick, outside the game's value and its hash.
  struct Watch {
    Leave leave;
    std::array<std::uint32_t, 2> last_active{};  // the last tick each player pressed or let go of anything
    std::array<net::Net_Input, 2> last_inputs{};
  };
  void watch_leaving(const Cabinet& before, const std::array<net::Net_Input, 2>& inputs);
  // The game and the one-switch holds under way in it, as a machine that takes it over needs them.
  std::vector<std::uint8_t> pack_with_holds(const Game_State_Slot& game) const;

  Input_Driver& driver_;
  Game_State& state_;
  Scripted_Key_State& keys_;
  Switch_Aliases& switches_;
  Rocket_Glide* glide_;
  std::vector<std::unique_ptr<Game_State_Slot>> slots_;
  const Cabinet* cabinet_ = nullptr;
  Watch watch_;
  std::vector<Watch> watches_;
  std::uint32_t ticks_run_ = 0;
  std::vector<std::uint32_t> slot_ticks_;
  std::unique_ptr<Game_State_Slot> handed_;  // the game to hand over or the one handed over
};

}  // namespace orbivar
