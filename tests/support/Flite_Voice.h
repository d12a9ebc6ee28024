// The Flite voices Qt's speech engine speaks with here, opened straight from their
// libraries, so a test can measure what the engine would say: how loud, how long.
#pragma once

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace orbivar::testing {

// Flite's wave, as its header lays it out.
struct Flite_Wave {
  const char* type;
  int sample_rate;
  int num_samples;
  int num_channels;
  short* samples;
};

class Flite_Voice {
 public:
  explicit Flite_Voice(const std::string& name) {
    flite_ = dlopen("libflite.so.1", RTLD_NOW | RTLD_GLOBAL);
    voice_library_ = dlopen(("libflite_cmu_us_" + name + ".so.1").c_str(), RTLD_NOW);
    if (!flite_ || !voice_library_) return;
    auto init = reinterpret_cast<int (*)()>(dlsym(flite_, "flite_init"));
    to_wave_ = reinterpret_cast<Flite_Wave* (*)(const char*, void*)>(dlsym(flite_, "flite_text_to_wave"));
    delete_wave_ = reinterpret_cast<void (*)(Flite_Wave*)>(dlsym(flite_, "delete_wave"));
    auto enrol = reinterpret_cast<void* (*)(const char*)>(dlsym(voice_library_, ("register_cmu_us_" + name).c_str()));
    if (!init || !to_wave_ || !delete_wave_ || !enrol) return;
    init();
    voice_ = enrol(nullptr);
  }
  ~Flite_Voice() {
    if (voice_library_) dlclose(voice_library_);
    if (flite_) dlclose(flite_);
  }
  Flite_Voice(const Flite_Voice&) = delete;
  Flite_Voice& operator=(const Flite_Voice&) = delete;

  bool ready() const { return voice_ != nullptr; }
  // The words as samples from -1 to 1, and their rate.
  std::vector<double> say(const std::string& text, int& rate) const {
    Flite_Wave* wave = to_wave_(text.c_str(), voice_);
    std::vector<double> samples;
    if (!wave) return samples;
    rate = wave->sample_rate;
    for (int i = 0; i < wave->num_samples * wave->num_channels; i += wave->num_channels)
      samples.push_back(wave->samples[i] / 32768.0);
    delete_wave_(wave);
    return samples;
  }

 private:
  void* flite_ = nullptr;
  void* voice_library_ = nullptr;
  void* voice_ = nullptr;
  Flite_Wave* (*to_wave_)(const char*, void*) = nullptr;
  void (*delete_wave_)(Flite_Wave*) = nullptr;
};

// The level of what sounds, as the ear sums it: the power over 100 ms frames (a shorter
// sound is heard by its energy over that time), over the frames within 30 dB of the
// loudest, so the pauses between words do not count as quiet speech.
inline double sounding_level_db(std::vector<double> samples, int rate) {
  const std::size_t frame = static_cast<std::size_t>(std::max(1, rate / 10));
  if (samples.size() < frame) samples.resize(frame, 0.0);
  std::vector<double> powers;
  for (std::size_t at = 0; at + frame <= samples.size(); at += frame) {
    double sum = 0;
    for (std::size_t i = at; i < at + frame; ++i) sum += samples[i] * samples[i];
    powers.push_back(sum / static_cast<double>(frame));
  }
  if (powers.empty()) return -200;
  const double loudest = *std::max_element(powers.begin(), powers.end());
  double sum = 0;
  int counted = 0;
  for (double p : powers)
    if (p >= loudest / 1000.0) sum += p, ++counted;
  return 10.0 * std::log10(sum / counted);
}

// How long the words sound, from the first sound to the last.
inline double sounding_seconds(const std::vector<double>& samples, int rate) {
  const auto loud = [](double s) { return std::abs(s) > 0.01; };
  const auto first = std::find_if(samples.begin(), samples.end(), loud);
  const auto last = std::find_if(samples.rbegin(), samples.rend(), loud);
  if (first == samples.end()) return 0;
  return static_cast<double>(std::distance(first, last.base())) / rate;
}

// The voices of the engine's plugin, the first the one it speaks with unless told otherwise.
inline constexpr const char* Flite_Voices[] = {"kal16", "kal", "slt", "rms", "awb"};

}  // namespace orbivar::testing
