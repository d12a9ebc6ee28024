// A match whose datagrams go through a TURN relay, from either end: the relay allocated,
// the path opened, and the match built on the loopback bridge. The scripted run and the
// windows both start relayed games here.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "net/Net_Match.h"
#include "net/Turn_Relay.h"

namespace orbivar::net {

// The host: listens behind the relay; its address to give is its relayed address.
std::unique_ptr<Net_Match> host_through_relay(const Relay_Account& account, std::string_view password,
                                              Settings_Packet settings, Start_Packet start, std::string& error,
                                              std::string code = {});

// The joiner: `host` is the host's relayed address, as the host showed it.
std::unique_ptr<Net_Match> join_through_relay(const Relay_Account& account, std::string_view password,
                                              const Net_Address& host, std::string& error, std::string code = {},
                                              std::uint32_t wait_milliseconds = Join_Wait_Milliseconds);

}  // namespace orbivar::net
