// One tick's input as data: per player a small set of bits, two bytes a player,
// so two machines can exchange a tick's input and a replay can repeat it.
#pragma once

#include <array>
#include <cstdint>

namespace orbivar {

// What a player's controls said this tick. The first four are held states (the
// control key is down); the rest are presses that arrived since the last tick.
enum Input_Bit : std::uint16_t {
  Input_Fire = 1u << 0,  // fire; in one-button play the player's switch
  Input_Rotate_Left = 1u << 1,
  Input_Rotate_Right = 1u << 2,
  Input_Thrust = 1u << 3,
  Input_Pause_Pressed = 1u << 4,   // Esc or Pause: pauses a game, or continues it
  Input_Start_Pressed = 1u << 5,   // the fire key pressed in the demo (the key handler's start)
  Input_Panel_Next = 1u << 6,      // Tab, right or down on the pause panel
  Input_Panel_Previous = 1u << 7,  // Shift+Tab, left or up
  Input_Panel_Press = 1u << 8,     // Enter (or a space that is no player's switch) on the panel
};
inline constexpr std::uint16_t Input_Held_Bits = Input_Fire | Input_Rotate_Left | Input_Rotate_Right | Input_Thrust;

struct Tick_Input {
  std::array<std::uint16_t, 2> players{};  // [0] player 1, [1] player 2

  std::uint16_t of(int player) const { return players[static_cast<std::size_t>(player - 1)]; }
  bool has(int player, std::uint16_t bit) const { return (of(player) & bit) != 0; }
  void set(int player, std::uint16_t bit) { players[static_cast<std::size_t>(player - 1)] |= bit; }
  friend bool operator==(const Tick_Input&, const Tick_Input&) = default;
};

}  // namespace orbivar
