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

// "Gamepad A", "Gamepad 2 D-pad left"; empty for a code that is no pad button.
std::string Gamepad_Button_Name(std::int32_t code);

}  // namespace orbivar
