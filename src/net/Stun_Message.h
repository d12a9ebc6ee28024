// The messages a TURN relay speaks: STUN's header and attributes, the XOR-coded addresses,
// MESSAGE-INTEGRITY under the long-term credential, and ChannelData framing. Everything read
// here came from the network: lengths are checked against the bytes, never believed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orbivar::net {

inline constexpr std::uint32_t Stun_Magic_Cookie = 0x2112A442;
inline constexpr std::size_t Stun_Header_Bytes = 20;
// More than a relay's answer ever needs, and more than any datagram we carry.
inline constexpr std::size_t Stun_Max_Message_Bytes = 2048;

enum class Stun_Method : std::uint16_t {
  Binding = 0x001,
  Allocate = 0x003,
  Refresh = 0x004,
  Send = 0x006,
  Data = 0x007,
  Create_Permission = 0x008,
  Channel_Bind = 0x009,
};

enum class Stun_Class : std::uint16_t { Request = 0x000, Indication = 0x010, Success = 0x100, Error = 0x110 };

namespace stun_attribute {
inline constexpr std::uint16_t Username = 0x0006;
inline constexpr std::uint16_t Message_Integrity = 0x0008;
inline constexpr std::uint16_t Error_Code = 0x0009;
inline constexpr std::uint16_t Channel_Number = 0x000C;
inline constexpr std::uint16_t Lifetime = 0x000D;
inline constexpr std::uint16_t Xor_Peer_Address = 0x0012;
inline constexpr std::uint16_t Data = 0x0013;
inline constexpr std::uint16_t Realm = 0x0014;
inline constexpr std::uint16_t Nonce = 0x0015;
inline constexpr std::uint16_t Xor_Relayed_Address = 0x0016;
inline constexpr std::uint16_t Requested_Transport = 0x0019;
inline constexpr std::uint16_t Xor_Mapped_Address = 0x0020;
inline constexpr std::uint16_t Software = 0x8022;
}  // namespace stun_attribute

using Transaction_Id = std::array<std::uint8_t, 12>;
// MD5(username ":" realm ":" password): what both ends of a long-term credential share.
using Stun_Key = std::array<std::uint8_t, 16>;

Stun_Key long_term_key(std::string_view username, std::string_view realm, std::string_view password);

// An IPv4 transport address, host byte order.
struct Ipv4_Endpoint {
  std::uint32_t address = 0;
  std::uint16_t port = 0;
  bool operator==(const Ipv4_Endpoint&) const = default;
};

std::string endpoint_text(const Ipv4_Endpoint& endpoint);

class Stun_Writer {
 public:
  Stun_Writer(Stun_Method method, Stun_Class kind, const Transaction_Id& id);
  void add(std::uint16_t type, std::span<const std::uint8_t> value);
  void add_text(std::uint16_t type, std::string_view text);
  void add_u32(std::uint16_t type, std::uint32_t value);
  void add_xor_address(std::uint16_t type, const Ipv4_Endpoint& endpoint);
  // Seals the message with MESSAGE-INTEGRITY under `key`: nothing may be added after.
  void add_integrity(const Stun_Key& key);
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

struct Stun_Attribute {
  std::uint16_t type = 0;
  std::span<const std::uint8_t> value;
  std::size_t at = 0;  // where its header starts in the message
};

// A message read from a datagram; it points into the datagram, which must outlive it.
struct Stun_Message {
  Stun_Method method{};
  Stun_Class kind{};
  Transaction_Id id{};
  std::span<const std::uint8_t> bytes;  // the whole message, header included
  std::vector<Stun_Attribute> attributes;

  const Stun_Attribute* find(std::uint16_t type) const;
  std::optional<std::string> text(std::uint16_t type) const;
  std::optional<std::uint32_t> u32(std::uint16_t type) const;
  std::optional<Ipv4_Endpoint> xor_address(std::uint16_t type) const;
  // The ERROR-CODE's number (e.g. 401) and its reason phrase.
  std::optional<std::pair<int, std::string>> error() const;
  // True when the message carries MESSAGE-INTEGRITY and it is right under `key`.
  bool integrity_matches(const Stun_Key& key) const;
};

// Nullopt for anything that is not a well-formed STUN message (a ChannelData frame included).
std::optional<Stun_Message> read_stun(std::span<const std::uint8_t> datagram);

// ChannelData: the 4-byte head and the datagram, for channels 0x4000 to 0x4FFF.
inline constexpr std::uint16_t First_Channel = 0x4000;
inline constexpr std::uint16_t Last_Channel = 0x4FFF;
std::vector<std::uint8_t> write_channel_data(std::uint16_t channel, std::span<const std::uint8_t> data);
struct Channel_Data {
  std::uint16_t channel = 0;
  std::span<const std::uint8_t> data;
};
std::optional<Channel_Data> read_channel_data(std::span<const std::uint8_t> datagram);

}  // namespace orbivar::net
