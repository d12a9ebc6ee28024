// Reading WAVE files (every encoding a player may drop into sounds/) and
// loading them into slots, including the damaged files that must not load.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <vector>

#include "sound/Sound_Test_Engine.h"

namespace orbivar::testing {
namespace {

// The expectations match this text from its first character, trailing space included, so new
// wording in the engine's message has to be repeated here.
const std::string Load_Error = "Direct_Sound__Load_Sound_Into_Buffer - Error: ";

// Channel c of frame f: a different sine on every channel, so a channel mix-up shows.
double test_tone(int channel, int frame) {
  // Channel 0 runs at 300 Hz, channel 1 at 500, channel 2 at 700 and channel 3 at 900, for files
  // at 22050 frames a second. The peak check further down relies on the amplitude of 0.5.
  return 0.5 * std::sin(2.0 * 3.141592653589793 * (300.0 + 200.0 * channel) * frame / 22050.0);
}

// The fatal assertion inside needs a void function and returns from this helper alone, so a caller
// runs on after a failed open and has to notice it through its own checks.
void write_with_libsndfile(const std::string& path, int format, int channels, int frames) {
  SF_INFO info{};
  info.samplerate = 22050;
  info.channels = channels;
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
  std::vector<double> samples(static_cast<std::size_t>(frames * channels));
  for (int f = 0; f < frames; ++f)
    for (int c = 0; c < channels; ++c) samples[static_cast<std::size_t>(f * channels + c)] = test_tone(c, f);
  // This call counts frames, not single samples: 2205 stereo frames hand over 4410 doubles.
  // Closing the file completes its header, so that has to happen before anything reads the path.
  sf_writef_double(file, samples.data(), frames);
  sf_close(file);
}

// How closely a decoded channel follows the tone it was written with (1 = exactly),
// over the frames that were written (block codecs pad the end).
double correlation(const Pcm_Sound& sound, int channel, int expected_channel) {
  // Normalised dot product: the sums of squares cancel the scale, so 16-bit samples compare
  // directly with a tone of amplitude 0.5. A wrong loudness goes unnoticed here and is left to the
  // peak check.
  double dot = 0, a2 = 0, b2 = 0;
  for (std::size_t f = 0; f < std::min<std::size_t>(sound.frames(), 2205); ++f) {
    const double a = sound.samples[f * static_cast<std::size_t>(sound.channels) + static_cast<std::size_t>(channel)];
    const double b = test_tone(expected_channel, static_cast<int>(f));
    dot += a * b;
    a2 += a * a;
    b2 += b * b;
  }
  // The small term keeps a silent channel from dividing zero by zero: with a2 at 0 the result is 0
  // / 1e-6 = 0, which fails the threshold, where NaN would hide the cause.
  return dot / std::sqrt(a2 * b2 + 1e-12);
}

TEST(Wave_Reader, Reads_Every_Wave_Encoding_Into_16_Bit_Samples) {
  const auto folder = test_folder("encodings");
  struct Case {
    const char* name;
    int subformat;
    double tolerance;  // of the peak, as a fraction of full scale
  } cases[] = {
      {"pcm_u8", SF_FORMAT_PCM_U8, 0.01},     {"pcm_16", SF_FORMAT_PCM_16, 0.001},
      {"pcm_24", SF_FORMAT_PCM_24, 0.001},    {"pcm_32", SF_FORMAT_PCM_32, 0.001},
      {"float", SF_FORMAT_FLOAT, 0.001},      {"ima_adpcm", SF_FORMAT_IMA_ADPCM, 0.06},
      {"ms_adpcm", SF_FORMAT_MS_ADPCM, 0.06}, {"ulaw", SF_FORMAT_ULAW, 0.02},
      {"alaw", SF_FORMAT_ALAW, 0.02},
  };
  for (const Case& c : cases)
    for (int channels : {1, 2}) {
      SCOPED_TRACE(::testing::Message() << c.name << ", " << channels << " channel(s)");
      const std::string path = (folder / (std::string(c.name) + std::to_string(channels) + ".wav")).string();
      write_with_libsndfile(path, SF_FORMAT_WAV | c.subformat, channels, 2205);
      Pcm_Sound sound;
      std::string reason;
      ASSERT_TRUE(Read_Wave_File(path, sound, reason)) << reason;
      EXPECT_EQ(sound.channels, channels);
      EXPECT_EQ(sound.sample_rate, 22050);
      EXPECT_GE(sound.frames(), 2205u);
      EXPECT_LE(sound.frames(), 2205u + 2048u) << "block codecs pad only their last block";
      for (int ch = 0; ch < channels; ++ch) {
        // 2205 frames last a tenth of a second, which is 30 whole cycles at 300 Hz and 50 at 500
        // Hz. Swapped channels would therefore correlate near 0, far below the limit.
        EXPECT_GT(correlation(sound, ch, ch), 0.99);
        std::int16_t peak = 0;
        for (std::size_t f = 0; f < 2205; ++f)
          peak = std::max<std::int16_t>(peak, sound.samples[f * static_cast<std::size_t>(channels) + ch]);
        // A peak near 16384 is right, as 16384 / 32768 = 0.5. The extra 0.01 widens every case:
        // pcm_16 may land between 0.489 and 0.511, ima_adpcm between 0.43 and 0.57.
        EXPECT_NEAR(peak / 32768.0, 0.5, c.tolerance + 0.01);
      }
    }
}

TEST(Wave_Reader, Mixes_More_Than_Two_Channels_Down_To_Stereo) {
  const auto folder = test_folder("surround");
  const std::string path = (folder / "quad.wav").string();
  write_with_libsndfile(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 4, 2205);
  Pcm_Sound sound;
  std::string reason;
  ASSERT_TRUE(Read_Wave_File(path, sound, reason)) << reason;
  ASSERT_EQ(sound.channels, 2);
  for (std::size_t f = 0; f < sound.frames(); ++f) {
    const int frame = static_cast<int>(f);
    // Left must be the mean of channels 0 and 2, right the mean of 1 and 3, so a plain sum or a
    // dropped channel fails. The 0.002 allows an error of about 65 sample steps. The fatal form
    // stops at the first wrong frame instead of reporting thousands.
    ASSERT_NEAR(sound.samples[f * 2] / 32767.0, (test_tone(0, frame) + test_tone(2, frame)) / 2, 0.002) << f;
    ASSERT_NEAR(sound.samples[f * 2 + 1] / 32767.0, (test_tone(1, frame) + test_tone(3, frame)) / 2, 0.002) << f;
  }
}

// A minimal 16-bit PCM WAVE image: the fields the damaged cases poke at.
std::vector<unsigned char> wave_image(std::uint16_t channels, std::uint32_t data_size_field, std::size_t data_bytes) {
  std::vector<unsigned char> bytes;
  auto text = [&](const char* s) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(s[i]));
  };
  // Least significant byte first, as RIFF requires: 2000 (0x07D0) becomes D0 07 00 00.
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) {
    bytes.push_back(static_cast<unsigned char>(v));
    bytes.push_back(static_cast<unsigned char>(v >> 8));
  };
  // Two bytes per channel. Zero channels are counted as one, so block size and byte rate stay
  // plausible and the channel field is the one thing wrong in that case.
  const std::uint16_t block = static_cast<std::uint16_t>(2 * (channels ? channels : 1));
  text("RIFF");
  // The whole image is 44 + data_bytes long and this field leaves out the first 8. It follows the
  // bytes really present, while data_size_field can claim something else.
  u32(static_cast<std::uint32_t>(36 + data_bytes));
  text("WAVE");
  text("fmt ");
  u32(16);
  u16(1);
  u16(channels);
  u32(22050);
  u32(22050u * block);
  u16(block);
  u16(16);
  text("data");
  u32(data_size_field);
  for (std::size_t i = 0; i < data_bytes; ++i) bytes.push_back(static_cast<unsigned char>(i * 37));
  return bytes;
}

// The stream closes when the function returns, so a reader called next sees the whole file. An
// empty vector still creates a file, of zero length.
void write_bytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(Sound_Loading, Damaged_Files_Leave_The_Slot_Empty_And_Say_What_Is_Wrong) {
  const auto folder = test_folder("damaged");
  const auto good = wave_image(1, 2000, 2000);
  auto truncated = good;
  // Leaves 1344 of 2044 bytes: the header still declares 2000 bytes of data, but 1300 remain.
  truncated.resize(good.size() - 700);
  auto not_wave = good;
  std::memcpy(not_wave.data() + 8, "AVI ", 4);
  const std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  auto too_long = wave_image(1, 0x7FFFFFF0u, 100);
  // The reason is a fragment looked for inside the message. For header_only, 36 bytes are the
  // 12-byte RIFF header plus the 24-byte fmt chunk, so the image ends just before the data tag.
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
    const char* reason;
  } cases[] = {
      {"empty.wav", {}, "empty"},
      {"truncated.wav", truncated, "truncated"},
      {"riff_but_not_wave.wav", not_wave, "not a RIFF WAVE"},
      {"picture.wav", png, "not a RIFF WAVE"},
      {"zero_channels.wav", wave_image(0, 2000, 2000), "zero channels"},
      {"data_size_far_beyond_the_file.wav", too_long, "declares 2147483632 bytes"},
      {"header_only.wav", std::vector<unsigned char>(good.begin(), good.begin() + 36), "no data chunk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (folder / c.name).string();
    write_bytes(path, c.bytes);
    Sound_Test_Engine t;
    t.engine->Set_Sound_Effects_Enabled(1);
    const std::uint16_t saucer = t.define_type({Class_Saucer_Ship, 1, 1, 0});
    Voice& slot = t.type(saucer).Destroyed_Sound_Buffer;
    const Voice old = slot;
    EXPECT_FALSE(t.engine->Direct_Sound__Load_Sound_Into_Buffer(path, slot));
    EXPECT_EQ(slot, 0u);
    EXPECT_EQ(t.device->count(Op::Release, old), 1) << "the slot's old sound is let go first";
    ASSERT_EQ(t.messages.entries.size(), 1u);
    const std::string& text = t.messages.entries[0].text;
    EXPECT_EQ(t.messages.entries[0].kind, Message_Kind::Error);
    EXPECT_EQ(text.rfind(Load_Error, 0), 0u) << text;
    EXPECT_NE(text.find(path), std::string::npos) << text;
    EXPECT_NE(text.find(c.reason), std::string::npos) << text;

    // The type goes on without that sound.
    t.add_moving(saucer, 1.0);
    // Zero hit points and a second argument of 1 mean destroyed in a collision, the removal that
    // would play this slot's sound.
    t.sprite(1).Hit_Points_Left = 0;
    t.engine->Remove_Sprite_From_Screen(1, 1);
    EXPECT_FALSE(t.device->any_sounding());
  }
}

TEST(Sound_Loading, Empty_Names_Missing_Files_And_Good_Files) {
  Sound_Test_Engine t;
  const std::uint16_t rocket = t.define_type({});
  Voice& slot = t.type(rocket).Thrust_Sound_Buffer;
  const Voice before = slot;

  EXPECT_FALSE(t.engine->Direct_Sound__Load_Sound_Into_Buffer("", slot));
  EXPECT_EQ(slot, 0u);
  EXPECT_EQ(t.device->count(Op::Release, before), 1);
  EXPECT_TRUE(t.messages.entries.empty()) << "an empty name is no sound, not a fault";

  const std::string missing = std::string(ORBIVAR_BUILD_DIR) + "/sounds/No_Such_Sound.wav";
  EXPECT_FALSE(t.engine->Direct_Sound__Load_Sound_Into_Buffer(missing, slot));
  EXPECT_EQ(slot, 0u);
  ASSERT_EQ(t.messages.entries.size(), 1u);
  EXPECT_EQ(t.messages.entries[0].text, Load_Error + "The following sound file does NOT exist : " + missing);
  EXPECT_EQ(t.messages.entries[0].kind, Message_Kind::Error);

  t.messages.entries.clear();
  const int pumped = t.pump.calls;
  EXPECT_TRUE(t.engine->Direct_Sound__Load_Sound_Into_Buffer(built_sound("RocketThrust.wav"), slot));
  ASSERT_NE(slot, 0u);
  EXPECT_EQ(t.device->voices[slot].length, 8820u);
  EXPECT_EQ(t.pump.calls, pumped + 1) << "a load lets the window breathe";
  EXPECT_TRUE(t.messages.entries.empty());

  // A device out of voices: the slot stays empty and the load says so.
  t.device->refuse_voices = true;
  EXPECT_FALSE(t.engine->Direct_Sound__Load_Sound_Into_Buffer(built_sound("RocketThrust.wav"), slot));
  EXPECT_EQ(slot, 0u);
  EXPECT_EQ(t.messages.entries.size(), 1u);
}

// The first three files hold proper audio and fail on their container alone. The last is a real
// WAVE file, but 61000 frames at 1000 a second last 61 seconds, just past the limit.
TEST(Wave_Reader, Refuses_Other_Containers_And_Sounds_Too_Long_To_Be_Ours) {
  const auto folder = test_folder("refused");
  struct Case {
    const char* name;
    int format;
    int rate;
    int frames;
    const char* reason;
  } cases[] = {
      {"tone.aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 22050, 100, "not a RIFF WAVE"},
      {"tone.au", SF_FORMAT_AU | SF_FORMAT_PCM_16, 22050, 100, "not a RIFF WAVE"},
      {"tone.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 22050, 100, "not a RIFF WAVE"},
      {"minute_and_more.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1000, 61000, "longer than 60 seconds"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (folder / c.name).string();
    SF_INFO info{};
    info.samplerate = c.rate;
    info.channels = 1;
    info.format = c.format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    std::vector<short> silence(static_cast<std::size_t>(c.frames), 0);
    sf_writef_short(file, silence.data(), c.frames);
    sf_close(file);
    Pcm_Sound sound;
    std::string reason;
    EXPECT_FALSE(Read_Wave_File(path, sound, reason));
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    EXPECT_TRUE(sound.samples.empty());
  }
  Pcm_Sound sound;
  std::string reason;
  EXPECT_FALSE(Read_Wave_File(folder.string(), sound, reason)) << "a folder is not a sound";
}

}  // namespace
}  // namespace orbivar::testing
