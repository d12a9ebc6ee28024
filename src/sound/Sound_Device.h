// The narrow interface the engine plays its sounds through. Each sound slot of
// the game is one voice: play once restarts it from the start, loop plays on
// from where it stands, stop pauses it and keeps the position.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orbivar {

// Decoded sound: interleaved 16-bit samples, one or two channels.
struct Pcm_Sound {
  int channels = 0;
  int sample_rate = 0;
  std::vector<std::int16_t> samples;
  std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
};

class Sound_Device {
 public:
  using Voice = std::uint32_t;  // 0 is the empty slot
  virtual ~Sound_Device() = default;

  // A new voice holding the sound, or 0 when the device cannot make one.
  virtual Voice create_voice(const Pcm_Sound& sound) = 0;
  virtual void release_voice(Voice voice) = 0;
  virtual void play_once(Voice voice) = 0;
  virtual void loop(Voice voice) = 0;
  virtual void stop(Voice voice) = 0;
  // Silent and back at the first sample: the next loop starts from there.
  virtual void rewind(Voice voice) = 0;
  // One gain for every voice, 0..1, heard at once (also on voices that sound).
  virtual void set_volume(float gain) = 0;
  // While nothing can sound the output is held, so no silence is mixed; every
  // voice keeps its place and goes on from there when the output is let go.
  virtual void hold_output(bool held) = 0;
};

// Hands out voices and plays nothing: the game on a machine without sound, and
// the benchmarks.
class Silent_Sound_Device final : public Sound_Device {
 public:
  Voice create_voice(const Pcm_Sound&) override { return ++last_; }
  void release_voice(Voice) override {}
  void play_once(Voice) override {}
  void loop(Voice) override {}
  void stop(Voice) override {}
  void rewind(Voice) override {}
  void set_volume(float) override {}
  void hold_output(bool) override {}

 private:
  Voice last_ = 0;
};

// Reads a RIFF WAVE file into 16-bit samples (more than two channels are mixed
// down to stereo). On failure `reason` says what is wrong with the file.
bool Read_Wave_File(const std::string& path, Pcm_Sound& out, std::string& reason);
bool Read_Wave_Memory(const unsigned char* data, std::size_t size, Pcm_Sound& out, std::string& reason);

// The device the game uses: OpenAL Soft on the default output, or a silent
// device (after one line on stderr) when no output can be opened.
std::unique_ptr<Sound_Device> Open_Default_Sound_Device();

}  // namespace orbivar
