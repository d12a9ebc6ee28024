// The rollback session between two ends on a simulated network: both end in the game a
// single machine computes, wrong guesses are re-run silently, the depth is bounded, the
// end ahead is slowed, a difference in the games stops both, and hostile inputs change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "net/Toy_Game.h"
#include "net/Virtual_Network.h"

namespace orbivar::net::test {
namespace {

struct Line_Case {
  const char* what;
  Virtual_Setup setup;
};

TEST(Rollback_Session, both_ends_reach_the_game_one_machine_plays) {
  const std::vector<Line_Case> cases = {
      {"no delay", {}},
      {"100 ms each way", {.line = {.delay_ms = 100}, .joiner_starts_after_ms = 100}},
      {"70 ms each way, 5 % lost", {.line = {.delay_ms = 70, .loss = 0.05}, .joiner_starts_after_ms = 70}},
      {"0-200 ms, 5 % lost, 3 % doubled, overtaking",
       {.line = {.delay_ms = 0, .jitter_ms = 200, .loss = 0.05, .duplicate = 0.03}, .joiner_starts_after_ms = 130}},
      {"two ticks of input delay, 50 ms",
       {.line = {.delay_ms = 50}, .joiner_starts_after_ms = 50, .input_delay_ticks = 2}},
  };
  for (const Line_Case& c : cases) {
    const Virtual_Run run = run_virtual(c.setup);
    ASSERT_TRUE(run.finished) << c.what << ": " << run.host_message << run.joiner_message;
    EXPECT_EQ(run.host_hash, offline_hash(c.setup.ticks, c.setup.input_delay_ticks)) << c.what;
    EXPECT_EQ(run.joiner_hash, run.host_hash) << c.what;
    // Every tick is shown and heard once; the re-runs are silent.
    EXPECT_EQ(run.host_loud_ticks, c.setup.ticks) << c.what;
    EXPECT_EQ(run.joiner_loud_ticks, c.setup.ticks) << c.what;
    EXPECT_EQ(run.host.mismatches + run.joiner.mismatches, 0u) << c.what;
    EXPECT_EQ(run.host.dropped_packets + run.joiner.dropped_packets, 0u) << c.what;
  }
}

TEST(Rollback_Session, rollbacks_follow_the_delay_and_stop_at_the_limit) {
  const Virtual_Run near = run_virtual({});
  const Virtual_Run far = run_virtual({.line = {.delay_ms = 100}, .joiner_starts_after_ms = 100});
  const Virtual_Run lossy = run_virtual({.line = {.delay_ms = 70, .loss = 0.05}, .joiner_starts_after_ms = 70});
  const Virtual_Run too_far = run_virtual({.line = {.delay_ms = 400}, .ticks = 300, .joiner_starts_after_ms = 400});
  for (const Virtual_Run* run : {&near, &far, &lossy, &too_far}) {
    ASSERT_TRUE(run->finished);
    for (const Session_Stats* s : {&run->host, &run->joiner})
      std::printf("ticks %u, rollbacks %u, longest rollback %u, stalls %u, sync waits %u\n", s->ticks, s->rollbacks,
                  s->longest_rollback, s->stalls, s->sync_waits);
  }

  // Side by side, a guess is wrong for at most the one tick in flight, and nothing waits.
  EXPECT_LE(near.host.longest_rollback, 1u);
  EXPECT_LE(near.joiner.longest_rollback, 1u);
  EXPECT_EQ(near.host.stalls + near.joiner.stalls, 0u);

  // 100 ms is three to four ticks on the way: rollbacks about that deep, no stalls.
  for (const Session_Stats& s : {far.host, far.joiner}) {
    EXPECT_GT(s.rollbacks, 20u);
    EXPECT_GE(s.longest_rollback, 3u);
    EXPECT_LE(s.longest_rollback, 7u);
    EXPECT_LE(s.stalls, 600u / 100u);
    EXPECT_EQ(s.resimulated_ticks > s.rollbacks, true);
  }
  // The figure we hold ourselves to: 70 ms each way with 5 % lost stalls under 2 % of ticks.
  EXPECT_LE(lossy.host.stalls, 600u * 2 / 100);
  EXPECT_LE(lossy.joiner.stalls, 600u * 2 / 100);

  // 400 ms is 13 ticks: the ends must wait, and never roll back beyond the limit.
  for (const Session_Stats& s : {too_far.host, too_far.joiner}) {
    EXPECT_GT(s.stalls, 30u);
    EXPECT_LE(s.longest_rollback, 8u);
  }
}

TEST(Rollback_Session, the_end_ahead_waits_until_both_tick_together) {
  // The joiner hears the start 200 ms (almost seven ticks) after the host began.
  const Virtual_Run run = run_virtual({.line = {.delay_ms = 20}, .joiner_starts_after_ms = 200});
  ASSERT_TRUE(run.finished);
  EXPECT_GE(run.host.sync_waits, 5u);
  EXPECT_LE(run.host.sync_waits, 12u);
  EXPECT_EQ(run.joiner.sync_waits, 0u);
  EXPECT_LE(run.widest_tick_gap_late, 2u);
}

TEST(Rollback_Session, games_that_differ_stop_both_ends_at_the_first_hash_after) {
  const std::string folder = std::string(ORBIVAR_BUILD_DIR) + "/test-output/netplay-out-of-step";
  std::filesystem::create_directories(folder);
  const Virtual_Run run = run_virtual({.line = {.delay_ms = 40},
                                       .joiner_starts_after_ms = 40,
                                       .joiner_fault_from_tick = 100,
                                       .recording_folder = folder});
  EXPECT_FALSE(run.finished);
  // The state after tick 105 is the first hashed one that differs.
  EXPECT_EQ(run.host_message, "The games went out of step at tick 105");
  EXPECT_EQ(run.joiner_message, "The games went out of step at tick 105");
  EXPECT_GE(run.host.mismatches + run.joiner.mismatches, 1u);

  // Each end's recording holds the same confirmed inputs, as far as each got.
  const std::size_t common = std::min(run.host_inputs.size(), run.joiner_inputs.size());
  EXPECT_GE(common, 105u);
  EXPECT_TRUE(std::equal(run.host_inputs.begin(), run.host_inputs.begin() + static_cast<std::ptrdiff_t>(common),
                         run.joiner_inputs.begin()));
  for (const char* name : {"Orbivar-netplay-host.txt", "Orbivar-netplay-joiner.txt"}) {
    std::ifstream file(folder + "/" + name);
    std::string first, second;
    std::getline(file, first);
    std::getline(file, second);
    EXPECT_EQ(first, "orbivar-netplay " + std::to_string(Protocol_Version)) << name;
    EXPECT_EQ(second, "# The games went out of step at tick 105") << name;
  }
  EXPECT_EQ(run.host_recording_error, "");
  EXPECT_EQ(run.joiner_recording_error, "");
}

class Recording_Sink final : public Packet_Sink {
 public:
  void send_reliable(std::span<const std::uint8_t> bytes) override {
    reliable.emplace_back(bytes.begin(), bytes.end());
  }
  void send_unreliable(std::span<const std::uint8_t> bytes) override { last_inputs.assign(bytes.begin(), bytes.end()); }
  std::vector<std::vector<std::uint8_t>> reliable;
  std::vector<std::uint8_t> last_inputs;
};

TEST(Rollback_Session, hostile_inputs_are_dropped_and_change_nothing) {
  auto inputs = [](std::uint32_t first, std::uint32_t received, std::uint8_t count) {
    Inputs_Packet packet{.first_tick = first, .received_ticks = received, .sender_tick = first, .count = count};
    for (auto& input : packet.inputs) input = 0x1f;
    return write_packet(packet);
  };
  struct Case {
    const char* what;
    std::vector<std::vector<std::uint8_t>> packets;  // the last one is the hostile one
    std::uint32_t confirmed_after;
  };
  // After 4 ticks here, with the other end's inputs held for ticks 0 .. 2.
  const std::vector<Case> cases = {
      {"acknowledges inputs never sent", {inputs(3, 9, 1)}, 3},
      {"skips inputs not yet held", {inputs(5, 2, 2)}, 3},
      {"runs far beyond where an honest end must wait", {inputs(3, 2, 64), inputs(67, 2, 64), inputs(131, 2, 64)}, 5},
      {"hash on a tick that is never hashed", {write_packet(Hash_Packet{16, 1})}, 3},
      {"garbage", {{8, 1, 2, 3}}, 3},
  };
  for (const Case& c : cases) {
    Toy_Game game;
    Recording_Sink sink;
    Rollback_Session session(game, sink, Session_Config{.local_player = 0});
    session.receive(inputs(0, 0, 3));
    for (std::uint32_t t = 0; t < 4; ++t) session.tick(scripted_input(0, t));
    const auto before = session.stats();
    for (const auto& packet : c.packets) session.receive(packet);
    session.tick(scripted_input(0, 4));
    EXPECT_EQ(session.stats().dropped_packets, before.dropped_packets + 1) << c.what;
    EXPECT_EQ(session.confirmed_ticks(), c.confirmed_after) << c.what;
    EXPECT_EQ(session.current_tick(), 5u) << c.what;
    EXPECT_FALSE(session.ended()) << c.what;
  }
}

}  // namespace
}  // namespace orbivar::net::test
