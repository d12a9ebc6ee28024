// Qt key events to Windows virtual-key codes: the codes a settings file from
// Windows holds must mean the same keys here.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "platform/widgets/Virtual_Keys.h"

namespace orbivar {
namespace {

// Feeds tables of known keys through the two mapping functions and compares the numbers that come
// back. The first test builds a QKeyEvent from each row and hands it to Virtual_Key_Code; the
// second gives bare codes to Shared_Virtual_Key_Code, which folds a left or right modifier into
// the code that stands for both. An expected code of 0 marks a key that has no mapping. The rows
// share no state, so their order doesn't matter and another key needs only another row.
struct Key_Case {
  // Qt names the symbol typed, not the key pressed, so two values can share one code:
  // Key_Semicolon and Key_Colon both expect 186.
  int key;
  // KeypadModifier separates the number pad from the main keys: Key_Period expects 110 with it and
  // 190 without.
  Qt::KeyboardModifiers modifiers;
  // Decides the side of a modifier when keysym is 0: Key_Control expects 162 for 37 and 163 for
  // 105, but the sideless 17 when both fields are 0.
  quint32 scan_code;
  quint32 keysym;
  std::int32_t code;
};

TEST(Virtual_Keys, MapQtKeysToWindowsCodes) {
  // Letters and function keys are checked at the ends of their runs: F1 is 112, so F24 is 112 + 23
  // = 135.
  const Key_Case cases[] = {
      {Qt::Key_A, Qt::NoModifier, 0, 0, 65},
      {Qt::Key_Z, Qt::ShiftModifier, 0, 0, 90},
      {Qt::Key_0, Qt::NoModifier, 0, 0, 48},
      {Qt::Key_Exclam, Qt::ShiftModifier, 0, 0, 49},  // shift + 1
      {Qt::Key_ParenRight, Qt::ShiftModifier, 0, 0, 48},
      {Qt::Key_Space, Qt::NoModifier, 0, 0, 32},
      {Qt::Key_Left, Qt::NoModifier, 0, 0, 37},
      {Qt::Key_Down, Qt::NoModifier, 0, 0, 40},
      {Qt::Key_F1, Qt::NoModifier, 0, 0, 112},
      {Qt::Key_F24, Qt::NoModifier, 0, 0, 135},
      {Qt::Key_7, Qt::KeypadModifier, 0, 0, 103},
      {Qt::Key_Asterisk, Qt::KeypadModifier, 0, 0, 106},
      {Qt::Key_Plus, Qt::KeypadModifier, 0, 0, 107},
      {Qt::Key_Minus, Qt::KeypadModifier, 0, 0, 109},
      {Qt::Key_Period, Qt::KeypadModifier, 0, 0, 110},
      {Qt::Key_Slash, Qt::KeypadModifier, 0, 0, 111},
      {Qt::Key_Home, Qt::KeypadModifier, 0, 0, 36},  // keypad 7 with Num Lock off
      {Qt::Key_Enter, Qt::KeypadModifier, 0, 0, 13},
      {Qt::Key_Plus, Qt::ShiftModifier, 0, 0, 187},  // the main keyboard's = key
      {Qt::Key_Minus, Qt::NoModifier, 0, 0, 189},
      {Qt::Key_Semicolon, Qt::NoModifier, 0, 0, 186},
      {Qt::Key_Colon, Qt::ShiftModifier, 0, 0, 186},
      {Qt::Key_Comma, Qt::NoModifier, 0, 0, 188},
      {Qt::Key_Period, Qt::NoModifier, 0, 0, 190},
      {Qt::Key_Question, Qt::ShiftModifier, 0, 0, 191},
      {Qt::Key_QuoteLeft, Qt::NoModifier, 0, 0, 192},
      {Qt::Key_BraceLeft, Qt::ShiftModifier, 0, 0, 219},
      {Qt::Key_Backslash, Qt::NoModifier, 0, 0, 220},
      {Qt::Key_BracketRight, Qt::NoModifier, 0, 0, 221},
      {Qt::Key_QuoteDbl, Qt::ShiftModifier, 0, 0, 222},
      {Qt::Key_Escape, Qt::NoModifier, 0, 0, 27},
      {Qt::Key_Return, Qt::NoModifier, 0, 0, 13},
      {Qt::Key_Tab, Qt::NoModifier, 0, 0, 9},
      {Qt::Key_Backtab, Qt::ShiftModifier, 0, 0, 9},
      {Qt::Key_Backspace, Qt::NoModifier, 0, 0, 8},
      {Qt::Key_Insert, Qt::NoModifier, 0, 0, 45},
      {Qt::Key_Delete, Qt::NoModifier, 0, 0, 46},
      {Qt::Key_PageUp, Qt::NoModifier, 0, 0, 33},
      {Qt::Key_PageDown, Qt::NoModifier, 0, 0, 34},
      {Qt::Key_End, Qt::NoModifier, 0, 0, 35},
      {Qt::Key_Pause, Qt::NoModifier, 0, 0, 19},
      {Qt::Key_CapsLock, Qt::NoModifier, 0, 0, 20},
      {Qt::Key_NumLock, Qt::NoModifier, 0, 0, 144},
      {Qt::Key_ScrollLock, Qt::NoModifier, 0, 0, 145},
      {Qt::Key_Print, Qt::NoModifier, 0, 0, 44},
      // Modifiers: the side comes from the keysym, else the scan code, else none.
      {Qt::Key_Shift, Qt::ShiftModifier, 0, 0xffe1, 160},
      {Qt::Key_Shift, Qt::ShiftModifier, 0, 0xffe2, 161},
      {Qt::Key_Control, Qt::ControlModifier, 37, 0, 162},
      {Qt::Key_Control, Qt::ControlModifier, 105, 0, 163},
      {Qt::Key_Alt, Qt::AltModifier, 0, 0xffe9, 164},
      {Qt::Key_AltGr, Qt::NoModifier, 0, 0xfe03, 165},
      {Qt::Key_Shift, Qt::ShiftModifier, 0, 0, 16},
      {Qt::Key_Control, Qt::ControlModifier, 0, 0, 17},
      {Qt::Key_Alt, Qt::AltModifier, 0, 0, 18},
      // Keys without a code.
      {Qt::Key_VolumeUp, Qt::NoModifier, 0, 0, 0},
      {Qt::Key_unknown, Qt::NoModifier, 0, 0, 0},
  };
  for (const Key_Case& c : cases) {
    // The keysym goes in as the native virtual key, and the last 0 is the native modifiers. No
    // text is passed, so the mapping can't lean on it.
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.scan_code, c.keysym, 0);
    EXPECT_EQ(Virtual_Key_Code(event), c.code) << "Qt key 0x" << std::hex << c.key;
  }
}

TEST(Virtual_Keys, SidedModifiersAlsoCountAsTheSharedOnes) {
  // The last two rows hold codes without a side, 16 and 65, which must come back unchanged.
  const std::pair<std::int32_t, std::int32_t> cases[] = {{160, 16}, {161, 16}, {162, 17}, {163, 17},
                                                         {164, 18}, {165, 18}, {16, 16},  {65, 65}};
  for (const auto& [sided, shared] : cases) EXPECT_EQ(Shared_Virtual_Key_Code(sided), shared) << sided;
}

}  // namespace
}  // namespace orbivar
