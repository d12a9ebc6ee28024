// The rollback session between two ends on a simulated network: both end in the game a
// single machine computes, wrong guesses are re-run silently, the depth is bounded, the
// end ahead is slowed, a difference in the games stops both, and hostile inputs change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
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

// The joiner's start message starts the host's game a trip later: a joiner that ticks at
// once runs out of ticks to run ahead and stalls, one that waits the trip first does not.
TEST(Rollback_Session, a_joiner_that_waits_its_starts_trip_does_not_stall_at_the_start) {
  const Virtual_Setup line{
      .line = {.delay_ms = 250}, .ticks = 300, .host_starts_after_ms = 250, .adapt_input_delay = true};
  Virtual_Setup waiting = line;
  waiting.joiner_start_wait_ticks = (250 + 29) / 30;
  const Virtual_Run eager = run_virtual(line), patient = run_virtual(waiting);
  for (const Virtual_Run* run : {&eager, &patient}) {
    ASSERT_TRUE(run->finished);
    EXPECT_EQ(run->joiner_hash, run->host_hash);
    EXPECT_EQ(replayed_hash(run->host_inputs), run->host_hash);
  }
  EXPECT_GE(eager.joiner.stalls, 6u);
  EXPECT_EQ(patient.joiner.stalls + patient.host.stalls, 0u);
  EXPECT_GE(patient.joiner.sync_waits, 8u);
}

// A player's inputs as the values of their runs: a delay that grows lengthens a run by a
// tick, one that shrinks shortens one, and neither may change, lose or add a value. The
// released ticks before the first input, as many as the delay then was, are left out.
std::vector<Net_Input> runs_of(const std::vector<Net_Input>& inputs) {
  std::vector<Net_Input> runs;
  for (const Net_Input input : inputs)
    if (runs.empty() || runs.back() != input) runs.push_back(input);
  if (!runs.empty() && runs.front() == 0) runs.erase(runs.begin());
  return runs;
}

TEST(Rollback_Session, the_input_delay_follows_the_round_trip_and_both_ends_play_one_game) {
  const Virtual_Setup fixed{.line = {.delay_ms = 120}, .joiner_starts_after_ms = 120};
  Virtual_Setup adapting = fixed;
  adapting.adapt_input_delay = true;
  // The trip shortens to 10 ms three seconds in: the delay comes down to its least, slowly.
  Virtual_Setup improving = adapting;
  improving.input_delay_ticks = 1;
  improving.line_later = {.delay_ms = 10};
  improving.line_changes_at_ms = 3000;
  Virtual_Setup lossy = adapting;
  lossy.line = {.delay_ms = 120, .jitter_ms = 20, .loss = 0.05};
  const struct {
    const char* what;
    Virtual_Setup setup;
    // An adapting delay starts at once at what the trip measured in the handshake needs.
    std::uint32_t least_delay, most_delay, delay_at_end;
  } cases[] = {
      {"120 ms, fixed delay 0", fixed, 0, 0, 0},
      {"120 ms, adapting", adapting, 4, 4, 4},
      {"120 ms then 10 ms, adapting from 1", improving, 1, 4, 1},
      {"120-140 ms, 5 % lost, adapting", lossy, 5, 5, 5},
  };
  std::vector<Virtual_Run> runs;
  for (const auto& c : cases) {
    const Virtual_Run& run = runs.emplace_back(run_virtual(c.setup));
    ASSERT_TRUE(run.finished) << c.what << ": " << run.host_message << run.joiner_message;
    EXPECT_EQ(run.joiner_hash, run.host_hash) << c.what;
    ASSERT_EQ(run.host_inputs.size(), c.setup.ticks) << c.what;
    EXPECT_EQ(run.joiner_inputs, run.host_inputs) << c.what;
    EXPECT_EQ(replayed_hash(run.host_inputs), run.host_hash) << c.what;
    for (const Session_Stats* s : {&run.host, &run.joiner}) {
      std::printf("%s: rollbacks %u, longest rollback %u, stalls %u, input delay %u-%u\n", c.what, s->rollbacks,
                  s->longest_rollback, s->stalls, s->least_input_delay, s->most_input_delay);
      EXPECT_EQ(s->least_input_delay, c.least_delay) << c.what;
      EXPECT_EQ(s->most_input_delay, c.most_delay) << c.what;
      EXPECT_EQ(s->input_delay, c.delay_at_end) << c.what;
    }
    // Each player's inputs reach the game in their order, whatever the delay did meanwhile.
    for (int player = 0; player < 2; ++player) {
      std::vector<Net_Input> played, given;
      for (const auto& tick : run.host_inputs) played.push_back(tick[static_cast<std::size_t>(player)]);
      for (std::uint32_t t = 0; t < c.setup.ticks; ++t) given.push_back(scripted_input(player, t));
      const auto played_runs = runs_of(played), given_runs = runs_of(given);
      // The last inputs given are still on their way when the game ends.
      ASSERT_GE(played_runs.size() + 1, given_runs.size()) << c.what;
      EXPECT_TRUE(std::equal(played_runs.begin(), played_runs.end(), given_runs.begin())) << c.what;
    }
  }
  // A delay that covers the trip leaves little to guess: far fewer rollbacks, no more stalls.
  for (std::size_t i = 1; i < runs.size(); ++i) {
    if (i == 3) continue;  // the lossy line has its own measure, below
    EXPECT_LT(runs[i].host.rollbacks * 4, runs[0].host.rollbacks) << cases[i].what;
    EXPECT_LT(runs[i].joiner.rollbacks * 4, runs[0].joiner.rollbacks) << cases[i].what;
    EXPECT_LE(runs[i].host.stalls, runs[0].host.stalls) << cases[i].what;
  }
  EXPECT_LT(runs[3].host.rollbacks, runs[0].host.rollbacks);
  EXPECT_LT(runs[3].joiner.rollbacks, runs[0].joiner.rollbacks);
  EXPECT_LE(runs[3].host.stalls + runs[3].joiner.stalls, 2 * 600u / 100);
}

TEST(Rollback_Session, a_growing_delay_repeats_only_what_is_held_and_a_shrinking_one_drops_only_a_repeat) {
  class Sink final : public Packet_Sink {
    void send_reliable(std::span<const std::uint8_t>) override {}
    void send_unreliable(std::span<const std::uint8_t>) override {}
  } sink;
  Toy_Game game;
  // Bit 0x10 is a press here: it must never reach the game twice.
  Rollback_Session session(game, sink, {.local_player = 0, .adapt_input_delay = true, .held_bits = 0x0f});
  std::vector<Net_Input> given = {0x11, 0x02};
  for (int t = 2; t < 112; ++t) given.push_back(t % 2 ? 0x04 : 0x08);
  given.push_back(given.back());  // the first tick that repeats the last, long after the trip shortened
  given.resize(120, 0x01);
  for (std::uint32_t t = 0; t < given.size(); ++t) {
    // The other end's input for every tick, in time: the session never has to wait for it.
    Inputs_Packet remote{.first_tick = t, .received_ticks = t, .sender_tick = t, .count = 1};
    session.receive(write_packet(remote));
    session.observe_round_trip(t == 1 ? 60 : 0);
    int tries = 0;
    while (session.tick(given[t]) != Tick_Outcome::Advanced) ASSERT_LT(++tries, 3) << t;
    if (t == 1 || t == 111) {
      EXPECT_EQ(session.stats().input_delay, 1u) << t;
    }
  }
  EXPECT_EQ(session.stats().input_delay, 0u);
  // Tick 1 holds tick 0's held bits without its press; the repeat at tick 112 is the one let go.
  std::vector<Net_Input> expected = {0x11, 0x01};
  expected.insert(expected.end(), given.begin() + 1, given.begin() + 112);
  expected.insert(expected.end(), given.begin() + 113, given.end());
  std::vector<Net_Input> played;
  for (const auto& tick : session.confirmed_inputs()) played.push_back(tick[0]);
  EXPECT_EQ(played, expected);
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

// The line goes quiet mid-game: both ends stand at the tick they agree on, the host's game
// there (and its own inputs from there) is handed over, and both go on to the game one
// machine plays from their confirmed inputs; a watcher handed the game later and fed the
// confirmed inputs ends in it too.
TEST(Rollback_Session, a_game_handed_over_goes_on_in_step_and_a_watcher_ends_with_the_players) {
  const struct {
    const char* what;
    int delay_ms;
    int input_delay_ticks;
  } cases[] = {{"side by side", 0, 0}, {"60 ms each way, two ticks of input delay", 60, 2}};
  for (const auto& c : cases) {
    std::uint32_t now = 0;
    Toy_Game host_game, joiner_game, watcher_game;
    Session_Config config{.input_delay_ticks = c.input_delay_ticks, .tick_limit = 600};
    const auto play = [&](Rollback_Session& host, Rollback_Session& joiner, Virtual_Line& to_host,
                          Virtual_Line& to_joiner, std::uint32_t until, const auto& also) {
      for (; now < until && !(host.finished() && joiner.finished()); ++now) {
        to_host.deliver(host);
        to_joiner.deliver(joiner);
        if (now % 30 == 0) host.tick(scripted_input(0, host.current_tick()));
        if (now % 30 == static_cast<std::uint32_t>(c.delay_ms % 30))
          joiner.tick(scripted_input(1, joiner.current_tick()));
        also();
      }
    };
    const Line_Model line{.delay_ms = c.delay_ms};
    Virtual_Line to_joiner(line, 1, now), to_host(line, 2, now);
    Rollback_Session host(host_game, to_joiner, config);
    config.local_player = 1;
    Rollback_Session joiner(joiner_game, to_host, config);
    play(host, joiner, to_host, to_joiner, 6000, [] {});
    ASSERT_GT(host.current_tick(), 150u) << c.what;

    // Quiet: what is in flight is lost, each end goes back to what it knows both agree on.
    const std::uint32_t at = host.rewind_to_confirmed();
    const std::uint32_t joiner_at = joiner.rewind_to_confirmed();
    EXPECT_EQ(host.tick(0), Tick_Outcome::Stalled) << c.what << ": a paused end runs nothing";
    EXPECT_LE(host.current_tick() - at, 8u) << c.what;
    EXPECT_EQ(joiner_game.state().ticks, joiner_at) << c.what;
    EXPECT_EQ(host_game.state().ticks, at) << c.what;
    std::vector<Net_Input> since = host.local_inputs_since(at);
    since.resize(std::min<std::size_t>(since.size(), host.stats().input_delay));
    std::string why;
    ASSERT_TRUE(joiner_game.take_state(host_game.pack_state(), host_game.state_hash(), why)) << c.what << why;

    Virtual_Line to_joiner_again(line, 3, now), to_host_again(line, 4, now);
    config.first_tick = at;
    config.local_player = 0;
    Rollback_Session host_again(host_game, to_joiner_again, config);
    host_again.preload(true, since);
    host_again.carry(host);
    config.local_player = 1;
    Rollback_Session joiner_again(joiner_game, to_host_again, config);
    joiner_again.preload(false, since);
    joiner_again.carry(joiner);
    std::optional<std::uint32_t> watched_from;
    play(host_again, joiner_again, to_host_again, to_joiner_again, 60000, [&] {
      if (watched_from || now < 9000) return;
      std::uint32_t tick = 0;
      std::uint64_t hash = 0;
      const auto state = host_again.pack_confirmed(tick, hash);
      ASSERT_TRUE(watcher_game.take_state(state, hash, why)) << c.what << why;
      watched_from = tick;
    });
    ASSERT_TRUE(host_again.finished() && joiner_again.finished()) << c.what << host_again.end_message();
    EXPECT_EQ(joiner_game.state_hash(), host_game.state_hash()) << c.what;
    EXPECT_EQ(host_again.stats().ticks, 600u) << c.what;
    EXPECT_EQ(host_again.stats().mismatches + joiner_again.stats().mismatches, 0u) << c.what;
    // The confirmed inputs run whole from tick 0, across the handover, to the same game.
    ASSERT_EQ(host_again.history_first(), 0u) << c.what;
    EXPECT_EQ(replayed_hash(host_again.confirmed_inputs()), host_game.state_hash()) << c.what;
    ASSERT_TRUE(watched_from) << c.what;
    EXPECT_GT(*watched_from, at) << c.what;
    const auto& inputs = host_again.confirmed_inputs();
    for (std::size_t t = *watched_from; t < inputs.size(); ++t) watcher_game.advance_tick(inputs[t], false);
    EXPECT_EQ(watcher_game.state_hash(), host_game.state_hash()) << c.what;
  }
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
