// The game as a value sent whole to another machine (a player who comes back, a watcher):
// the save slot's bytes, deflated, and the reader that takes such bytes from outside.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/Game_State.h"

namespace orbivar {

// What the receiving end's own game allows: the same settings built the same tables, so a
// state that names more types, frames or another playfield is not this game's.
struct Handed_State_Limits {
  std::uint16_t type_count = 0;
  std::uint16_t playfield_width = 0, playfield_height = 0;
  // Frames of each type (index 0 unused), as the receiver's own table has them.
  std::array<std::uint16_t, Max_Sprite_Types + 1> frames{};
};
Handed_State_Limits Limits_Of(const TAnimation& engine);

// Deflated, it is a small fraction of the slot: the sprite table is mostly empty.
std::vector<std::uint8_t> Pack_State(const Game_State_Slot& slot);

// Inflates and checks every field a tick indexes or trusts (counts, types, frames, angles,
// the cabinet's choices, finite reals), and the digest the sender gave; on a fault `slot`
// is untouched and `why` names it.
bool Unpack_State(std::span<const std::uint8_t> bytes, std::uint64_t hash, const Handed_State_Limits& limits,
                  Game_State_Slot& slot, std::string& why);

// A one-switch player's hold under way when the game is handed over: the game as it stood
// where the hold began (the rules put it back there when the hold becomes a pause), so the
// receiver takes the hold back as the sender would. Its clock part is the handed game's.
struct Handed_Hold {
  int player = 0;           // 1 or 2
  std::uint32_t since = 0;  // the press's down_since it belongs to
  std::unique_ptr<Game_State_Slot> at_start = std::make_unique<Game_State_Slot>();
};

// The game and the holds under way in it, as one message: each part deflated and framed
// by its length (and each hold by its own digest).
std::vector<std::uint8_t> Pack_Handover(const Game_State_Slot& game, const std::vector<Handed_Hold>& holds);

// Reads what Pack_Handover wrote, every part checked as Unpack_State checks the game; on a
// fault neither `game` nor `holds` is touched and `why` names it.
bool Unpack_Handover(std::span<const std::uint8_t> bytes, std::uint64_t hash, const Handed_State_Limits& limits,
                     Game_State_Slot& game, std::vector<Handed_Hold>& holds, std::string& why);

}  // namespace orbivar
