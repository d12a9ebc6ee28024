// The small dialog that waits for one key and hands back its virtual-key code,
// used when a player clicks a key on the settings window's key page.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>

#include "platform/Gamepad_Codes.h"

#include "settings/Vcl_Controls.h"

class QPushButton;
class QTimer;

namespace orbivar {

class Key_State;

class TKeyboard_Controls_Form : public QDialog {
  Q_OBJECT
 public:
  explicit TKeyboard_Controls_Form(QWidget* parent = nullptr);

  // Shows the dialog modally and returns the code of the first key pressed;
  // 0 when it was closed without a key. After Cancel, Cancelled() is true and
  // the key in force must stay as it was.
  std::int32_t Capture_Key();
  bool Cancelled() const { return cancelled_; }

  // Pads are read through this key state while the dialog waits; null: keyboard only.
  void Set_Key_State(Key_State* keys) { keys_ = keys; }
  // Takes the first pad button pressed since the dialog opened.
  void Poll_Gamepads();

  QPushButton* Cancel_Button = nullptr;

  // Hidden: receives the captured code.
  TSpinEdit* Ord_Of_Key_Pressed_SpinEdit = nullptr;

  void FormActivate();
  // Stores the key and closes the dialog; false when the key has no code here.
  bool FormKeyDown(std::int32_t key_code);

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // Every pad button, then every plain joystick's.
  static constexpr int Gamepad_Codes = Gamepad_Count * Gamepad_Button_Count;
  static constexpr int Pad_Codes = Gamepad_Codes + Joystick_Count * Joystick_Button_Count;
  std::int32_t pad_code(int i) const {
    if (i >= Gamepad_Codes)
      return Joystick_Key_Code((i - Gamepad_Codes) / Joystick_Button_Count + 1,
                               (i - Gamepad_Codes) % Joystick_Button_Count);
    return Gamepad_Key_Code(i / Gamepad_Button_Count + 1, i % Gamepad_Button_Count);
  }

  Key_State* keys_ = nullptr;
  QTimer* pad_timer_ = nullptr;
  std::array<bool, Pad_Codes> pad_down_{};  // buttons held when the dialog opened wait for their release
  bool cancelled_ = false;
};

}  // namespace orbivar
