#include "net/Relay_Match.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>

namespace orbivar::net {

namespace {

std::optional<Ipv4_Endpoint> resolve(const Net_Address& address) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(address.host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return std::nullopt;
  const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
  const Ipv4_Endpoint endpoint{ntohl(ipv4->sin_addr.s_addr), address.port};
  ::freeaddrinfo(found);
  return endpoint;
}

}  // namespace

std::unique_ptr<Net_Match> host_through_relay(const Relay_Account& account, std::string_view password,
                                              Settings_Packet settings, Start_Packet start, std::string& error,
                                              std::string code) {
  auto relay = Turn_Relay::open(account, password, error);
  if (!relay || !relay->admit_relay_peers(error)) return nullptr;
  // ENet listens where only the bridge reaches it.
  auto match = Net_Match::host({"127.0.0.1", 0}, std::move(settings), start, error, std::move(code));
  if (!match) return nullptr;
  relay->start(match->link().port());
  match->go_through(std::move(relay), {});
  return match;
}

std::unique_ptr<Net_Match> join_through_relay(const Relay_Account& account, std::string_view password,
                                              const Net_Address& host, std::string& error, std::string code,
                                              std::uint32_t wait_milliseconds) {
  const auto far_end = resolve(host);
  if (!far_end) {
    error = "The address '" + host.host + "' is not known";
    return nullptr;
  }
  auto relay = Turn_Relay::open(account, password, error);
  if (!relay) return nullptr;
  const auto face = relay->face_toward(*far_end, error);
  if (!face) return nullptr;
  auto match = Net_Match::join({"127.0.0.1", *face}, error, Protocol_Version, wait_milliseconds, std::move(code));
  if (!match) return nullptr;
  relay->start(0);
  match->go_through(std::move(relay), host.host + ":" + std::to_string(host.port));
  return match;
}

}  // namespace orbivar::net
