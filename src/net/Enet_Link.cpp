// ENet under the link: one host object per end, two channels, the packet throttle held
// open (inputs must not be thinned on a lossy line) and our own watch for silence.
#include "net/Enet_Link.h"

#include <enet/enet.h>

#include <charconv>

namespace orbivar::net {

namespace {

constexpr std::size_t Channel_Count = 2;
constexpr std::uint32_t Refused_Busy = 2;

bool enet_ready() {
  static const bool ready = enet_initialize() == 0;
  return ready;
}

// Port 0 asks the system for any free port: a host may, a joiner may not.
std::optional<std::uint16_t> parse_port(std::string_view text, bool zero_allowed) {
  unsigned value = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || fault != std::errc{} || end != text.data() + text.size() || (value == 0 && !zero_allowed) ||
      value > 65535)
    return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

// Both ends of a game ping each other often and tolerate a long run of losses at the ENet
// level: a vanished peer is noticed by our own watch on the inputs, which arrive every tick.
void tune_peer(ENetPeer* peer) {
  enet_peer_ping_interval(peer, 250);
  enet_peer_timeout(peer, 0, 5000, 10000);
  enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
}

}  // namespace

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

Enet_Link::Enet_Link(ENetHost* host, bool hosting) : host_(host), hosting_(hosting) {}

Enet_Link::~Enet_Link() {
  if (host_ == nullptr) return;
  if (peer_ != nullptr && connected_) {
    enet_peer_disconnect_now(peer_, 0);
  }
  enet_host_destroy(host_);
}

std::unique_ptr<Enet_Link> Enet_Link::host(const Net_Address& address, std::string& error) {
  if (!enet_ready()) {
    error = "The network library could not start";
    return nullptr;
  }
  ENetAddress bind{};
  bind.host = ENET_HOST_ANY;
  bind.port = address.port;
  if (!address.host.empty() && enet_address_set_host(&bind, address.host.c_str()) != 0) {
    error = "The address '" + address.host + "' is not known";
    return nullptr;
  }
  // Two peer slots: one for the player, one to answer (and refuse) anyone else.
  ENetHost* host = enet_host_create(&bind, 2, Channel_Count, 0, 0);
  if (host == nullptr) {
    error = "Cannot listen on port " + std::to_string(address.port) + " (is it in use?)";
    return nullptr;
  }
  return std::unique_ptr<Enet_Link>(new Enet_Link(host, true));
}

std::unique_ptr<Enet_Link> Enet_Link::join(const Net_Address& address, std::string& error,
                                           std::uint32_t wait_milliseconds) {
  if (!enet_ready()) {
    error = "The network library could not start";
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
  std::unique_ptr<Enet_Link> link(new Enet_Link(host, false));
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
  ENetEvent event;
  int got = enet_host_service(host_, &event, wait_milliseconds);
  while (got > 0) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT:
        if (hosting_ && (peer_ != nullptr || had_peer_) && event.peer != peer_) {
          refuse(event.peer);
        } else {
          take_peer(event.peer);
          listener.on_connected();
        }
        break;
      case ENET_EVENT_TYPE_RECEIVE:
        if (event.peer == peer_ && event.channelID < Channel_Count) {
          last_heard_ = enet_time_get();
          if (event.channelID == Inputs_Channel) heard_inputs_ = true;
          listener.on_packet(event.channelID,
                             std::span<const std::uint8_t>(event.packet->data, event.packet->dataLength));
        } else {
          ++dropped_packets_;
        }
        enet_packet_destroy(event.packet);
        break;
      case ENET_EVENT_TYPE_DISCONNECT:
        if (event.peer == peer_) lose_peer(listener);
        break;
      case ENET_EVENT_TYPE_NONE: break;
    }
    if (host_ == nullptr) return;
    got = enet_host_check_events(host_, &event);
  }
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

void Enet_Link::refuse(ENetPeer* peer) {
  ++refused_joiners_;
  const auto bytes = write_packet(Refused_Packet{Refusal::Busy, Protocol_Version});
  enet_peer_send(peer, Reliable_Channel, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
  enet_peer_disconnect_later(peer, Refused_Busy);
}

void Enet_Link::lose_peer(Link_Listener& listener) {
  const bool was_connected = connected_;
  peer_ = nullptr;
  connected_ = false;
  if (was_connected || !hosting_) listener.on_peer_left();
}

void Enet_Link::send_reliable(std::span<const std::uint8_t> bytes) {
  if (!connected()) return;
  enet_peer_send(peer_, Reliable_Channel, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
}

void Enet_Link::send_unreliable(std::span<const std::uint8_t> bytes) {
  if (!connected()) return;
  enet_peer_send(peer_, Inputs_Channel, enet_packet_create(bytes.data(), bytes.size(), 0));
  // Inputs go out now rather than at the next service, so a tick's input leaves with it.
  enet_host_flush(host_);
}

void Enet_Link::disconnect() {
  if (connected()) enet_peer_disconnect_later(peer_, 0);
}

void Enet_Link::vanish() {
  if (peer_ != nullptr) enet_peer_reset(peer_);
  peer_ = nullptr;
  connected_ = false;
}

std::uint16_t Enet_Link::port() const { return host_->address.port; }

std::uint32_t Enet_Link::round_trip_milliseconds() const { return peer_ != nullptr ? peer_->roundTripTime : 0; }

}  // namespace orbivar::net
