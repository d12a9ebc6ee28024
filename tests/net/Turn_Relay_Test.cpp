// Two ends in one process through a real coturn on loopback: the same game as without the
// relay, and a third end on the same relay, with the code, told mid-game that the seat is
// taken: the bridge gives each far end its own address, so the host still tells them apart.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "net/Coturn.h"
#include "net/Relay_Match.h"
#include "net/Toy_Game.h"

namespace orbivar::net::test {
namespace {

using Clock = std::chrono::steady_clock;

struct Relayed_End {
  std::unique_ptr<Net_Match> match;
  Toy_Game game;
  Clock::time_point next_tick{};
  int player = 0;

  void step(std::uint32_t ticks) {
    const auto now = Clock::now();
    if (match->phase() == Net_Match::Phase::Ready) {
      match->begin(game, {.tick_limit = ticks, .tick_milliseconds = match->tick_milliseconds()});
      next_tick = now;
    }
    if (match->phase() != Net_Match::Phase::Playing || now < next_tick) return;
    Rollback_Session& session = *match->session();
    session.tick(scripted_input(player, session.current_tick()));
    next_tick += std::chrono::milliseconds(match->tick_milliseconds());
    if (session.finished()) match->say_finished();
  }
  bool done() const {
    return match->phase() == Net_Match::Phase::Ended ||
           (match->session() != nullptr && match->session()->finished() && match->peer_finished());
  }
};

TEST(Turn_Relay, a_game_through_the_relay_is_the_same_game_and_a_third_end_takes_no_seat) {
  Coturn relay("player", "letmein");
  if (!relay.why_not().empty()) GTEST_SKIP() << relay.why_not();
  const Relay_Account account{"player", "127.0.0.1", relay.port()};
  constexpr std::uint32_t Ticks = 120;
  std::string error;
  Relayed_End host, joiner;
  host.match = host_through_relay(account, "letmein",
                                  {.seed = 99, .playfield_width = 705, .playfield_height = 529, .entries = {}},
                                  Start_Packet{30}, error, "ORBIT7");
  ASSERT_TRUE(host.match) << error;
  const auto line = host.match->take_join_line();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->line, "netplay: others join at " + host.match->address_to_give() + " code ORBIT7 (by relay)");
  std::string parse_error;
  const auto shown = parse_net_address(host.match->address_to_give(), true, parse_error);
  ASSERT_TRUE(shown) << parse_error;
  EXPECT_NE(shown->port, relay.port()) << "the relayed address, not the relay's own";
  joiner.match = join_through_relay(account, "letmein", *shown, error, "ORBIT7");
  ASSERT_TRUE(joiner.match) << error;
  joiner.player = 1;

  std::unique_ptr<Net_Match> third;
  const auto give_up = Clock::now() + std::chrono::seconds(60);
  while (Clock::now() < give_up && !(host.done() && joiner.done() && third)) {
    host.match->service(1);
    joiner.match->service(1);
    host.step(Ticks);
    joiner.step(Ticks);
    if (third) {
      third->service(1);
    } else if (host.match->session() != nullptr && host.match->session()->current_tick() >= 20) {
      third = join_through_relay(account, "letmein", *shown, error, "ORBIT7");
      ASSERT_TRUE(third) << error;
    }
  }
  ASSERT_TRUE(third);
  // The game ran to its end undisturbed, as without the relay.
  ASSERT_NE(host.match->session(), nullptr);
  ASSERT_NE(joiner.match->session(), nullptr);
  EXPECT_TRUE(host.match->session()->finished()) << host.match->message();
  EXPECT_TRUE(joiner.match->session()->finished()) << joiner.match->message();
  EXPECT_EQ(host.game.state_hash(), offline_hash(Ticks));
  EXPECT_EQ(joiner.game.state_hash(), host.game.state_hash());
  EXPECT_EQ(host.match->session()->stats().mismatches, 0u);
  // The third end came from an address of its own, so it was turned away as a stranger.
  for (int i = 0; i < 200 && third->phase() != Net_Match::Phase::Ended; ++i) {
    third->service(5);
    host.match->service(1);
  }
  EXPECT_EQ(third->message(), "The host already has a second player");
  EXPECT_GE(host.match->link().refused_joiners(), 1u);
}

}  // namespace
}  // namespace orbivar::net::test
