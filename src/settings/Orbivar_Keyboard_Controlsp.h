// The small dialog that waits for one key and hands back its virtual-key code,
// used when a player clicks a key on the settings window's key page.
#pragma once

#include <QDialog>

#include <cstdint>

#include "settings/Vcl_Controls.h"

namespace orbivar {

class TKeyboard_Controls_Form : public QDialog {
  Q_OBJECT
 public:
  explicit TKeyboard_Controls_Form(QWidget* parent = nullptr);

  // Shows the dialog modally and returns the code of the first key pressed;
  // 0 when it was closed without a key.
  std::int32_t Capture_Key();

  // Hidden: receives the captured code.
  TSpinEdit* Ord_Of_Key_Pressed_SpinEdit = nullptr;

  void FormActivate();
  // Stores the key and closes the dialog; false when the key has no code here.
  bool FormKeyDown(std::int32_t key_code);

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
};

}  // namespace orbivar
