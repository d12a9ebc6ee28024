// The UDP link to the one other end, over ENet: a reliable channel for the handshake and
// session events, an unreliable sequenced one for inputs, and a watch for a vanished peer.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/Datagram_Guard.h"
#include "net/Join_Code.h"
#include "net/Rollback_Session.h"

struct _ENetHost;
struct _ENetPeer;

namespace orbivar::net {

struct Net_Address {
  std::string host;  // empty: every interface (hosting only)
  std::uint16_t port = 0;
};

// "[ADDRESS:]PORT" for hosting (port 0: any free one), "ADDRESS:PORT" for joining; nullopt
// with the reason otherwise.
std::optional<Net_Address> parse_net_address(std::string_view text, bool address_required, std::string& error);

// The address others can reach a host on from this machine's network: the one it listens
// on, or else the first non-loopback IPv4 address of its interfaces (127.0.0.1 if none).
std::string local_address_for(const Net_Address& listening);

inline constexpr std::uint8_t Reliable_Channel = 0;
inline constexpr std::uint8_t Inputs_Channel = 1;
// A peer that has sent inputs and then falls silent this long has left.
inline constexpr std::uint32_t Silent_Peer_Milliseconds = 2500;
// How long a joiner waits for its host to answer.
inline constexpr std::uint32_t Join_Wait_Milliseconds = 10000;
// A connection that has not said the game's hello this long after its connect is dropped.
inline constexpr std::uint32_t Stray_Milliseconds = 2000;
// Watchers a host lets in besides its player.
inline constexpr std::size_t Max_Watchers = 8;
// A watcher this far behind with what it is sent is let go: a slow one must cost the
// players nothing, not even the host's memory.
inline constexpr std::size_t Watcher_Backlog_Commands = 1024;
// ENet's most: a flood of a thousand connects a second fills a little over half of them
// before the oldest are dropped, so a real joiner always finds one free.
inline constexpr std::size_t Host_Peer_Slots = 4095;

class Link_Listener {
 public:
  virtual ~Link_Listener() = default;
  virtual void on_connected() = 0;
  virtual void on_packet(std::uint8_t channel, std::span<const std::uint8_t> bytes) = 0;
  virtual void on_peer_left() = 0;
  // The host: a watcher said its hello (`id` names it until it leaves), or went.
  virtual void on_watcher_joined(std::uint32_t id) { (void)id; }
  virtual void on_watcher_left(std::uint32_t id) { (void)id; }
};

// Every datagram either way carries a tag keyed by the game's join code (the empty code for
// a game that needs none); one without the right tag is dropped before ENet reads it.
class Enet_Link final : public Packet_Sink {
 public:
  // Listens for one peer: the first connection to say the game's hello takes the seat
  // (on_connected, then that hello); once it has, only its address is heard.
  static std::unique_ptr<Enet_Link> host(const Net_Address& address, std::string& error, std::string_view code = {});
  // Starts connecting; on_connected follows once the host answers, on_peer_left when
  // none has after `wait_milliseconds` or the host sent a refusal (refusal() says which).
  static std::unique_ptr<Enet_Link> join(const Net_Address& address, std::string& error,
                                         std::uint32_t wait_milliseconds = Join_Wait_Milliseconds,
                                         std::string_view code = {});
  ~Enet_Link() override;
  Enet_Link(const Enet_Link&) = delete;
  Enet_Link& operator=(const Enet_Link&) = delete;

  // Handles what has arrived, waiting at most wait_milliseconds for something to.
  void service(Link_Listener& listener, std::uint32_t wait_milliseconds);
  void send_reliable(std::span<const std::uint8_t> bytes) override;
  void send_unreliable(std::span<const std::uint8_t> bytes) override;
  // Says goodbye after what is queued has gone (a few services more).
  void disconnect();
  // Vanishes without a word, as a crashed or unplugged machine would (for tests).
  void vanish();
  // The host: to one watcher, on the reliable channel (nothing if it has gone).
  void send_to_watcher(std::uint32_t id, std::span<const std::uint8_t> bytes);
  std::size_t watchers() const { return watchers_.size(); }
  // The host, its player gone quiet: the seat is free again for the first to say hello
  // (the player calling again, or the same player's program started again).
  void open_seat();

  bool connected() const { return peer_ != nullptr && connected_; }
  std::uint16_t port() const;
  std::uint32_t round_trip_milliseconds() const;
  // Connect attempts the host turned away: a wrong tag, a full game, a stray dropped.
  std::uint32_t refused_joiners() const { return refused_joiners_; }
  std::uint32_t dropped_packets() const { return dropped_packets_; }
  // The joiner: why the host turned it away, if it said.
  std::optional<Refusal_Note> refusal() const { return refusal_; }

 private:
  friend struct Link_Hooks;
  struct Refused_Attempt {
    std::uint32_t address = 0;
    std::uint16_t port = 0;
    std::array<std::uint8_t, 4> connect_id{};
    bool operator==(const Refused_Attempt&) const = default;
  };
  struct Slot_Watch {
    std::uint32_t connect_id = 0;
    std::uint32_t since = 0;
    bool seen = false;
  };

  Enet_Link(_ENetHost* host, bool hosting, const Link_Key& key);
  void take_peer(_ENetPeer* peer);
  void seat(_ENetPeer* peer);
  void refuse(_ENetPeer* peer);
  void lose_peer(Link_Listener& listener);
  int screen_datagram();
  int screen_as_joiner(std::span<const std::uint8_t> datagram);
  void turn_away(const Datagram_Head& head, Refusal_Note why);
  void drop_strays();
  bool is_watcher(const _ENetPeer* peer) const;
  void watch(_ENetPeer* peer, Link_Listener& listener);
  void let_watcher_go(_ENetPeer* peer, Link_Listener& listener);
  bool known_slot(const Datagram_Head& head) const;

  _ENetHost* host_ = nullptr;
  Link_Key key_{};
  _ENetPeer* peer_ = nullptr;
  bool hosting_ = false;
  bool connected_ = false;
  bool had_peer_ = false;  // a host plays one game with one joiner: later ones are refused
  bool heard_inputs_ = false;
  std::uint32_t last_heard_ = 0;
  std::uint32_t refused_joiners_ = 0;
  std::uint32_t dropped_packets_ = 0;
  std::optional<Refusal_Note> refusal_;
  std::vector<Slot_Watch> slots_;
  std::vector<_ENetPeer*> watchers_;
  std::uint32_t last_sweep_ = 0;
  std::uint32_t last_note_ = 0;
  bool noted_once_ = false;
  // A joiner sends its connect again and again: each attempt is counted once.
  std::array<Refused_Attempt, 16> recent_refusals_{};
  std::size_t next_refusal_ = 0;
};

}  // namespace orbivar::net
