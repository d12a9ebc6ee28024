// Two ends over real ENet sockets on 127.0.0.1, directly and through a relay that
// delays, drops, doubles and reorders: the same game on both, a vanished peer noticed,
// a version mismatch and a second joiner refused, hostile packets dropped and counted; and
// the join code's guard: a wrong code, a stray, a connect flood and a forged disconnect.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "net/Forged_Datagrams.h"
#include "net/Net_Match.h"
#include "net/Toy_Game.h"
#include "net/Udp_Relay.h"

namespace orbivar::net::test {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Bounds one call of run(), not a whole test. The longest game here is 600 ticks at 30 ms, about
// 18 s, so the limit is reached when something hangs rather than when a machine is slow.
constexpr auto Deadline = std::chrono::seconds(90);

// The host is given these, and expect_same_game() compares the joiner's copy with a fresh set, so
// the two calls must return equal values.
Settings_Packet toy_settings() {
  return {.seed = 99, .playfield_width = 705, .playfield_height = 529, .entries = {{"Game_Type_RadioGroup", "2"}}};
}

// One end of a match and its game, ticked at the tick pace once the match has begun.
struct End {
  std::unique_ptr<Net_Match> match;
  Toy_Game game;
  Clock::time_point next_tick{};
  Clock::time_point began{}, ran_all{};  // the first tick, and when the last one had run
  int player = 0;

  Rollback_Session* session() { return match ? match->session() : nullptr; }
  bool done() {
    if (!match || match->phase() == Net_Match::Phase::Ended) return true;
    return session() != nullptr && session()->finished() && match->peer_finished();
  }
  void step(std::uint32_t ticks, int input_delay, Clock::time_point now, bool adapt_delay = false) {
    if (!match) return;
    if (match->phase() == Net_Match::Phase::Ready) {
      match->begin(game, {.input_delay_ticks = input_delay,
                          .tick_limit = ticks,
                          .adapt_input_delay = adapt_delay,
                          .tick_milliseconds = match->tick_milliseconds()});
      next_tick = began = now;
    }
    if (match->phase() != Net_Match::Phase::Playing || now < next_tick) return;
    session()->tick(scripted_input(player, session()->current_tick()));
    next_tick += milliseconds(match->tick_milliseconds());
    if (ticks != 0 && session()->current_tick() == ticks && ran_all == Clock::time_point{}) ran_all = now;
    if (session()->finished()) match->say_finished();
  }
};

struct Pair {
  End host, joiner;
  std::optional<Udp_Relay> relay;

  explicit Pair(std::optional<Relay_Model> model = std::nullopt, std::uint16_t joiner_version = Protocol_Version,
                const std::string& code = {}) {
    std::string error;
    host.match = Net_Match::host({"127.0.0.1", 0}, toy_settings(), Start_Packet{30}, error, code);
    EXPECT_TRUE(host.match) << error;
    std::uint16_t port = host.match->link().port();
    if (model) {
      relay.emplace(port, *model, 20);
      port = relay->port();
    }
    joiner.match = Net_Match::join({"127.0.0.1", port}, error, joiner_version, Join_Wait_Milliseconds, code);
    EXPECT_TRUE(joiner.match) << error;
    joiner.player = 1;
  }

  // Runs both ends until `until` says stop or the deadline passes; false at the deadline.
  template <typename Stop>
  bool run(std::uint32_t ticks, Stop until, int input_delay = 0, bool adapt_delay = false) {
    const auto give_up = Clock::now() + Deadline;
    while (Clock::now() < give_up) {
      if (relay) relay->pump();
      if (host.match) host.match->service(1);
      if (joiner.match) joiner.match->service(relay ? 0 : 1);
      const auto now = Clock::now();
      host.step(ticks, input_delay, now, adapt_delay);
      joiner.step(ticks, input_delay, now, adapt_delay);
      if (until()) return true;
    }
    return false;
  }
  bool play(std::uint32_t ticks, bool adapt_delay = false) {
    return run(
        ticks, [&] { return host.done() && joiner.done(); }, 0, adapt_delay);
  }
};

std::string netplay_line(const char* what, End& end) {
  const Session_Stats& s = end.session()->stats();
  char line[300];
  std::snprintf(line, sizeof line,
                "%s netplay: ticks %u, rollbacks %u, longest rollback %u, stalls %u, input delay %u-%u, rtt-ms %u, "
                "mismatches %u (sync waits %u, dropped %u)",
                what, s.ticks, s.rollbacks, s.longest_rollback, s.stalls, s.least_input_delay, s.most_input_delay,
                end.match->round_trip_milliseconds(), s.mismatches, s.sync_waits, end.match->dropped_packets());
  return line;
}

// The phases come first because done() also accepts an ended match. Comparing the ends with each
// other would miss an error they share, so the host is held to a hash computed without a network.
// Loud ticks equal to the tick count show that re-run ticks stayed silent. A failed ASSERT leaves
// this helper, not the test that called it.
void expect_same_game(Pair& pair, std::uint32_t ticks, const char* what) {
  ASSERT_EQ(pair.host.match->phase(), Net_Match::Phase::Playing) << what << ": " << pair.host.match->message();
  ASSERT_EQ(pair.joiner.match->phase(), Net_Match::Phase::Playing) << what << ": " << pair.joiner.match->message();
  EXPECT_EQ(pair.host.game.state_hash(), offline_hash(ticks)) << what;
  EXPECT_EQ(pair.joiner.game.state_hash(), pair.host.game.state_hash()) << what;
  EXPECT_EQ(pair.host.game.loud_ticks, ticks) << what;
  EXPECT_EQ(pair.joiner.game.loud_ticks, ticks) << what;
  EXPECT_EQ(pair.joiner.match->settings(), toy_settings());
  std::printf("%s\n%s\n", netplay_line("host  ", pair.host).c_str(), netplay_line("joiner", pair.joiner).c_str());
}

TEST(Enet_Match, addresses_are_read_or_refused_with_the_reason) {
  const struct {
    const char* text;
    bool joining;
    const char* host;
    int port;            // -1: refused
    const char* reason;  // when refused
  } cases[] = {
      {"7777", false, "", 7777, ""},
      {"0", false, "", 0, ""},
      {"127.0.0.1:7777", false, "127.0.0.1", 7777, ""},
      {"example.org:65535", true, "example.org", 65535, ""},
      {"7777", true, "", -1, "needs an address before the port"},
      {"127.0.0.1:0", true, "", -1, "the port 0 is out of range (1 to 65535)"},
      {"127.0.0.1:65536", true, "", -1, "the port 65536 is out of range (1 to 65535)"},
      {"99999", false, "", -1, "the port 99999 is out of range (0 to 65535)"},
      {"127.0.0.1:", false, "", -1, "has no port number (0 to 65535)"},
      {"127.0.0.1:77x", false, "", -1, "has no port number"},
      {"", false, "", -1, "has no port number"},
      {"host:+80", true, "", -1, "has no port number"},
      {"host:-80", true, "", -1, "has no port number"},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto address = parse_net_address(c.text, c.joining, error);
    if (c.port < 0) {
      EXPECT_FALSE(address) << c.text;
      EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << ": " << error;
      continue;
    }
    ASSERT_TRUE(address) << c.text << ": " << error;
    EXPECT_EQ(address->host, c.host);
    EXPECT_EQ(address->port, c.port);
  }
}

TEST(Enet_Match, two_ends_on_loopback_play_the_same_game) {
  Pair pair;
  ASSERT_TRUE(pair.play(200));
  expect_same_game(pair, 200, "loopback");
  for (End* end : {&pair.host, &pair.joiner}) {
    EXPECT_LE(end->session()->stats().longest_rollback, 3u);
    EXPECT_EQ(end->session()->stats().stalls, 0u);
  }
}

TEST(Enet_Match, a_relay_that_delays_drops_doubles_and_reorders_changes_nothing_in_the_game) {
  // The wide 0-200 ms spread is what reorders: a packet held 180 ms is overtaken by one sent 30 ms
  // later and held 10 ms. At 30 ms a tick, 200 ms is almost seven ticks, still inside the rollback
  // limit of eight checked below.
  const struct {
    const char* what;
    Relay_Model model;
    std::uint32_t ticks;
  } lines[] = {
      {"0-200 ms, 5 % lost, 3 % doubled", {.delay_ms = 0, .jitter_ms = 200, .loss = 0.05, .duplicate = 0.03}, 200},
      {"70 ms each way, 5 % lost", {.delay_ms = 70, .jitter_ms = 4, .loss = 0.05}, 600},
  };
  for (const auto& line : lines) {
    Pair pair(line.model);
    ASSERT_TRUE(pair.play(line.ticks)) << line.what;
    expect_same_game(pair, line.ticks, line.what);
    for (End* end : {&pair.host, &pair.joiner}) {
      const Session_Stats& s = end->session()->stats();
      EXPECT_LE(s.longest_rollback, 8u) << line.what;
      // Stalls are taken as a share of all attempts to tick: 12 stalls over 600 ticks is 12 / 612,
      // printed as 2.0 %.
      std::printf("%s: stalls on %.1f %% of ticks\n", line.what, 100.0 * s.stalls / (s.ticks + s.stalls));
    }
    // Guards against a test that passes because the traffic went round the relay.
    EXPECT_GT(pair.relay->forwarded(), line.ticks) << line.what;
  }
}

TEST(Enet_Match, through_a_slow_relay_the_input_delay_rises_with_the_round_trip_and_rollbacks_fall) {
  constexpr std::uint32_t Ticks = 300;
  const Relay_Model slow{.delay_ms = 120, .jitter_ms = 4};
  std::array<std::array<Session_Stats, 2>, 2> stats{};  // fixed, adapting; host, joiner
  for (const bool adapting : {false, true}) {
    const char* what = adapting ? "120 ms each way, adapting delay" : "120 ms each way, fixed delay 0";
    Pair pair(slow);
    ASSERT_TRUE(pair.play(Ticks, adapting)) << what;
    ASSERT_TRUE(pair.host.session()->finished() && pair.joiner.session()->finished()) << what;
    EXPECT_EQ(pair.joiner.game.state_hash(), pair.host.game.state_hash()) << what;
    EXPECT_EQ(pair.joiner.session()->confirmed_inputs(), pair.host.session()->confirmed_inputs()) << what;
    EXPECT_EQ(replayed_hash(pair.host.session()->confirmed_inputs()), pair.host.game.state_hash()) << what;
    std::printf("%s\n%s\n", netplay_line("host  ", pair.host).c_str(), netplay_line("joiner", pair.joiner).c_str());
    stats[adapting][0] = pair.host.session()->stats();
    stats[adapting][1] = pair.joiner.session()->stats();
  }
  for (std::size_t end = 0; end < 2; ++end) {
    EXPECT_EQ(stats[0][end].most_input_delay, 0u);
    // 120 ms is four ticks of 30 ms; a loaded machine's loopback may add to the trip.
    EXPECT_GE(stats[1][end].most_input_delay, 4u);
    EXPECT_LE(stats[1][end].most_input_delay, 7u);
    EXPECT_LT(stats[1][end].rollbacks * 2, stats[0][end].rollbacks) << end;
    EXPECT_LE(stats[1][end].stalls, stats[0][end].stalls + 3) << end;
  }
}

// The time sync and the delay that follows the trip keep a long line playable: few ticks
// wait for the other end, and the game keeps nearly its pace. The bounds are looser than
// the aims (1 % and 2 % of ticks stalled, 3 % slow) so a loaded machine does not fail them.
TEST(Enet_Match, over_a_long_lossy_line_few_ticks_stall_and_the_game_keeps_its_pace) {
  constexpr std::uint32_t Ticks = 600;
  const struct {
    const char* what;
    Relay_Model model;
    double most_stalled, most_slow;  // fractions of the ticks
  } lines[] = {
      {"150 ms each way, 2 % lost", {.delay_ms = 150, .jitter_ms = 2, .loss = 0.02}, 0.03, 0.06},
      {"250 ms each way", {.delay_ms = 250, .jitter_ms = 2}, 0.04, 0.06},
  };
  for (const auto& line : lines) {
    Pair pair(line.model);
    ASSERT_TRUE(pair.play(Ticks, true)) << line.what;
    ASSERT_TRUE(pair.host.session()->finished() && pair.joiner.session()->finished()) << line.what;
    EXPECT_EQ(pair.joiner.game.state_hash(), pair.host.game.state_hash()) << line.what;
    EXPECT_EQ(replayed_hash(pair.host.session()->confirmed_inputs()), pair.host.game.state_hash()) << line.what;
    std::printf("%s\n%s\n", netplay_line("host  ", pair.host).c_str(), netplay_line("joiner", pair.joiner).c_str());
    for (End* end : {&pair.host, &pair.joiner}) {
      const Session_Stats& s = end->session()->stats();
      const double stalled = static_cast<double>(s.stalls) / Ticks;
      const double took = std::chrono::duration<double, std::milli>(end->ran_all - end->began).count();
      const double slow = took / (Ticks * pair.host.match->tick_milliseconds()) - 1.0;
      std::printf("%s, %s: stalls on %.1f %% of ticks, %u sync waits, %.1f %% slow\n", line.what,
                  end == &pair.host ? "host" : "joiner", 100.0 * stalled, s.sync_waits, 100.0 * slow);
      EXPECT_LE(stalled, line.most_stalled) << line.what;
      EXPECT_LE(slow, line.most_slow) << line.what;
    }
  }
}

TEST(Enet_Match, a_peer_that_vanishes_is_noticed_and_nothing_hangs) {
  for (const bool host_vanishes : {false, true}) {
    Pair pair;
    ASSERT_TRUE(pair.run(0, [&] { return pair.host.session() && pair.host.session()->current_tick() >= 40; }));
    End& gone = host_vanishes ? pair.host : pair.joiner;
    End& left = host_vanishes ? pair.joiner : pair.host;
    // This must come before the reset, since the link is reached through the match. The end that
    // is left gets no farewell and has to notice the silence.
    gone.match->link().vanish();
    gone.match.reset();
    const auto vanished = Clock::now();
    ASSERT_TRUE(pair.run(0, [&] { return left.match->phase() == Net_Match::Phase::Ended; }));
    const auto noticed = std::chrono::duration_cast<milliseconds>(Clock::now() - vanished).count();
    EXPECT_EQ(left.match->message(), host_vanishes ? "Player 1 has left" : "Player 2 has left");
    std::printf("player %d's leaving noticed after %lld ms\n", host_vanishes ? 1 : 2, static_cast<long long>(noticed));
    EXPECT_LT(noticed, 10000);  // generous: the watch is 2.5 s of silence
    // The session outlives the end of its match, and a late tick must report the end rather than
    // play on.
    EXPECT_EQ(left.session()->tick(0), Tick_Outcome::Ended);
  }
}

TEST(Enet_Match, a_version_mismatch_ends_both_ends_saying_which) {
  Pair pair(std::nullopt, Protocol_Version + 1);
  ASSERT_TRUE(pair.run(0, [&] {
    return pair.host.match->phase() == Net_Match::Phase::Ended && pair.joiner.match->phase() == Net_Match::Phase::Ended;
  }));
  // Named from the host's side. The joiner was built with the higher number, so the two swap
  // places in its message.
  const std::string ours = std::to_string(Protocol_Version), theirs = std::to_string(Protocol_Version + 1);
  EXPECT_EQ(pair.host.match->message(), "Player 2's copy speaks netplay protocol version " + theirs + ", this one " +
                                            ours + ": both players need the same version of Orbivar Simulator");
  EXPECT_EQ(pair.joiner.match->message(), "The host's copy speaks netplay protocol version " + ours + ", this one " +
                                              theirs + ": both players need the same version of Orbivar Simulator");
}

TEST(Enet_Match, a_joiner_that_finds_no_host_gives_up_saying_so) {
  // A host that never answers: its socket takes the datagrams and nothing reads them.
  std::string error;
  auto silent = Enet_Link::host({"127.0.0.1", 0}, error);
  ASSERT_TRUE(silent) << error;
  // The last argument is the patience in milliseconds: 1000 here gives the "within 1 s" of the
  // message.
  auto joiner = Net_Match::join({"127.0.0.1", silent->port()}, error, Protocol_Version, 1000);
  ASSERT_TRUE(joiner) << error;
  const auto give_up = Clock::now() + Deadline;
  while (joiner->service(5) != Net_Match::Phase::Ended && Clock::now() < give_up) {
  }
  EXPECT_EQ(joiner->message(), "No host answered at 127.0.0.1:" + std::to_string(silent->port()) + " within 1 s");
}

TEST(Enet_Match, a_second_joiner_is_refused_and_the_game_goes_on) {
  Pair pair;
  ASSERT_TRUE(pair.run(0, [&] { return pair.host.session() && pair.host.session()->current_tick() >= 10; }));
  std::string error;
  End second;
  second.match = Net_Match::join({"127.0.0.1", pair.host.match->link().port()}, error);
  ASSERT_TRUE(second.match) << error;
  // run() knows just the pair, so the second joiner is serviced inside the stop condition. The
  // host keeps being serviced meanwhile, which it needs in order to answer with the refusal.
  ASSERT_TRUE(pair.run(0, [&] { return second.match->service(1) == Net_Match::Phase::Ended; }));
  EXPECT_EQ(second.match->message(), "The host already has a second player");
  EXPECT_EQ(pair.host.match->link().refused_joiners(), 1u);
  EXPECT_EQ(pair.host.match->phase(), Net_Match::Phase::Playing);
  EXPECT_EQ(pair.joiner.match->phase(), Net_Match::Phase::Playing);
}

TEST(Enet_Match, hostile_packets_on_either_channel_are_dropped_counted_and_survived) {
  Pair pair;
  // The limit is already 150 here, not 0, because a match takes its limit when it begins; the
  // play(150) further down continues this same game and could not set it any more.
  ASSERT_TRUE(pair.run(150, [&] { return pair.host.session() && pair.host.session()->current_tick() >= 10; }));
  const std::vector<std::vector<std::uint8_t>> hostile = {
      {},
      {0xff},
      {8, 0, 0},
      write_packet(Hello_Packet{}),  // well formed, but no handshake mid-game
      {1, 'O', 'R', 'B', 'N', 1},
      std::vector<std::uint8_t>(5000, 4),
  };
  for (const auto& bytes : hostile) {
    // Sent through the link itself, past the match, so the bytes reach the host exactly as listed.
    pair.joiner.match->link().send_reliable(bytes);
    pair.joiner.match->link().send_unreliable(bytes);
  }
  // The pair plays on to the end after them, and agrees.
  ASSERT_TRUE(pair.play(150));
  expect_same_game(pair, 150, "after hostile packets");
  // Unreliable ones may be lost or overtaken even here; the reliable ones all count.
  EXPECT_GE(pair.host.match->dropped_packets(), hostile.size());
}

// What a link below a match hears, and nothing said back: a program that connects and
// never says the game's hello.
struct Stray final : Link_Listener {
  std::unique_ptr<Enet_Link> link;
  bool connected = false;
  std::optional<Refusal> refused;

  Stray(std::uint16_t port, const std::string& code) {
    std::string error;
    link = Enet_Link::join({"127.0.0.1", port}, error, Join_Wait_Milliseconds, code);
    EXPECT_TRUE(link) << error;
  }
  void on_connected() override { connected = true; }
  void on_packet(std::uint8_t, std::span<const std::uint8_t> bytes) override {
    const Read_Result read = read_packet(bytes);
    if (const auto* no = read.packet ? std::get_if<Refused_Packet>(&*read.packet) : nullptr) refused = no->reason;
  }
  void on_peer_left() override {}
};

// Services the host (and whatever else `also` services) for `duration`, or until `until`.
template <typename Also, typename Stop>
bool serve(Net_Match& host, std::chrono::milliseconds duration, Also also, Stop until) {
  const auto give_up = Clock::now() + duration;
  while (Clock::now() < give_up) {
    host.service(1);
    also();
    if (until()) return true;
  }
  return false;
}

TEST(Enet_Match, a_joiner_without_the_code_is_turned_away_at_once_and_the_host_waits_on) {
  std::string error;
  auto host = Net_Match::host({"127.0.0.1", 0}, toy_settings(), Start_Packet{30}, error, "ORBIT7");
  ASSERT_TRUE(host) << error;
  const struct {
    const char* code;
    const char* message;
  } joiners[] = {
      {"", "The host wants a join code: ask the host for it"},
      {"ORBIT8", "The host did not take the join code ORBIT8: ask the host for it again"},
  };
  for (const auto& j : joiners) {
    auto joiner =
        Net_Match::join({"127.0.0.1", host->link().port()}, error, Protocol_Version, Join_Wait_Milliseconds, j.code);
    ASSERT_TRUE(joiner) << error;
    ASSERT_TRUE(serve(
        *host, std::chrono::seconds(30), [&] { joiner->service(1); },
        [&] { return joiner->phase() == Net_Match::Phase::Ended; }));
    EXPECT_EQ(joiner->message(), j.message);
  }
  EXPECT_EQ(host->link().refused_joiners(), 2u);
  EXPECT_EQ(host->phase(), Net_Match::Phase::Waiting);
  // The one with the code plays.
  Pair pair(std::nullopt, Protocol_Version, "ORBIT7");
  ASSERT_TRUE(pair.play(60));
  expect_same_game(pair, 60, "with the code");
}

TEST(Enet_Match, a_connection_that_never_says_hello_takes_no_seat_and_is_dropped) {
  std::string error;
  End host;
  host.match = Net_Match::host({"127.0.0.1", 0}, toy_settings(), Start_Packet{30}, error, "ORBIT7");
  ASSERT_TRUE(host.match) << error;
  const std::uint16_t port = host.match->link().port();
  {
    // Alone, a stray is dropped after its two seconds; the host goes on waiting.
    Stray stray(port, "ORBIT7");
    ASSERT_TRUE(serve(
        *host.match, std::chrono::seconds(10), [&] { stray.link->service(stray, 1); },
        [&] { return stray.connected; }));
    const auto connected = Clock::now();
    ASSERT_TRUE(serve(
        *host.match, std::chrono::seconds(10), [&] { stray.link->service(stray, 1); },
        [&] { return host.match->link().refused_joiners() > 0; }));
    const auto dropped = std::chrono::duration_cast<milliseconds>(Clock::now() - connected).count();
    std::printf("a stray was dropped %lld ms after it connected\n", static_cast<long long>(dropped));
    EXPECT_LT(dropped, 3000);
    EXPECT_EQ(host.match->phase(), Net_Match::Phase::Waiting);
  }
  // A stray that connected first does not keep the seat from the player who says hello.
  Stray first(port, "ORBIT7");
  ASSERT_TRUE(serve(
      *host.match, std::chrono::seconds(10), [&] { first.link->service(first, 1); }, [&] { return first.connected; }));
  End joiner;
  joiner.player = 1;
  joiner.match = Net_Match::join({"127.0.0.1", port}, error, Protocol_Version, Join_Wait_Milliseconds, "ORBIT7");
  const auto give_up = Clock::now() + Deadline;
  while (Clock::now() < give_up && !(host.done() && joiner.done())) {
    host.match->service(1);
    joiner.match->service(1);
    first.link->service(first, 0);
    host.step(60, 0, Clock::now());
    joiner.step(60, 0, Clock::now());
  }
  ASSERT_TRUE(host.session() && joiner.session()) << host.match->message() << " / " << joiner.match->message();
  EXPECT_EQ(host.game.state_hash(), offline_hash(60));
  EXPECT_EQ(joiner.game.state_hash(), host.game.state_hash());
  EXPECT_EQ(first.refused, Refusal::Busy);
  EXPECT_EQ(host.match->link().refused_joiners(), 2u);
}

TEST(Enet_Match, a_connect_flood_with_or_without_the_code_keeps_no_joiner_out) {
  std::string error;
  End host, joiner;
  joiner.player = 1;
  host.match = Net_Match::host({"127.0.0.1", 0}, toy_settings(), Start_Packet{30}, error, "ORBIT7");
  ASSERT_TRUE(host.match) << error;
  const std::uint16_t port = host.match->link().port();
  const Link_Key key = *derive_link_key("ORBIT7");
  // A thousand connects a second for four seconds, every other one tagged with the code
  // (as a replayed connect would be); the joiner comes one second in.
  constexpr int Flood_Ms = 4000, Join_At_Ms = 1000, Ticks = 60;
  Stranger_Socket flood;
  std::mt19937 random(5);
  int sent = 0;
  const auto started = Clock::now();
  std::optional<Clock::time_point> joining;
  std::optional<long long> locked_out_ms;
  const auto elapsed = [&] { return std::chrono::duration_cast<milliseconds>(Clock::now() - started).count(); };
  // Then two seconds more for the last strays to go.
  while (elapsed() < Flood_Ms + Stray_Milliseconds + 300 && elapsed() < 60000) {
    for (; sent < std::min<long long>(elapsed(), Flood_Ms); ++sent)
      flood.send_to(port, forged_connect(static_cast<std::uint32_t>(random()),
                                         sent % 2 == 0 ? std::optional<Link_Key>(key) : std::nullopt));
    host.match->service(1);
    if (!joining && elapsed() >= Join_At_Ms) {
      joiner.match = Net_Match::join({"127.0.0.1", port}, error, Protocol_Version, Join_Wait_Milliseconds, "ORBIT7");
      ASSERT_TRUE(joiner.match) << error;
      joining = Clock::now();
    }
    if (!joiner.match) continue;
    joiner.match->service(0);
    if (!locked_out_ms && joiner.match->phase() != Net_Match::Phase::Waiting)
      locked_out_ms = std::chrono::duration_cast<milliseconds>(Clock::now() - *joining).count();
    host.step(Ticks, 0, Clock::now());
    joiner.step(Ticks, 0, Clock::now());
  }
  ASSERT_TRUE(locked_out_ms) << joiner.match->message();
  std::printf("%d connects in %d ms: the joiner was in after %lld ms; the host refused %u\n", sent, Flood_Ms,
              *locked_out_ms, host.match->link().refused_joiners());
  EXPECT_LT(*locked_out_ms, 2000);
  ASSERT_TRUE(host.session() && joiner.session()) << host.match->message() << " / " << joiner.match->message();
  EXPECT_TRUE(host.session()->finished() && joiner.session()->finished());
  EXPECT_EQ(joiner.game.state_hash(), host.game.state_hash());
  EXPECT_EQ(host.game.state_hash(), offline_hash(Ticks));
  // Every connect was refused: untagged at once, tagged ones as strays or, once the game
  // ran, as strangers. A few may be lost in the socket's queue.
  EXPECT_LE(host.match->link().refused_joiners(), static_cast<std::uint32_t>(sent));
  EXPECT_GE(host.match->link().refused_joiners(), static_cast<std::uint32_t>(sent * 99 / 100));
}

TEST(Enet_Match, a_forged_disconnect_ends_no_game_without_the_code_nor_from_another_address) {
  Pair pair(Relay_Model{}, Protocol_Version, "ORBIT7");
  ASSERT_TRUE(pair.run(0, [&] { return pair.host.session() && pair.host.session()->current_tick() >= 20; }));
  // The relay stands where the joiner's address is, so it sends as a forger of that address would.
  const auto word = pair.relay->joiner_peer_word();
  const auto id = pair.relay->joiner_connect_id();
  ASSERT_TRUE(word && id);
  const Link_Key right = *derive_link_key("ORBIT7"), no_code = *derive_link_key("");
  pair.relay->send_to_host(forged_disconnect(*word, *id, std::nullopt));
  pair.relay->send_to_host(forged_disconnect(*word, *id, no_code));
  pair.relay->send_to_host(forged_disconnect(*word, *id, *derive_link_key("ORBIT8")));
  Stranger_Socket stranger;
  stranger.send_to(pair.host.match->link().port(), forged_disconnect(*word, *id, right));
  ASSERT_TRUE(pair.run(0, [&] { return pair.host.session()->current_tick() >= 60; }));
  EXPECT_EQ(pair.host.match->phase(), Net_Match::Phase::Playing) << pair.host.match->message();
  EXPECT_EQ(pair.joiner.match->phase(), Net_Match::Phase::Playing) << pair.joiner.match->message();
  // The same datagram with the code, from the joiner's address, is one ENet acts on: the
  // forgeries above were refused for the tag and the address, not for their making.
  pair.relay->send_to_host(forged_disconnect(*word, *id, right));
  ASSERT_TRUE(pair.run(0, [&] { return pair.host.match->phase() == Net_Match::Phase::Ended; }));
  EXPECT_EQ(pair.host.match->message(), "Player 2 has left");
}

}  // namespace
}  // namespace orbivar::net::test
