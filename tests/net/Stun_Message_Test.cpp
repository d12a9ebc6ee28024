// The relay's messages: what is written reads back, the integrity catches any change and any
// other key, and the reader refuses every length that lies about the bytes it came in.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "net/Stun_Message.h"
#include "net/Turn_Relay.h"

namespace orbivar::net {
namespace {

std::string hex(std::span<const std::uint8_t> bytes) {
  std::string text;
  char two[3];
  for (const std::uint8_t b : bytes) {
    std::snprintf(two, sizeof two, "%02x", b);
    text += two;
  }
  return text;
}

const Transaction_Id Some_Id{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

TEST(Stun_Message, a_signed_request_reads_back_and_its_integrity_catches_every_change) {
  const Stun_Key key = long_term_key("player", "orbivar.test", "letmein");
  // MD5("player:orbivar.test:letmein"), as the relay computes it.
  EXPECT_EQ(hex(key), "659f19e1104cdce8d29819202e307647");
  Stun_Writer writer(Stun_Method::Channel_Bind, Stun_Class::Request, Some_Id);
  writer.add_u32(stun_attribute::Channel_Number, 0x40010000);
  writer.add_xor_address(stun_attribute::Xor_Peer_Address, {0xC0000207, 49152});
  writer.add_text(stun_attribute::Username, "player");  // 6 bytes: padded to 8
  writer.add_text(stun_attribute::Nonce, "abc");
  writer.add_integrity(key);
  const std::vector<std::uint8_t> bytes = writer.bytes();
  ASSERT_EQ(bytes.size() % 4, 0u);

  const auto read = read_stun(bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->method, Stun_Method::Channel_Bind);
  EXPECT_EQ(read->kind, Stun_Class::Request);
  EXPECT_EQ(read->id, Some_Id);
  EXPECT_EQ(read->u32(stun_attribute::Channel_Number), 0x40010000u);
  EXPECT_EQ(read->xor_address(stun_attribute::Xor_Peer_Address), (Ipv4_Endpoint{0xC0000207, 49152}));
  // On the wire the address is not itself: routers that rewrite addresses in payloads leave it be.
  EXPECT_EQ(hex(std::span(bytes).subspan(32, 8)), "0001e112e112a645");
  EXPECT_EQ(read->text(stun_attribute::Username), "player");
  EXPECT_EQ(read->text(stun_attribute::Nonce), "abc");
  EXPECT_TRUE(read->integrity_matches(key));
  EXPECT_FALSE(read->integrity_matches(long_term_key("player", "orbivar.test", "letmeout")));

  // Every byte the integrity covers, changed, is caught (or the message no longer reads).
  const std::size_t covered = bytes.size() - 24;
  for (std::size_t at = 0; at < covered; ++at) {
    std::vector<std::uint8_t> changed = bytes;
    changed[at] ^= 0x01;
    const auto again = read_stun(changed);
    EXPECT_TRUE(!again || !again->integrity_matches(key)) << "byte " << at;
  }
}

TEST(Stun_Message, the_reader_refuses_lengths_that_lie_and_what_is_not_stun) {
  Stun_Writer writer(Stun_Method::Data, Stun_Class::Indication, Some_Id);
  writer.add_text(stun_attribute::Data, "hello");
  const std::vector<std::uint8_t> good = writer.bytes();
  ASSERT_TRUE(read_stun(good));
  const auto with = [&good](std::size_t at, std::uint8_t value) {
    std::vector<std::uint8_t> bytes = good;
    bytes[at] = value;
    return bytes;
  };
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"shorter than a header", std::vector<std::uint8_t>(good.begin(), good.begin() + 19)},
      {"a body longer than the datagram", with(3, static_cast<std::uint8_t>(good[3] + 4))},
      {"a body not in words", with(3, static_cast<std::uint8_t>(good[3] - 1))},
      {"an attribute longer than the body", with(23, 9)},
      {"another cookie", with(4, 0x22)},
      {"ChannelData's top bits", with(0, 0x40)},
      {"cut inside an attribute", std::vector<std::uint8_t>(good.begin(), good.end() - 4)},
  };
  for (const auto& c : cases) EXPECT_FALSE(read_stun(c.bytes)) << c.what;
  // Bytes after the message (a padded datagram) are not part of it.
  std::vector<std::uint8_t> longer = good;
  longer.insert(longer.end(), {0, 0, 0, 0});
  const auto read = read_stun(longer);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->bytes.size(), good.size());
  EXPECT_EQ(read->text(stun_attribute::Data), "hello");
}

TEST(Stun_Message, channel_data_frames_read_only_their_own_bytes) {
  const std::vector<std::uint8_t> data{9, 8, 7};
  std::vector<std::uint8_t> frame = write_channel_data(0x4001, data);
  EXPECT_EQ(hex(frame), "40010003090807");
  frame.push_back(0);  // the padding a relay may add over UDP
  const auto read = read_channel_data(frame);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->channel, 0x4001);
  EXPECT_EQ(std::vector<std::uint8_t>(read->data.begin(), read->data.end()), data);
  const std::vector<std::uint8_t> refused[] = {
      {0x40, 0x01, 0x00, 0x05, 1, 2, 3},  // longer than what came
      {0x50, 0x00, 0x00, 0x00},           // past the last channel
      {0x3F, 0xFF, 0x00, 0x00},           // before the first (a STUN header's first bits)
      {0x40, 0x01, 0x00},                 // no whole head
  };
  for (const auto& bytes : refused) EXPECT_FALSE(read_channel_data(bytes)) << hex(bytes);
}

TEST(Stun_Message, a_relay_setting_names_a_user_a_host_and_a_port) {
  const struct {
    const char* text;
    const char* user;  // null: refused
    const char* host;
    std::uint16_t port;
  } cases[] = {
      {"player@turn.example.net:3479", "player", "turn.example.net", 3479},
      {"me@home.example@203.0.113.9:5349", "me@home.example", "203.0.113.9", 5349},
      {"player@turn.example.net", "player", "turn.example.net", 3478},
      {"turn.example.net:3478", nullptr, nullptr, 0},
      {"@turn.example.net:3478", nullptr, nullptr, 0},
      {"player@:3478", nullptr, nullptr, 0},
      {"player@turn.example.net:0", nullptr, nullptr, 0},
      {"player@turn.example.net:70000", nullptr, nullptr, 0},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto account = parse_relay_account(c.text, error);
    if (c.user == nullptr) {
      EXPECT_FALSE(account) << c.text;
      EXPECT_NE(error, "") << c.text;
      continue;
    }
    ASSERT_TRUE(account) << c.text << ": " << error;
    EXPECT_EQ(account->user, c.user);
    EXPECT_EQ(account->host, c.host);
    EXPECT_EQ(account->port, c.port);
  }
}

}  // namespace
}  // namespace orbivar::net
