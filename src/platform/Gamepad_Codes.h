// Key codes of gamepad buttons: the first pad uses the Windows gamepad codes
// (195..218); pad N (2..4) uses N * 1000 + the same code, out of any keyboard's way.
#pragma once

#include <cstdint>
#include <string>

namespace orbivar {

inline constexpr int Gamepad_Count = 4;
inline constexpr int Gamepad_Button_Count = 24;  // 195..218
inline constexpr std::int32_t Gamepad_First_Code = 195;

// Button order of the code table: index = code - 195.
enum Gamepad_Button : int {
  Pad_A,
  Pad_B,
  Pad_X,
  Pad_Y,
  Pad_Right_Shoulder,
  Pad_Left_Shoulder,
  Pad_Left_Trigger,
  Pad_Right_Trigger,
  Pad_Dpad_Up,
  Pad_Dpad_Down,
  Pad_Dpad_Left,
  Pad_Dpad_Right,
  Pad_Menu,
  Pad_View,
  Pad_Left_Stick_Press,
  Pad_Right_Stick_Press,
  Pad_Left_Stick_Up,
  Pad_Left_Stick_Down,
  Pad_Left_Stick_Right,
  Pad_Left_Stick_Left,
  Pad_Right_Stick_Up,
  Pad_Right_Stick_Down,
  Pad_Right_Stick_Right,
  Pad_Right_Stick_Left,
};

// pad: 1..4.
constexpr std::int32_t Gamepad_Key_Code(int pad, int button) {
  return (pad == 1 ? 0 : pad * 1000) + Gamepad_First_Code + button;
}

// The pad (1..4) and button of a code, or false when the code is no pad button.
constexpr bool Gamepad_Of_Code(std::int32_t code, int& pad, int& button) {
  const int thousands = code / 1000;
  const int low = code % 1000;
  if (code < Gamepad_First_Code || low < Gamepad_First_Code || low >= Gamepad_First_Code + Gamepad_Button_Count)
    return false;
  if (thousands == 0 || (thousands >= 2 && thousands <= Gamepad_Count)) {
    pad = thousands == 0 ? 1 : thousands;
    button = low - Gamepad_First_Code;
    return true;
  }
  return false;
}

// Devices SDL knows no game-controller mapping for (a USB switch interface, an
// arcade stick) offer their buttons as they are: joystick N (1..4), button B
// (0..31) is 5000 + N * 100 + B, clear of the pads' codes and the keyboard's.
inline constexpr int Joystick_Count = 4;
inline constexpr int Joystick_Button_Count = 32;

constexpr std::int32_t Joystick_Key_Code(int joystick, int button) { return 5000 + joystick * 100 + button; }

// The joystick (1..4) and button of a code, or false when the code is no joystick button.
constexpr bool Joystick_Of_Code(std::int32_t code, int& joystick, int& button) {
  if (code < Joystick_Key_Code(1, 0) || code > Joystick_Key_Code(Joystick_Count, Joystick_Button_Count - 1) ||
      code % 100 >= Joystick_Button_Count)
    return false;
  joystick = (code - 5000) / 100;
  button = code % 100;
  return true;
}

// The device's own name for joystick N, as SDL reports it: the key page names a
// switch interface's buttons after it. Kept when the device goes, so a key
// taken from it still says where it came from.
void Set_Joystick_Name(int joystick, std::string name);

// "Gamepad A", "Gamepad 2 D-pad left", "Acme Switch Box button 1" ("Joystick 1
// button 1" before the device was seen); empty for a code that is no pad button.
std::string Gamepad_Button_Name(std::int32_t code);

}  // namespace orbivar
