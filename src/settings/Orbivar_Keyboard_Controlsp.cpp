// The key-capture dialog: every key counts, Esc, Tab and the modifiers included,
// so it takes the key before Qt's own dialog keys and shortcuts can.
#include "settings/Orbivar_Keyboard_Controlsp.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

#include "platform/Key_State.h"
#include "platform/widgets/Virtual_Keys.h"

namespace orbivar {

TKeyboard_Controls_Form::TKeyboard_Controls_Form(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName("Keyboard_Controls_Form");
  setWindowTitle(QCoreApplication::translate("Keys", "Press a Key :"));
  setFixedSize(178, 106);
  auto* prompt = new QLabel(
      QCoreApplication::translate("Keys", "Press the key or gamepad\nbutton you want to use\nfor this control."), this);
  prompt->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 6);
  layout->addWidget(prompt);
  // The mouse is the only way to Cancel: every key, Esc included, is a key to capture.
  Cancel_Button = new QPushButton(QCoreApplication::translate("Keys", "Cancel"), this);
  Cancel_Button->setObjectName("Cancel_Button");
  Cancel_Button->setFocusPolicy(Qt::NoFocus);
  Cancel_Button->setAutoDefault(false);
  layout->addWidget(Cancel_Button, 0, Qt::AlignHCenter);
  // The design's size, larger where a language's prompt needs more.
  setFixedSize(std::max(178, sizeHint().width()), std::max(106, sizeHint().height()));
  connect(Cancel_Button, &QPushButton::clicked, this, [this] {
    cancelled_ = true;
    reject();
  });
  pad_timer_ = new QTimer(this);
  pad_timer_->setInterval(20);
  connect(pad_timer_, &QTimer::timeout, this, [this] { Poll_Gamepads(); });
  Ord_Of_Key_Pressed_SpinEdit = new TSpinEdit("Ord_Of_Key_Pressed_SpinEdit", std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max(), 1, 0, this);
  Ord_Of_Key_Pressed_SpinEdit->hide();
  setFocusPolicy(Qt::StrongFocus);
}

std::int32_t TKeyboard_Controls_Form::Capture_Key() {
  exec();
  return Ord_Of_Key_Pressed_SpinEdit->Value();
}

void TKeyboard_Controls_Form::FormActivate() {
  Ord_Of_Key_Pressed_SpinEdit->Set_Value(0);
  cancelled_ = false;
  if (!keys_) return;
  keys_->poll();
  for (int i = 0; i < Pad_Codes; ++i) pad_down_[static_cast<std::size_t>(i)] = keys_->is_down(pad_code(i));
  pad_timer_->start();
}

void TKeyboard_Controls_Form::Poll_Gamepads() {
  if (!keys_ || !isVisible()) return;
  keys_->poll();
  for (int i = 0; i < Pad_Codes; ++i) {
    const bool down = keys_->is_down(pad_code(i));
    bool& was = pad_down_[static_cast<std::size_t>(i)];
    if (down && !was) {
      FormKeyDown(pad_code(i));
      return;
    }
    was = down;
  }
}

void TKeyboard_Controls_Form::hideEvent(QHideEvent* event) {
  pad_timer_->stop();
  QDialog::hideEvent(event);
}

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
