// The short code a host makes for each game, and the key both ends derive from it: every
// datagram of the game is tagged under that key, and the code itself never travels.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orbivar::net {

inline constexpr std::size_t Join_Code_Letters = 6;
inline constexpr std::size_t Min_Join_Code_Length = 4;
inline constexpr std::size_t Max_Join_Code_Length = 32;

// Six capital letters from the system's random source.
std::string make_join_code();

// A code as a player types it, in capitals; nullopt with the reason when it is none.
std::optional<std::string> parse_join_code(std::string_view text, std::string& error);

using Link_Key = std::array<std::uint8_t, 16>;

// The key of a game's tags (the empty code: of a game that needs none); nullopt when the
// memory it takes is not there.
std::optional<Link_Key> derive_link_key(std::string_view code);

}  // namespace orbivar::net
