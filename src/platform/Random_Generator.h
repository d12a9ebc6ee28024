// The game's one uniform pseudo-random generator. The engine seeds it once from
// the clock; tests seed it to replay a game exactly.
#pragma once

#include <cstdint>
#include <random>

namespace orbivar {

class Random_Generator {
 public:
  explicit Random_Generator(std::uint64_t seed_value = 1) { seed(seed_value); }
  void seed(std::uint64_t seed_value) { engine_.seed(seed_value); }

  // A real drawn uniformly from [0, 1).
  double uniform() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

  // A whole number drawn uniformly from 0 .. n - 1; 0 when n <= 0.
  std::int32_t below(std::int32_t n) {
    if (n <= 0) return 0;
    auto r = static_cast<std::int32_t>(uniform() * n);
    return r < n ? r : n - 1;
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace orbivar
