// ENet's wire header: a big-endian peer id whose top bits flag a sent time and compression,
// the two-byte sent time when flagged, then (with a checksum hook) four bytes of checksum and
// the commands. A connect is command 2; its id stands 40 bytes into the command.
#include "net/Datagram_Guard.h"

#include <sodium.h>

#include <algorithm>
#include <cstring>

#include "net/Net_Packets.h"

namespace orbivar::net {

namespace {

constexpr std::uint16_t Sent_Time_Flag = 0x8000;
constexpr std::uint16_t Peer_Id_Mask = 0x0FFF;
constexpr std::uint8_t Command_Mask = 0x0F;
constexpr std::uint8_t Connect_Command = 2;
constexpr std::size_t Command_Header_Bytes = 4;
constexpr std::size_t Connect_Command_Bytes = 48;
constexpr std::size_t Connect_Id_At = 40;
// ENet sends nothing larger; the scratch copy a tag is computed over holds this much.
constexpr std::size_t Max_Datagram_Bytes = 4096;
constexpr std::uint8_t Note_Marker = 0xFF;

}  // namespace

std::optional<Datagram_Head> read_datagram_head(std::span<const std::uint8_t> datagram) {
  if (datagram.size() < 2) return std::nullopt;
  const auto peer_word = static_cast<std::uint16_t>(datagram[0] << 8 | datagram[1]);
  Datagram_Head head;
  head.peer_id = peer_word & Peer_Id_Mask;
  head.tag_at = (peer_word & Sent_Time_Flag) != 0 ? 4 : 2;
  const std::size_t commands_at = head.tag_at + 4;
  if (datagram.size() < commands_at + Command_Header_Bytes) return std::nullopt;
  head.connect = (datagram[commands_at] & Command_Mask) == Connect_Command;
  if (head.connect) {
    if (datagram.size() < commands_at + Connect_Command_Bytes) return std::nullopt;
    std::copy_n(datagram.begin() + static_cast<std::ptrdiff_t>(commands_at + Connect_Id_At), 4,
                head.connect_id.begin());
  }
  return head;
}

std::array<std::uint8_t, 4> datagram_tag(const Link_Key& key, std::span<const std::uint8_t> datagram,
                                         std::size_t tag_at, std::uint32_t slot) {
  std::array<std::uint8_t, Max_Datagram_Bytes> scratch;
  std::array<std::uint8_t, crypto_shorthash_BYTES> hash{};
  static_assert(std::tuple_size_v<Link_Key> == crypto_shorthash_KEYBYTES);
  if (datagram.size() <= scratch.size() && tag_at + 4 <= datagram.size()) {
    std::copy(datagram.begin(), datagram.end(), scratch.begin());
    std::memcpy(scratch.data() + tag_at, &slot, 4);
    crypto_shorthash(hash.data(), scratch.data(), datagram.size(), key.data());
  }
  return {hash[0], hash[1], hash[2], hash[3]};
}

bool tag_matches(const Link_Key& key, std::span<const std::uint8_t> datagram, const Datagram_Head& head,
                 std::uint32_t slot) {
  if (datagram.size() > Max_Datagram_Bytes) return false;  // larger than ENet sends: never ours
  const auto tag = datagram_tag(key, datagram, head.tag_at, slot);
  return sodium_memcmp(tag.data(), datagram.data() + head.tag_at, tag.size()) == 0;
}

std::array<std::uint8_t, Refusal_Note_Bytes> write_refusal_note(Refusal_Note why,
                                                                std::array<std::uint8_t, 4> connect_id) {
  // The magic's first byte, read as ENet's peer word, flags compression, which our ENet
  // never uses: no datagram of a game can look like a note.
  return {Protocol_Magic[0], Protocol_Magic[1], Protocol_Magic[2],
          Protocol_Magic[3], Note_Marker,       static_cast<std::uint8_t>(why),
          connect_id[0],     connect_id[1],     connect_id[2],
          connect_id[3]};
}

std::optional<Note_Read> read_refusal_note(std::span<const std::uint8_t> datagram) {
  if (datagram.size() != Refusal_Note_Bytes ||
      !std::equal(Protocol_Magic.begin(), Protocol_Magic.end(), datagram.begin()) || datagram[4] != Note_Marker)
    return std::nullopt;
  const std::uint8_t why = datagram[5];
  if (why != static_cast<std::uint8_t>(Refusal_Note::Wrong_Code) &&
      why != static_cast<std::uint8_t>(Refusal_Note::Full))
    return std::nullopt;
  return Note_Read{static_cast<Refusal_Note>(why), {datagram[6], datagram[7], datagram[8], datagram[9]}};
}

}  // namespace orbivar::net
