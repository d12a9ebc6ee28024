// The spoken words against the scan ticks, measured: the words the game says, made by
// the Flite voices Qt's speech engine speaks with here, at the factory speech volume,
// sound about as loud as the step tick.
// Needs the Flite voices (the speech engine's own); without them it says so and skips.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "settings/Settings_Table.h"
#include "sound/Scan_Ticks.h"
#include "support/Flite_Voice.h"

namespace orbivar::testing {
namespace {

double tick_level_db() {
  const Pcm_Sound tick = Scan_Step_Tick();
  std::vector<double> samples;
  for (std::int16_t s : tick.samples) samples.push_back(s / 32768.0);
  return sounding_level_db(samples, tick.sample_rate);
}

TEST(Speech_Level, AtTheFactoryVolumeTheWordsSoundAsLoudAsTheStepTick) {
  const double tick = tick_level_db();
  const double volume_db = 20.0 * std::log10(Speech_Volume_Factory / 100.0);
  int measured = 0;
  double louder_sum = 0;
  for (const char* name : Flite_Voices) {
    const Flite_Voice voice(name);
    if (!voice.ready()) continue;
    int rate = 0;
    const std::vector<double> words =
        voice.say("Paused. Continue. Demo. Start one player. Switch settings. Back", rate);
    ASSERT_FALSE(words.empty()) << name;
    const double full = sounding_level_db(words, rate);
    std::printf("voice %s: speech %.1f dBFS at full volume, step tick %.1f dBFS: %.1f dB louder; at %d %% %.1f dB\n",
                name, full, tick, full - tick, Speech_Volume_Factory, full + volume_db - tick);
    EXPECT_NEAR(full + volume_db, tick, 6.0) << name << ": the factory speech volume levels the voice with the tick";
    louder_sum += full - tick;
    ++measured;
  }
  if (measured == 0) GTEST_SKIP() << "no Flite voice here to measure";
  const double louder = louder_sum / measured;
  std::printf("the voices: %.1f dB louder than the step tick at full volume; at %d %%, %.1f dB\n", louder,
              Speech_Volume_Factory, louder + volume_db);
  EXPECT_NEAR(louder + volume_db, 0.0, 2.0) << "the voices on the whole, levelled";
}

}  // namespace
}  // namespace orbivar::testing
