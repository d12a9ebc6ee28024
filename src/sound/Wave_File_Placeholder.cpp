// Placeholder until the libsndfile reader and the OpenAL device land; the sound work replaces this file.
#include "sound/Sound_Device.h"

namespace orbivar {

bool Read_Wave_File(const std::string&, Pcm_Sound&, std::string& reason) {
  reason = "sound files cannot be read yet";
  return false;
}

bool Read_Wave_Memory(const unsigned char*, std::size_t, Pcm_Sound&, std::string& reason) {
  reason = "sound files cannot be read yet";
  return false;
}

std::unique_ptr<Sound_Device> Open_Default_Sound_Device() { return std::make_unique<Silent_Sound_Device>(); }

}  // namespace orbivar
