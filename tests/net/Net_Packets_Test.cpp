// The packet reader: every kind survives a write and a read unchanged, and a table of
// malformed and hostile packets is refused, each for its own reason.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "net/Net_Packets.h"

namespace orbivar::net {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The count must not exceed the packet's input array, which is filled without a check.
Inputs_Packet some_inputs(std::uint8_t count) {
  // The numbers all differ, so two fields swapped in writing or reading would show. The negative
  // advantage checks that the sign survives.
  Inputs_Packet inputs{
      .first_tick = 70, .received_ticks = 66, .sender_tick = 72, .sender_advantage = -3, .count = count};
  // The two bytes of an input differ, so a swapped byte order would show as well: the third input
  // is 0xa502.
  for (std::uint8_t i = 0; i < count; ++i) inputs.inputs[i] = static_cast<Net_Input>(0xa500 + i);
  return inputs;
}

// The seed lies above the signed 32-bit range, one value holds spaces and punctuation, and another
// is empty, which is allowed for a value though not for a key. The hostile cases below rely on
// there being three entries, the first with a 20-character key.
Settings_Packet some_settings() {
  return {.seed = 4000000000u,
          .playfield_width = 1280,
          .playfield_height = 720,
          .entries = {{"Game_Type_RadioGroup", "2"}, {"Player_Name", "Ann & Bo (p2)"}, {"Empty_Value", ""}}};
}

Handover_Packet some_handover(std::uint8_t count, std::size_t state_bytes) {
  Handover_Packet handover{.tick = 4321, .hash = 0x0123456789abcdefu, .count = count};
  for (std::uint8_t i = 0; i < count; ++i) handover.inputs[i] = static_cast<Net_Input>(0x5a00 + i);
  for (std::size_t i = 0; i < state_bytes; ++i) handover.state.push_back(static_cast<std::uint8_t>(i * 7));
  return handover;
}

Watched_Inputs_Packet some_watched(std::uint8_t count) {
  Watched_Inputs_Packet watched{.first_tick = 200, .count = count};
  for (std::uint8_t i = 0; i < count; ++i) watched.inputs[i] = {static_cast<Net_Input>(i), static_cast<Net_Input>(~i)};
  return watched;
}

TEST(Net_Packets, every_kind_reads_back_as_written) {
  const std::vector<Packet> packets = {
      Hello_Packet{},
      Welcome_Packet{Protocol_Version, 1},
      Refused_Packet{Refusal::Version_Mismatch, 7},
      some_settings(),
      Start_Packet{45},
      Pause_Packet{123456, true},
      Bye_Packet{Bye_Reason::Out_Of_Step, 105},
      some_inputs(1),
      some_inputs(Max_Inputs_Per_Packet),
      Hash_Packet{4294967295u, 0xfedcba9876543210u},
      Rejoin_Packet{Protocol_Version, Rejoin_Role::Player},
      Rejoin_Packet{Protocol_Version, Rejoin_Role::Watcher},
      some_handover(0, 1),
      some_handover(8, Max_Handed_State_Bytes),
      some_watched(1),
      some_watched(Max_Inputs_Per_Packet),
  };
  for (const Packet& packet : packets) {
    const Bytes bytes = write_packet(packet);
    const Read_Result read = read_packet(bytes);
    ASSERT_TRUE(read.packet) << "kind " << int(bytes.at(0)) << " refused, fault " << int(read.fault);
    EXPECT_EQ(write_packet(*read.packet), bytes) << "kind " << int(bytes[0]);
  }
  const auto inputs = std::get<Inputs_Packet>(*read_packet(write_packet(some_inputs(3))).packet);
  EXPECT_EQ(inputs.first_tick, 70u);
  EXPECT_EQ(inputs.sender_advantage, -3);
  EXPECT_EQ(inputs.inputs[2], 0xa502);
  EXPECT_EQ(std::get<Settings_Packet>(*read_packet(write_packet(some_settings())).packet), some_settings());
  const auto handover = std::get<Handover_Packet>(*read_packet(write_packet(some_handover(3, 100))).packet);
  EXPECT_EQ(handover.tick, 4321u);
  EXPECT_EQ(handover.inputs[2], 0x5a02);
  EXPECT_EQ(handover.state, some_handover(3, 100).state);
}

// Edits a well-formed packet's bytes into a hostile one.
Bytes edited(const Packet& packet, auto edit) {
  Bytes bytes = write_packet(packet);
  edit(bytes);
  return bytes;
}

TEST(Net_Packets, malformed_and_hostile_packets_are_refused_for_their_reason) {
  auto settings_with = [](std::string key, std::string value) {
    Settings_Packet s = some_settings();
    s.entries.emplace_back(std::move(key), std::move(value));
    return s;
  };
  struct Case {
    const char* what;
    Bytes bytes;
    Packet_Fault fault;
  };
  const std::vector<Case> cases = {
      {"nothing", {}, Packet_Fault::Empty},
      {"larger than any packet", Bytes(Max_Packet_Bytes + 1, 4), Packet_Fault::Too_Large},
      {"unknown kind", {0}, Packet_Fault::Unknown_Kind},
      {"kind past the last", {13, 0, 0}, Packet_Fault::Unknown_Kind},
      {"rejoin in no role", edited(Rejoin_Packet{}, [](Bytes& b) { b[7] = 3; }), Packet_Fault::Bad_Field},
      {"rejoin from another program", edited(Rejoin_Packet{}, [](Bytes& b) { b[2] = 'X'; }), Packet_Fault::Bad_Magic},
      {"handover of no state", write_packet(Handover_Packet{}), Packet_Fault::Bad_Field},
      {"handover of a state larger than any game",
       edited(some_handover(0, 10), [](Bytes& b) { b[14] = 0xff, b[15] = 0xff; }), Packet_Fault::Bad_Field},
      {"handover state longer than the packet", edited(some_handover(0, 10), [](Bytes& b) { b[14] = 11; }),
       Packet_Fault::Wrong_Size},
      {"handover with a byte left over", edited(some_handover(2, 10), [](Bytes& b) { b.push_back(0); }),
       Packet_Fault::Wrong_Size},
      {"handover counting more inputs than fit", edited(some_handover(0, 10), [](Bytes& b) { b[13] = 65; }),
       Packet_Fault::Bad_Field},
      {"handover at the last tick", edited(some_handover(0, 10), [](Bytes& b) { b[1] = b[2] = b[3] = b[4] = 0xff; }),
       Packet_Fault::Bad_Field},
      {"watched inputs with none", edited(some_watched(1), [](Bytes& b) { b[5] = 0, b.resize(6); }),
       Packet_Fault::Bad_Field},
      {"watched inputs counting more than sent", edited(some_watched(4), [](Bytes& b) { b[5] = 5; }),
       Packet_Fault::Wrong_Size},
      {"hello cut short", edited(Hello_Packet{}, [](Bytes& b) { b.pop_back(); }), Packet_Fault::Wrong_Size},
      {"hello from another program", edited(Hello_Packet{}, [](Bytes& b) { b[1] = 'X'; }), Packet_Fault::Bad_Magic},
      {"hash with a byte too many", edited(Hash_Packet{}, [](Bytes& b) { b.push_back(0); }), Packet_Fault::Wrong_Size},
      {"welcome for a third player", edited(Welcome_Packet{}, [](Bytes& b) { b[3] = 2; }), Packet_Fault::Bad_Field},
      {"refusal for no reason", edited(Refused_Packet{}, [](Bytes& b) { b[1] = 0; }), Packet_Fault::Bad_Field},
      {"start at 5 ms a tick", edited(Start_Packet{}, [](Bytes& b) { b[1] = 5; }), Packet_Fault::Bad_Field},
      {"start at 65 s a tick", edited(Start_Packet{}, [](Bytes& b) { b[2] = 0xff; }), Packet_Fault::Bad_Field},
      {"pause neither on nor off", edited(Pause_Packet{}, [](Bytes& b) { b[5] = 2; }), Packet_Fault::Bad_Field},
      {"bye for an unknown reason", edited(Bye_Packet{}, [](Bytes& b) { b[1] = 9; }), Packet_Fault::Bad_Field},
      {"inputs with none", edited(some_inputs(1), [](Bytes& b) { b[15] = 0, b.resize(16); }), Packet_Fault::Bad_Field},
      {"inputs counting more than fit",
       edited(some_inputs(64), [](Bytes& b) { b[15] = 65, b.push_back(0), b.push_back(0); }), Packet_Fault::Bad_Field},
      {"inputs counting more than sent", edited(some_inputs(4), [](Bytes& b) { b[15] = 5; }), Packet_Fault::Wrong_Size},
      {"inputs counting fewer than sent", edited(some_inputs(4), [](Bytes& b) { b[15] = 3; }),
       Packet_Fault::Wrong_Size},
      {"inputs header cut", edited(some_inputs(4), [](Bytes& b) { b.resize(9); }), Packet_Fault::Wrong_Size},
      {"inputs past the last tick",
       edited(some_inputs(4), [](Bytes& b) { b[1] = 0xfe, b[2] = 0xff, b[3] = 0xff, b[4] = 0xff; }),
       Packet_Fault::Bad_Field},
      {"settings for a playfield of no width", edited(some_settings(), [](Bytes& b) { b[5] = 0, b[6] = 0; }),
       Packet_Fault::Bad_Field},
      {"settings promising more entries", edited(some_settings(), [](Bytes& b) { b[9] = 4; }),
       Packet_Fault::Wrong_Size},
      {"settings with a byte left over", edited(some_settings(), [](Bytes& b) { b.push_back('x'); }),
       Packet_Fault::Wrong_Size},
      {"settings entry longer than the packet", edited(some_settings(), [](Bytes& b) { b[10] = 200; }),
       Packet_Fault::Wrong_Size},
      {"settings with too many entries", edited(some_settings(), [](Bytes& b) { b[9] = 200; }),
       Packet_Fault::Bad_Field},
      {"settings key with an equals sign", write_packet(settings_with("A=B", "1")), Packet_Fault::Bad_Field},
      {"settings key empty", write_packet(settings_with("", "1")), Packet_Fault::Bad_Field},
      {"settings key too long", write_packet(settings_with(std::string(97, 'K'), "1")), Packet_Fault::Bad_Field},
      {"settings value with a line break", write_packet(settings_with("Key", "1\n[Other]")), Packet_Fault::Bad_Field},
      {"settings value with a zero byte", write_packet(settings_with("Key", std::string("1\0", 2))),
       Packet_Fault::Bad_Field},
      {"settings key given twice", write_packet(settings_with("Game_Type_RadioGroup", "3")), Packet_Fault::Bad_Field},
  };
  for (const Case& c : cases) {
    const Read_Result read = read_packet(c.bytes);
    EXPECT_FALSE(read.packet) << c.what;
    EXPECT_EQ(read.fault, c.fault) << c.what;
  }
}

}  // namespace
}  // namespace orbivar::net
