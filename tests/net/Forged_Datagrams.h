// ENet datagrams made by hand, as a stranger would make them: a connect, and a disconnect
// in an existing connection's name, with or without a tag under some key.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "net/Datagram_Guard.h"

namespace orbivar::net::test {

using Bytes = std::vector<std::uint8_t>;

inline void put_be(Bytes& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

inline void sign(Bytes& datagram, std::size_t tag_at, const std::optional<Link_Key>& key, std::uint32_t slot) {
  if (!key) return;  // the slot keeps whatever it held: no tag at all
  const auto tag = datagram_tag(*key, datagram, tag_at, slot);
  std::copy(tag.begin(), tag.end(), datagram.begin() + static_cast<std::ptrdiff_t>(tag_at));
}

// ENet's connect for two channels, as enet_host_connect sends it (sent time and all).
inline Bytes forged_connect(std::uint32_t connect_id, const std::optional<Link_Key>& key) {
  Bytes out;
  put_be(out, 0x8000 | No_Peer_Id, 2);  // the sent-time flag, no peer yet
  put_be(out, 1234, 2);                 // sent time
  put_be(out, 0, 4);                    // the tag's slot
  out.insert(out.end(), {0x82, 0xff});  // connect, to be acknowledged; no channel
  put_be(out, 1, 2);                    // reliable sequence number
  put_be(out, 0, 2);                    // the sender's own peer id
  out.insert(out.end(), {0xff, 0xff});  // session ids: any
  for (std::uint32_t field : {1400u, 65536u, 2u, 0u, 0u, 5000u, 2u, 2u}) put_be(out, field, 4);
  const auto* id = reinterpret_cast<const std::uint8_t*>(&connect_id);
  out.insert(out.end(), id, id + 4);  // ENet carries the id as it holds it in memory
  put_be(out, 0, 4);
  sign(out, 4, key, 0);
  return out;
}

// An unacknowledged disconnect in the name of the connection whose datagrams begin with
// `peer_word` (its peer id and session bits) and whose id is `connect_id`.
inline Bytes forged_disconnect(std::uint16_t peer_word, std::uint32_t connect_id, const std::optional<Link_Key>& key) {
  Bytes out;
  put_be(out, peer_word & 0x3fff, 2);  // no sent time, not compressed
  put_be(out, 0, 4);
  out.insert(out.end(), {0x04, 0xff});
  put_be(out, 0, 2);
  put_be(out, 0, 4);
  sign(out, 2, key, connect_id);
  return out;
}

// A socket of a stranger's own on 127.0.0.1, for sending to a host and nothing else.
class Stranger_Socket {
 public:
  Stranger_Socket() : socket_(::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0)) {}
  ~Stranger_Socket() { ::close(socket_); }
  Stranger_Socket(const Stranger_Socket&) = delete;
  Stranger_Socket& operator=(const Stranger_Socket&) = delete;
  void send_to(std::uint16_t port, std::span<const std::uint8_t> bytes) const {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(port);
    ::sendto(socket_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
  }

 private:
  int socket_;
};

}  // namespace orbivar::net::test
