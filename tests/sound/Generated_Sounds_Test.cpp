// The six sounds the build synthesises: readable, the right shape, and loops
// that come round without a click. Each is also drawn as a waveform picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "sound/Sound_Test_Engine.h"

namespace orbivar::testing {
namespace {

// A failed read is recorded with the reader's reason but does not stop the test; the caller still
// gets the sound.
Pcm_Sound read_built(const std::string& name) {
  Pcm_Sound sound;
  std::string reason;
  EXPECT_TRUE(Read_Wave_File(built_sound(name), sound, reason)) << name << ": " << reason;
  return sound;
}

// Loudness of samples from up to but not including to, where 1.0 is full scale: a steady 16384
// gives 0.5. The range is not checked, so to must lie above from and within the sound.
double rms(const Pcm_Sound& sound, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += double(sound.samples[i]) * sound.samples[i];
  return std::sqrt(sum / double(to - from)) / 32768.0;
}

// Upward crossings of zero per second: a rough pitch, enough to tell two guns apart.
double crossings_per_second(const Pcm_Sound& sound) {
  int crossings = 0;
  for (std::size_t i = 1; i < sound.samples.size(); ++i)
    if (sound.samples[i - 1] < 0 && sound.samples[i] >= 0) ++crossings;
  // 100 crossings in 11025 samples at 22050 Hz make 200 per second.
  return crossings * double(sound.sample_rate) / double(sound.samples.size());
}

void draw_waveform(const std::string& name, const Pcm_Sound& sound) {
  const int width = 1000, height = 200;
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(QColor(12, 12, 24));
  QPainter painter(&picture);
  painter.setPen(QColor(60, 60, 90));
  painter.drawLine(0, height / 2, width, height / 2);
  painter.setPen(QColor(120, 230, 255));
  const std::size_t frames = sound.frames();
  for (int x = 0; x < width; ++x) {
    // Each column covers its share of the frames: of 22050, column 1 takes 22 up to 44. A sound
    // with fewer frames than columns would give empty ranges, so at least one frame is kept for
    // minmax_element to point at.
    const std::size_t from = frames * std::size_t(x) / width,
                      to = std::max(from + 1, frames * std::size_t(x + 1) / width);
    const auto [low, high] = std::minmax_element(sound.samples.begin() + long(from), sound.samples.begin() + long(to));
    // Picture rows count downwards, so the peak is subtracted: 16384 lands on row 50, halfway
    // between the middle line and the top.
    painter.drawLine(x, height / 2 - *high * (height / 2) / 32768, x, height / 2 - *low * (height / 2) / 32768);
  }
  // Painting has to end before the picture is saved.
  painter.end();
  const auto folder = std::filesystem::path(ORBIVAR_BUILD_DIR) / "test-output" / "sound";
  std::filesystem::create_directories(folder);
  picture.save(QString::fromStdString((folder / (name + ".png")).string()));
}

TEST(Generated_Sounds, Are_Short_Mono_And_Loops_Come_Round_Without_A_Click) {
  struct Case {
    const char* name;
    bool loops;
    double min_seconds, max_seconds;
  } cases[] = {
      {"RocketRotate.wav", true, 0.1, 2.0},    {"RocketThrust.wav", true, 0.1, 2.0},
      {"Explosion.wav", false, 0.7, 1.5},      {"RocketShooting.wav", true, 0.1, 2.0},
      {"SaucersShooting.wav", true, 0.1, 2.0}, {"hum.wav", true, 0.2, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Pcm_Sound sound = read_built(c.name);
    // Fatal, because the waveform and loudness code below uses frame numbers as sample indexes,
    // which holds only for one channel.
    ASSERT_EQ(sound.channels, 1);
    ASSERT_EQ(sound.sample_rate, 22050);
    draw_waveform(std::string(c.name).substr(0, std::string(c.name).size() - 4), sound);
    const double seconds = double(sound.frames()) / sound.sample_rate;
    EXPECT_GE(seconds, c.min_seconds);
    EXPECT_LE(seconds, c.max_seconds);
    EXPECT_GT(rms(sound, 0, sound.frames()), 0.02) << "audible";

    double mean = 0;
    int largest_step = 0;
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
      mean += sound.samples[i];
      if (i > 0) largest_step = std::max(largest_step, std::abs(sound.samples[i] - sound.samples[i - 1]));
    }
    // Dividing by full scale as well as the count makes the limit below 0.005 of full scale, about
    // 164 sample units.
    mean /= double(sound.samples.size()) * 32768.0;
    EXPECT_LT(std::fabs(mean), 0.005) << "no standing offset to thump when the voice starts or pauses";
    if (c.loops) {
      // The step from the last sample back to the first may be no larger
      // than the sound's own steps.
      const int wrap_step = std::abs(sound.samples.front() - sound.samples.back());
      EXPECT_LE(wrap_step, largest_step);
    } else {
      EXPECT_LT(std::abs(sound.samples.front()), 300) << "a one-shot starts from rest";
      EXPECT_EQ(sound.samples.back(), 0) << "and dies away to silence";
    }
  }
}

TEST(Generated_Sounds, The_Explosion_Dies_Away_And_The_Two_Guns_Differ) {
  const Pcm_Sound explosion = read_built("Explosion.wav");
  const std::size_t tenth = explosion.frames() / 10;
  // The first fifth must be over six times as loud as the stretch from 70 to 90 percent; the
  // silent end is left out.
  EXPECT_GT(rms(explosion, 0, 2 * tenth), 6 * rms(explosion, 7 * tenth, 9 * tenth));

  const double rockets = crossings_per_second(read_built("RocketShooting.wav"));
  const double saucers = crossings_per_second(read_built("SaucersShooting.wav"));
  // The gap is measured against the higher rate, so 500 and 400 give exactly 0.2 and would still
  // fail.
  EXPECT_GT(std::fabs(rockets - saucers) / std::max(rockets, saucers), 0.2)
      << "rocket gun " << rockets << " Hz, saucer gun " << saucers << " Hz";

  const Pcm_Sound hum = read_built("hum.wav");
  EXPECT_LT(crossings_per_second(hum), 120) << "a hum is low";
  // 8820 samples are the first 0.4 s of the thrust sound.
  EXPECT_LT(rms(hum, 0, hum.frames()), rms(read_built("RocketThrust.wav"), 0, 8820)) << "and under the effects";
}

}  // namespace
}  // namespace orbivar::testing
