// The relay's password, kept in the desktop's secret store (Secret Service) under the relay
// it belongs to, or given by ORBIVAR_RELAY_PASSWORD for a scripted run; never in a file.
#pragma once

#include <optional>
#include <string>

namespace orbivar {

inline constexpr const char* Relay_Password_Variable = "ORBIVAR_RELAY_PASSWORD";

// `relay` as the setting gives it ("USER@HOST:PORT"); nullopt with the reason (never the
// password) when there is none.
std::optional<std::string> Relay_Password(const std::string& relay, std::string& error);

// Keeps it in the secret store, in place of one kept before; false with the reason.
bool Store_Relay_Password(const std::string& relay, const std::string& password, std::string& error);

}  // namespace orbivar
