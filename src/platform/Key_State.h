// Whether a key or mouse button is held right now, by Windows virtual-key code
// (1, 2 and 4 are the mouse buttons), so settings files from Windows keep working.
#pragma once

#include <cstdint>
#include <set>

namespace orbivar {

class Key_State {
 public:
  virtual ~Key_State() = default;
  virtual bool is_down(std::int32_t virtual_key) const = 0;
  // Once a tick, before anything asks: devices read by state (pads) are read here.
  virtual void poll() {}
};

// Keys held by a test, by code.
class Fake_Key_State final : public Key_State {
 public:
  bool is_down(std::int32_t virtual_key) const override { return held.count(virtual_key) != 0; }
  void press(std::int32_t virtual_key) { held.insert(virtual_key); }
  void release(std::int32_t virtual_key) { held.erase(virtual_key); }
  void release_all() { held.clear(); }
  std::set<std::int32_t> held;
};

}  // namespace orbivar
