// A player's switch answering to more than one input: the key the rules poll is
// also down while one of its extra inputs (a mouse button, a pad's button) is.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "platform/Key_State.h"

namespace orbivar {

// Gates: codes out of every key's and pad's way that say where the switch's
// presses belong. Recordings keep them with the keys, so a replay does what the game did.
// Held while a mouse press that began over the cabinet lasts.
inline constexpr std::int32_t Mouse_Gate_Code = 8000;
// Held while the keyboard's presses go to a window of the game that no switch works
// (the key-capture dialog, a file dialog): a key pressed then is that window's.
inline constexpr std::int32_t Keys_Elsewhere_Code = 8001;
// Held while a message box is up: the box takes the switch's presses.
inline constexpr std::int32_t Message_Up_Code = 8002;
inline bool Is_Gate_Code(std::int32_t code) { return code >= Mouse_Gate_Code && code <= Message_Up_Code; }

class Switch_Aliases final : public Key_State {
 public:
  explicit Switch_Aliases(Key_State& keys) : keys_(keys) {}

  bool is_down(std::int32_t virtual_key) const override;
  void poll() override { keys_.poll(); }
  bool needs_polling() const override { return keys_.needs_polling(); }

  // player: 1 or 2. A key of 0 or less takes the player's extra inputs away.
  void set(int player, std::int32_t key, std::int32_t mouse_button, std::int32_t pad_button);
  bool mouse_alias_active(int player) const;
  // The mouse buttons count only while the window says the press began over it
  // (and not on one of its own buttons, which take their clicks as ever).
  void set_mouse_gate(bool open) { routing_.mouse_gate = open; }
  bool mouse_gate() const { return routing_.mouse_gate; }
  // Where the presses go is part of what a tick's inputs mean: a run that goes back
  // ticks takes it back with the held keys.
  struct Routing {
    bool mouse_gate = false;
    bool keys_elsewhere = false;
    bool message_up = false;
    std::bitset<256> elsewhere;  // keyboard keys pressed for another window, until released
  };
  const Routing& routing() const { return routing_; }
  void set_routing(const Routing& routing) { routing_ = routing; }
  void set_gate(std::int32_t code, bool open);
  bool gate(std::int32_t code) const;
  // A key went down or up: a keyboard key pressed while the keys go elsewhere is
  // not the switch's while it is held.
  void note_key(std::int32_t code, bool down);
  // Down as the switch sees it: a key held for another window is not the switch's.
  bool switch_is_down(std::int32_t virtual_key) const;
  Key_State& inner() { return keys_; }

 private:
  struct Alias {
    std::int32_t key = 0;
    std::int32_t mouse_button = 0;
    std::int32_t pad_button = 0;
  };
  Key_State& keys_;
  std::array<Alias, 2> aliases_{};
  Routing routing_;
};

}  // namespace orbivar
