// The join code and the screen in front of ENet: codes are random and read as typed, keys
// follow the code, a tag changes with every byte, the key and the connection, and only a
// well-formed connect or note is taken for one.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "net/Datagram_Guard.h"
#include "net/Forged_Datagrams.h"
#include "net/Join_Code.h"

namespace orbivar::net::test {
namespace {

TEST(Join_Code, codes_are_six_random_capitals_and_read_as_typed) {
  std::set<std::string> seen;
  for (int i = 0; i < 20; ++i) {
    const std::string code = make_join_code();
    ASSERT_EQ(code.size(), Join_Code_Letters) << code;
    for (char c : code) EXPECT_TRUE(c >= 'A' && c <= 'Z') << code;
    seen.insert(code);
  }
  EXPECT_EQ(seen.size(), 20u) << "26^6 codes: twenty draws do not repeat";
  const struct {
    const char* typed;
    const char* code;  // nullptr: refused
  } cases[] = {
      {"kqzvxb", "KQZVXB"}, {"Orbit7", "ORBIT7"}, {"ABCD", "ABCD"},
      {"ABC", nullptr},     {"", nullptr},        {"KQZ VXB", nullptr},
      {"KQZ-VXB", nullptr}, {"ÄBCDEF", nullptr},  {"A234567890123456789012345678901234", nullptr},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto code = parse_join_code(c.typed, error);
    if (c.code == nullptr) {
      EXPECT_FALSE(code) << c.typed;
      EXPECT_NE(error.find("is not a join code"), std::string::npos) << c.typed;
    } else {
      ASSERT_TRUE(code) << c.typed << ": " << error;
      EXPECT_EQ(*code, c.code);
    }
  }
}

TEST(Join_Code, the_key_follows_the_code_alone) {
  const auto a = derive_link_key("KQZVXB"), again = derive_link_key("KQZVXB"), b = derive_link_key("KQZVXC"),
             none = derive_link_key("");
  ASSERT_TRUE(a && again && b && none);
  EXPECT_EQ(*a, *again);
  EXPECT_NE(*a, *b);
  EXPECT_NE(*a, *none);
}

TEST(Datagram_Guard, a_tag_holds_for_one_key_one_connection_and_the_exact_bytes) {
  const Link_Key key = *derive_link_key("KQZVXB"), other = *derive_link_key("KQZVXC");
  const Bytes connect = forged_connect(0xdeadbeef, key);
  const auto head = read_datagram_head(connect);
  ASSERT_TRUE(head);
  EXPECT_TRUE(tag_matches(key, connect, *head, 0));
  EXPECT_FALSE(tag_matches(other, connect, *head, 0));
  EXPECT_FALSE(tag_matches(key, connect, *head, 1)) << "the tag binds the connection's id";
  for (std::size_t at = 0; at < connect.size(); ++at) {
    if (at >= head->tag_at && at < head->tag_at + 4) continue;
    Bytes changed = connect;
    changed[at] ^= 0x10;
    const auto changed_head = read_datagram_head(changed);
    if (changed_head) {
      EXPECT_FALSE(tag_matches(key, changed, *changed_head, 0)) << "byte " << at;
    }
  }
  EXPECT_FALSE(tag_matches(key, forged_connect(0xdeadbeef, std::nullopt), *head, 0));
  // Too large to be hashed is too large to be ours, whatever its tag.
  Bytes huge = connect;
  huge.resize(5000);
  const auto huge_tag = datagram_tag(key, huge, head->tag_at, 0);
  std::copy(huge_tag.begin(), huge_tag.end(), huge.begin() + static_cast<std::ptrdiff_t>(head->tag_at));
  EXPECT_FALSE(tag_matches(key, huge, *head, 0));
}

TEST(Datagram_Guard, heads_are_read_where_enet_puts_them) {
  Bytes cut_short = forged_connect(1, std::nullopt);
  cut_short.pop_back();
  const struct {
    const char* what;
    Bytes datagram;
    bool read;
    std::uint16_t peer_id;
    std::size_t tag_at;
    bool connect;
  } cases[] = {
      {"a connect", forged_connect(0x01020304, std::nullopt), true, No_Peer_Id, 4, true},
      {"a disconnect without a sent time", forged_disconnect(0x2005, 7, std::nullopt), true, 5, 2, false},
      {"a connect cut short", cut_short, false, 0, 0, false},
      {"a header and a tag, no command", Bytes{0x80, 0x01, 0, 0, 1, 2, 3, 4}, false, 0, 0, false},
      {"one byte", Bytes{0x80}, false, 0, 0, false},
      {"nothing", Bytes{}, false, 0, 0, false},
  };
  for (const auto& c : cases) {
    const auto head = read_datagram_head(c.datagram);
    ASSERT_EQ(head.has_value(), c.read) << c.what;
    if (!head) continue;
    EXPECT_EQ(head->peer_id, c.peer_id) << c.what;
    EXPECT_EQ(head->tag_at, c.tag_at) << c.what;
    EXPECT_EQ(head->connect, c.connect) << c.what;
  }
  EXPECT_EQ(read_datagram_head(forged_connect(0x01020304, std::nullopt))->connect_id,
            (std::array<std::uint8_t, 4>{0x04, 0x03, 0x02, 0x01}));
}

TEST(Datagram_Guard, only_a_whole_note_is_a_note) {
  const auto note = write_refusal_note(Refusal_Note::Full, {9, 8, 7, 6});
  const auto read = read_refusal_note(note);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->why, Refusal_Note::Full);
  EXPECT_EQ(read->connect_id, (std::array<std::uint8_t, 4>{9, 8, 7, 6}));
  EXPECT_EQ(read_refusal_note(write_refusal_note(Refusal_Note::Wrong_Code, {}))->why, Refusal_Note::Wrong_Code);
  // A note must never pass for a datagram of a game, nor a game's datagram for a note.
  EXPECT_FALSE(read_refusal_note(forged_connect(1, std::nullopt)));
  for (std::size_t at = 0; at < 6; ++at) {
    Bytes changed(note.begin(), note.end());
    changed[at] ^= 0x40;
    EXPECT_FALSE(read_refusal_note(changed)) << "byte " << at;
  }
  Bytes longer(note.begin(), note.end());
  longer.push_back(0);
  EXPECT_FALSE(read_refusal_note(longer));
  EXPECT_NE(note[0] & 0x40, 0) << "as ENet's peer word, a note says compressed, which no game datagram is";
}

}  // namespace
}  // namespace orbivar::net::test
