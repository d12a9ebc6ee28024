// The game's one uniform pseudo-random generator. The engine seeds it once from
// the clock; tests seed it to replay a game exactly.
#pragma once

#include <array>
#include <cstdint>

namespace orbivar {

// 64-bit Mersenne Twister, the same sequence as std::mt19937_64, written out so
// its state can be saved, restored and hashed word by word on every build.
class Random_Generator {
 public:
  static constexpr int Words = 312;
  struct State {
    std::array<std::uint64_t, Words> words{};
    std::uint32_t index = Words;
  };

  explicit Random_Generator(std::uint64_t seed_value = 1) { seed(seed_value); }
  void seed(std::uint64_t seed_value);

  // A real drawn uniformly from [0, 1).
  double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

  // A whole number drawn uniformly from 0 .. n - 1; 0 when n <= 0.
  std::int32_t below(std::int32_t n) {
    if (n <= 0) return 0;
    auto r = static_cast<std::int32_t>(uniform() * n);
    return r < n ? r : n - 1;
  }

  std::uint64_t next();
  const State& state() const { return state_; }
  void set_state(const State& state) { state_ = state; }

 private:
  void twist();
  State state_;
};

}  // namespace orbivar
