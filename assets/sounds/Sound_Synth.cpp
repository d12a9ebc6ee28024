// Synthesises the cabinet's six sound effects from square waves, pulse waves
// and noise, and writes them as 16-bit mono WAVE files into the folder given.
//
// Every loop is built from whole cycles of everything in it (tones, wobbles and
// a noise table that repeats), so the last sample leads into the first exactly
// as any sample leads into the next: the loops repeat without a click.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int Rate = 22050;
constexpr double Two_Pi = 6.283185307179586;

using Wave = std::vector<double>;

// Fixed seeds: the build makes the same bytes every time.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t state_;
};

double square(double cycles) { return cycles - std::floor(cycles) < 0.5 ? 1.0 : -1.0; }
double pulse(double cycles, double duty) { return cycles - std::floor(cycles) < duty ? 1.0 : -1.0; }
double sine(double cycles) { return std::sin(Two_Pi * cycles); }

// A one-pole low-pass run twice round a loop: the second lap starts from the
// state the first lap ended in, so the filtered loop is periodic too.
Wave circular_low_pass(const Wave& in, double cutoff_hz) {
  const double a = 1.0 - std::exp(-Two_Pi * cutoff_hz / Rate);
  Wave out(in.size());
  double y = 0.0;
  for (int lap = 0; lap < 2; ++lap)
    for (std::size_t n = 0; n < in.size(); ++n) {
      y += a * (in[n] - y);
      out[n] = y;
    }
  return out;
}

// Noise held for `hold` samples at a time: the coarse hiss of the old noise
// generators. `size` must be a multiple of `hold` for a loop to repeat cleanly.
Wave held_noise(std::size_t size, int hold, std::uint32_t seed) {
  Noise noise(seed);
  Wave out(size);
  double value = 0.0;
  for (std::size_t n = 0; n < size; ++n) {
    if (n % static_cast<std::size_t>(hold) == 0) value = noise.next();
    out[n] = value;
  }
  return out;
}

void remove_mean(Wave& wave) {
  double mean = 0.0;
  for (double s : wave) mean += s;
  mean /= static_cast<double>(wave.size());
  for (double& s : wave) s -= mean;
}

void normalise(Wave& wave, double peak) {
  double highest = 0.0;
  for (double s : wave) highest = std::max(highest, std::fabs(s));
  if (highest > 0.0)
    for (double& s : wave) s *= peak / highest;
}

// Whole cycles of a frequency over a loop of `size` samples (rounded), so the
// tone closes on itself at the loop's end.
double cycles_in(double hz, std::size_t size) { return std::round(hz * static_cast<double>(size) / Rate); }

// A low mains hum: 50 Hz with its first harmonics and a little transformer
// buzz, breathing slowly twice a second. One second, 50 whole cycles.
Wave make_hum() {
  const std::size_t size = Rate;
  Wave wave(size);
  for (std::size_t n = 0; n < size; ++n) {
    const double t = static_cast<double>(n) / static_cast<double>(size);
    const double tone = 0.55 * sine(50 * t) + 0.3 * sine(100 * t + 0.1) + 0.16 * sine(150 * t + 0.3) +
                        0.05 * square(100 * t) + 0.03 * sine(250 * t);
    wave[n] = tone * (1.0 + 0.12 * sine(2 * t));
  }
  remove_mean(wave);
  normalise(wave, 0.22);
  return wave;
}

// The turn: a square wave whirring round 330 Hz, its pitch swung ten times a
// second and its loudness chopped forty times a second, with a fifth above.
// The swing is added to the phase, so each tone still ends on a whole cycle.
Wave make_rotate() {
  const std::size_t size = Rate * 2 / 5;  // 0.4 s
  const double base = cycles_in(330, size);
  const double wobble = cycles_in(10, size);
  const double chop = cycles_in(40, size);
  Wave wave(size);
  for (std::size_t n = 0; n < size; ++n) {
    const double t = static_cast<double>(n) / static_cast<double>(size);
    const double phase = base * t + 0.95 * sine(wobble * t);
    const double level = 0.65 + 0.35 * sine(chop * t);
    wave[n] = level * (0.7 * square(phase) + 0.3 * square(1.5 * phase));
  }
  wave = circular_low_pass(wave, 3500);
  remove_mean(wave);
  normalise(wave, 0.42);
  return wave;
}

// The thrust: coarse noise through a low-pass, over a 55 Hz throb, pulsing
// fifteen times a second like a rocket motor that never quite runs smooth.
Wave make_thrust() {
  const std::size_t size = Rate * 2 / 5;  // 0.4 s, a multiple of the noise hold
  const Wave rumble = circular_low_pass(held_noise(size, 9, 0x7A5C0DE1u), 420);
  Wave throb(size);
  for (std::size_t n = 0; n < size; ++n)
    throb[n] = square(cycles_in(55, size) * static_cast<double>(n) / static_cast<double>(size));
  throb = circular_low_pass(throb, 260);
  const double pulse_cycles = cycles_in(15, size);
  Wave wave(size);
  for (std::size_t n = 0; n < size; ++n) {
    const double t = static_cast<double>(n) / static_cast<double>(size);
    wave[n] = (0.8 * rumble[n] + 0.35 * throb[n]) * (0.75 + 0.25 * sine(pulse_cycles * t));
  }
  remove_mean(wave);
  normalise(wave, 0.5);
  return wave;
}

// The explosion: a noise generator whose clock slows as the blast dies away,
// so the hiss sinks into a rumble, over a falling thump; a short rise at the
// start and a fade to silence at the end, about one second in all.
Wave make_explosion() {
  const std::size_t size = Rate;
  Noise noise(0xB1A57EDu);
  Wave wave(size);
  double held = 0.0, countdown = 0.0, smooth = 0.0, thump_phase = 0.0;
  for (std::size_t n = 0; n < size; ++n) {
    const double t = static_cast<double>(n) / Rate;
    if (countdown <= 0.0) {
      held = noise.next();
      countdown += 1.0 + 14.0 * t;
    }
    countdown -= 1.0;
    const double cutoff = 5000.0 * std::exp(-3.0 * t) + 250.0;
    smooth += (1.0 - std::exp(-Two_Pi * cutoff / Rate)) * (held - smooth);
    thump_phase += (40.0 + 60.0 * std::exp(-8.0 * t)) / Rate;
    const double thump = sine(thump_phase) * std::exp(-6.0 * t);
    const double attack = std::min(1.0, t / 0.004);
    const double fade = std::min(1.0, (1.0 - t) / 0.08);
    wave[n] = (smooth * std::exp(-3.2 * t) + 0.6 * thump) * attack * fade;
  }
  normalise(wave, 0.9);
  return wave;
}

// A run of short bursts that each start and end at silence, so the loop joins
// cleanly wherever one burst meets the next.
Wave bursts(std::size_t burst_size, int count, const std::function<double(double, double)>& burst) {
  Wave wave(burst_size * static_cast<std::size_t>(count));
  for (std::size_t n = 0; n < wave.size(); ++n) {
    const std::size_t i = n % burst_size;
    const double u = static_cast<double>(i) / static_cast<double>(burst_size);  // 0..1 through the burst
    wave[n] = burst(u, static_cast<double>(i) / Rate);
  }
  return wave;
}

// The rockets' gun: "pew, pew" - a square wave diving from 1600 Hz to 300 Hz,
// eight shots a second.
Wave make_rocket_shooting() {
  const std::size_t burst_size = Rate * 3 / 25;  // 0.12 s
  const double duration = static_cast<double>(burst_size) / Rate;
  const double k = std::log(300.0 / 1600.0) / duration;
  Wave wave = bursts(burst_size, 2, [&](double u, double t) {
    const double cycles = 1600.0 * (std::exp(k * t) - 1.0) / k;
    const double envelope = std::min(1.0, u / 0.02) * (1.0 - u) * (1.0 - u);
    return envelope * square(cycles);
  });
  wave = circular_low_pass(wave, 6000);
  normalise(wave, 0.45);
  return wave;
}

// The saucers' gun: a narrow pulse wave rising from 250 Hz to 1000 Hz with a
// fast warble, about three zaps a second - higher-pitched menace, plainly not
// the rockets' sound.
Wave make_saucers_shooting() {
  const std::size_t burst_size = Rate * 3 / 10;  // 0.3 s
  const double duration = static_cast<double>(burst_size) / Rate;
  const double k = std::log(1000.0 / 250.0) / duration;
  Wave wave = bursts(burst_size, 1, [&](double u, double t) {
    const double cycles = 250.0 * (std::exp(k * t) - 1.0) / k + 0.6 * sine(28.0 * t);
    const double envelope = std::sin(3.141592653589793 * u);
    // A quarter-duty pulse sits at -0.5 on average; lifted back to zero so the
    // zap starts and ends at rest instead of on a step.
    return envelope * envelope * (0.75 * (pulse(cycles, 0.25) + 0.5) + 0.25 * square(2.0 * cycles));
  });
  wave = circular_low_pass(wave, 5000);
  normalise(wave, 0.4);
  return wave;
}

void put_u32(std::ofstream& out, std::uint32_t v) {
  const char bytes[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                         static_cast<char>(v >> 24)};
  out.write(bytes, 4);
}

void put_u16(std::ofstream& out, std::uint16_t v) {
  const char bytes[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
  out.write(bytes, 2);
}

bool write_wave(const std::string& path, const Wave& wave) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const auto data_bytes = static_cast<std::uint32_t>(wave.size() * 2);
  out.write("RIFF", 4);
  put_u32(out, 36 + data_bytes);
  out.write("WAVEfmt ", 8);
  put_u32(out, 16);
  put_u16(out, 1);  // PCM
  put_u16(out, 1);  // mono
  put_u32(out, Rate);
  put_u32(out, Rate * 2);
  put_u16(out, 2);
  put_u16(out, 16);
  out.write("data", 4);
  put_u32(out, data_bytes);
  for (double s : wave) {
    const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
    put_u16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  const struct {
    const char* name;
    Wave (*make)();
  } sounds[] = {
      {"RocketRotate.wav", make_rotate},
      {"RocketThrust.wav", make_thrust},
      {"Explosion.wav", make_explosion},
      {"RocketShooting.wav", make_rocket_shooting},
      {"SaucersShooting.wav", make_saucers_shooting},
      {"hum.wav", make_hum},
  };
  for (const auto& sound : sounds) {
    const std::string path = folder + "/" + sound.name;
    if (!write_wave(path, sound.make())) {
      std::fprintf(stderr, "Cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
