/*
 * Answers from the live keys while some are followed, otherwise from the held bits that set()
 * changes.
 */
#include "platform/Scripted_Key_State.h"

namespace orbivar {

namespace {
// Refuses 0, which stands for no key, and codes past the bitset, where test() and set() would
// throw.
bool in_range(std::int32_t code) { return code > 0 && code <= Scripted_Key_State::Highest_Code; }
}  // namespace

bool Scripted_Key_State::is_down(std::int32_t virtual_key) const {
  if (live_) return live_->is_down(virtual_key);
  return in_range(virtual_key) && held_.test(static_cast<std::size_t>(virtual_key));
}

void Scripted_Key_State::set(std::int32_t virtual_key, bool down) {
  const std::int32_t shared = shared_code_ ? shared_code_(virtual_key) : 0;
  for (std::int32_t code : {virtual_key, shared})
    if (in_range(code)) held_.set(static_cast<std::size_t>(code), down);
}

}  // namespace orbivar
