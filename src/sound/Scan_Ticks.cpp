// The two short sounds of scanning, made in code: a soft tick when the light
// steps and a brighter one when the switch picks the lit button.
#include "sound/Scan_Ticks.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace orbivar {

namespace {

constexpr int Rate = 22050;

struct Tone {
  double hertz;
  double start_s;
  double gain;
};

// Sine partials under a quick attack and an exponential fall; the last samples
// fade to nothing so the voice ends without a click however loud it is set.
Pcm_Sound tick(double length_s, double decay_s, std::initializer_list<Tone> tones) {
  Pcm_Sound sound;
  sound.channels = 1;
  sound.sample_rate = Rate;
  const int frames = static_cast<int>(length_s * Rate);
  sound.samples.resize(static_cast<std::size_t>(frames));
  const int attack = Rate / 1000;
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / Rate;
    double value = 0.0;
    for (const Tone& tone : tones) {
      if (t < tone.start_s) continue;
      const double local = t - tone.start_s;
      value += tone.gain * std::exp(-local / decay_s) * std::sin(2.0 * std::numbers::pi * tone.hertz * local);
    }
    const double edge = std::min({1.0, static_cast<double>(i) / attack, static_cast<double>(frames - 1 - i) / attack});
    sound.samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::lround(value * edge * 32767.0));
  }
  return sound;
}

}  // namespace

// Low and short, like a wooden click: heard at every step without tiring the ear.
Pcm_Sound Scan_Step_Tick() { return tick(0.030, 0.008, {{900.0, 0.0, 0.22}, {1800.0, 0.0, 0.05}}); }

// Two rising notes, higher and longer: the player hears that something happened.
Pcm_Sound Scan_Pick_Tick() {
  return tick(0.090, 0.025, {{1760.0, 0.0, 0.30}, {3520.0, 0.0, 0.08}, {2637.0, 0.035, 0.30}});
}

}  // namespace orbivar
