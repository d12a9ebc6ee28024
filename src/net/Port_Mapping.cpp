// UPnP through miniupnpc, NAT-PMP through libnatpmp, and PCP's MAP request (RFC 6887) by
// hand, since libnatpmp has none: PCP goes to the same gateway port as NAT-PMP and is tried
// first there, as its successor; routers that answer only NAT-PMP still get asked.
#include "net/Port_Mapping.h"

#include <arpa/inet.h>
#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>
#include <natpmp.h>
#include <netinet/in.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sodium.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace orbivar::net {

namespace {

using Steady = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds Upnp_Discovery{1500};
constexpr milliseconds Pcp_Share{1500};
constexpr std::uint32_t Longest_Lease_Seconds = 7200;
constexpr milliseconds Take_Back_Wait{1000};
constexpr std::uint16_t Pcp_Port = 5351;
constexpr std::size_t Pcp_Bytes = 60;

int milliseconds_until(Steady::time_point deadline) {
  const auto left = std::chrono::duration_cast<milliseconds>(deadline - Steady::now()).count();
  return static_cast<int>(std::max<long long>(left, 0));
}

// Waits for `socket` to be readable until `deadline` or `step`, whichever is sooner.
bool readable(int socket, Steady::time_point deadline, milliseconds step) {
  const int wait = std::min<int>(milliseconds_until(deadline), static_cast<int>(step.count()));
  fd_set set;
  FD_ZERO(&set);
  FD_SET(socket, &set);
  timeval timeout{wait / 1000, (wait % 1000) * 1000};
  return select(socket + 1, &set, nullptr, nullptr, &timeout) > 0;
}

std::string ipv4_text(std::uint32_t network_order) {
  in_addr address{network_order};
  char text[INET_ADDRSTRLEN] = {};
  return inet_ntop(AF_INET, &address, text, sizeof text) != nullptr ? text : "";
}

// A UDP socket connected to the gateway's PCP port; its own address is the one PCP names.
struct Pcp_Socket {
  int fd = -1;
  std::uint32_t own = 0;
  explicit Pcp_Socket(std::uint32_t gateway) : fd(socket(AF_INET, SOCK_DGRAM, 0)) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(Pcp_Port);
    to.sin_addr.s_addr = gateway;
    sockaddr_in mine{};
    socklen_t size = sizeof mine;
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&mine), &size) != 0) {
      if (fd >= 0) close(fd);
      fd = -1;
    }
    own = mine.sin_addr.s_addr;
  }
  ~Pcp_Socket() {
    if (fd >= 0) close(fd);
  }
  Pcp_Socket(const Pcp_Socket&) = delete;
  Pcp_Socket& operator=(const Pcp_Socket&) = delete;
};

void put_mapped_ipv4(std::uint8_t* at, std::uint32_t network_order) {
  std::memset(at, 0, 16);
  at[10] = at[11] = 0xff;
  std::memcpy(at + 12, &network_order, 4);
}

std::array<std::uint8_t, Pcp_Bytes> pcp_map_request(std::uint32_t own, const std::array<std::uint8_t, 12>& nonce,
                                                    std::uint16_t port, std::uint16_t external_port,
                                                    std::uint32_t lifetime) {
  std::array<std::uint8_t, Pcp_Bytes> out{};
  out[0] = 2;  // version
  out[1] = 1;  // MAP
  for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<std::uint8_t>(lifetime >> (24 - 8 * i));
  put_mapped_ipv4(out.data() + 8, own);
  std::copy(nonce.begin(), nonce.end(), out.begin() + 24);
  out[36] = 17;  // UDP
  out[40] = static_cast<std::uint8_t>(port >> 8);
  out[41] = static_cast<std::uint8_t>(port);
  out[42] = static_cast<std::uint8_t>(external_port >> 8);
  out[43] = static_cast<std::uint8_t>(external_port);
  put_mapped_ipv4(out.data() + 44, 0);  // any IPv4 address
  return out;
}

// Sends the request again at growing intervals until the gateway answers for our nonce.
std::optional<std::array<std::uint8_t, Pcp_Bytes>> pcp_exchange(const Pcp_Socket& socket,
                                                                const std::array<std::uint8_t, Pcp_Bytes>& request,
                                                                Steady::time_point deadline,
                                                                const std::atomic<bool>* stop = nullptr) {
  milliseconds step{250};
  while (Steady::now() < deadline && !(stop && *stop)) {
    if (send(socket.fd, request.data(), request.size(), 0) < 0) return std::nullopt;
    while (readable(socket.fd, deadline, step)) {
      std::array<std::uint8_t, 1100> answer{};
      const ssize_t got = recv(socket.fd, answer.data(), answer.size(), 0);
      if (got < static_cast<ssize_t>(Pcp_Bytes) || answer[0] != 2 || answer[1] != 0x81 ||
          !std::equal(request.begin() + 24, request.begin() + 36, answer.begin() + 24))
        continue;
      std::array<std::uint8_t, Pcp_Bytes> whole{};
      std::copy_n(answer.begin(), Pcp_Bytes, whole.begin());
      return whole;
    }
    step *= 2;
  }
  return std::nullopt;
}

// One NAT-PMP request already sent, to its answer or the deadline.
std::optional<natpmpresp_t> natpmp_answer(natpmp_t& session, Steady::time_point deadline,
                                          const std::atomic<bool>* stop = nullptr) {
  natpmpresp_t response{};
  int read = NATPMP_TRYAGAIN;
  while (read == NATPMP_TRYAGAIN && Steady::now() < deadline && !(stop && *stop)) {
    timeval timeout{};
    getnatpmprequesttimeout(&session, &timeout);
    const auto step = milliseconds(timeout.tv_sec * 1000 + timeout.tv_usec / 1000 + 1);
    readable(session.s, deadline, step);
    read = readnatpmpresponseorretry(&session, &response);
  }
  if (read < 0 || response.resultcode != 0) return std::nullopt;
  return response;
}

}  // namespace

std::uint32_t Mapping_Lease_Seconds() {
  const char* asked = std::getenv("ORBIVAR_MAPPING_LEASE_SECONDS");
  if (!asked || !*asked) return Longest_Lease_Seconds;
  char* end = nullptr;
  const unsigned long value = std::strtoul(asked, &end, 10);
  if (*end != '\0') return Longest_Lease_Seconds;
  return static_cast<std::uint32_t>(std::clamp<unsigned long>(value, 2, Longest_Lease_Seconds));
}

static std::uint32_t read_u32(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
         static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
}

const char* mapping_method_name(Mapping_Method method) {
  switch (method) {
    case Mapping_Method::Upnp: return "upnp";
    case Mapping_Method::Pcp: return "pcp";
    case Mapping_Method::Nat_Pmp: return "nat-pmp";
    case Mapping_Method::None: break;
  }
  return "no mapping";
}

Port_Mapping::Port_Mapping(std::uint16_t port, milliseconds wait)
    : port_(port), deadline_(Steady::now() + wait), worker_([this] { ask(); }) {}

Port_Mapping::~Port_Mapping() {
  {
    const std::lock_guard<std::mutex> lock(wake_mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
  take_back();
}

std::optional<Port_Mapped> Port_Mapping::result() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return result_;
}

void Port_Mapping::ask() {
  Port_Mapped mapped;
  const std::uint32_t lease = Mapping_Lease_Seconds();
  std::uint32_t granted = 0;  // a UPnP mapping is asked for without an end
  const std::string port = std::to_string(port_);
  // UPnP first: most home routers speak it, and it names the address to give.
  // One search, for the gateway device alone: each further kind searched for waits as long
  // again when no router answers at all.
  static const char* const Gateway[] = {"urn:schemas-upnp-org:device:InternetGatewayDevice:1", nullptr};
  int error = 0;
  const int discovery = std::min<int>(static_cast<int>(Upnp_Discovery.count()), milliseconds_until(deadline_));
  if (UPNPDev* devices =
          upnpDiscoverDevices(Gateway, discovery, nullptr, nullptr, UPNP_LOCAL_PORT_ANY, 0, 2, &error, 0)) {
    UPNPUrls urls{};
    IGDdatas data{};
    char lan[64] = {};
    const int found = UPNP_GetValidIGD(devices, &urls, &data, lan, sizeof lan);
    freeUPNPDevlist(devices);
    char external[40] = {};
    if (found == 1 &&
        UPNP_GetExternalIPAddress(urls.controlURL, data.first.servicetype, external) == UPNPCOMMAND_SUCCESS &&
        UPNP_AddPortMapping(urls.controlURL, data.first.servicetype, port.c_str(), port.c_str(), lan,
                            "Orbivar Simulator", "UDP", nullptr, "0") == UPNPCOMMAND_SUCCESS) {
      upnp_control_url_ = urls.controlURL;
      upnp_service_type_ = data.first.servicetype;
      mapped = {Mapping_Method::Upnp, external, port_, {}};
    }
    if (found != 0) FreeUPNPUrls(&urls);
  }
  natpmp_t session{};
  if (mapped.method == Mapping_Method::None && !stopping_ && initnatpmp(&session, 0, 0) >= 0) {
    gateway_ = session.gateway;
    const Pcp_Socket socket(gateway_);
    randombytes_buf(pcp_nonce_.data(), pcp_nonce_.size());
    const auto pcp_deadline = std::min(deadline_, Steady::now() + Pcp_Share);
    if (socket.fd >= 0) {
      const auto answer =
          pcp_exchange(socket, pcp_map_request(socket.own, pcp_nonce_, port_, port_, lease), pcp_deadline, &stopping_);
      if (answer && (*answer)[3] == 0) {
        granted = read_u32(answer->data() + 4);
        std::uint32_t external = 0;
        std::memcpy(&external, answer->data() + 56, 4);
        mapped = {Mapping_Method::Pcp,
                  ipv4_text(external),
                  static_cast<std::uint16_t>((*answer)[42] << 8 | (*answer)[43]),
                  {}};
      }
    }
    if (mapped.method == Mapping_Method::None && sendpublicaddressrequest(&session) >= 0) {
      const auto address = natpmp_answer(session, deadline_, &stopping_);
      if (address && sendnewportmappingrequest(&session, NATPMP_PROTOCOL_UDP, port_, port_, lease) >= 0) {
        if (const auto map = natpmp_answer(session, deadline_, &stopping_)) {
          granted = map->pnu.newportmapping.lifetime;
          mapped = {Mapping_Method::Nat_Pmp,
                    ipv4_text(address->pnu.publicaddress.addr.s_addr),
                    map->pnu.newportmapping.mappedpublicport,
                    {}};
        }
      }
    }
    closenatpmp(&session);
  }
  if (mapped.method == Mapping_Method::None)
    mapped.failure = "The router opened no port (UPnP, PCP and NAT-PMP went unanswered or refused): forward UDP port " +
                     port + " on the router to this machine, or play through a relay";
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    result_ = mapped;
  }
  if (mapped.method == Mapping_Method::Pcp || mapped.method == Mapping_Method::Nat_Pmp) keep_renewing(granted);
}

// At half the granted time, as the protocols advise; a router that does not answer is
// asked again sooner, while some of the lease is left.
void Port_Mapping::keep_renewing(std::uint32_t granted_seconds) {
  auto wait = milliseconds(std::max<std::uint32_t>(granted_seconds, 2) * 500);
  for (;;) {
    std::unique_lock<std::mutex> lock(wake_mutex_);
    if (wake_.wait_for(lock, wait, [this] { return stopping_.load(); })) return;
    lock.unlock();
    const std::uint32_t granted = renew();
    if (granted > 0) {
      ++renewals_;
      granted_seconds = granted;
      wait = milliseconds(std::max<std::uint32_t>(granted, 2) * 500);
    } else {
      wait = std::max(milliseconds(1000), wait / 4);
    }
  }
}

std::uint32_t Port_Mapping::renew() {
  const std::optional<Port_Mapped> mapped = result();
  const auto deadline = Steady::now() + Mapping_Wait;
  const std::uint32_t lease = Mapping_Lease_Seconds();
  if (mapped && mapped->method == Mapping_Method::Pcp) {
    // The same nonce and external port: the router extends the mapping it made.
    const Pcp_Socket socket(gateway_);
    if (socket.fd < 0) return 0;
    const auto answer = pcp_exchange(
        socket, pcp_map_request(socket.own, pcp_nonce_, port_, mapped->external_port, lease), deadline, &stopping_);
    return answer && (*answer)[3] == 0 ? read_u32(answer->data() + 4) : 0;
  }
  if (mapped && mapped->method == Mapping_Method::Nat_Pmp) {
    natpmp_t session{};
    if (initnatpmp(&session, 1, gateway_) < 0) return 0;
    std::uint32_t granted = 0;
    if (sendnewportmappingrequest(&session, NATPMP_PROTOCOL_UDP, port_, mapped->external_port, lease) >= 0)
      if (const auto map = natpmp_answer(session, deadline, &stopping_)) granted = map->pnu.newportmapping.lifetime;
    closenatpmp(&session);
    return granted;
  }
  return 0;
}

void Port_Mapping::take_back() {
  const std::optional<Port_Mapped> mapped = result();
  if (!mapped) return;
  const std::string port = std::to_string(port_);
  const auto deadline = Steady::now() + Take_Back_Wait;
  switch (mapped->method) {
    case Mapping_Method::Upnp:
      UPNP_DeletePortMapping(upnp_control_url_.c_str(), upnp_service_type_.c_str(), port.c_str(), "UDP", nullptr);
      break;
    case Mapping_Method::Pcp: {
      // A lifetime of zero with the same nonce deletes the mapping.
      const Pcp_Socket socket(gateway_);
      if (socket.fd >= 0) pcp_exchange(socket, pcp_map_request(socket.own, pcp_nonce_, port_, 0, 0), deadline);
      break;
    }
    case Mapping_Method::Nat_Pmp: {
      natpmp_t session{};
      if (initnatpmp(&session, 1, gateway_) < 0) break;
      if (sendnewportmappingrequest(&session, NATPMP_PROTOCOL_UDP, port_, 0, 0) >= 0) natpmp_answer(session, deadline);
      closenatpmp(&session);
      break;
    }
    case Mapping_Method::None: break;
  }
}

}  // namespace orbivar::net
