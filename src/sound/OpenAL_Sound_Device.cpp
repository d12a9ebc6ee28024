// The game's sound output: one OpenAL Soft device and context opened once on
// the default output, and one buffer with one source for every sound slot.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <unordered_map>

#include "sound/Sound_Device.h"

namespace orbivar {

namespace {

class OpenAL_Sound_Device final : public Sound_Device {
 public:
  OpenAL_Sound_Device(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    // Holding the output needs ALC_SOFT_pause_device; without it the device
    // simply mixes on, as it always did.
    if (alcIsExtensionPresent(device_, "ALC_SOFT_pause_device") == ALC_TRUE) {
      pause_ = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device_, "alcDevicePauseSOFT"));
      resume_ = reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(device_, "alcDeviceResumeSOFT"));
    }
    if (alcIsExtensionPresent(device_, "ALC_SOFT_device_clock") == ALC_TRUE)
      clock_ = reinterpret_cast<LPALCGETINTEGER64VSOFT>(alcGetProcAddress(device_, "alcGetInteger64vSOFT"));
    ALCint refresh = 0;
    alcGetIntegerv(device_, ALC_REFRESH, 1, &refresh);
    if (refresh > 0) update_ns_ = 1'000'000'000 / refresh;
  }

  // A held device is closed as it is: running it again only to close it would
  // mix a moment of sound that nobody asked for.
  ~OpenAL_Sound_Device() override {
    make_current();
    for (auto& [voice, al] : voices_) delete_al_objects(al);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  OpenAL_Sound_Device(const OpenAL_Sound_Device&) = delete;
  OpenAL_Sound_Device& operator=(const OpenAL_Sound_Device&) = delete;

  Voice create_voice(const Pcm_Sound& sound) override {
    if ((sound.channels != 1 && sound.channels != 2) || sound.samples.empty() || sound.sample_rate <= 0) return 0;
    make_current();
    alGetError();
    Al_Voice al;
    alGenBuffers(1, &al.buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    const ALenum format = sound.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(al.buffer, format, sound.samples.data(),
                 static_cast<ALsizei>(sound.samples.size() * sizeof(std::int16_t)), sound.sample_rate);
    if (alGetError() == AL_NO_ERROR) alGenSources(1, &al.source);
    if (alGetError() != AL_NO_ERROR || al.source == 0) {
      delete_al_objects(al);
      return 0;
    }
    alSourcei(al.source, AL_BUFFER, static_cast<ALint>(al.buffer));
    // Every slot sounds as the cabinet's speaker would: not placed in space.
    alSourcei(al.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(al.source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(al.source, AL_ROLLOFF_FACTOR, 0.0f);
    const Voice voice = ++last_voice_;
    voices_.emplace(voice, al);
    return voice;
  }

  void release_voice(Voice voice) override {
    auto found = voices_.find(voice);
    if (found == voices_.end()) return;
    make_current();
    delete_al_objects(found->second);
    voices_.erase(found);
  }

  void play_once(Voice voice) override {
    const ALuint source = source_of(voice);
    if (source == 0) return;
    alSourceRewind(source);
    alSourcei(source, AL_LOOPING, AL_FALSE);
    alSourcePlay(source);
  }

  // A playing source would restart from its first sample if told to play
  // again, so one that already sounds is only switched to looping.
  void loop(Voice voice) override {
    const ALuint source = source_of(voice);
    if (source == 0) return;
    alSourcei(source, AL_LOOPING, AL_TRUE);
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) alSourcePlay(source);
  }

  // Pausing, not stopping: a looped slot resumes where it fell silent.
  void stop(Voice voice) override {
    const ALuint source = source_of(voice);
    if (source == 0) return;
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) {
      alSourcePause(source);
      fading_ = true;
    }
  }

  void rewind(Voice voice) override {
    const ALuint source = source_of(voice);
    if (source != 0) alSourceRewind(source);
  }

  void set_volume(float gain) override {
    make_current();
    alListenerf(AL_GAIN, gain < 0.0f ? 0.0f : (gain > 1.0f ? 1.0f : gain));
  }

  void hold_output(bool held) override {
    if (held == held_ || !pause_ || !resume_) return;
    if (held) {
      settle_fades();
      pause_(device_);
    } else {
      resume_(device_);
    }
    held_ = held;
  }

 private:
  struct Al_Voice {
    ALuint buffer = 0;
    ALuint source = 0;
  };

  static void delete_al_objects(Al_Voice& al) {
    if (al.source != 0) {
      alSourceStop(al.source);
      alDeleteSources(1, &al.source);
    }
    if (al.buffer != 0) alDeleteBuffers(1, &al.buffer);
    al = Al_Voice{};
  }

  // Tests may hold more than one engine at a time; each talks to its own context.
  void make_current() {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
  }

  // A voice paused a moment ago still fades out in the mixer's next update;
  // holding the output before that update would cut it off with a click.
  void settle_fades() {
    if (!fading_ || !clock_) return;
    fading_ = false;
    ALCint64SOFT start = 0, now = 0;
    clock_(device_, ALC_DEVICE_CLOCK_SOFT, 1, &start);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(60);
    do {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      clock_(device_, ALC_DEVICE_CLOCK_SOFT, 1, &now);
    } while (now - start < 2 * update_ns_ && std::chrono::steady_clock::now() < deadline);
  }

  ALuint source_of(Voice voice) {
    auto found = voices_.find(voice);
    if (found == voices_.end()) return 0;
    make_current();
    return found->second.source;
  }

  ALCdevice* device_;
  ALCcontext* context_;
  std::unordered_map<Voice, Al_Voice> voices_;
  Voice last_voice_ = 0;
  LPALCDEVICEPAUSESOFT pause_ = nullptr;
  LPALCDEVICERESUMESOFT resume_ = nullptr;
  LPALCGETINTEGER64VSOFT clock_ = nullptr;
  ALCint64SOFT update_ns_ = 20'000'000;
  bool held_ = false;
  bool fading_ = false;
};

std::unique_ptr<Sound_Device> silent_after(const char* why) {
  std::fprintf(stderr, "Orbivar Simulator: %s; the game plays on without sound.\n", why);
  return std::make_unique<Silent_Sound_Device>();
}

}  // namespace

std::unique_ptr<Sound_Device> Open_Default_Sound_Device() {
  // OpenAL Soft reports each backend it fails to open on stderr; a machine
  // without sound should see our one line and no more, unless someone asked
  // for the library's own log.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  ALCdevice* device = alcOpenDevice(nullptr);
  if (device == nullptr) return silent_after("no sound output could be opened");
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
    if (context != nullptr) alcDestroyContext(context);
    alcCloseDevice(device);
    return silent_after("the sound output could not be started");
  }
  return std::make_unique<OpenAL_Sound_Device>(device, context);
}

}  // namespace orbivar
