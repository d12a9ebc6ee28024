// The aliases sit in front of the real key state, so the rules, the tick and a
// recording all see one key going down, whichever input pressed it.
#include "platform/Switch_Aliases.h"

namespace orbivar {

bool Switch_Aliases::is_down(std::int32_t virtual_key) const {
  if (keys_.is_down(virtual_key)) return true;
  if (virtual_key <= 0) return false;
  for (const Alias& a : aliases_) {
    if (a.key != virtual_key) continue;
    if ((routing_.mouse_gate && a.mouse_button > 0 && keys_.is_down(a.mouse_button)) ||
        (a.pad_button > 0 && keys_.is_down(a.pad_button)))
      return true;
  }
  return false;
}

void Switch_Aliases::set(int player, std::int32_t key, std::int32_t mouse_button, std::int32_t pad_button) {
  Alias& a = aliases_[player == 2 ? 1 : 0];
  a = key > 0 ? Alias{key, mouse_button, pad_button} : Alias{};
}

void Switch_Aliases::set_gate(std::int32_t code, bool open) {
  if (code == Mouse_Gate_Code) routing_.mouse_gate = open;
  if (code == Keys_Elsewhere_Code) routing_.keys_elsewhere = open;
  if (code == Message_Up_Code) routing_.message_up = open;
}

bool Switch_Aliases::gate(std::int32_t code) const {
  if (code == Mouse_Gate_Code) return routing_.mouse_gate;
  if (code == Keys_Elsewhere_Code) return routing_.keys_elsewhere;
  return code == Message_Up_Code && routing_.message_up;
}

// Only a press says whose a key is: its release may reach the game before the key
// state lets go of it (a repeat being told from a release), and the key stays the
// other window's until then. The next press decides afresh.
void Switch_Aliases::note_key(std::int32_t code, bool down) {
  if (!down || code <= 0 || code >= static_cast<std::int32_t>(routing_.elsewhere.size())) return;
  routing_.elsewhere[static_cast<std::size_t>(code)] = routing_.keys_elsewhere;
}

bool Switch_Aliases::switch_is_down(std::int32_t virtual_key) const {
  if (virtual_key > 0 && virtual_key < static_cast<std::int32_t>(routing_.elsewhere.size()) &&
      routing_.elsewhere[static_cast<std::size_t>(virtual_key)]) {
    // The key itself was typed into another window; its other inputs still count.
    for (const Alias& a : aliases_)
      if (a.key == virtual_key && ((routing_.mouse_gate && a.mouse_button > 0 && keys_.is_down(a.mouse_button)) ||
                                   (a.pad_button > 0 && keys_.is_down(a.pad_button))))
        return true;
    return false;
  }
  return is_down(virtual_key);
}

bool Switch_Aliases::mouse_alias_active(int player) const {
  const Alias& a = aliases_[player == 2 ? 1 : 0];
  return a.key > 0 && a.mouse_button > 0;
}

}  // namespace orbivar
