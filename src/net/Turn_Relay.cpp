// The relay's client and the loopback bridge. Before start() everything happens in the
// caller's thread, one request at a time with a bounded wait; after it, one thread of the
// bridge's own owns every socket and timer, and the caller only asks whether it is in trouble.
#include "net/Turn_Relay.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sodium.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>

namespace orbivar::net {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::uint32_t Udp_Transport = 17u << 24;
constexpr std::uint32_t Asked_Lifetime = 600;
// Permissions last five minutes and channels ten: both are renewed well inside the first.
constexpr auto Rebind_Every = 240s;
constexpr auto First_Resend = 250ms;
constexpr std::size_t Datagram_Bytes = 2048;
constexpr std::uint32_t Loopback = 0x7F000001;

Transaction_Id fresh_id() {
  Transaction_Id id{};
  randombytes_buf(id.data(), id.size());
  return id;
}

sockaddr_in socket_address(const Ipv4_Endpoint& endpoint) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(endpoint.address);
  address.sin_port = htons(endpoint.port);
  return address;
}

int udp_socket() {
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  return fd;
}

std::string seconds_text(std::chrono::milliseconds wait) { return std::to_string((wait.count() + 999) / 1000) + " s"; }

}  // namespace

std::optional<Relay_Account> parse_relay_account(std::string_view text, std::string& error) {
  const auto at = text.rfind('@');
  if (at == std::string_view::npos || at == 0 || at + 1 == text.size()) {
    error = "'" + std::string(text) + "' is not a relay as USER@HOST:PORT";
    return std::nullopt;
  }
  Relay_Account account;
  account.user = std::string(text.substr(0, at));
  std::string_view place = text.substr(at + 1);
  if (const auto colon = place.rfind(':'); colon != std::string_view::npos) {
    const std::string_view port_text = place.substr(colon + 1);
    unsigned port = 0;
    const auto [end, fault] = std::from_chars(port_text.data(), port_text.data() + port_text.size(), port);
    if (port_text.empty() || fault != std::errc{} || end != port_text.data() + port_text.size() || port == 0 ||
        port > 65535) {
      error = "the relay's port '" + std::string(port_text) + "' is not a port number (1 to 65535)";
      return std::nullopt;
    }
    account.port = static_cast<std::uint16_t>(port);
    place = place.substr(0, colon);
  }
  if (place.empty()) {
    error = "'" + std::string(text) + "' names no relay after the '@'";
    return std::nullopt;
  }
  account.host = std::string(place);
  return account;
}

Turn_Relay::Turn_Relay(Relay_Account account, std::string_view password)
    : account_(std::move(account)), password_(password) {}

std::unique_ptr<Turn_Relay> Turn_Relay::open(const Relay_Account& account, std::string_view password,
                                             std::string& error, std::chrono::milliseconds wait) {
  const std::string where = "The relay " + account.host + ":" + std::to_string(account.port);
  if (sodium_init() < 0) {
    error = "The system's random source is not there";
    return nullptr;
  }
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(account.host.c_str(), std::to_string(account.port).c_str(), &hints, &found) != 0 ||
      found == nullptr) {
    error = "The relay's address '" + account.host + "' is not known";
    return nullptr;
  }
  std::unique_ptr<Turn_Relay> relay(new Turn_Relay(account, password));
  relay->server_ = udp_socket();
  relay->wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  const bool connected =
      relay->server_ >= 0 && ::connect(relay->server_, found->ai_addr, found->ai_addrlen) == 0 && relay->wake_ >= 0;
  ::freeaddrinfo(found);
  if (!connected) {
    error = "Cannot open a socket to " + where.substr(4);
    return nullptr;
  }
  // The first ask is unsigned: the relay answers with its realm and a nonce to sign with.
  std::vector<std::uint8_t> buffer;
  Stun_Writer first(Stun_Method::Allocate, Stun_Class::Request, fresh_id());
  first.add_u32(stun_attribute::Requested_Transport, Udp_Transport);
  auto answer = relay->exchange(Stun_Method::Allocate, first.bytes(), buffer, wait);
  for (int attempt = 0; answer && answer->kind == Stun_Class::Error && attempt < 3; ++attempt) {
    const auto code = answer->error();
    const auto realm = answer->text(stun_attribute::Realm);
    const auto nonce = answer->text(stun_attribute::Nonce);
    const bool challenge = code && (code->first == 401 || code->first == 438) && realm && nonce;
    // A second 401 after a signed ask: the password is wrong.
    if (!challenge || (code->first == 401 && !relay->realm_.empty())) break;
    relay->realm_ = *realm;
    relay->nonce_ = *nonce;
    relay->key_ = long_term_key(account.user, relay->realm_, relay->password_);
    Stun_Writer signed_ask = relay->request(Stun_Method::Allocate);
    signed_ask.add_u32(stun_attribute::Requested_Transport, Udp_Transport);
    signed_ask.add_u32(stun_attribute::Lifetime, Asked_Lifetime);
    answer = relay->exchange(Stun_Method::Allocate, relay->sealed(std::move(signed_ask)), buffer, wait);
  }
  sodium_memzero(relay->password_.data(), relay->password_.size());
  relay->password_.clear();
  if (!answer) {
    error = relay->refused_ ? "Nothing answers at the relay " + account.host + ":" + std::to_string(account.port) +
                                  " (is it running, and is the port right?)"
                            : where + " did not answer within " + seconds_text(wait);
    return nullptr;
  }
  if (answer->kind != Stun_Class::Success) {
    error = relay->refusal(*answer, "an allocation");
    return nullptr;
  }
  const auto relayed = answer->xor_address(stun_attribute::Xor_Relayed_Address);
  if (!relayed) {
    error = where + " gave no IPv4 address to relay through";
    return nullptr;
  }
  relay->relayed_ = *relayed;
  relay->lifetime_ = std::chrono::seconds(answer->u32(stun_attribute::Lifetime).value_or(Asked_Lifetime));
  return relay;
}

Turn_Relay::~Turn_Relay() {
  stopping_ = true;
  if (worker_.joinable()) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wake_, &one, sizeof one);
    worker_.join();
    // What ENet said last (its goodbye) still goes out.
    for (Face& face : faces_) from_enet(face);
  }
  // A lifetime of 0 frees the allocation now rather than when it runs out; no answer is awaited.
  if (server_ >= 0 && !realm_.empty() && relayed_.port != 0) {
    Stun_Writer bye = request(Stun_Method::Refresh);
    bye.add_u32(stun_attribute::Lifetime, 0);
    const auto bytes = sealed(std::move(bye));
    [[maybe_unused]] const auto sent = ::send(server_, bytes.data(), bytes.size(), 0);
  }
  for (const Face& face : faces_) ::close(face.socket);
  if (server_ >= 0) ::close(server_);
  if (wake_ >= 0) ::close(wake_);
}

Stun_Writer Turn_Relay::request(Stun_Method method) const {
  return Stun_Writer(method, Stun_Class::Request, fresh_id());
}

std::vector<std::uint8_t> Turn_Relay::sealed(Stun_Writer writer) const {
  writer.add_text(stun_attribute::Username, account_.user);
  writer.add_text(stun_attribute::Realm, realm_);
  writer.add_text(stun_attribute::Nonce, nonce_);
  writer.add_integrity(key_);
  return writer.bytes();
}

std::optional<Stun_Message> Turn_Relay::exchange(Stun_Method method, const std::vector<std::uint8_t>& bytes,
                                                 std::vector<std::uint8_t>& buffer, std::chrono::milliseconds wait) {
  Transaction_Id id{};
  std::copy_n(bytes.begin() + 8, id.size(), id.begin());
  const auto give_up = Clock::now() + wait;
  auto interval = std::chrono::milliseconds(First_Resend);
  buffer.resize(Datagram_Bytes);
  while (Clock::now() < give_up) {
    // Nothing listens there (the kernel heard so): waiting longer would tell no more.
    if (::send(server_, bytes.data(), bytes.size(), 0) < 0 && errno == ECONNREFUSED) {
      refused_ = true;
      return std::nullopt;
    }
    const auto resend = std::min(Clock::now() + interval, give_up);
    interval *= 2;
    while (Clock::now() < resend) {
      pollfd watch{server_, POLLIN, 0};
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(resend - Clock::now()).count();
      if (::poll(&watch, 1, static_cast<int>(std::max<long long>(left, 0))) <= 0) continue;
      const auto got = ::recv(server_, buffer.data(), buffer.size(), 0);
      if (got < 0 && errno == ECONNREFUSED) {
        refused_ = true;
        return std::nullopt;
      }
      if (got <= 0) continue;
      auto message = read_stun(std::span<const std::uint8_t>(buffer.data(), static_cast<std::size_t>(got)));
      if (!message || message->id != id || message->method != method ||
          (message->kind != Stun_Class::Success && message->kind != Stun_Class::Error))
        continue;
      // Once signed, a success must be signed by the relay too, or it is someone else's.
      if (message->kind == Stun_Class::Success && !realm_.empty() && !message->integrity_matches(key_)) continue;
      return message;
    }
  }
  return std::nullopt;
}

std::string Turn_Relay::refusal(const Stun_Message& answer, const char* what) const {
  const std::string where = "The relay " + account_.host + ":" + std::to_string(account_.port);
  const auto code = answer.error();
  if (!code) return where + " refused " + what + " without saying why";
  if (code->first == 401)
    return where + " did not take the password of its user " + account_.user +
           " (401 Unauthorized): check the relay password";
  return where + " refused " + what + " (" + std::to_string(code->first) + " " + code->second + ")";
}

bool Turn_Relay::admit_relay_peers(std::string& error) {
  std::vector<std::uint8_t> buffer;
  for (int attempt = 0; attempt < 2; ++attempt) {
    Stun_Writer ask = request(Stun_Method::Create_Permission);
    ask.add_xor_address(stun_attribute::Xor_Peer_Address, {relayed_.address, 0});
    const auto answer = exchange(Stun_Method::Create_Permission, sealed(std::move(ask)), buffer, Relay_Wait);
    if (!answer) {
      error = "The relay " + account_.host + " did not answer within " + seconds_text(Relay_Wait);
      return false;
    }
    if (answer->kind == Stun_Class::Success) {
      admits_relay_peers_ = true;
      permit_at_ = Clock::now() + Rebind_Every;
      return true;
    }
    const auto code = answer->error();
    const auto nonce = answer->text(stun_attribute::Nonce);
    if (!code || code->first != 438 || !nonce) break;
    nonce_ = *nonce;
  }
  error = "The relay " + account_.host + " would not let other players reach this end";
  return false;
}

std::optional<std::size_t> Turn_Relay::make_face(const Ipv4_Endpoint& peer) {
  if (next_channel_ > Last_Channel) return std::nullopt;
  Face face;
  face.socket = udp_socket();
  if (face.socket < 0) return std::nullopt;
  sockaddr_in local = socket_address({Loopback, 0});
  socklen_t length = sizeof local;
  if (::bind(face.socket, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
      ::getsockname(face.socket, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
    ::close(face.socket);
    return std::nullopt;
  }
  face.local_port = ntohs(local.sin_port);
  face.peer = peer;
  // Channel numbers are never reused: the relay keeps an old binding for minutes.
  face.channel = next_channel_++;
  face.heard = Clock::now();
  if (faces_.size() < Relay_Faces) {
    faces_.push_back(face);
    return faces_.size() - 1;
  }
  // Full: the far end heard from least recently gives its place up.
  const auto oldest =
      std::min_element(faces_.begin(), faces_.end(), [](const Face& a, const Face& b) { return a.heard < b.heard; });
  ::close(oldest->socket);
  std::erase_if(pending_, [&](const Pending& p) {
    return p.method == Stun_Method::Channel_Bind && p.face == static_cast<std::size_t>(oldest - faces_.begin());
  });
  *oldest = face;
  return static_cast<std::size_t>(oldest - faces_.begin());
}

std::vector<std::uint8_t> Turn_Relay::bind_request(std::size_t face, Transaction_Id& id) const {
  Stun_Writer ask = request(Stun_Method::Channel_Bind);
  ask.add_u32(stun_attribute::Channel_Number, std::uint32_t{faces_[face].channel} << 16);
  ask.add_xor_address(stun_attribute::Xor_Peer_Address, faces_[face].peer);
  auto bytes = sealed(std::move(ask));
  std::copy_n(bytes.begin() + 8, id.size(), id.begin());
  return bytes;
}

std::optional<std::uint16_t> Turn_Relay::face_toward(const Ipv4_Endpoint& peer, std::string& error) {
  const auto face = make_face(peer);
  if (!face) {
    error = "Cannot open a local socket for the relay";
    return std::nullopt;
  }
  std::vector<std::uint8_t> buffer;
  for (int attempt = 0; attempt < 2; ++attempt) {
    Transaction_Id id{};
    const auto answer = exchange(Stun_Method::Channel_Bind, bind_request(*face, id), buffer, Relay_Wait);
    if (!answer) {
      error = "The relay " + account_.host + " did not answer within " + seconds_text(Relay_Wait);
      return std::nullopt;
    }
    if (answer->kind == Stun_Class::Success) {
      faces_[*face].bound = true;
      faces_[*face].rebind_at = Clock::now() + Rebind_Every;
      return faces_[*face].local_port;
    }
    const auto code = answer->error();
    const auto nonce = answer->text(stun_attribute::Nonce);
    if (!code || code->first != 438 || !nonce) {
      error = refusal(*answer, ("a path to " + endpoint_text(peer)).c_str());
      return std::nullopt;
    }
    nonce_ = *nonce;
  }
  error = refusal(Stun_Message{}, "a path to the host");
  return std::nullopt;
}

void Turn_Relay::start(std::uint16_t enet_port) {
  enet_port_ = enet_port;
  refresh_at_ = Clock::now() + std::max<std::chrono::seconds>(lifetime_ / 2, 1s);
  worker_ = std::thread([this] { run(); });
}

std::string Turn_Relay::trouble() const {
  const std::lock_guard lock(trouble_mutex_);
  return trouble_;
}

void Turn_Relay::set_trouble(std::string text) {
  const std::lock_guard lock(trouble_mutex_);
  if (trouble_.empty()) trouble_ = std::move(text);
}

void Turn_Relay::run() {
  std::array<std::uint8_t, Datagram_Bytes> datagram{};
  std::vector<pollfd> watches;
  while (!stopping_) {
    auto next = refresh_at_;
    if (admits_relay_peers_) next = std::min(next, permit_at_);
    for (const Face& face : faces_)
      if (face.bound) next = std::min(next, face.rebind_at);
    for (const Pending& p : pending_) next = std::min(next, p.next_send);
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now()).count();
    watches.assign({{wake_, POLLIN, 0}, {server_, POLLIN, 0}});
    for (const Face& face : faces_) watches.push_back({face.socket, POLLIN, 0});
    ::poll(watches.data(), watches.size(), static_cast<int>(std::clamp<long long>(wait, 0, 1000)));
    if (stopping_) return;
    if (watches[1].revents & POLLIN) {
      // A few at a time, so the faces are heard too under a flood.
      for (int i = 0; i < 64; ++i) {
        const auto got = ::recv(server_, datagram.data(), datagram.size(), 0);
        if (got <= 0) break;
        from_server(std::span<const std::uint8_t>(datagram.data(), static_cast<std::size_t>(got)));
      }
    }
    const std::size_t face_count = std::min(faces_.size(), watches.size() - 2);
    for (std::size_t i = 0; i < face_count; ++i)
      if ((watches[i + 2].revents & POLLIN) && faces_[i].socket == watches[i + 2].fd) from_enet(faces_[i]);
    const auto now = Clock::now();
    if (now >= refresh_at_) refresh_allocation();
    if (admits_relay_peers_ && now >= permit_at_) permit_relay();
    for (std::size_t i = 0; i < faces_.size(); ++i)
      if (faces_[i].bound && now >= faces_[i].rebind_at) rebind(i);
    for (auto p = pending_.begin(); p != pending_.end();) {
      if (now >= p->give_up) {
        if (p->method == Stun_Method::Refresh) set_trouble("The relay " + account_.host + " stopped answering");
        p = pending_.erase(p);
        continue;
      }
      if (now >= p->next_send) {
        [[maybe_unused]] const auto sent = ::send(server_, p->bytes.data(), p->bytes.size(), 0);
        p->next_send = now + p->interval;
        p->interval = std::min<std::chrono::milliseconds>(p->interval * 2, 2000ms);
      }
      ++p;
    }
  }
}

void Turn_Relay::from_server(std::span<const std::uint8_t> datagram) {
  if (const auto channel_data = read_channel_data(datagram)) {
    for (Face& face : faces_)
      if (face.channel == channel_data->channel) {
        face.heard = Clock::now();
        to_enet(face, channel_data->data);
      }
    return;
  }
  const auto message = read_stun(datagram);
  if (!message) return;
  if (message->kind == Stun_Class::Success || message->kind == Stun_Class::Error) {
    answer(*message);
    return;
  }
  if (message->kind != Stun_Class::Indication || message->method != Stun_Method::Data) return;
  const auto peer = message->xor_address(stun_attribute::Xor_Peer_Address);
  const Stun_Attribute* data = message->find(stun_attribute::Data);
  if (!peer || data == nullptr) return;
  auto face = std::find_if(faces_.begin(), faces_.end(), [&](const Face& f) { return f.peer == *peer; });
  if (face == faces_.end()) {
    // Only a host hears from far ends it did not name; a joiner knows its one host.
    if (!admits_relay_peers_) return;
    const auto now = Clock::now();
    if (now - faces_second_ >= 1s) {
      faces_second_ = now;
      faces_this_second_ = 0;
    }
    if (++faces_this_second_ > New_Faces_Per_Second) return;
    const auto made = make_face(*peer);
    if (!made) return;
    face = faces_.begin() + static_cast<std::ptrdiff_t>(*made);
    Transaction_Id id{};
    auto bytes = bind_request(*made, id);
    send_request(Stun_Method::Channel_Bind, std::move(bytes), id, *made);
  }
  face->heard = Clock::now();
  to_enet(*face, data->value);
}

void Turn_Relay::to_enet(Face& face, std::span<const std::uint8_t> data) {
  if (enet_port_ == 0) return;
  const sockaddr_in to = socket_address({Loopback, static_cast<std::uint16_t>(enet_port_)});
  [[maybe_unused]] const auto sent =
      ::sendto(face.socket, data.data(), data.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

void Turn_Relay::from_enet(Face& face) {
  std::array<std::uint8_t, Datagram_Bytes - 64> datagram{};
  for (int i = 0; i < 64; ++i) {
    sockaddr_in from{};
    socklen_t length = sizeof from;
    const auto got =
        ::recvfrom(face.socket, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
    if (got < 0) return;
    // Only this machine's ENet may speak through the relay, and once it has, only that socket.
    if (ntohl(from.sin_addr.s_addr) != Loopback) continue;
    if (enet_port_ == 0) enet_port_ = ntohs(from.sin_port);
    if (ntohs(from.sin_port) != enet_port_) continue;
    const auto bytes = std::span<const std::uint8_t>(datagram.data(), static_cast<std::size_t>(got));
    std::vector<std::uint8_t> wrapped;
    if (face.bound) {
      wrapped = write_channel_data(face.channel, bytes);
    } else {
      // Until the channel is bound, the longer Send indication carries it.
      Stun_Writer send(Stun_Method::Send, Stun_Class::Indication, fresh_id());
      send.add_xor_address(stun_attribute::Xor_Peer_Address, face.peer);
      send.add(stun_attribute::Data, bytes);
      wrapped = send.bytes();
    }
    [[maybe_unused]] const auto sent = ::send(server_, wrapped.data(), wrapped.size(), 0);
  }
}

void Turn_Relay::send_request(Stun_Method method, std::vector<std::uint8_t> bytes, const Transaction_Id& id,
                              std::size_t face) {
  const auto now = Clock::now();
  [[maybe_unused]] const auto sent = ::send(server_, bytes.data(), bytes.size(), 0);
  pending_.push_back({id, std::move(bytes), method, face, now + First_Resend, now + Relay_Wait, First_Resend * 2});
}

void Turn_Relay::refresh_allocation() {
  Stun_Writer ask = request(Stun_Method::Refresh);
  ask.add_u32(stun_attribute::Lifetime, Asked_Lifetime);
  auto bytes = sealed(std::move(ask));
  Transaction_Id id{};
  std::copy_n(bytes.begin() + 8, id.size(), id.begin());
  send_request(Stun_Method::Refresh, std::move(bytes), id);
  // Asked again only if this one goes unanswered for its whole wait.
  refresh_at_ = Clock::now() + std::max<std::chrono::seconds>(lifetime_ / 2, 1s) + Relay_Wait;
}

void Turn_Relay::rebind(std::size_t face) {
  Transaction_Id id{};
  auto bytes = bind_request(face, id);
  send_request(Stun_Method::Channel_Bind, std::move(bytes), id, face);
  faces_[face].rebind_at = Clock::now() + Rebind_Every;
}

void Turn_Relay::permit_relay() {
  Stun_Writer ask = request(Stun_Method::Create_Permission);
  ask.add_xor_address(stun_attribute::Xor_Peer_Address, {relayed_.address, 0});
  auto bytes = sealed(std::move(ask));
  Transaction_Id id{};
  std::copy_n(bytes.begin() + 8, id.size(), id.begin());
  send_request(Stun_Method::Create_Permission, std::move(bytes), id);
  permit_at_ = Clock::now() + Rebind_Every;
}

void Turn_Relay::answer(const Stun_Message& message) {
  const auto found =
      std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.id == message.id; });
  if (found == pending_.end() || found->method != message.method) return;
  if (message.kind == Stun_Class::Success && !message.integrity_matches(key_)) return;
  const Pending done = *found;
  pending_.erase(found);
  if (message.kind == Stun_Class::Success) {
    if (done.method == Stun_Method::Refresh) {
      lifetime_ = std::chrono::seconds(message.u32(stun_attribute::Lifetime).value_or(Asked_Lifetime));
      refresh_at_ = Clock::now() + std::max<std::chrono::seconds>(lifetime_ / 2, 1s);
    } else if (done.method == Stun_Method::Channel_Bind && done.face < faces_.size()) {
      faces_[done.face].bound = true;
      faces_[done.face].rebind_at = Clock::now() + Rebind_Every;
    }
    return;
  }
  const auto code = message.error();
  const auto nonce = message.text(stun_attribute::Nonce);
  if (code && code->first == 438 && nonce) {
    // The nonce went stale: the same ask again under the new one.
    nonce_ = *nonce;
    if (done.method == Stun_Method::Refresh) {
      refresh_allocation();
    } else if (done.method == Stun_Method::Channel_Bind && done.face < faces_.size()) {
      rebind(done.face);
    } else if (done.method == Stun_Method::Create_Permission) {
      permit_relay();
    }
    return;
  }
  if (done.method == Stun_Method::Refresh) set_trouble(refusal(message, "to keep this end's relayed address"));
}

}  // namespace orbivar::net
