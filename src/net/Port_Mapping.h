// The host's UDP port opened on the home router, by UPnP IGD, PCP or NAT-PMP: asked in the
// background with a bounded wait, and taken back when the game is over.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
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
// What PCP and NAT-PMP mappings are asked to last; they are asked again at half their
// granted time for as long as the game is hosted. ORBIVAR_MAPPING_LEASE_SECONDS (2 to
// 7200) asks for less, so a test sees a renewal within seconds.
std::uint32_t Mapping_Lease_Seconds();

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
  // How often the router has renewed the mapping.
  int renewals() const { return renewals_; }

 private:
  void ask();
  // Until the game is over: the mapping asked again before the router lets it lapse.
  void keep_renewing(std::uint32_t granted_seconds);
  std::uint32_t renew();  // the new granted lifetime, 0 when the router did not answer
  void take_back();

  std::uint16_t port_;
  std::chrono::steady_clock::time_point deadline_;
  mutable std::mutex mutex_;
  std::atomic<bool> stopping_{false};  // the game is over (before the router answered, or while renewing)
  std::mutex wake_mutex_;
  std::condition_variable wake_;
  std::atomic<int> renewals_{0};
  std::optional<Port_Mapped> result_;
  // What the removal needs, from whichever way worked.
  std::string upnp_control_url_, upnp_service_type_;
  std::array<std::uint8_t, 12> pcp_nonce_{};
  std::uint32_t gateway_ = 0;  // IPv4, network order
  std::string lan_address_;
  std::thread worker_;
};

}  // namespace orbivar::net
