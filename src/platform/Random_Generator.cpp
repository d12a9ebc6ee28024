// Matsumoto and Nishimura's MT19937-64 with the standard's parameters.
#include "platform/Random_Generator.h"

namespace orbivar {

namespace {
constexpr int Middle = 156;
constexpr std::uint64_t Matrix = 0xB5026F5AA96619E9ULL;
constexpr std::uint64_t Upper = 0xFFFFFFFF80000000ULL;
constexpr std::uint64_t Lower = 0x7FFFFFFFULL;
}  // namespace

void Random_Generator::seed(std::uint64_t seed_value) {
  auto& w = state_.words;
  w[0] = seed_value;
  for (int i = 1; i < Words; ++i) {
    const std::uint64_t prev = w[static_cast<std::size_t>(i - 1)];
    // Adding i gets even a seed of 0 going: word 1 becomes 0 + 1 = 1. The product wraps modulo
    // 2^64.
    w[static_cast<std::size_t>(i)] = 6364136223846793005ULL * (prev ^ (prev >> 62)) + static_cast<std::uint64_t>(i);
  }
  // Marks the block as used up, so the first next() twists before handing out a word.
  state_.index = Words;
}

void Random_Generator::twist() {
  auto& w = state_.words;
  // The order matters because the words are renewed in place: from i = 156 on, (i + Middle) %
  // Words wraps to 0 and reads words this pass has already changed.
  for (int i = 0; i < Words; ++i) {
    const std::uint64_t x =
        (w[static_cast<std::size_t>(i)] & Upper) | (w[static_cast<std::size_t>((i + 1) % Words)] & Lower);
    std::uint64_t shifted = x >> 1;
    if (x & 1u) shifted ^= Matrix;
    w[static_cast<std::size_t>(i)] = w[static_cast<std::size_t>((i + Middle) % Words)] ^ shifted;
  }
  state_.index = 0;
}

std::uint64_t Random_Generator::next() {
  if (state_.index >= Words) twist();
  std::uint64_t x = state_.words[state_.index++];
  // Tempering changes only the returned copy; the stored word stays as the next twist() needs it.
  x ^= (x >> 29) & 0x5555555555555555ULL;
  x ^= (x << 17) & 0x71D67FFFEDA60000ULL;
  x ^= (x << 37) & 0xFFF7EEE000000000ULL;
  x ^= x >> 43;
  return x;
}

}  // namespace orbivar
