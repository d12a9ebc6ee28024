// A player's switch answering to more than one input: the key the rules poll is
// also down while one of its extra inputs (a mouse button, a pad's button) is.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Key_State.h"

namespace orbivar {

// Held while a mouse press that began over the cabinet lasts (out of every key's
// and pad's way): recordings keep it with the keys, so a replayed click does what it did.
inline constexpr std::int32_t Mouse_Gate_Code = 8000;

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
  void set_mouse_gate(bool open) { mouse_gate_ = open; }
  bool mouse_gate() const { return mouse_gate_; }
  Key_State& inner() { return keys_; }

 private:
  struct Alias {
    std::int32_t key = 0;
    std::int32_t mouse_button = 0;
    std::int32_t pad_button = 0;
  };
  Key_State& keys_;
  std::array<Alias, 2> aliases_{};
  bool mouse_gate_ = false;
};

}  // namespace orbivar
