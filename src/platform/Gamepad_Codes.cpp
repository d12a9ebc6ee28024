// The names of the pad buttons as the key page shows them.
#include "platform/Gamepad_Codes.h"

#include <array>

namespace orbivar {

namespace {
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

std::array<std::string, Joystick_Count>& joystick_names() {
  static std::array<std::string, Joystick_Count> names;
  return names;
}
}  // namespace

void Set_Joystick_Name(int joystick, std::string name) {
  if (joystick >= 1 && joystick <= Joystick_Count)
    joystick_names()[static_cast<std::size_t>(joystick - 1)] = std::move(name);
}

std::string Gamepad_Button_Name(std::int32_t code) {
  int pad = 0, button = 0;
  if (Joystick_Of_Code(code, pad, button)) {
    const std::string& device = joystick_names()[static_cast<std::size_t>(pad - 1)];
    return (device.empty() ? "Joystick " + std::to_string(pad) : device) + " button " + std::to_string(button + 1);
  }
  if (!Gamepad_Of_Code(code, pad, button)) return {};
  std::string name = "Gamepad ";
  if (pad > 1) name += std::to_string(pad) + " ";
  return name + Button_Names[button];
}

}  // namespace orbivar
