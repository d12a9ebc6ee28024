// ENet under the link: one host object per end, two channels, the packet throttle held
// open (inputs must not be thinned on a lossy line), our own watch for silence, and the
// screen in front of ENet that drops untagged datagrams, strangers and strays.
#include "net/Enet_Link.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <utility>

namespace orbivar::net {

namespace {

constexpr std::size_t Channel_Count = 2;
constexpr std::uint32_t Refused_Busy = 2;
// Strays are looked for this often, so none outlives its two seconds by much.
constexpr std::uint32_t Sweep_Milliseconds = 50;
// At most one refusal note in this long: a host must not become a flood's echo.
constexpr std::uint32_t Note_Milliseconds = 50;

// ENet's checksum hook is given only the buffers, not the host: the link being served names
// itself here for the time it is in ENet.
thread_local Enet_Link* serving = nullptr;

class Serving {
 public:
  explicit Serving(Enet_Link* link) : previous_(std::exchange(serving, link)) {}
  ~Serving() { serving = previous_; }
  Serving(const Serving&) = delete;
  Serving& operator=(const Serving&) = delete;

 private:
  Enet_Link* previous_;
};

bool same_address(const ENetAddress& a, const ENetAddress& b) { return a.host == b.host && a.port == b.port; }

enum class Hello_Of { None, Player, Watcher };

Hello_Of hello_of(const ENetEvent& event) {
  if (event.channelID != Reliable_Channel) return Hello_Of::None;
  const Read_Result read = read_packet(std::span<const std::uint8_t>(event.packet->data, event.packet->dataLength));
  if (!read.packet) return Hello_Of::None;
  if (std::holds_alternative<Hello_Packet>(*read.packet)) return Hello_Of::Player;
  if (const auto* rejoin = std::get_if<Rejoin_Packet>(&*read.packet))
    return rejoin->role == Rejoin_Role::Watcher ? Hello_Of::Watcher : Hello_Of::Player;
  return Hello_Of::None;
}

// The static runs the initialisation once per process and keeps its result, so a failed start is
// not tried again by later calls.
bool enet_ready() {
  static const bool ready = enet_initialize() == 0;
  return ready;
}

// Port 0 asks the system for any free port: a host may, a joiner may not.
std::optional<std::uint16_t> parse_port(std::string_view text, bool zero_allowed) {
  // Wider than the 16-bit result, so 70000 is read whole and fails the range test instead of
  // wrapping to 4464.
  unsigned value = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check demands that the whole text is digits: "7000x" stops at the x and is refused, as
  // are an empty text and a number too large for unsigned.
  if (text.empty() || fault != std::errc{} || end != text.data() + text.size() || (value == 0 && !zero_allowed) ||
      value > 65535)
    return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

// Both ends of a game ping each other often and tolerate a long run of losses at the ENet
// level: a vanished peer is noticed by our own watch on the inputs, which arrive every tick.
void tune_peer(ENetPeer* peer) {
  // A ping every 250 ms keeps the round-trip estimate fresh even when no reliable traffic flows.
  enet_peer_ping_interval(peer, 250);
  // Zero keeps ENet's default retry limit; unacknowledged reliable data may end the connection
  // after 5 s and must end it by 10 s.
  enet_peer_timeout(peer, 0, 5000, 10000);
  // A deceleration of 0 means a worsening round trip never lowers the share of unreliable packets
  // that ENet sends. ENet passes these settings to the other end too.
  enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
}

}  // namespace

struct Link_Hooks {
  static enet_uint32 ENET_CALLBACK checksum(const ENetBuffer* buffers, std::size_t count) {
    std::array<std::uint8_t, ENET_PROTOCOL_MAXIMUM_MTU> datagram;
    std::size_t size = 0;
    for (std::size_t i = 0; i < count; ++i) {
      if (buffers[i].dataLength > datagram.size() - size) return 0;
      if (buffers[i].dataLength == 0) continue;  // an empty packet's buffer may have no data at all
      std::memcpy(datagram.data() + size, buffers[i].data, buffers[i].dataLength);
      size += buffers[i].dataLength;
    }
    const auto bytes = std::span<const std::uint8_t>(datagram.data(), size);
    const auto head = read_datagram_head(bytes);
    if (serving == nullptr || !head) return 0;
    // ENet has put the connection's id in the slot already.
    std::uint32_t slot = 0;
    std::memcpy(&slot, datagram.data() + head->tag_at, 4);
    const auto tag = datagram_tag(serving->key_, bytes, head->tag_at, slot);
    enet_uint32 value = 0;
    std::memcpy(&value, tag.data(), 4);
    return value;
  }
  static int ENET_CALLBACK intercept(ENetHost* host, ENetEvent*) {
    if (serving == nullptr || serving->host_ != host) return 1;
    return serving->screen_datagram();
  }
};

std::optional<Net_Address> parse_net_address(std::string_view text, bool address_required, std::string& error) {
  Net_Address address;
  const auto colon = text.rfind(':');
  const std::string_view port_text = colon == std::string_view::npos ? text : text.substr(colon + 1);
  if (colon != std::string_view::npos) address.host = std::string(text.substr(0, colon));
  const auto port = parse_port(port_text, !address_required);
  if (!port) {
    const std::string range = std::string("(") + (address_required ? "1" : "0") + " to 65535)";
    // A number is a port number, however large: saying there is none would mislead.
    const bool digits = !port_text.empty() && port_text.find_first_not_of("0123456789") == std::string_view::npos;
    error = digits ? "the port " + std::string(port_text) + " is out of range " + range
                   : "'" + std::string(text) + "' has no port number " + range + " after the last ':'";
    return std::nullopt;
  }
  address.port = *port;
  if (address_required && address.host.empty()) {
    error = "'" + std::string(text) +
            "' needs an address before the port, as in 192.168.1.20:" + std::to_string(address.port);
    return std::nullopt;
  }
  return address;
}

std::string local_address_for(const Net_Address& listening) {
  if (!listening.host.empty() && listening.host != "0.0.0.0") return listening.host;
  std::string found = "127.0.0.1";
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return found;
  for (const ifaddrs* i = interfaces; i != nullptr; i = i->ifa_next) {
    if (i->ifa_addr == nullptr || i->ifa_addr->sa_family != AF_INET || (i->ifa_flags & IFF_UP) == 0 ||
        (i->ifa_flags & IFF_LOOPBACK) != 0)
      continue;
    char text[INET_ADDRSTRLEN] = {};
    const auto* address = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
    if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) != nullptr) {
      found = text;
      break;
    }
  }
  freeifaddrs(interfaces);
  return found;
}

Enet_Link::Enet_Link(ENetHost* host, bool hosting, const Link_Key& key)
    : host_(host), key_(key), hosting_(hosting), slots_(hosting ? host->peerCount : 0) {
  host_->checksum = &Link_Hooks::checksum;
  host_->intercept = &Link_Hooks::intercept;
}

Enet_Link::~Enet_Link() {
  if (host_ == nullptr) return;
  if (peer_ != nullptr && connected_) {
    const Serving in_enet(this);
    enet_peer_disconnect_now(peer_, 0);
  }
  enet_host_destroy(host_);
}

std::unique_ptr<Enet_Link> Enet_Link::host(const Net_Address& address, std::string& error, std::string_view code) {
  if (!enet_ready()) {
    error = "The network library could not start";
    return nullptr;
  }
  const auto key = derive_link_key(code);
  if (!key) {
    error = "There is not the memory to make the join code's key";
    return nullptr;
  }
  ENetAddress bind{};
  bind.host = ENET_HOST_ANY;
  bind.port = address.port;
  if (!address.host.empty() && enet_address_set_host(&bind, address.host.c_str()) != 0) {
    error = "The address '" + address.host + "' is not known";
    return nullptr;
  }
  ENetHost* host = enet_host_create(&bind, Host_Peer_Slots, Channel_Count, 0, 0);
  if (host == nullptr) {
    error = "Cannot listen on port " + std::to_string(address.port) + " (is it in use?)";
    return nullptr;
  }
  return std::unique_ptr<Enet_Link>(new Enet_Link(host, true, *key));
}

std::unique_ptr<Enet_Link> Enet_Link::join(const Net_Address& address, std::string& error,
                                           std::uint32_t wait_milliseconds, std::string_view code) {
  if (!enet_ready()) {
    error = "The network library could not start";
    return nullptr;
  }
  const auto key = derive_link_key(code);
  if (!key) {
    error = "There is not the memory to make the join code's key";
    return nullptr;
  }
  ENetAddress to{};
  to.port = address.port;
  if (enet_address_set_host(&to, address.host.c_str()) != 0) {
    error = "The address '" + address.host + "' is not known";
    return nullptr;
  }
  ENetHost* host = enet_host_create(nullptr, 1, Channel_Count, 0, 0);
  if (host == nullptr) {
    error = "Cannot open a network socket";
    return nullptr;
  }
  std::unique_ptr<Enet_Link> link(new Enet_Link(host, false, *key));
  link->peer_ = enet_host_connect(host, &to, Channel_Count, 0);
  if (link->peer_ == nullptr) {
    error = "Cannot start connecting to " + address.host + ":" + std::to_string(address.port);
    return nullptr;
  }
  // Keep asking for as long as a joiner waits for its host.
  enet_peer_timeout(link->peer_, 0, wait_milliseconds, wait_milliseconds);
  return link;
}

void Enet_Link::service(Link_Listener& listener, std::uint32_t wait_milliseconds) {
  const Serving in_enet(this);
  ENetEvent event;
  int got = enet_host_service(host_, &event, wait_milliseconds);
  while (got > 0) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT:
        if (!hosting_) {
          take_peer(event.peer);
          listener.on_connected();
        } else if ((peer_ != nullptr || had_peer_) && watchers_.size() >= Max_Watchers) {
          refuse(event.peer);
        }
        // Otherwise the connection waits for its hello (or is dropped as a stray): a player's
        // takes the seat while it is free, a watcher's one of the watchers' places.
        break;
      case ENET_EVENT_TYPE_RECEIVE: {
        const Hello_Of hello = event.peer == peer_ || !hosting_ ? Hello_Of::None : hello_of(event);
        if (event.peer == peer_ && event.channelID < Channel_Count) {
          last_heard_ = enet_time_get();
          if (event.channelID == Inputs_Channel) heard_inputs_ = true;
          listener.on_packet(event.channelID,
                             std::span<const std::uint8_t>(event.packet->data, event.packet->dataLength));
        } else if (hello == Hello_Of::Player && peer_ == nullptr && !had_peer_ && !is_watcher(event.peer)) {
          seat(event.peer);
          listener.on_connected();
          listener.on_packet(event.channelID,
                             std::span<const std::uint8_t>(event.packet->data, event.packet->dataLength));
        } else if (hello == Hello_Of::Watcher && !is_watcher(event.peer) && watchers_.size() < Max_Watchers) {
          watch(event.peer, listener);
        } else if (hello == Hello_Of::Player && !is_watcher(event.peer)) {
          refuse(event.peer);
        } else {
          ++dropped_packets_;
        }
        enet_packet_destroy(event.packet);
        break;
      }
      case ENET_EVENT_TYPE_DISCONNECT:
        if (event.peer == peer_) {
          lose_peer(listener);
        } else if (is_watcher(event.peer)) {
          let_watcher_go(event.peer, listener);
        }
        break;
      case ENET_EVENT_TYPE_NONE: break;
    }
    if (host_ == nullptr) return;
    got = enet_host_check_events(host_, &event);
  }
  if (!hosting_ && refusal_ && peer_ != nullptr) {
    enet_peer_reset(peer_);
    lose_peer(listener);
  }
  for (std::size_t i = watchers_.size(); i-- > 0;) {
    ENetPeer* watcher = watchers_[i];
    if (enet_list_size(&watcher->outgoingCommands) > Watcher_Backlog_Commands) {
      enet_peer_reset(watcher);
      let_watcher_go(watcher, listener);
    }
  }
  if (hosting_) drop_strays();
  if (connected() && heard_inputs_ && enet_time_get() - last_heard_ > Silent_Peer_Milliseconds) {
    enet_peer_reset(peer_);
    lose_peer(listener);
  }
}

void Enet_Link::take_peer(ENetPeer* peer) {
  peer_ = peer;
  had_peer_ = true;
  connected_ = true;
  heard_inputs_ = false;
  last_heard_ = enet_time_get();
  tune_peer(peer);
}

// The first to say hello plays; any other connection already made, but a watcher's, hears
// that the seat is taken.
void Enet_Link::seat(ENetPeer* peer) {
  take_peer(peer);
  for (std::size_t i = 0; i < host_->peerCount; ++i) {
    ENetPeer* other = &host_->peers[i];
    if (other != peer && other->state == ENET_PEER_STATE_CONNECTED && !is_watcher(other)) refuse(other);
  }
}

bool Enet_Link::is_watcher(const ENetPeer* peer) const {
  return std::find(watchers_.begin(), watchers_.end(), peer) != watchers_.end();
}

void Enet_Link::watch(ENetPeer* peer, Link_Listener& listener) {
  watchers_.push_back(peer);
  tune_peer(peer);
  // A watcher only listens: its silence is no sign it has gone, ENet's own timeout is.
  enet_peer_timeout(peer, 0, 5000, 10000);
  listener.on_watcher_joined(peer->incomingPeerID);
}

void Enet_Link::let_watcher_go(ENetPeer* peer, Link_Listener& listener) {
  std::erase(watchers_, peer);
  listener.on_watcher_left(peer->incomingPeerID);
}

void Enet_Link::send_to_watcher(std::uint32_t id, std::span<const std::uint8_t> bytes) {
  for (ENetPeer* watcher : watchers_)
    if (watcher->incomingPeerID == id && watcher->state == ENET_PEER_STATE_CONNECTED)
      enet_peer_send(watcher, Reliable_Channel,
                     enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
}

// A connection the host already holds, from the address it was made from: a watcher, or one
// still to say its hello.
bool Enet_Link::known_slot(const Datagram_Head& head) const {
  if (head.peer_id == No_Peer_Id || head.peer_id >= host_->peerCount) return false;
  const ENetPeer& slot = host_->peers[head.peer_id];
  return slot.state != ENET_PEER_STATE_DISCONNECTED && same_address(host_->receivedAddress, slot.address);
}

// Half-open connections and connections that never say hello hold a slot each: a flood of
// them must not fill the host, so none is kept longer than a real joiner needs for its hello.
void Enet_Link::drop_strays() {
  const std::uint32_t now = enet_time_get();
  if (now - last_sweep_ < Sweep_Milliseconds) return;
  last_sweep_ = now;
  for (std::size_t i = 0; i < host_->peerCount; ++i) {
    ENetPeer* peer = &host_->peers[i];
    Slot_Watch& watch = slots_[i];
    if (peer == peer_ || peer->state == ENET_PEER_STATE_DISCONNECTED || is_watcher(peer)) {
      watch.seen = false;
      continue;
    }
    if (!watch.seen || watch.connect_id != peer->connectID) {
      watch = {peer->connectID, now, true};
      continue;
    }
    if (now - watch.since < Stray_Milliseconds) continue;
    // One already told the seat is taken was counted then.
    const bool waiting_for_hello =
        peer->state != ENET_PEER_STATE_DISCONNECT_LATER && peer->state != ENET_PEER_STATE_DISCONNECTING &&
        peer->state != ENET_PEER_STATE_ACKNOWLEDGING_DISCONNECT && peer->state != ENET_PEER_STATE_ZOMBIE;
    if (waiting_for_hello) ++refused_joiners_;
    enet_peer_reset(peer);
    watch.seen = false;
  }
}

int Enet_Link::screen_datagram() {
  const std::span<const std::uint8_t> datagram(host_->receivedData, host_->receivedDataLength);
  if (!hosting_) return screen_as_joiner(datagram);
  const auto head = read_datagram_head(datagram);
  if (!head) {
    ++dropped_packets_;
    return 1;
  }
  const ENetAddress& from = host_->receivedAddress;
  std::uint32_t slot = 0;
  if (head->peer_id != No_Peer_Id) {
    if (head->peer_id >= host_->peerCount) {
      ++dropped_packets_;
      return 1;
    }
    slot = host_->peers[head->peer_id].connectID;
  }
  const bool tagged = tag_matches(key_, datagram, *head, slot);
  // Once the seat is taken, the player's address is the only one heard, but for watchers
  // (and connects that may be theirs) while there is room for them.
  const bool room = watchers_.size() < Max_Watchers;
  const bool stranger =
      peer_ != nullptr && !same_address(from, peer_->address) && !known_slot(*head) && !(head->connect && room);
  if (head->connect && (!tagged || stranger)) {
    turn_away(*head, tagged ? Refusal_Note::Full : Refusal_Note::Wrong_Code);
    return 1;
  }
  if (!tagged || stranger) {
    ++dropped_packets_;
    return 1;
  }
  return 0;
}

int Enet_Link::screen_as_joiner(std::span<const std::uint8_t> datagram) {
  if (peer_ == nullptr || !same_address(host_->receivedAddress, peer_->address)) {
    ++dropped_packets_;
    return 1;
  }
  if (const auto note = read_refusal_note(datagram)) {
    std::array<std::uint8_t, 4> ours{};
    std::memcpy(ours.data(), &peer_->connectID, 4);
    if (!connected_ && note->connect_id == ours) refusal_ = note->why;
    return 1;
  }
  // ENet checks the tag itself, against this connection's id.
  return 0;
}

void Enet_Link::turn_away(const Datagram_Head& head, Refusal_Note why) {
  const Refused_Attempt attempt{host_->receivedAddress.host, host_->receivedAddress.port, head.connect_id};
  if (std::find(recent_refusals_.begin(), recent_refusals_.end(), attempt) == recent_refusals_.end()) {
    ++refused_joiners_;
    recent_refusals_[next_refusal_] = attempt;
    next_refusal_ = (next_refusal_ + 1) % recent_refusals_.size();
  }
  const std::uint32_t now = enet_time_get();
  if (noted_once_ && now - last_note_ < Note_Milliseconds) return;
  noted_once_ = true;
  last_note_ = now;
  // Smaller than the connect it answers, so a forged source gains nothing by it.
  const auto note = write_refusal_note(why, head.connect_id);
  ENetBuffer buffer{const_cast<std::uint8_t*>(note.data()), note.size()};
  enet_socket_send(host_->socket, &host_->receivedAddress, &buffer, 1);
}

void Enet_Link::refuse(ENetPeer* peer) {
  ++refused_joiners_;
  // ENet copies the bytes when it creates the packet, so this local buffer may go as soon as the
  // function returns.
  const auto bytes = write_packet(Refused_Packet{Refusal::Busy, Protocol_Version});
  enet_peer_send(peer, Reliable_Channel, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
  // The delayed form lets the refusal leave first; an immediate disconnect could discard it.
  enet_peer_disconnect_later(peer, Refused_Busy);
}

void Enet_Link::lose_peer(Link_Listener& listener) {
  const bool was_connected = connected_;
  peer_ = nullptr;
  connected_ = false;
  // A joiner is told even if it never connected, which is how a failed attempt is reported; a host
  // is told only about a peer it had accepted.
  if (was_connected || !hosting_) listener.on_peer_left();
}

void Enet_Link::send_reliable(std::span<const std::uint8_t> bytes) {
  if (!connected()) return;
  enet_peer_send(peer_, Reliable_Channel, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
}

void Enet_Link::send_unreliable(std::span<const std::uint8_t> bytes) {
  if (!connected()) return;
  const Serving in_enet(this);
  enet_peer_send(peer_, Inputs_Channel, enet_packet_create(bytes.data(), bytes.size(), 0));
  // Inputs go out now rather than at the next service, so a tick's input leaves with it.
  enet_host_flush(host_);
}

void Enet_Link::disconnect() {
  if (connected()) enet_peer_disconnect_later(peer_, 0);
  for (ENetPeer* watcher : watchers_) enet_peer_disconnect_later(watcher, 0);
}

void Enet_Link::vanish() {
  // A reset sends nothing, and the listener is not called either.
  if (peer_ != nullptr) enet_peer_reset(peer_);
  peer_ = nullptr;
  connected_ = false;
}

void Enet_Link::open_seat() {
  if (hosting_ && peer_ == nullptr) had_peer_ = false;
}

std::uint16_t Enet_Link::port() const { return host_->address.port; }

// ENet's smoothed estimate, which starts from a default before anything has been measured; 0 means
// there is no peer.
std::uint32_t Enet_Link::round_trip_milliseconds() const { return peer_ != nullptr ? peer_->roundTripTime : 0; }

}  // namespace orbivar::net
