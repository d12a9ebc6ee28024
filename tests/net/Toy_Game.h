// A small deterministic two-player game for the netplay tests: it counts the ticks it
// runs aloud and silently, and can be run alone to give the answer a session must match.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "net/Rollback_Session.h"

namespace orbivar::net::test {

// Inputs that change every few ticks, differently for each player, so the remote
// player's input is guessed wrong often.
inline Net_Input scripted_input(int player, std::uint32_t tick) {
  const std::uint32_t phase = tick / (5u + 3u * static_cast<std::uint32_t>(player));
  std::uint32_t mixed = phase * 2654435761u + static_cast<std::uint32_t>(player) * 40503u;
  mixed ^= mixed >> 13;
  return static_cast<Net_Input>(mixed & 0x1f);
}

class Toy_Game final : public Rollback_Game {
 public:
  struct State {
    std::array<std::int32_t, 2> x{100, 900}, y{500, 500}, vx{}, vy{}, score{};
    std::uint64_t random = 0x9e3779b97f4a7c15u;
    std::uint32_t ticks = 0;
  };

  void save_state(int slot) override { slots_.at(static_cast<std::size_t>(slot)) = state_; }
  void load_state(int slot) override { state_ = slots_.at(static_cast<std::size_t>(slot)); }

  void advance_tick(const std::array<Net_Input, 2>& inputs, bool resimulating) override {
    for (std::size_t p = 0; p < 2; ++p) {
      const Net_Input in = inputs[p];
      state_.vx[p] += (in & 1 ? 1 : 0) - (in & 2 ? 1 : 0);
      state_.vy[p] += (in & 4 ? 1 : 0) - (in & 8 ? 1 : 0);
      state_.x[p] = (state_.x[p] + state_.vx[p] + 1000) % 1000;
      state_.y[p] = (state_.y[p] + state_.vy[p] + 1000) % 1000;
      state_.random ^= state_.random << 13;
      state_.random ^= state_.random >> 7;
      state_.random ^= state_.random << 17;
      if ((in & 16) != 0 && state_.random % 3 == 0) ++state_.score[p];
    }
    // A planted fault: one end's rules differ from the other's from this tick on.
    if (fault_from_tick != 0 && state_.ticks >= fault_from_tick) ++state_.score[0];
    ++state_.ticks;
    if (resimulating) {
      ++silent_ticks;
    } else {
      ++loud_ticks;
    }
  }

  std::uint64_t state_hash() const override {
    std::uint64_t hash = 1469598103934665603u;
    auto mix = [&](std::uint64_t value) {
      for (int i = 0; i < 8; ++i) {
        hash ^= (value >> (8 * i)) & 0xff;
        hash *= 1099511628211u;
      }
    };
    for (std::size_t p = 0; p < 2; ++p) {
      for (auto v : {state_.x[p], state_.y[p], state_.vx[p], state_.vy[p], state_.score[p]})
        mix(static_cast<std::uint32_t>(v));
    }
    mix(state_.random);
    mix(state_.ticks);
    return hash;
  }

  // Handed over as its bytes: the state is a plain value.
  std::vector<std::uint8_t> pack_state() const override { return bytes_of(state_); }
  std::vector<std::uint8_t> pack_saved(int slot, std::uint64_t& hash) const override {
    Toy_Game copy;
    copy.state_ = slots_.at(static_cast<std::size_t>(slot));
    hash = copy.state_hash();
    return bytes_of(copy.state_);
  }
  bool take_state(std::span<const std::uint8_t> bytes, std::uint64_t hash, std::string& why) override {
    if (bytes.size() != sizeof(State)) {
      why = "not a toy game";
      return false;
    }
    std::memcpy(static_cast<void*>(&state_), bytes.data(), sizeof(State));
    if (state_hash() != hash) {
      why = "not the game its digest names";
      return false;
    }
    return true;
  }

  const State& state() const { return state_; }

  std::uint32_t loud_ticks = 0;    // ticks that would play sounds and draw
  std::uint32_t silent_ticks = 0;  // re-simulated ticks
  std::uint32_t fault_from_tick = 0;

 private:
  static std::vector<std::uint8_t> bytes_of(const State& state) {
    std::vector<std::uint8_t> bytes(sizeof(State));
    std::memcpy(bytes.data(), static_cast<const void*>(&state), sizeof(State));
    return bytes;
  }

  State state_;
  std::vector<State> slots_ = std::vector<State>(static_cast<std::size_t>(Rollback_Session::slot_count()));
};

// The game both ends must agree on: the scripted inputs run on one machine, no network.
inline std::uint64_t offline_hash(std::uint32_t ticks, int input_delay_ticks = 0) {
  Toy_Game game;
  for (std::uint32_t t = 0; t < ticks; ++t) {
    const bool delayed = t < static_cast<std::uint32_t>(input_delay_ticks);
    game.advance_tick({delayed ? Net_Input{0} : scripted_input(0, t - static_cast<std::uint32_t>(input_delay_ticks)),
                       delayed ? Net_Input{0} : scripted_input(1, t - static_cast<std::uint32_t>(input_delay_ticks))},
                      false);
  }
  return game.state_hash();
}

// The game one machine plays from a session's confirmed inputs.
inline std::uint64_t replayed_hash(const std::vector<std::array<Net_Input, 2>>& inputs) {
  Toy_Game game;
  for (const auto& tick : inputs) game.advance_tick(tick, false);
  return game.state_hash();
}

}  // namespace orbivar::net::test
