// STUN's wire form, written and read by hand: the messages are few and small, and a reader
// that knows exactly what it accepts is easier to trust with a stranger's bytes.
#include "net/Stun_Message.h"

#include <nettle/hmac.h>
#include <nettle/md5.h>

#include <algorithm>
#include <cstring>

namespace orbivar::net {

namespace {

constexpr std::size_t Integrity_Bytes = 20;

void put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value >> 8));
  out.push_back(static_cast<std::uint8_t>(value));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  put16(out, static_cast<std::uint16_t>(value >> 16));
  put16(out, static_cast<std::uint16_t>(value));
}

std::uint16_t get16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] << 8 | bytes[at + 1]);
}

std::uint32_t get32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return std::uint32_t{get16(bytes, at)} << 16 | get16(bytes, at + 2);
}

void set_length(std::span<std::uint8_t> message, std::size_t body) {
  message[2] = static_cast<std::uint8_t>(body >> 8);
  message[3] = static_cast<std::uint8_t>(body);
}

std::array<std::uint8_t, Integrity_Bytes> hmac_sha1(const Stun_Key& key, std::span<const std::uint8_t> bytes) {
  hmac_sha1_ctx context;
  hmac_sha1_set_key(&context, key.size(), key.data());
  hmac_sha1_update(&context, bytes.size(), bytes.data());
  std::array<std::uint8_t, Integrity_Bytes> digest{};
  hmac_sha1_digest(&context, digest.size(), digest.data());
  return digest;
}

}  // namespace

Stun_Key long_term_key(std::string_view username, std::string_view realm, std::string_view password) {
  md5_ctx context;
  md5_init(&context);
  const auto feed = [&context](std::string_view text) {
    md5_update(&context, text.size(), reinterpret_cast<const std::uint8_t*>(text.data()));
  };
  feed(username);
  feed(":");
  feed(realm);
  feed(":");
  feed(password);
  Stun_Key key{};
  md5_digest(&context, key.size(), key.data());
  return key;
}

std::string endpoint_text(const Ipv4_Endpoint& endpoint) {
  return std::to_string(endpoint.address >> 24) + "." + std::to_string(endpoint.address >> 16 & 0xFF) + "." +
         std::to_string(endpoint.address >> 8 & 0xFF) + "." + std::to_string(endpoint.address & 0xFF) + ":" +
         std::to_string(endpoint.port);
}

Stun_Writer::Stun_Writer(Stun_Method method, Stun_Class kind, const Transaction_Id& id) {
  bytes_.reserve(128);
  put16(bytes_, static_cast<std::uint16_t>(static_cast<std::uint16_t>(method) | static_cast<std::uint16_t>(kind)));
  put16(bytes_, 0);
  put32(bytes_, Stun_Magic_Cookie);
  bytes_.insert(bytes_.end(), id.begin(), id.end());
}

void Stun_Writer::add(std::uint16_t type, std::span<const std::uint8_t> value) {
  put16(bytes_, type);
  put16(bytes_, static_cast<std::uint16_t>(value.size()));
  bytes_.insert(bytes_.end(), value.begin(), value.end());
  while (bytes_.size() % 4 != 0) bytes_.push_back(0);
  set_length(bytes_, bytes_.size() - Stun_Header_Bytes);
}

void Stun_Writer::add_text(std::uint16_t type, std::string_view text) {
  add(type, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void Stun_Writer::add_u32(std::uint16_t type, std::uint32_t value) {
  std::vector<std::uint8_t> bytes;
  put32(bytes, value);
  add(type, bytes);
}

void Stun_Writer::add_xor_address(std::uint16_t type, const Ipv4_Endpoint& endpoint) {
  std::vector<std::uint8_t> bytes{0, 0x01};
  put16(bytes, static_cast<std::uint16_t>(endpoint.port ^ (Stun_Magic_Cookie >> 16)));
  put32(bytes, endpoint.address ^ Stun_Magic_Cookie);
  add(type, bytes);
}

void Stun_Writer::add_integrity(const Stun_Key& key) {
  // The length covers the integrity attribute itself, as the other end will when it checks.
  set_length(bytes_, bytes_.size() - Stun_Header_Bytes + 4 + Integrity_Bytes);
  const auto digest = hmac_sha1(key, bytes_);
  add(stun_attribute::Message_Integrity, digest);
}

const Stun_Attribute* Stun_Message::find(std::uint16_t type) const {
  const auto found =
      std::find_if(attributes.begin(), attributes.end(), [type](const Stun_Attribute& a) { return a.type == type; });
  return found == attributes.end() ? nullptr : &*found;
}

std::optional<std::string> Stun_Message::text(std::uint16_t type) const {
  const Stun_Attribute* attribute = find(type);
  if (attribute == nullptr) return std::nullopt;
  return std::string(attribute->value.begin(), attribute->value.end());
}

std::optional<std::uint32_t> Stun_Message::u32(std::uint16_t type) const {
  const Stun_Attribute* attribute = find(type);
  if (attribute == nullptr || attribute->value.size() != 4) return std::nullopt;
  return get32(attribute->value, 0);
}

std::optional<Ipv4_Endpoint> Stun_Message::xor_address(std::uint16_t type) const {
  const Stun_Attribute* attribute = find(type);
  // IPv6 is read as no address: the game's link is IPv4 alone.
  if (attribute == nullptr || attribute->value.size() != 8 || attribute->value[1] != 0x01) return std::nullopt;
  return Ipv4_Endpoint{get32(attribute->value, 4) ^ Stun_Magic_Cookie,
                       static_cast<std::uint16_t>(get16(attribute->value, 2) ^ (Stun_Magic_Cookie >> 16))};
}

std::optional<std::pair<int, std::string>> Stun_Message::error() const {
  const Stun_Attribute* attribute = find(stun_attribute::Error_Code);
  if (attribute == nullptr || attribute->value.size() < 4) return std::nullopt;
  // Classes 3 to 6 and numbers below 100 are all there are: anything else is not an error code.
  const int kind = attribute->value[2] & 0x07, number = attribute->value[3];
  if (kind < 3 || kind > 6 || number > 99) return std::nullopt;
  const int code = kind * 100 + number;
  std::string reason(attribute->value.begin() + 4, attribute->value.end());
  // The phrase is shown to the player: printable ASCII only.
  std::replace_if(
      reason.begin(), reason.end(), [](char c) { return c < 0x20 || c > 0x7E; }, '?');
  return std::pair{code, reason.substr(0, 128)};
}

bool Stun_Message::integrity_matches(const Stun_Key& key) const {
  const Stun_Attribute* attribute = find(stun_attribute::Message_Integrity);
  if (attribute == nullptr || attribute->value.size() != Integrity_Bytes) return false;
  std::vector<std::uint8_t> covered(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(attribute->at));
  set_length(covered, attribute->at - Stun_Header_Bytes + 4 + Integrity_Bytes);
  const auto digest = hmac_sha1(key, covered);
  // Constant time: a forger learns nothing from how soon a wrong digest is refused.
  std::uint8_t difference = 0;
  for (std::size_t i = 0; i < Integrity_Bytes; ++i) difference |= digest[i] ^ attribute->value[i];
  return difference == 0;
}

std::optional<Stun_Message> read_stun(std::span<const std::uint8_t> datagram) {
  if (datagram.size() < Stun_Header_Bytes || datagram.size() > Stun_Max_Message_Bytes) return std::nullopt;
  // The two top bits are zero in STUN and never in ChannelData.
  if ((datagram[0] & 0xC0) != 0 || get32(datagram, 4) != Stun_Magic_Cookie) return std::nullopt;
  const std::size_t body = get16(datagram, 2);
  if (body % 4 != 0 || Stun_Header_Bytes + body > datagram.size()) return std::nullopt;
  const std::uint16_t type = get16(datagram, 0);
  Stun_Message message;
  message.kind = static_cast<Stun_Class>(type & 0x0110);
  const std::uint16_t method =
      static_cast<std::uint16_t>((type & 0x000F) | (type & 0x00E0) >> 1 | (type & 0x3E00) >> 2);
  message.method = static_cast<Stun_Method>(method);
  std::copy_n(datagram.begin() + 8, 12, message.id.begin());
  message.bytes = datagram.first(Stun_Header_Bytes + body);
  for (std::size_t at = Stun_Header_Bytes; at < message.bytes.size();) {
    if (message.bytes.size() - at < 4) return std::nullopt;
    const std::uint16_t attribute_type = get16(message.bytes, at);
    const std::size_t length = get16(message.bytes, at + 2);
    const std::size_t padded = (length + 3) & ~std::size_t{3};
    if (padded > message.bytes.size() - at - 4) return std::nullopt;
    // A message carries few attributes: a flood of empty ones is no message.
    if (message.attributes.size() >= 32) return std::nullopt;
    message.attributes.push_back({attribute_type, message.bytes.subspan(at + 4, length), at});
    at += 4 + padded;
    // What follows the integrity is not covered by it (a fingerprint at most): not read.
    if (attribute_type == stun_attribute::Message_Integrity) break;
  }
  return message;
}

std::vector<std::uint8_t> write_channel_data(std::uint16_t channel, std::span<const std::uint8_t> data) {
  std::vector<std::uint8_t> out;
  out.reserve(4 + data.size());
  put16(out, channel);
  put16(out, static_cast<std::uint16_t>(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

std::optional<Channel_Data> read_channel_data(std::span<const std::uint8_t> datagram) {
  if (datagram.size() < 4) return std::nullopt;
  const std::uint16_t channel = get16(datagram, 0);
  const std::size_t length = get16(datagram, 2);
  if (channel < First_Channel || channel > Last_Channel || length > datagram.size() - 4) return std::nullopt;
  return Channel_Data{channel, datagram.subspan(4, length)};
}

}  // namespace orbivar::net
