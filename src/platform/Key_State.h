// Whether a key or mouse button is held right now, by Windows virtual-key code
// (1, 2 and 4 are the mouse buttons), so settings files from Windows keep working.
#pragma once

#include <cstdint>

namespace orbivar {

class Key_State {
 public:
  virtual ~Key_State() = default;
  virtual bool is_down(std::int32_t virtual_key) const = 0;
  // Once a tick, before anything asks: devices read by state (pads) are read here.
  virtual void poll() {}
  // True while a device read by state is open: only polling notices its presses.
  // Otherwise every change arrives as a window event.
  virtual bool needs_polling() const { return false; }
};

}  // namespace orbivar
