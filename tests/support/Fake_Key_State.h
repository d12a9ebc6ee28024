// Keys and buttons a test holds down, by virtual-key code, in place of the
// keyboard and mouse.
#pragma once

#include <cstdint>
#include <set>

#include "platform/Key_State.h"

namespace orbivar {

class Fake_Key_State final : public Key_State {
 public:
  bool is_down(std::int32_t virtual_key) const override { return held.count(virtual_key) != 0; }
  void press(std::int32_t virtual_key) { held.insert(virtual_key); }
  void release(std::int32_t virtual_key) { held.erase(virtual_key); }
  void release_all() { held.clear(); }
  std::set<std::int32_t> held;
};

}  // namespace orbivar
