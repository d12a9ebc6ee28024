// A sound device for tests: it plays nothing but remembers every call and
// models where each voice stands, the way a real static voice would move.
#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "sound/Sound_Device.h"

namespace orbivar::testing {

class Recording_Sound_Device final : public Sound_Device {
 public:
  enum class Op { Create, Play_Once, Loop, Stop, Rewind, Release };
  struct Event {
    Op op;
    Voice voice;
    bool operator==(const Event&) const = default;
  };
  struct Voice_State {
    std::size_t length = 0;  // sample frames
    std::size_t position = 0;
    bool sounding = false;
    bool looping = false;
    bool released = false;
  };

  Voice create_voice(const Pcm_Sound& sound) override {
    if (refuse_voices) return 0;
    const Voice voice = ++last_;
    voices[voice] = Voice_State{sound.frames()};
    events.push_back({Op::Create, voice});
    return voice;
  }
  void release_voice(Voice voice) override {
    Voice_State& v = state(voice);
    v.released = true;
    v.sounding = false;
    events.push_back({Op::Release, voice});
  }
  void play_once(Voice voice) override {
    Voice_State& v = state(voice);
    v.position = 0;
    v.sounding = true;
    v.looping = false;
    events.push_back({Op::Play_Once, voice});
  }
  // Like a real looping voice: one already sounding goes on from where it is.
  void loop(Voice voice) override {
    Voice_State& v = state(voice);
    v.sounding = true;
    v.looping = true;
    events.push_back({Op::Loop, voice});
  }
  void stop(Voice voice) override {
    state(voice).sounding = false;
    events.push_back({Op::Stop, voice});
  }
  void rewind(Voice voice) override {
    Voice_State& v = state(voice);
    v.sounding = false;
    v.position = 0;
    events.push_back({Op::Rewind, voice});
  }
  void set_volume(float gain) override { volume = gain; }
  void hold_output(bool held) override { output_held = held; }

  // Lets `frames` sample frames of time pass: looping voices wrap, a one-shot
  // voice that reaches its end falls silent and rewinds.
  void advance(std::size_t frames) {
    if (output_held) return;  // a held output mixes nothing, so no voice moves
    for (auto& [voice, v] : voices) {
      if (!v.sounding || v.length == 0) continue;
      v.position += frames;
      if (v.looping) {
        v.position %= v.length;
      } else if (v.position >= v.length) {
        v.position = 0;
        v.sounding = false;
      }
    }
  }

  bool sounding(Voice voice) const { return voices.count(voice) != 0 && voices.at(voice).sounding; }
  std::size_t position(Voice voice) const { return voices.count(voice) != 0 ? voices.at(voice).position : 0; }
  bool any_sounding() const {
    return std::any_of(voices.begin(), voices.end(), [](const auto& entry) { return entry.second.sounding; });
  }
  int count(Op op) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [op](const Event& e) { return e.op == op; }));
  }
  int count(Op op, Voice voice) const {
    return static_cast<int>(std::count(events.begin(), events.end(), Event{op, voice}));
  }

  std::map<Voice, Voice_State> voices;
  std::vector<Event> events;
  bool refuse_voices = false;
  float volume = 1.0f;
  bool output_held = false;
  int stray_calls = 0;

 private:
  // A call on a voice the device never made, or already released, is a fault
  // of the engine: it is counted, and the fixture fails any test that made one.
  Voice_State& state(Voice voice) {
    auto found = voices.find(voice);
    if (found == voices.end() || found->second.released) {
      ++stray_calls;
      return scratch_;
    }
    return found->second;
  }
  Voice_State scratch_;
  Voice last_ = 0;
};

}  // namespace orbivar::testing
