// The host's UDP port opened on the home router, by UPnP IGD, PCP or NAT-PMP: asked in the
// background with a bounded wait, and taken back when the game is over.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace orbivar::net {

enum class Mapping_Method { None, Upnp, Pcp, Nat_Pmp };

// "upnp", "pcp", "nat-pmp", or "no mapping".
const char* mapping_method_name(Mapping_Method method);

struct Port_Mapped {
  Mapping_Method method = Mapping_Method::None;
  std::string external_address;  // as the router reports it
  std::uint16_t external_port = 0;
  std::string failure;  // with no mapping: what to do instead
};

// How long the router is given, all ways together.
inline constexpr std::chrono::milliseconds Mapping_Wait{6000};

class Port_Mapping {
 public:
  // Starts asking at once for UDP `port` on the router to this machine's same port.
  explicit Port_Mapping(std::uint16_t port, std::chrono::milliseconds wait = Mapping_Wait);
  // Takes the mapping back, if one was made (a second or two at most).
  ~Port_Mapping();
  Port_Mapping(const Port_Mapping&) = delete;
  Port_Mapping& operator=(const Port_Mapping&) = delete;

  // Nullopt while the router is still being asked.
  std::optional<Port_Mapped> result() const;

 private:
  void ask();
  void take_back();

  std::uint16_t port_;
  std::chrono::steady_clock::time_point deadline_;
  mutable std::mutex mutex_;
  std::atomic<bool> stopping_{false};  // the game is over before the router answered
  std::optional<Port_Mapped> result_;
  // What the removal needs, from whichever way worked.
  std::string upnp_control_url_, upnp_service_type_;
  std::array<std::uint8_t, 12> pcp_nonce_{};
  std::uint32_t gateway_ = 0;  // IPv4, network order
  std::string lan_address_;
  std::thread worker_;
};

}  // namespace orbivar::net
