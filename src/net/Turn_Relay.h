// A game's path through a TURN relay, for players whose routers open no port: this end holds
// an allocation on the relay, and ENet, unchanged, talks to a small bridge on the loopback
// address that carries its datagrams to and from the relay. Each far end gets a local
// address of its own, so ENet (and the screen in front of it) still tells its peers apart.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "net/Stun_Message.h"

namespace orbivar::net {

struct Relay_Account {
  std::string user;
  std::string host;
  std::uint16_t port = 3478;
};

// "USER@HOST[:PORT]" (3478 without a port); nullopt with the reason otherwise.
std::optional<Relay_Account> parse_relay_account(std::string_view text, std::string& error);

// How long the relay is given to answer an allocation or a binding.
inline constexpr std::chrono::milliseconds Relay_Wait{5000};
// How many far ends the host keeps a local address for: the player and a few strays.
inline constexpr std::size_t Relay_Faces = 8;
// At most this many far ends new to the host in a second: each costs the relay a binding.
inline constexpr int New_Faces_Per_Second = 10;

class Turn_Relay {
 public:
  // Allocates a relayed address on the relay under the long-term credential; nullptr with a
  // one-line reason (the password is never part of it).
  static std::unique_ptr<Turn_Relay> open(const Relay_Account& account, std::string_view password, std::string& error,
                                          std::chrono::milliseconds wait = Relay_Wait);
  // Gives the allocation back.
  ~Turn_Relay();
  Turn_Relay(const Turn_Relay&) = delete;
  Turn_Relay& operator=(const Turn_Relay&) = delete;

  // The address on the relay that others send to.
  Ipv4_Endpoint relayed() const { return relayed_; }
  std::string relayed_text() const { return endpoint_text(relayed_); }

  // Hosting: lets any allocation on this relay reach ours (a joiner's relayed address is on
  // the relay's own address, and its port is learnt from its first datagram).
  bool admit_relay_peers(std::string& error);
  // Joining: binds a channel to the host's relayed address; the loopback port ENet connects
  // to, or nullopt with the reason.
  std::optional<std::uint16_t> face_toward(const Ipv4_Endpoint& peer, std::string& error);
  // From here on the bridge runs by itself. `enet_port`: where ENet listens on the loopback
  // address (0: the first datagram ENet sends says it).
  void start(std::uint16_t enet_port);

  // Empty while all is well; what went wrong with the relay once something has.
  std::string trouble() const;

 private:
  struct Face {
    int socket = -1;
    std::uint16_t local_port = 0;
    Ipv4_Endpoint peer;
    std::uint16_t channel = 0;
    bool bound = false;
    std::chrono::steady_clock::time_point heard{}, rebind_at{};
  };
  struct Pending {
    Transaction_Id id{};
    std::vector<std::uint8_t> bytes;
    Stun_Method method{};
    std::size_t face = 0;  // the channel binding's face
    std::chrono::steady_clock::time_point next_send{}, give_up{};
    std::chrono::milliseconds interval{};
  };

  Turn_Relay(Relay_Account account, std::string_view password);
  Stun_Writer request(Stun_Method method) const;
  std::vector<std::uint8_t> sealed(Stun_Writer writer) const;
  std::optional<Stun_Message> exchange(Stun_Method method, const std::vector<std::uint8_t>& bytes,
                                       std::vector<std::uint8_t>& buffer, std::chrono::milliseconds wait);
  std::string refusal(const Stun_Message& answer, const char* what) const;
  std::optional<std::size_t> make_face(const Ipv4_Endpoint& peer);
  std::vector<std::uint8_t> bind_request(std::size_t face, Transaction_Id& id) const;
  void run();
  void from_server(std::span<const std::uint8_t> datagram);
  void to_enet(Face& face, std::span<const std::uint8_t> data);
  void from_enet(Face& face);
  void answer(const Stun_Message& message);
  void send_request(Stun_Method method, std::vector<std::uint8_t> bytes, const Transaction_Id& id,
                    std::size_t face = 0);
  void refresh_allocation();
  void rebind(std::size_t face);
  void permit_relay();
  void set_trouble(std::string text);

  Relay_Account account_;
  std::string password_;
  std::string realm_, nonce_;
  Stun_Key key_{};
  int server_ = -1;  // connected to the relay: the kernel drops datagrams from anyone else
  int wake_ = -1;
  Ipv4_Endpoint relayed_;
  std::chrono::seconds lifetime_{600};
  std::chrono::steady_clock::time_point refresh_at_{}, permit_at_{};
  bool admits_relay_peers_ = false;
  std::vector<Face> faces_;
  std::vector<Pending> pending_;
  std::uint16_t next_channel_ = First_Channel;
  std::chrono::steady_clock::time_point faces_second_{};
  int faces_this_second_ = 0;
  std::uint32_t enet_port_ = 0;
  bool refused_ = false;  // the system heard that nothing listens at the relay's port
  mutable std::mutex trouble_mutex_;
  std::string trouble_;
  std::atomic<bool> stopping_{false};
  std::thread worker_;
};

}  // namespace orbivar::net
