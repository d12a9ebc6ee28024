// The players' keys on their rocket types and the names the settings window and
// the duplicate warning show for them.
#include <QtGlobal>
#include <string>

#include "engine/Animation_Unit.h"
#include "platform/Gamepad_Codes.h"

namespace orbivar {

namespace {

// Turns key codes into readable names and keeps the codes assigned to each sprite type's controls.
// Key_Code_To_Name tries number ranges first, then the fixed table, then single characters and
// gamepad buttons, and ends with a numbered label. Update_A_Control_For_A_Sprite stores a code in
// Sprite_Types, can warn when it is used twice, and hands the name back; Get_Control_Key reads the
// same slots.
struct Key_Name {
  std::int32_t code;
  const char* name;
};

// Names of keys that are not simply their own character. The keypad digits and
// the function keys are numbered and built in Key_Code_To_Name.
constexpr Key_Name Fixed_Names[] = {
    {1, QT_TRANSLATE_NOOP("Keys", "Left mouse button")},
    {2, QT_TRANSLATE_NOOP("Keys", "Right mouse button")},
    {3, QT_TRANSLATE_NOOP("Keys", "Control+Break")},
    {4, QT_TRANSLATE_NOOP("Keys", "Middle mouse button")},
    {8, QT_TRANSLATE_NOOP("Keys", "Backspace")},
    {9, QT_TRANSLATE_NOOP("Keys", "Tab")},
    {12, QT_TRANSLATE_NOOP("Keys", "Clear")},
    {13, QT_TRANSLATE_NOOP("Keys", "Enter")},
    {16, QT_TRANSLATE_NOOP("Keys", "Shift")},
    {17, QT_TRANSLATE_NOOP("Keys", "Ctrl")},
    {18, QT_TRANSLATE_NOOP("Keys", "Alt")},
    {19, QT_TRANSLATE_NOOP("Keys", "Pause")},
    {20, QT_TRANSLATE_NOOP("Keys", "Caps Lock")},
    {27, QT_TRANSLATE_NOOP("Keys", "Esc")},
    {32, QT_TRANSLATE_NOOP("Keys", "Space bar")},
    {33, QT_TRANSLATE_NOOP("Keys", "Page Up")},
    {34, QT_TRANSLATE_NOOP("Keys", "Page Down")},
    {35, QT_TRANSLATE_NOOP("Keys", "End")},
    {36, QT_TRANSLATE_NOOP("Keys", "Home")},
    {37, QT_TRANSLATE_NOOP("Keys", "Left Arrow")},
    {38, QT_TRANSLATE_NOOP("Keys", "Up Arrow")},
    {39, QT_TRANSLATE_NOOP("Keys", "Right Arrow")},
    {40, QT_TRANSLATE_NOOP("Keys", "Down Arrow")},
    {41, QT_TRANSLATE_NOOP("Keys", "Select")},
    {42, QT_TRANSLATE_NOOP("Keys", "Print (keyboard-specific)")},
    {43, QT_TRANSLATE_NOOP("Keys", "Execute")},
    {44, QT_TRANSLATE_NOOP("Keys", "Print Screen")},
    {45, QT_TRANSLATE_NOOP("Keys", "Insert")},
    {46, QT_TRANSLATE_NOOP("Keys", "Delete")},
    {47, QT_TRANSLATE_NOOP("Keys", "Help")},
    {91, QT_TRANSLATE_NOOP("Keys", "Left Windows")},
    {92, QT_TRANSLATE_NOOP("Keys", "Right Windows")},
    {93, QT_TRANSLATE_NOOP("Keys", "Applications")},
    {106, QT_TRANSLATE_NOOP("Keys", "Multiply (numeric keypad)")},
    {107, QT_TRANSLATE_NOOP("Keys", "Add (numeric keypad)")},
    {108, QT_TRANSLATE_NOOP("Keys", "Separator (numeric keypad)")},
    {109, QT_TRANSLATE_NOOP("Keys", "Subtract (numeric keypad)")},
    {110, QT_TRANSLATE_NOOP("Keys", "Decimal (numeric keypad)")},
    {111, QT_TRANSLATE_NOOP("Keys", "Divide (numeric keypad)")},
    {144, QT_TRANSLATE_NOOP("Keys", "Num Lock")},
    {145, QT_TRANSLATE_NOOP("Keys", "Scroll Lock")},
    {160, QT_TRANSLATE_NOOP("Keys", "Left Shift")},
    {161, QT_TRANSLATE_NOOP("Keys", "Right Shift")},
    {162, QT_TRANSLATE_NOOP("Keys", "Left Ctrl")},
    {163, QT_TRANSLATE_NOOP("Keys", "Right Ctrl")},
    {164, QT_TRANSLATE_NOOP("Keys", "Left Alt")},
    {165, QT_TRANSLATE_NOOP("Keys", "Right Alt")},
    {229, QT_TRANSLATE_NOOP("Keys", "Process")},
    {246, QT_TRANSLATE_NOOP("Keys", "Attn")},
    {247, QT_TRANSLATE_NOOP("Keys", "CrSel")},
    {248, QT_TRANSLATE_NOOP("Keys", "ExSel")},
    {249, QT_TRANSLATE_NOOP("Keys", "Erase EOF")},
    {250, QT_TRANSLATE_NOOP("Keys", "Play")},
    {251, QT_TRANSLATE_NOOP("Keys", "Zoom")},
    {252, QT_TRANSLATE_NOOP("Keys", "Reserved for future use")},
    {253, "PA1"},
    {254, QT_TRANSLATE_NOOP("Keys", "Clear")},
};

// The character a code of one byte stands for in the Windows Western code page,
// as UTF-8 so that labels and message boxes show it rather than a broken byte.
std::string character_of(std::int32_t code) {
  // Only codes 128 to 159 need a table, since the code page matches Unicode in the rest of the
  // byte range.
  static constexpr char16_t High_Controls[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                                 0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
  const char32_t c = code >= 128 && code < 160 ? High_Controls[code - 128] : static_cast<char32_t>(code);
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // Two bytes carry 5 and 6 bits: code 233 (0xE9) becomes 0xC3 0xA9.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    // Three bytes are enough because the table holds 16-bit values. Code 128 maps to 0x20AC and
    // comes out as 0xE2 0x82 0xAC.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace

std::string Key_Code_To_Name(std::int32_t key_code) {
  if (key_code < 0) return QT_TRANSLATE_NOOP("Keys", "Not Available");
  if (key_code >= 96 && key_code <= 105) return std::to_string(key_code - 96) + " (numeric keypad)";
  if (key_code >= 112 && key_code <= 135) return "F" + std::to_string(key_code - 111);
  for (const Key_Name& entry : Fixed_Names)
    if (entry.code == key_code) return entry.name;
  if (key_code <= 255 && (key_code < Gamepad_First_Code || key_code >= Gamepad_First_Code + Gamepad_Button_Count))
    return character_of(key_code);
  if (std::string pad = Gamepad_Button_Name(key_code); !pad.empty()) return pad;
  return "ASCII / Key " + std::to_string(key_code);
}

void TAnimation::Update_A_Control_For_A_Sprite(std::uint16_t type, std::uint8_t control_index, std::string& key_name,
                                               std::uint8_t check_for_duplicates, std::int32_t key_code) {
  // On a bad type nothing is stored and key_name keeps its old text.
  if (type == 0 || type > Sprite_Type_Count) {
    Show_Message(Message_Kind::Error,
                 "Update_A_Control_For_A_Sprite - Error: The sprite number (" + std::to_string(type) +
                     ") passed to this function must be between 1 and the number of sprite types defined (" +
                     std::to_string(Sprite_Type_Count) + ").");
    return;
  }
  const std::string name = Key_Code_To_Name(key_code);
  if (control_index < Sprite_Types[type].Control_Keys.size()) Sprite_Types[type].Control_Keys[control_index] = key_code;
  // The new code is already stored, so its own slot counts as one use and only a second one is a
  // duplicate. Slots of all types are searched, including others of the same type.
  if (check_for_duplicates == 1) {
    int uses = 0;
    for (int t = 1; t <= Sprite_Type_Count; ++t)
      for (std::int32_t code : Sprite_Types[t].Control_Keys) uses += code == key_code ? 1 : 0;
    // The warning does not undo the assignment.
    if (uses > 1)
      Show_Message(Message_Kind::Warning,
                   "Update_A_Control_For_A_Sprite - Warning: \"" + name + "\" is already in use.");
  }
  key_name = name;
}

// A result of 0 can mean a bad type, a bad index or a stored 0.
std::int32_t TAnimation::Get_Control_Key(std::uint16_t type, std::uint8_t control_index) const {
  if (!Valid_Type(type) || control_index >= Sprite_Types[type].Control_Keys.size()) return 0;
  return Sprite_Types[type].Control_Keys[control_index];
}

}  // namespace orbivar
