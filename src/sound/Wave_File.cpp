// Reads RIFF WAVE sounds into 16-bit samples through libsndfile, after our own
// walk over the RIFF chunks so that a damaged file is named for what is wrong.
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/Data_Files.h"
#include "sound/Sound_Device.h"

namespace orbivar {

namespace {

// Sounds are decoded whole at start-up; anything longer is not one of ours and
// would only stall the splash window.
constexpr double Max_Seconds = 60.0;
constexpr int Min_Sample_Rate = 1000;
constexpr int Max_Sample_Rate = 384000;
constexpr std::uintmax_t Max_File_Bytes = 64u * 1024u * 1024u;
constexpr int Max_Channels = 64;
constexpr double Max_Decoded_Samples = 32.0 * 1024 * 1024;

std::uint32_t read_u32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t read_u16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// libsndfile forgives a data chunk that claims more than the file holds and
// plays what is there; we would rather say the file is damaged than play half
// a sound, so the chunk sizes are checked here first.
bool check_riff_chunks(const unsigned char* data, std::size_t size, std::string& reason) {
  if (size == 0) {
    reason = "the file is empty";
    return false;
  }
  if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
    reason = "it is not a RIFF WAVE file";
    return false;
  }
  bool have_format = false;
  std::size_t at = 12;
  while (size - at >= 8) {
    const unsigned char* chunk = data + at;
    const std::uint64_t chunk_size = read_u32(chunk + 4);
    const std::uint64_t present = size - at - 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (chunk_size < 16 || present < 16) {
        reason = "its format chunk is too short";
        return false;
      }
      if (read_u16(chunk + 10) == 0) {
        reason = "its format chunk declares zero channels";
        return false;
      }
      have_format = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!have_format) {
        reason = "its data chunk comes before any format chunk";
        return false;
      }
      if (chunk_size > present) {
        reason = "it is truncated: the data chunk declares " + std::to_string(chunk_size) +
                 " bytes but the file holds only " + std::to_string(present);
        return false;
      }
      if (chunk_size == 0) {
        reason = "its data chunk holds no sound";
        return false;
      }
      return true;
    }
    if (chunk_size > present) {
      reason = "it is truncated inside a chunk before its sound data";
      return false;
    }
    at += 8 + static_cast<std::size_t>(chunk_size) + static_cast<std::size_t>(chunk_size & 1);
    if (at > size) break;
  }
  reason = have_format ? "it has no data chunk" : "it has no format chunk";
  return false;
}

struct Memory_Cursor {
  const unsigned char* data;
  sf_count_t size;
  sf_count_t at;
};

sf_count_t memory_length(void* user) { return static_cast<Memory_Cursor*>(user)->size; }

sf_count_t memory_seek(sf_count_t offset, int whence, void* user) {
  auto* cursor = static_cast<Memory_Cursor*>(user);
  sf_count_t base = whence == SEEK_CUR ? cursor->at : whence == SEEK_END ? cursor->size : 0;
  cursor->at = std::clamp<sf_count_t>(base + offset, 0, cursor->size);
  return cursor->at;
}

sf_count_t memory_read(void* destination, sf_count_t count, void* user) {
  auto* cursor = static_cast<Memory_Cursor*>(user);
  const sf_count_t n = std::clamp<sf_count_t>(count, 0, cursor->size - cursor->at);
  if (n > 0) std::memcpy(destination, cursor->data + cursor->at, static_cast<std::size_t>(n));
  cursor->at += n;
  return n;
}

sf_count_t memory_write(const void*, sf_count_t, void*) { return 0; }

sf_count_t memory_tell(void* user) { return static_cast<Memory_Cursor*>(user)->at; }

struct Sndfile_Closer {
  void operator()(SNDFILE* file) const { sf_close(file); }
};
using Sndfile_Handle = std::unique_ptr<SNDFILE, Sndfile_Closer>;

bool check_stream_info(const SF_INFO& info, std::string& reason) {
  const int container = info.format & SF_FORMAT_TYPEMASK;
  if (container != SF_FORMAT_WAV && container != SF_FORMAT_WAVEX) {
    reason = "it is not a RIFF WAVE file";
    return false;
  }
  if (info.channels <= 0) {
    reason = "it declares zero channels";
    return false;
  }
  if (info.channels > Max_Channels) {
    reason = "it declares " + std::to_string(info.channels) + " channels";
    return false;
  }
  if (info.samplerate < Min_Sample_Rate || info.samplerate > Max_Sample_Rate) {
    reason = "its sample rate of " + std::to_string(info.samplerate) + " Hz is not usable";
    return false;
  }
  if (info.frames <= 0) {
    reason = "it holds no sound";
    return false;
  }
  if (static_cast<double>(info.frames) > Max_Seconds * info.samplerate ||
      static_cast<double>(info.frames) * info.channels > Max_Decoded_Samples) {
    reason = "it is longer than " + std::to_string(static_cast<int>(Max_Seconds)) + " seconds";
    return false;
  }
  return true;
}

bool is_floating_point(const SF_INFO& info) {
  const int encoding = info.format & SF_FORMAT_SUBMASK;
  return encoding == SF_FORMAT_FLOAT || encoding == SF_FORMAT_DOUBLE;
}

// Integer encodings are read as 16-bit directly, which is exact. Floating-point
// samples are scaled ourselves: libsndfile would either truncate them to zero or
// stretch them to the file's own peak, and a sound louder than full scale is
// clipped rather than wrapped round.
sf_count_t read_frames(SNDFILE* file, const SF_INFO& info, std::vector<std::int16_t>& samples) {
  if (!is_floating_point(info)) return sf_readf_short(file, samples.data(), info.frames);
  std::vector<float> floats(samples.size());
  const sf_count_t got = sf_readf_float(file, floats.data(), info.frames);
  for (std::size_t i = 0; i < floats.size(); ++i) {
    const float scaled = std::isnan(floats[i]) ? 0.0f : floats[i] * 32768.0f;
    samples[i] = static_cast<std::int16_t>(std::lrint(std::clamp(scaled, -32768.0f, 32767.0f)));
  }
  return got;
}

std::int16_t average(std::int32_t sum, int count) { return static_cast<std::int16_t>(sum / count); }

// Left takes the even channels and right the odd ones, which keeps the sides of
// the usual surround layouts on their own side.
void mix_down_to_stereo(const std::vector<std::int16_t>& wide, int channels, std::vector<std::int16_t>& out) {
  const std::size_t frames = wide.size() / static_cast<std::size_t>(channels);
  out.resize(frames * 2);
  const int left_count = (channels + 1) / 2;
  const int right_count = channels / 2;
  for (std::size_t f = 0; f < frames; ++f) {
    std::int32_t left = 0, right = 0;
    for (int c = 0; c < channels; ++c) {
      const std::int16_t s = wide[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
      (c % 2 == 0 ? left : right) += s;
    }
    out[f * 2] = average(left, left_count);
    out[f * 2 + 1] = average(right, right_count);
  }
}

}  // namespace

bool Read_Wave_Memory(const unsigned char* data, std::size_t size, Pcm_Sound& out, std::string& reason) {
  out = Pcm_Sound{};
  if (!check_riff_chunks(data, size, reason)) return false;

  Memory_Cursor cursor{data, static_cast<sf_count_t>(size), 0};
  SF_VIRTUAL_IO io{memory_length, memory_seek, memory_read, memory_write, memory_tell};
  SF_INFO info{};
  Sndfile_Handle file(sf_open_virtual(&io, SFM_READ, &info, &cursor));
  if (!file) {
    reason = std::string("it cannot be decoded (") + sf_strerror(nullptr) + ")";
    return false;
  }
  if (!check_stream_info(info, reason)) return false;
  std::vector<std::int16_t> samples(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
  const sf_count_t got = read_frames(file.get(), info, samples);
  if (got != info.frames) {
    reason = "it is truncated: " + std::to_string(got) + " of " + std::to_string(info.frames) +
             " sample frames could be decoded";
    return false;
  }
  out.sample_rate = info.samplerate;
  if (info.channels <= 2) {
    out.channels = info.channels;
    out.samples = std::move(samples);
  } else {
    out.channels = 2;
    mix_down_to_stereo(samples, info.channels, out.samples);
  }
  return true;
}

bool Read_Wave_File(const std::string& path, Pcm_Sound& out, std::string& reason) {
  out = Pcm_Sound{};
  std::string bytes;
  if (!Read_Data_File(path, Max_File_Bytes, bytes, reason)) return false;
  return Read_Wave_Memory(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), out, reason);
}

}  // namespace orbivar
