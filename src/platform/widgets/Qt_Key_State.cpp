#include "platform/widgets/Qt_Key_State.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

#include "platform/Gamepads.h"
#include "platform/widgets/Virtual_Keys.h"

namespace orbivar {

Qt_Key_State::Qt_Key_State(std::function<std::int32_t(const QKeyEvent&)> to_virtual_key, QObject* parent)
    : QObject(parent), to_virtual_key_(std::move(to_virtual_key)) {
  if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

Qt_Key_State::~Qt_Key_State() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool Qt_Key_State::is_down(std::int32_t virtual_key) const {
  switch (virtual_key) {
    case 1: return QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
    case 2: return QGuiApplication::mouseButtons().testFlag(Qt::RightButton);
    case 4: return QGuiApplication::mouseButtons().testFlag(Qt::MiddleButton);
    default: break;
  }
  if (pads_ && virtual_key >= Gamepad_First_Code && pads_->is_down(virtual_key)) return true;
  return virtual_key > 0 && virtual_key < static_cast<std::int32_t>(held_.size()) &&
         held_[static_cast<std::size_t>(virtual_key)];
}

void Qt_Key_State::poll() {
  if (pads_) pads_->poll();
}

bool Qt_Key_State::needs_polling() const { return pads_ && pads_->connected() > 0; }

bool Qt_Key_State::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      auto* key = static_cast<QKeyEvent*>(event);
      // A held key repeats as release/press pairs; the rocket must see it held throughout.
      if (key->isAutoRepeat()) break;
      const std::int32_t code = to_virtual_key_ ? to_virtual_key_(*key) : 0;
      const bool down = event->type() == QEvent::KeyPress;
      // A left or right modifier also holds the shared code a player may have chosen.
      for (std::int32_t c : {code, Shared_Virtual_Key_Code(code)})
        if (c > 0 && c < static_cast<std::int32_t>(held_.size())) held_[static_cast<std::size_t>(c)] = down;
      if (on_change && code > 0) on_change(code, down);
      break;
    }
    // The key-up of a key released in another window never reaches us.
    case QEvent::ApplicationDeactivate: release_all(); break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace orbivar
