// A datagram relay on 127.0.0.1 that stands between a joiner and its host and delays,
// jitters, drops, doubles and so reorders what passes; it stops by itself after a
// number of datagrams or seconds, whichever comes first. It also stands where a forger of the
// joiner's address would: it sees the joiner's connection and can send in its name.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "net/Datagram_Guard.h"

namespace orbivar::net::test {

// Carries datagrams between a host and a joiner through one non-blocking loopback socket. The
// owner must call pump() again and again: a pass first drains the socket, settling loss, copies
// and due time for each datagram as it comes in, then sends what is due. There is no thread or
// timer, so a datagram leaves on the first pump() after its time. The random choices share one
// generator seeded by the caller.
struct Relay_Model {
  int delay_ms = 0;   // one way, each direction
  int jitter_ms = 0;  // a further 0 .. jitter_ms per datagram
  double loss = 0;
  double duplicate = 0;
};

class Udp_Relay {
 public:
  using Clock = std::chrono::steady_clock;

  Udp_Relay(std::uint16_t host_port, Relay_Model model, std::uint32_t seed)
      : model_(model), random_(seed), started_(Clock::now()) {
    socket_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    sockaddr_in own{};
    own.sin_family = AF_INET;
    own.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(socket_, reinterpret_cast<sockaddr*>(&own), sizeof own);
    // Port 0 was bound, so the system picks a free one. getsockname writes it back into own, and
    // port() then gives the joiner its address to aim at.
    socklen_t size = sizeof own;
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&own), &size);
    port_ = ntohs(own.sin_port);
    host_.sin_family = AF_INET;
    host_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    host_.sin_port = htons(host_port);
  }
  ~Udp_Relay() { ::close(socket_); }
  Udp_Relay(const Udp_Relay&) = delete;
  Udp_Relay& operator=(const Udp_Relay&) = delete;

  std::uint16_t port() const { return port_; }
  std::uint32_t forwarded() const { return forwarded_; }
  bool stopped() const { return forwarded_ >= Max_Datagrams || Clock::now() - started_ > Max_Running; }
  // The joiner's connection as its datagrams show it: the peer word they begin with, its id.
  std::optional<std::uint16_t> joiner_peer_word() const { return joiner_peer_word_; }
  std::optional<std::uint32_t> joiner_connect_id() const { return joiner_connect_id_; }
  // A datagram to the host from the address the host knows as the joiner's.
  void send_to_host(std::span<const std::uint8_t> bytes) {
    ::sendto(socket_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&host_), sizeof host_);
  }

  // The line changes from now on (an outage is a loss of 1), for what arrives after.
  void set_model(Relay_Model model) { model_ = model; }

  // Takes in what has arrived and sends on what is due.
  void pump() {
    if (stopped()) return;
    std::uint8_t buffer[2048];
    sockaddr_in from{};
    socklen_t size = sizeof from;
    for (ssize_t got;
         (got = ::recvfrom(socket_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &size)) > 0;
         size = sizeof from) {
      const bool from_host = from.sin_port == host_.sin_port;
      if (!from_host) {
        joiner_ = from;
        watch_joiner(std::span<const std::uint8_t>(buffer, static_cast<std::size_t>(got)));
      }
      if (chance(model_.loss) || (from_host && joiner_.sin_port == 0)) continue;
      const int copies = chance(model_.duplicate) ? 2 : 1;
      for (int i = 0; i < copies; ++i)
        pending_.push_back({arrival(), from_host ? joiner_ : host_, {buffer, buffer + got}});
    }
    const auto now = Clock::now();
    for (auto it = pending_.begin(); it != pending_.end();) {
      if (it->at > now) {
        ++it;
        continue;
      }
      ::sendto(socket_, it->bytes.data(), it->bytes.size(), 0, reinterpret_cast<const sockaddr*>(&it->to),
               sizeof it->to);
      ++forwarded_;
      it = pending_.erase(it);
    }
  }

 private:
  static constexpr std::uint32_t Max_Datagrams = 200000;
  static constexpr std::chrono::seconds Max_Running{120};
  struct Datagram {
    Clock::time_point at;
    sockaddr_in to;
    std::vector<std::uint8_t> bytes;
  };
  void watch_joiner(std::span<const std::uint8_t> datagram) {
    const auto head = read_datagram_head(datagram);
    if (!head) return;
    if (head->connect) {
      std::uint32_t id = 0;
      std::memcpy(&id, head->connect_id.data(), 4);
      joiner_connect_id_ = id;
    } else if (head->peer_id != No_Peer_Id) {
      joiner_peer_word_ = static_cast<std::uint16_t>(datagram[0] << 8 | datagram[1]);
    }
  }
  bool chance(double p) { return p > 0 && std::uniform_real_distribution<double>(0, 1)(random_) < p; }
  Clock::time_point arrival() {
    const int jitter = model_.jitter_ms > 0 ? std::uniform_int_distribution<int>(0, model_.jitter_ms)(random_) : 0;
    return Clock::now() + std::chrono::milliseconds(model_.delay_ms + jitter);
  }

  Relay_Model model_;
  std::mt19937 random_;
  Clock::time_point started_;
  int socket_ = -1;
  std::uint16_t port_ = 0;
  sockaddr_in host_{};
  sockaddr_in joiner_{};
  std::vector<Datagram> pending_;
  std::uint32_t forwarded_ = 0;
  std::optional<std::uint16_t> joiner_peer_word_;
  std::optional<std::uint32_t> joiner_connect_id_;
};

}  // namespace orbivar::net::test
