// How a game's datagrams are told from strangers' before ENet acts on them: ENet's header
// read just far enough to find the tag and a connect's id, the keyed tag in ENet's checksum
// slot, and the short note a host sends back to a connect it will not take.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "net/Join_Code.h"

namespace orbivar::net {

// The peer id a datagram carries before the host has given it one: a connect's.
inline constexpr std::uint16_t No_Peer_Id = 0x0FFF;

struct Datagram_Head {
  std::uint16_t peer_id = No_Peer_Id;
  std::size_t tag_at = 0;                    // where the four bytes of the tag stand
  bool connect = false;                      // its first command asks for a connection
  std::array<std::uint8_t, 4> connect_id{};  // that connection's id, as the connect carries it
};

// Nullopt for anything too short to hold an ENet header, a tag and one command.
std::optional<Datagram_Head> read_datagram_head(std::span<const std::uint8_t> datagram);

// The tag of a whole datagram under `key`, its tag slot holding `slot` as it is hashed (ENet
// puts the connection's id there, or zero for a connect), so a tag is good for one connection.
std::array<std::uint8_t, 4> datagram_tag(const Link_Key& key, std::span<const std::uint8_t> datagram,
                                         std::size_t tag_at, std::uint32_t slot);
bool tag_matches(const Link_Key& key, std::span<const std::uint8_t> datagram, const Datagram_Head& head,
                 std::uint32_t slot);

// Why a host did not take a connect; the note echoes the connect's id, so only the one who
// sent it (or someone who saw it) can give a joiner a false one.
enum class Refusal_Note : std::uint8_t { Wrong_Code = 1, Full = 2 };
inline constexpr std::size_t Refusal_Note_Bytes = 10;

struct Note_Read {
  Refusal_Note why = Refusal_Note::Wrong_Code;
  std::array<std::uint8_t, 4> connect_id{};
};

std::array<std::uint8_t, Refusal_Note_Bytes> write_refusal_note(Refusal_Note why,
                                                                std::array<std::uint8_t, 4> connect_id);
// Nullopt for anything but a note, byte for byte.
std::optional<Note_Read> read_refusal_note(std::span<const std::uint8_t> datagram);

}  // namespace orbivar::net
