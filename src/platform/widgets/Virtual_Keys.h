// Qt key events as Windows virtual-key codes, the numbers the settings file and
// the players' key store use, so files written on Windows keep their meaning.
#pragma once

#include <cstdint>

class QKeyEvent;

namespace orbivar {

// The virtual-key code of a key event; 0 when the key has no code here.
// Left and right Shift, Ctrl and Alt get their own codes (160..165) when the
// window system tells them apart, else the shared ones (16, 17, 18).
std::int32_t Virtual_Key_Code(const QKeyEvent& event);

// The shared code a left/right modifier code also counts as (160 -> 16 ...);
// every other code is returned unchanged. A held left Shift must satisfy a
// player whose key is "Shift" as well as one whose key is "Left Shift".
std::int32_t Shared_Virtual_Key_Code(std::int32_t code);

}  // namespace orbivar
