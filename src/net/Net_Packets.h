// What two ends of a netplay session say to each other, byte for byte, and the one
// reader that checks every size and field before anything trusts a packet.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace orbivar::net {

// Raised whenever a packet's layout or meaning changes; both ends must agree on it.
inline constexpr std::uint16_t Protocol_Version = 3;
inline constexpr std::array<std::uint8_t, 4> Protocol_Magic{'O', 'R', 'B', 'N'};

// One player's controls for one tick, as the game packs them.
using Net_Input = std::uint16_t;

// An input packet repeats every input the other end has not acknowledged; this bounds
// it (a well-behaved end never has that many outstanding: it stalls long before).
inline constexpr std::size_t Max_Inputs_Per_Packet = 64;
inline constexpr std::size_t Max_Settings_Entries = 128;
inline constexpr std::size_t Max_Setting_Key_Bytes = 96;
inline constexpr std::size_t Max_Setting_Value_Bytes = 96;
inline constexpr std::size_t Max_Packet_Bytes = 32768;

enum class Packet_Kind : std::uint8_t {
  Hello = 1,
  Welcome = 2,
  Refused = 3,
  Settings = 4,
  Start = 5,
  Pause = 6,
  Bye = 7,
  Inputs = 8,
  Hash = 9,
  Rejoin = 10,
  Handover = 11,
  Watched_Inputs = 12,
};

enum class Refusal : std::uint8_t { Version_Mismatch = 1, Busy = 2 };
enum class Bye_Reason : std::uint8_t { Quit = 1, Out_Of_Step = 2, Game_Over = 3, Version_Mismatch = 4 };

// The joiner's first words: which protocol it speaks.
struct Hello_Packet {
  std::uint16_t version = Protocol_Version;
};
// The host's answer when it takes the joiner: the joiner is this player (0 = player 1).
struct Welcome_Packet {
  std::uint16_t version = Protocol_Version;
  std::uint8_t player = 1;
};
struct Refused_Packet {
  Refusal reason = Refusal::Busy;
  std::uint16_t version = Protocol_Version;  // the host's own, so the joiner can say which
};
// What decides the game, from the host: seed, playfield and the settings the rules read.
struct Settings_Packet {
  std::uint32_t seed = 1;
  std::uint16_t playfield_width = 0;
  std::uint16_t playfield_height = 0;
  std::vector<std::pair<std::string, std::string>> entries{};
  bool operator==(const Settings_Packet&) const = default;
};
// The value the packet gives `key` (empty when it gives none), and one key given a value.
std::string setting_of(const Settings_Packet& settings, const std::string& key);
void put_setting(Settings_Packet& settings, const std::string& key, const std::string& value);
// Tick 0 begins now; both ends tick at this interval.
struct Start_Packet {
  std::uint16_t tick_milliseconds = 30;
};
struct Pause_Packet {
  std::uint32_t tick = 0;
  bool paused = false;
};
struct Bye_Packet {
  Bye_Reason reason = Bye_Reason::Quit;
  std::uint32_t tick = 0;
};
// The sender's inputs for ticks first_tick .. first_tick + count - 1, the number of the
// receiver's ticks it holds (all before that), and where the sender stands for time sync.
struct Inputs_Packet {
  std::uint32_t first_tick = 0;
  std::uint32_t received_ticks = 0;
  std::uint32_t sender_tick = 0;
  std::int16_t sender_advantage = 0;
  std::uint8_t count = 0;
  std::array<Net_Input, Max_Inputs_Per_Packet> inputs{};
};
// The digest of the game state after `tick` ticks, all of them confirmed on the sender.
struct Hash_Packet {
  std::uint32_t tick = 0;
  std::uint64_t hash = 0;
};

// A game's state handed over whole is at most this many bytes, deflated.
inline constexpr std::size_t Max_Handed_State_Bytes = 24576;

enum class Rejoin_Role : std::uint8_t { Player = 1, Watcher = 2 };
// The hello of an end that already knows the game: the player coming back after its line
// went quiet, or one who only watches.
struct Rejoin_Packet {
  std::uint16_t version = Protocol_Version;
  Rejoin_Role role = Rejoin_Role::Player;
};
// The host's game after `tick` ticks (all confirmed), its digest, and the host's own inputs
// from that tick on that it has already played (none for a watcher).
struct Handover_Packet {
  std::uint32_t tick = 0;
  std::uint64_t hash = 0;
  std::uint8_t count = 0;
  std::array<Net_Input, Max_Inputs_Per_Packet> inputs{};
  std::vector<std::uint8_t> state{};
};
// Both players' confirmed inputs (player 1 first) of ticks first_tick .. first_tick + count - 1.
struct Watched_Inputs_Packet {
  std::uint32_t first_tick = 0;
  std::uint8_t count = 0;
  std::array<std::array<Net_Input, 2>, Max_Inputs_Per_Packet> inputs{};
};

using Packet =
    std::variant<Hello_Packet, Welcome_Packet, Refused_Packet, Settings_Packet, Start_Packet, Pause_Packet, Bye_Packet,
                 Inputs_Packet, Hash_Packet, Rejoin_Packet, Handover_Packet, Watched_Inputs_Packet>;

// Why a packet was dropped; tests and the counters tell the causes apart.
enum class Packet_Fault : std::uint8_t {
  None,
  Empty,
  Too_Large,
  Unknown_Kind,
  Wrong_Size,
  Bad_Magic,
  Bad_Field,
};

struct Read_Result {
  std::optional<Packet> packet;
  Packet_Fault fault = Packet_Fault::None;
};

// Checks and decodes one packet; anything malformed comes back without a packet and with
// the fault named. Never reads past `bytes`, never trusts a count it has not bounded.
Read_Result read_packet(std::span<const std::uint8_t> bytes);

// The wire form of a packet (little-endian, no padding). Inputs packets fit in a small
// fixed buffer so the per-tick send allocates nothing.
std::vector<std::uint8_t> write_packet(const Packet& packet);
std::size_t write_inputs(const Inputs_Packet& packet, std::span<std::uint8_t> out);

inline constexpr std::size_t Inputs_Header_Bytes = 1 + 4 + 4 + 4 + 2 + 1;
inline constexpr std::size_t Max_Inputs_Packet_Bytes = Inputs_Header_Bytes + 2 * Max_Inputs_Per_Packet;

}  // namespace orbivar::net
