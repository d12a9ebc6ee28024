// The key-capture dialog: every key counts, Esc, Tab and the modifiers included,
// so it takes the key before Qt's own dialog keys and shortcuts can.
#include "settings/Orbivar_Keyboard_Controlsp.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <limits>

#include "platform/widgets/Virtual_Keys.h"

namespace orbivar {

TKeyboard_Controls_Form::TKeyboard_Controls_Form(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName("Keyboard_Controls_Form");
  setWindowTitle("Press a Key :");
  setFixedSize(178, 106);
  auto* prompt = new QLabel("Press the key you want\nto use for this control.", this);
  prompt->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt);
  Ord_Of_Key_Pressed_SpinEdit = new TSpinEdit("Ord_Of_Key_Pressed_SpinEdit", std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max(), 1, 0, this);
  Ord_Of_Key_Pressed_SpinEdit->hide();
  setFocusPolicy(Qt::StrongFocus);
}

std::int32_t TKeyboard_Controls_Form::Capture_Key() {
  exec();
  return Ord_Of_Key_Pressed_SpinEdit->Value();
}

void TKeyboard_Controls_Form::FormActivate() { Ord_Of_Key_Pressed_SpinEdit->Set_Value(0); }

bool TKeyboard_Controls_Form::FormKeyDown(std::int32_t key_code) {
  if (key_code == 0) return false;
  Ord_Of_Key_Pressed_SpinEdit->Set_Value(key_code);
  accept();
  return true;
}

void TKeyboard_Controls_Form::showEvent(QShowEvent* event) {
  FormActivate();
  QDialog::showEvent(event);
  activateWindow();
  setFocus();
}

bool TKeyboard_Controls_Form::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();  // the key is ours, not a shortcut's
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // A key without a code here (a media key, say) is passed over: the dialog
    // waits for one that can be assigned.
    if (!key.isAutoRepeat()) FormKeyDown(Virtual_Key_Code(key));
    return true;
  }
  return QDialog::event(event);
}

}  // namespace orbivar
