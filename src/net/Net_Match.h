// One netplay match from either end: the handshake (protocol version, the host's
// settings, the start), then the rollback session over the link until someone leaves.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/Enet_Link.h"
#include "net/Net_Packets.h"
#include "net/Port_Mapping.h"
#include "net/Rollback_Session.h"
#include "net/Turn_Relay.h"

namespace orbivar::net {

// The longest a game may wait for a player whose line went quiet.
inline constexpr int Max_Reconnect_Seconds = 300;

class Net_Match final : private Link_Listener, public Packet_Sink {
 public:
  enum class Phase {
    Waiting,  // the host for its joiner and the joiner's game; the joiner for the host's settings
    Ready,    // the joiner: the settings are here, build the game and begin(); the host: begin()
    Playing,
    // The other end's line went quiet: the game stands at the last tick both agree on while
    // the joiner calls again (or a joiner started again joins), until the host's
    // Net_Reconnect_Seconds have gone.
    Reconnecting,
    Ended,  // message() says why
  };

  // `code`: the game's join code, empty for a game that needs none.
  static std::unique_ptr<Net_Match> host(const Net_Address& address, Settings_Packet settings, Start_Packet start,
                                         std::string& error, std::string code = {});
  // `version` other than ours only in tests of a mismatch.
  static std::unique_ptr<Net_Match> join(const Net_Address& address, std::string& error,
                                         std::uint16_t version = Protocol_Version,
                                         std::uint32_t wait_milliseconds = Join_Wait_Milliseconds,
                                         std::string code = {});
  // Watches the game hosted there: given the host's settings and game, then its confirmed
  // inputs; it plays no part in it.
  static std::unique_ptr<Net_Match> watch(const Net_Address& address, std::string& error,
                                          std::uint32_t wait_milliseconds = Join_Wait_Milliseconds,
                                          std::string code = {});
  ~Net_Match() override;

  Phase service(std::uint32_t wait_milliseconds);
  Phase phase() const { return phase_; }
  int local_player() const { return hosting_ ? 0 : 1; }
  const Settings_Packet& settings() const { return settings_; }
  std::uint16_t tick_milliseconds() const { return start_.tick_milliseconds; }

  // A joiner that came to a game already under way is given it here: the session then
  // goes on from the tick it was handed over at.
  Rollback_Session& begin(Rollback_Game& game, Session_Config config);
  // The session of the game; a reconnection replaces it, so callers ask again each tick.
  Rollback_Session* session() { return session_.get(); }
  // "Waiting for player 2 — 25 s" while reconnecting, empty otherwise.
  std::string waiting_text() const;
  // While reconnecting, the whole seconds left of the wait (0 otherwise): for a window's own words.
  std::uint32_t seconds_left() const;
  std::uint32_t reconnections() const { return reconnections_; }

  bool watching() const { return watching_; }
  // The watcher, once Ready: takes the game it was handed (false, and Ended, if it cannot).
  bool begin_watching(Rollback_Game& game);
  // The watcher: the next tick's inputs (player 1 first) and that tick, when they have come.
  std::optional<std::array<Net_Input, 2>> next_watched();
  std::uint32_t watched_tick() const { return watched_base_ + static_cast<std::uint32_t>(watched_at_); }
  std::size_t watched_waiting() const { return watched_.size() - watched_at_; }
  // The players' hash of the state after `tick` ticks, once the host has sent it.
  std::optional<std::uint64_t> watched_hash(std::uint32_t tick) const;
  // The host: watchers now, and all that came during the game.
  std::size_t watchers() const { return watchers_.size(); }
  std::uint32_t watchers_seen() const { return watchers_seen_; }
  // Says goodbye to the other end and the watchers once they have all they were sent.
  void disconnect();
  // How long the game waits for a quiet line, the host's setting (0: it ends at once).
  std::uint32_t reconnect_milliseconds() const { return reconnect_ms_; }
  // The state handed over at the last reconnection, deflated, in bytes.
  std::size_t handed_state_bytes() const { return handed_state_bytes_; }

  void send_reliable(std::span<const std::uint8_t> bytes) override;
  void send_unreliable(std::span<const std::uint8_t> bytes) override;

  // A scripted game's end: each end says it has finished and waits for the other's word.
  void say_finished();
  bool peer_finished() const { return peer_finished_; }
  // Leaves the match with a goodbye the other end hears at once.
  void leave();

  const std::string& message() const { return message_; }
  const std::string& join_code() const { return code_; }
  // The host: the address and port a joiner is told to give (the router's, once it has
  // opened the port).
  const std::string& address_to_give() const { return address_to_give_; }
  // The host asks its router for the port in the background; the mapping goes with the match.
  void open_port();
  // Once, when the address to give is known: "netplay: others join at ADDRESS:PORT code CODE
  // (by METHOD)", and what to do when no port was opened (empty if one was).
  struct Join_Line {
    std::string line, failure;
  };
  std::optional<Join_Line> take_join_line();
  // The game's datagrams go through a relay, which the match keeps for as long as it lasts:
  // a host gives its relayed address; a joiner names `far_end`, the host's, when none answers.
  void go_through(std::unique_ptr<Turn_Relay> relay, const std::string& far_end);
  Enet_Link& link() { return *link_; }
  std::uint32_t dropped_packets() const;
  std::uint32_t round_trip_milliseconds() const { return link_->round_trip_milliseconds(); }

 private:
  Net_Match(std::unique_ptr<Enet_Link> link, bool hosting);
  void on_connected() override;
  void on_packet(std::uint8_t channel, std::span<const std::uint8_t> bytes) override;
  void on_peer_left() override;
  void on_watcher_joined(std::uint32_t id) override;
  void on_watcher_left(std::uint32_t id) override;
  void feed_watchers();
  void as_watcher(std::uint8_t channel, const Packet& packet);
  void handshake_as_host(const Packet& packet);
  void handshake_as_joiner(const Packet& packet);
  void play(std::span<const std::uint8_t> bytes);
  void fail(std::string message);
  void send(const Packet& packet);
  void read_reconnect_setting();
  void pause_for_reconnection();
  void redial();
  void hand_over();
  bool take_handover(const Handover_Packet& handover);
  void resume(std::uint32_t tick, bool local_preload, std::span<const Net_Input> inputs);
  void reconnect_as_host(const Packet& packet);
  void reconnect_as_joiner(const Packet& packet);

  // Before the link, so it goes after it and still carries the link's goodbye.
  std::unique_ptr<Turn_Relay> relay_;
  std::unique_ptr<Enet_Link> link_;
  std::unique_ptr<Rollback_Session> session_;
  bool hosting_ = false;
  std::uint16_t version_ = Protocol_Version;
  Phase phase_ = Phase::Waiting;
  Settings_Packet settings_;
  Start_Packet start_;
  bool welcomed_ = false;  // the host: it welcomed its joiner; the joiner: it was welcomed
  bool has_settings_ = false;
  bool peer_finished_ = false;
  bool said_finished_ = false;
  std::uint32_t dropped_packets_ = 0;
  std::string message_;
  std::string no_host_message_;
  std::string code_;
  std::string address_to_give_;
  std::unique_ptr<Port_Mapping> mapping_;
  bool told_join_line_ = false;
  std::uint32_t join_wait_milliseconds_ = 0;

  Rollback_Game* game_ = nullptr;
  Session_Config config_{};
  Net_Address address_;  // the joiner: where it calls again
  std::uint32_t reconnect_ms_ = 0;
  std::uint32_t reconnect_deadline_ = 0;  // ENet's clock
  bool redial_due_ = false;
  std::uint32_t reconnections_ = 0;
  std::size_t handed_state_bytes_ = 0;
  std::optional<Handover_Packet> handover_;  // the host: what it hands over; a joiner: what it was given

  struct Watcher {
    std::uint32_t id = 0;
    std::uint32_t next = 0;       // the first tick it has not been sent
    std::uint32_t next_hash = 0;  // the first hash tick whose hash it has not been sent
    bool handed = false;
  };
  std::vector<Watcher> watchers_;
  std::uint32_t watchers_seen_ = 0;
  bool watching_ = false;
  std::vector<std::array<Net_Input, 2>> watched_;  // the watcher's: ticks watched_base_ on
  std::uint32_t watched_base_ = 0;
  std::size_t watched_at_ = 0;
  std::array<Hash_Packet, 32> watched_hashes_{};
};

}  // namespace orbivar::net
