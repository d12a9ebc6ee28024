// The names of the pad buttons as the key page shows them.
#include "platform/Gamepad_Codes.h"

namespace orbivar {

namespace {
// Indexed by Gamepad_Button, so the order must match that enum; a swapped pair would show the
// wrong name for a key.
constexpr const char* Button_Names[Gamepad_Button_Count] = {
    "A",
    "B",
    "X",
    "Y",
    "right shoulder",
    "left shoulder",
    "left trigger",
    "right trigger",
    "D-pad up",
    "D-pad down",
    "D-pad left",
    "D-pad right",
    "menu",
    "view",
    "left stick press",
    "right stick press",
    "left stick up",
    "left stick down",
    "left stick right",
    "left stick left",
    "right stick up",
    "right stick down",
    "right stick right",
    "right stick left",
};
}  // namespace

std::string Gamepad_Button_Name(std::int32_t code) {
  int pad = 0, button = 0;
  if (!Gamepad_Of_Code(code, pad, button)) return {};
  std::string name = "Gamepad ";
  // Code 2205 is pad 2, button 205 - 195 = 10: "Gamepad 2 D-pad left". Code 205 gives "Gamepad
  // D-pad left", without a number.
  if (pad > 1) name += std::to_string(pad) + " ";
  return name + Button_Names[button];
}

}  // namespace orbivar
