// One table from Qt keys to Windows virtual-key codes; the side of a modifier key
// comes from the X keysym (or, failing that, the scan code) the event carries.
#include "platform/widgets/Virtual_Keys.h"

#include <QKeyEvent>

#include <utility>

namespace orbivar {

namespace {

struct Key_Row {
  int qt_key;
  std::int32_t code;
};

// Keys whose code does not depend on the keypad. Shifted digits and punctuation
// arrive as their shifted symbols, so those are listed with their unshifted key.
constexpr Key_Row Keys[] = {
    {Qt::Key_Backspace, 8},      {Qt::Key_Tab, 9},           {Qt::Key_Backtab, 9},      {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},        {Qt::Key_Enter, 13},        {Qt::Key_Shift, 16},       {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},           {Qt::Key_Pause, 19},        {Qt::Key_CapsLock, 20},    {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},         {Qt::Key_PageUp, 33},       {Qt::Key_PageDown, 34},    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},          {Qt::Key_Left, 37},         {Qt::Key_Up, 38},          {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},          {Qt::Key_Select, 41},       {Qt::Key_Printer, 42},     {Qt::Key_Execute, 43},
    {Qt::Key_Print, 44},         {Qt::Key_SysReq, 44},       {Qt::Key_Insert, 45},      {Qt::Key_Delete, 46},
    {Qt::Key_Help, 47},          {Qt::Key_Meta, 91},         {Qt::Key_Super_L, 91},     {Qt::Key_Super_R, 92},
    {Qt::Key_Menu, 93},          {Qt::Key_NumLock, 144},     {Qt::Key_ScrollLock, 145}, {Qt::Key_AltGr, 165},
    {Qt::Key_Exclam, '1'},       {Qt::Key_At, '2'},          {Qt::Key_NumberSign, '3'}, {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'},      {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'},  {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'},    {Qt::Key_ParenRight, '0'},  {Qt::Key_Semicolon, 186},  {Qt::Key_Colon, 186},
    {Qt::Key_Equal, 187},        {Qt::Key_Plus, 187},        {Qt::Key_Comma, 188},      {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},        {Qt::Key_Underscore, 189},  {Qt::Key_Period, 190},     {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191},        {Qt::Key_Question, 191},    {Qt::Key_QuoteLeft, 192},  {Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, 219},  {Qt::Key_BraceLeft, 219},   {Qt::Key_Backslash, 220},  {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221},  {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222},
};

// Keypad keys that have codes of their own; with Num Lock off the keypad sends
// Home, arrows and so on, which keep the codes of the table above.
constexpr Key_Row Keypad_Keys[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},   {Qt::Key_Comma, 108},
    {Qt::Key_Minus, 109},    {Qt::Key_Period, 110}, {Qt::Key_Slash, 111},
};

// X keysyms and xkb scan codes of the left and right modifiers.
struct Side_Row {
  quint32 keysym;
  quint32 scan_code;
  std::int32_t code;
};
constexpr Side_Row Sides[] = {
    {0xffe1, 50, 160},   // Shift_L
    {0xffe2, 62, 161},   // Shift_R
    {0xffe3, 37, 162},   // Control_L
    {0xffe4, 105, 163},  // Control_R
    {0xffe9, 64, 164},   // Alt_L
    {0xffea, 108, 165},  // Alt_R
    {0xfe03, 108, 165},  // ISO_Level3_Shift, the right Alt of many layouts
};

std::int32_t side_of_modifier(const QKeyEvent& event, std::int32_t shared) {
  for (const Side_Row& row : Sides)
    if (row.keysym == event.nativeVirtualKey() && Shared_Virtual_Key_Code(row.code) == shared) return row.code;
  for (const Side_Row& row : Sides)
    if (row.scan_code == event.nativeScanCode() && Shared_Virtual_Key_Code(row.code) == shared) return row.code;
  return shared;
}

std::int32_t lookup(const Key_Row* begin, const Key_Row* end, int key) {
  for (const Key_Row* row = begin; row != end; ++row)
    if (row->qt_key == key) return row->code;
  return 0;
}

}  // namespace

std::int32_t Shared_Virtual_Key_Code(std::int32_t code) {
  switch (code) {
    case 160:
    case 161: return 16;
    case 162:
    case 163: return 17;
    case 164:
    case 165: return 18;
    default: return code;
  }
}

std::int32_t Virtual_Key_Code(const QKeyEvent& event) {
  const int key = event.key();
  const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
  if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9) return 96 + (key - Qt::Key_0);
  if (keypad) {
    if (const auto code = lookup(std::begin(Keypad_Keys), std::end(Keypad_Keys), key)) return code;
  }
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
  const std::int32_t code = lookup(std::begin(Keys), std::end(Keys), key);
  if (code == 16 || code == 17 || code == 18) return side_of_modifier(event, code);
  return code;
}

}  // namespace orbivar
