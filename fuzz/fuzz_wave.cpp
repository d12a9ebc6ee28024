// Arbitrary bytes as a sound file: the reader must refuse or decode them
// without crashing, and whatever it accepts must be a sound a voice can hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "sound/Sound_Device.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  orbivar::Pcm_Sound sound;
  std::string reason;
  if (orbivar::Read_Wave_Memory(data, size, sound, reason)) {
    const bool shaped = (sound.channels == 1 || sound.channels == 2) && sound.sample_rate > 0 &&
                        !sound.samples.empty() && sound.samples.size() % static_cast<std::size_t>(sound.channels) == 0;
    if (!shaped) std::abort();
    orbivar::Silent_Sound_Device device;
    if (device.create_voice(sound) == 0) std::abort();
  } else if (reason.empty()) {
    std::abort();  // a refusal must say why
  }
  return 0;
}
