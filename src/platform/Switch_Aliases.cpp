// The aliases sit in front of the real key state, so the rules, the tick and a
// recording all see one key going down, whichever input pressed it.
#include "platform/Switch_Aliases.h"

namespace orbivar {

bool Switch_Aliases::is_down(std::int32_t virtual_key) const {
  if (keys_.is_down(virtual_key)) return true;
  if (virtual_key <= 0) return false;
  for (const Alias& a : aliases_) {
    if (a.key != virtual_key) continue;
    if ((mouse_gate_ && a.mouse_button > 0 && keys_.is_down(a.mouse_button)) ||
        (a.pad_button > 0 && keys_.is_down(a.pad_button)))
      return true;
  }
  return false;
}

void Switch_Aliases::set(int player, std::int32_t key, std::int32_t mouse_button, std::int32_t pad_button) {
  Alias& a = aliases_[player == 2 ? 1 : 0];
  a = key > 0 ? Alias{key, mouse_button, pad_button} : Alias{};
}

bool Switch_Aliases::mouse_alias_active(int player) const {
  const Alias& a = aliases_[player == 2 ? 1 : 0];
  return a.key > 0 && a.mouse_button > 0;
}

}  // namespace orbivar
