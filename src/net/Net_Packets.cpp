// Packet layouts: a kind byte, then fixed little-endian fields; settings entries are
// length-prefixed, bounded and limited to the characters a settings file holds.
#include "net/Net_Packets.h"

#include <algorithm>
#include <limits>

namespace orbivar::net {

namespace {

// Reads fields in order and remembers whether any read ran past the end.
class Field_Reader {
 public:
  explicit Field_Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint8_t u8() { return static_cast<std::uint8_t>(take(1)); }
  std::uint16_t u16() { return static_cast<std::uint16_t>(take(2)); }
  std::uint32_t u32() { return static_cast<std::uint32_t>(take(4)); }
  std::uint64_t u64() { return take(8); }
  // Returns an empty string and sets the overrun flag when too few bytes are left. A length of
  // zero gives an empty string as well, so only the flag tells the two apart.
  std::string text(std::size_t size) {
    if (bytes_.size() - at_ < size) {
      overrun_ = true;
      return {};
    }
    std::string value(reinterpret_cast<const char*>(bytes_.data() + at_), size);
    at_ += size;
    return value;
  }
  bool overrun() const { return overrun_; }
  bool at_end() const { return at_ == bytes_.size(); }

 private:
  std::uint64_t take(std::size_t size) {
    // Compares with what is left instead of adding to at_: at_ never passes the end, so the
    // subtraction can't wrap. A failed read leaves at_ where it was and a later, shorter read may
    // still succeed, so callers must ask overrun() rather than judge by the last value.
    if (bytes_.size() - at_ < size) {
      overrun_ = true;
      return 0;
    }
    std::uint64_t value = 0;
    // The lowest byte comes first: 34 12 reads as 0x34 | 0x12 << 8 = 0x1234. Each byte is widened
    // to 64 bits before the shift, because u64() shifts by as much as 56.
    for (std::size_t i = 0; i < size; ++i) value |= std::uint64_t{bytes_[at_ + i]} << (8 * i);
    at_ += size;
    return value;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  bool overrun_ = false;
};

class Field_Writer {
 public:
  explicit Field_Writer(std::vector<std::uint8_t>& out) : out_(out) {}
  void u8(std::uint8_t v) { put(v, 1); }
  void u16(std::uint16_t v) { put(v, 2); }
  void u32(std::uint32_t v) { put(v, 4); }
  void u64(std::uint64_t v) { put(v, 8); }
  void text(const std::string& v) { out_.insert(out_.end(), v.begin(), v.end()); }

 private:
  void put(std::uint64_t v, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  std::vector<std::uint8_t>& out_;
};

Read_Result fault(Packet_Fault why) { return {std::nullopt, why}; }

// Built in place: moving a packet variant about makes some compilers see uninitialised fields.
template <typename Kind>
Read_Result accepted(Kind&& packet) {
  // The fault stays None, so a result holds a packet exactly when it names no fault.
  Read_Result result;
  result.packet.emplace(std::forward<Kind>(packet));
  return result;
}

bool is_key_character(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}
// Printable ASCII from space to tilde, which keeps line breaks out of values. A byte of 0x80 or
// more fails whether char is signed or not: as a negative value it fails the first test, as a
// large one the second.
bool is_value_character(char c) { return c >= 0x20 && c <= 0x7e; }

// Every packet but the settings has one exact size; a byte more or less is a fault.
constexpr std::size_t fixed_size(Packet_Kind kind) {
  switch (kind) {
    case Packet_Kind::Hello: return 1 + 4 + 2;
    case Packet_Kind::Welcome: return 1 + 2 + 1;
    case Packet_Kind::Refused: return 1 + 1 + 2;
    case Packet_Kind::Start: return 1 + 2;
    case Packet_Kind::Pause: return 1 + 4 + 1;
    case Packet_Kind::Bye: return 1 + 1 + 4;
    case Packet_Kind::Hash: return 1 + 4 + 8;
    case Packet_Kind::Rejoin: return 1 + 4 + 2 + 1;
    default: return 0;
  }
}

Read_Result read_settings(Field_Reader& in) {
  Settings_Packet settings;
  settings.seed = in.u32();
  settings.playfield_width = in.u16();
  settings.playfield_height = in.u16();
  const std::size_t count = in.u8();
  // One check covers all the reads above, as the flag stays set once raised. It comes before the
  // zero tests so that a cut-off packet is reported as Wrong_Size, not as Bad_Field for the zeros
  // that failed reads return.
  if (in.overrun()) return fault(Packet_Fault::Wrong_Size);
  if (settings.playfield_width == 0 || settings.playfield_height == 0 || count > Max_Settings_Entries)
    return fault(Packet_Fault::Bad_Field);
  settings.entries.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    // The inner call reads the length byte and the outer one that many bytes, so a string holds at
    // most 255 bytes before the 96-byte limits below are applied.
    std::string key = in.text(in.u8());
    std::string value = in.text(in.u8());
    if (in.overrun()) return fault(Packet_Fault::Wrong_Size);
    const bool key_ok =
        !key.empty() && key.size() <= Max_Setting_Key_Bytes && std::all_of(key.begin(), key.end(), is_key_character);
    const bool value_ok =
        value.size() <= Max_Setting_Value_Bytes && std::all_of(value.begin(), value.end(), is_value_character);
    // Keys must be unique because setting_of returns the first match, so a second entry would
    // never be seen.
    const bool repeated = std::any_of(settings.entries.begin(), settings.entries.end(),
                                      [&](const auto& entry) { return entry.first == key; });
    if (!key_ok || !value_ok || repeated) return fault(Packet_Fault::Bad_Field);
    settings.entries.emplace_back(std::move(key), std::move(value));
  }
  if (!in.at_end()) return fault(Packet_Fault::Wrong_Size);
  return accepted(std::move(settings));
}

Read_Result read_inputs(Field_Reader& in, std::size_t size) {
  Inputs_Packet inputs;
  inputs.first_tick = in.u32();
  inputs.received_ticks = in.u32();
  inputs.sender_tick = in.u32();
  // Negative values travel as two's complement: -5 is sent as 0xfffb and this cast turns it back.
  inputs.sender_advantage = static_cast<std::int16_t>(in.u16());
  inputs.count = in.u8();
  if (in.overrun()) return fault(Packet_Fault::Wrong_Size);
  if (inputs.count == 0 || inputs.count > Max_Inputs_Per_Packet) return fault(Packet_Fault::Bad_Field);
  // The count must account for the whole packet: 10 inputs need 16 + 2 * 10 = 36 bytes. Once this
  // holds, the reads in the loop below can't overrun.
  if (size != Inputs_Header_Bytes + 2 * std::size_t{inputs.count}) return fault(Packet_Fault::Wrong_Size);
  // The ticks named must exist: none past the end of the tick counter.
  if (inputs.first_tick > std::numeric_limits<std::uint32_t>::max() - inputs.count)
    return fault(Packet_Fault::Bad_Field);
  // With the bound above, first_tick + count fits in 32 bits, which the session relies on when it
  // computes the end tick. For a count of 2 the largest accepted first_tick is 4294967293.
  for (std::size_t i = 0; i < inputs.count; ++i) inputs.inputs[i] = in.u16();
  return accepted(inputs);
}

Read_Result read_handover(Field_Reader& in) {
  Handover_Packet handover;
  handover.tick = in.u32();
  handover.hash = in.u64();
  handover.count = in.u8();
  if (in.overrun()) return fault(Packet_Fault::Wrong_Size);
  if (handover.count > Max_Inputs_Per_Packet) return fault(Packet_Fault::Bad_Field);
  if (handover.tick > std::numeric_limits<std::uint32_t>::max() - Max_Inputs_Per_Packet)
    return fault(Packet_Fault::Bad_Field);
  for (std::size_t i = 0; i < handover.count; ++i) handover.inputs[i] = in.u16();
  const std::size_t state_size = in.u16();
  if (in.overrun()) return fault(Packet_Fault::Wrong_Size);
  if (state_size == 0 || state_size > Max_Handed_State_Bytes) return fault(Packet_Fault::Bad_Field);
  const std::string state = in.text(state_size);
  if (in.overrun() || !in.at_end()) return fault(Packet_Fault::Wrong_Size);
  handover.state.assign(state.begin(), state.end());
  return accepted(std::move(handover));
}

Read_Result read_watched_inputs(Field_Reader& in, std::size_t size) {
  Watched_Inputs_Packet watched;
  watched.first_tick = in.u32();
  watched.count = in.u8();
  if (in.overrun()) return fault(Packet_Fault::Wrong_Size);
  if (watched.count == 0 || watched.count > Max_Inputs_Per_Packet) return fault(Packet_Fault::Bad_Field);
  if (size != 1 + 4 + 1 + 4 * std::size_t{watched.count}) return fault(Packet_Fault::Wrong_Size);
  if (watched.first_tick > std::numeric_limits<std::uint32_t>::max() - watched.count)
    return fault(Packet_Fault::Bad_Field);
  for (std::size_t i = 0; i < watched.count; ++i) watched.inputs[i] = {in.u16(), in.u16()};
  return accepted(watched);
}

Read_Result read_fixed(Packet_Kind kind, Field_Reader& in) {
  switch (kind) {
    case Packet_Kind::Hello: {
      for (std::uint8_t expected : Protocol_Magic)
        if (in.u8() != expected) return fault(Packet_Fault::Bad_Magic);
      return accepted(Hello_Packet{in.u16()});
    }
    case Packet_Kind::Welcome: {
      Welcome_Packet welcome{in.u16(), in.u8()};
      if (welcome.player != 1) return fault(Packet_Fault::Bad_Field);
      return accepted(welcome);
    }
    case Packet_Kind::Refused: {
      const auto reason = in.u8();
      const auto version = in.u16();
      if (reason != static_cast<std::uint8_t>(Refusal::Version_Mismatch) &&
          reason != static_cast<std::uint8_t>(Refusal::Busy))
        return fault(Packet_Fault::Bad_Field);
      return accepted(Refused_Packet{static_cast<Refusal>(reason), version});
    }
    case Packet_Kind::Start: {
      Start_Packet start{in.u16()};
      if (start.tick_milliseconds < 10 || start.tick_milliseconds > 1000) return fault(Packet_Fault::Bad_Field);
      return accepted(start);
    }
    case Packet_Kind::Pause: {
      const auto tick = in.u32();
      const auto paused = in.u8();
      if (paused > 1) return fault(Packet_Fault::Bad_Field);
      return accepted(Pause_Packet{tick, paused == 1});
    }
    case Packet_Kind::Bye: {
      const auto reason = in.u8();
      const auto tick = in.u32();
      if (reason < static_cast<std::uint8_t>(Bye_Reason::Quit) ||
          reason > static_cast<std::uint8_t>(Bye_Reason::Version_Mismatch))
        return fault(Packet_Fault::Bad_Field);
      return accepted(Bye_Packet{static_cast<Bye_Reason>(reason), tick});
    }
    case Packet_Kind::Hash: {
      const auto tick = in.u32();
      return accepted(Hash_Packet{tick, in.u64()});
    }
    case Packet_Kind::Rejoin: {
      for (std::uint8_t expected : Protocol_Magic)
        if (in.u8() != expected) return fault(Packet_Fault::Bad_Magic);
      const auto version = in.u16();
      const auto role = in.u8();
      if (role != static_cast<std::uint8_t>(Rejoin_Role::Player) &&
          role != static_cast<std::uint8_t>(Rejoin_Role::Watcher))
        return fault(Packet_Fault::Bad_Field);
      return accepted(Rejoin_Packet{version, static_cast<Rejoin_Role>(role)});
    }
    default: return fault(Packet_Fault::Unknown_Kind);
  }
}

}  // namespace

Read_Result read_packet(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return fault(Packet_Fault::Empty);
  if (bytes.size() > Max_Packet_Bytes) return fault(Packet_Fault::Too_Large);
  const auto kind = static_cast<Packet_Kind>(bytes[0]);
  Field_Reader in(bytes.subspan(1));
  if (kind == Packet_Kind::Settings) return read_settings(in);
  if (kind == Packet_Kind::Inputs) return read_inputs(in, bytes.size());
  if (kind == Packet_Kind::Handover) return read_handover(in);
  if (kind == Packet_Kind::Watched_Inputs) return read_watched_inputs(in, bytes.size());
  const std::size_t size = fixed_size(kind);
  if (size == 0) return fault(Packet_Fault::Unknown_Kind);
  if (bytes.size() != size) return fault(Packet_Fault::Wrong_Size);
  return read_fixed(kind, in);
}

// Writes straight into the caller's buffer and returns the bytes used, or 0 with nothing written
// when the buffer is too small. A count above 64 is cut to 64, so the count sent matches the
// inputs that follow.
std::size_t write_inputs(const Inputs_Packet& packet, std::span<std::uint8_t> out) {
  const std::size_t count = std::min<std::size_t>(packet.count, Max_Inputs_Per_Packet);
  const std::size_t size = Inputs_Header_Bytes + 2 * count;
  if (out.size() < size) return 0;
  std::size_t at = 0;
  auto put = [&](std::uint64_t v, std::size_t bytes) {
    for (std::size_t i = 0; i < bytes; ++i) out[at++] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  put(static_cast<std::uint8_t>(Packet_Kind::Inputs), 1);
  put(packet.first_tick, 4);
  put(packet.received_ticks, 4);
  put(packet.sender_tick, 4);
  put(static_cast<std::uint16_t>(packet.sender_advantage), 2);
  put(count, 1);
  for (std::size_t i = 0; i < count; ++i) put(packet.inputs[i], 2);
  return size;
}

std::vector<std::uint8_t> write_packet(const Packet& packet) {
  std::vector<std::uint8_t> out;
  Field_Writer w(out);
  auto kind = [&](Packet_Kind k) { w.u8(static_cast<std::uint8_t>(k)); };
  std::visit(
      [&](const auto& p) {
        using T = std::decay_t<decltype(p)>;
        if constexpr (std::is_same_v<T, Hello_Packet>) {
          kind(Packet_Kind::Hello);
          for (std::uint8_t m : Protocol_Magic) w.u8(m);
          w.u16(p.version);
        } else if constexpr (std::is_same_v<T, Welcome_Packet>) {
          kind(Packet_Kind::Welcome);
          w.u16(p.version);
          w.u8(p.player);
        } else if constexpr (std::is_same_v<T, Refused_Packet>) {
          kind(Packet_Kind::Refused);
          w.u8(static_cast<std::uint8_t>(p.reason));
          w.u16(p.version);
        } else if constexpr (std::is_same_v<T, Settings_Packet>) {
          kind(Packet_Kind::Settings);
          w.u32(p.seed);
          w.u16(p.playfield_width);
          w.u16(p.playfield_height);
          w.u8(static_cast<std::uint8_t>(p.entries.size()));
          for (const auto& [key, value] : p.entries) {
            w.u8(static_cast<std::uint8_t>(key.size()));
            w.text(key);
            w.u8(static_cast<std::uint8_t>(value.size()));
            w.text(value);
          }
        } else if constexpr (std::is_same_v<T, Start_Packet>) {
          kind(Packet_Kind::Start);
          w.u16(p.tick_milliseconds);
        } else if constexpr (std::is_same_v<T, Pause_Packet>) {
          kind(Packet_Kind::Pause);
          w.u32(p.tick);
          w.u8(p.paused ? 1 : 0);
        } else if constexpr (std::is_same_v<T, Bye_Packet>) {
          kind(Packet_Kind::Bye);
          w.u8(static_cast<std::uint8_t>(p.reason));
          w.u32(p.tick);
        } else if constexpr (std::is_same_v<T, Inputs_Packet>) {
          out.resize(Max_Inputs_Packet_Bytes);
          out.resize(write_inputs(p, out));
        } else if constexpr (std::is_same_v<T, Hash_Packet>) {
          kind(Packet_Kind::Hash);
          w.u32(p.tick);
          w.u64(p.hash);
        } else if constexpr (std::is_same_v<T, Rejoin_Packet>) {
          kind(Packet_Kind::Rejoin);
          for (std::uint8_t m : Protocol_Magic) w.u8(m);
          w.u16(p.version);
          w.u8(static_cast<std::uint8_t>(p.role));
        } else if constexpr (std::is_same_v<T, Handover_Packet>) {
          kind(Packet_Kind::Handover);
          w.u32(p.tick);
          w.u64(p.hash);
          const std::size_t count = std::min<std::size_t>(p.count, Max_Inputs_Per_Packet);
          w.u8(static_cast<std::uint8_t>(count));
          for (std::size_t i = 0; i < count; ++i) w.u16(p.inputs[i]);
          w.u16(static_cast<std::uint16_t>(p.state.size()));
          out.insert(out.end(), p.state.begin(), p.state.end());
        } else if constexpr (std::is_same_v<T, Watched_Inputs_Packet>) {
          kind(Packet_Kind::Watched_Inputs);
          w.u32(p.first_tick);
          const std::size_t count = std::min<std::size_t>(p.count, Max_Inputs_Per_Packet);
          w.u8(static_cast<std::uint8_t>(count));
          for (std::size_t i = 0; i < count; ++i) {
            w.u16(p.inputs[i][0]);
            w.u16(p.inputs[i][1]);
          }
        }
      },
      packet);
  return out;
}

std::string setting_of(const Settings_Packet& settings, const std::string& key) {
  for (const auto& [name, value] : settings.entries)
    if (name == key) return value;
  return {};
}

// Overwrites in place or appends, so existing entries keep their order and no key is added twice,
// which read_settings would refuse. Order counts when two Settings_Packets are compared, as their
// entries are matched in sequence.
void put_setting(Settings_Packet& settings, const std::string& key, const std::string& value) {
  for (auto& entry : settings.entries)
    if (entry.first == key) {
      entry.second = value;
      return;
    }
  settings.entries.emplace_back(key, value);
}

}  // namespace orbivar::net
