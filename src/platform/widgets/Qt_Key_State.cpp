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
  settle_.setSingleShot(true);
  settle_.setInterval(static_cast<int>(Repeat_Join_Ms));
  connect(&settle_, &QTimer::timeout, this, [this] { settle_releases(); });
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

void Qt_Key_State::change(std::int32_t code, bool down) {
  // A left or right modifier also holds the shared code a player may have chosen.
  for (std::int32_t c : {code, Shared_Virtual_Key_Code(code)})
    if (c > 0 && c < static_cast<std::int32_t>(held_.size())) held_[static_cast<std::size_t>(c)] = down;
  if (on_change && code > 0) on_change(code, down);
}

void Qt_Key_State::settle_releases(std::uint64_t up_to_timestamp) {
  for (std::size_t code = 0; code < releasing_.size(); ++code) {
    if (!releasing_[code] || released_at_[code] + Repeat_Join_Ms >= up_to_timestamp) continue;
    releasing_[code] = false;
    change(static_cast<std::int32_t>(code), false);
  }
}

bool Qt_Key_State::seen_before(const QKeyEvent& key) {
  const bool seen =
      &key == last_event_ && key.type() == last_type_ && key.timestamp() == last_stamp_ && key.key() == last_key_;
  last_event_ = &key;
  last_type_ = key.type();
  last_stamp_ = key.timestamp();
  last_key_ = key.key();
  return seen;
}

bool Qt_Key_State::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      auto* key = static_cast<QKeyEvent*>(event);
      // A held key repeats as release/press pairs; the rocket must see it held throughout.
      if (key->isAutoRepeat() || seen_before(*key)) break;
      const std::int32_t code = to_virtual_key_ ? to_virtual_key_(*key) : 0;
      // Releases held back long enough happened before this key: they go first.
      settle_releases(key->timestamp());
      if (code <= 0 || code >= static_cast<std::int32_t>(held_.size())) {
        if (on_change && code > 0) on_change(code, event->type() == QEvent::KeyPress);
        break;
      }
      const auto slot = static_cast<std::size_t>(code);
      if (event->type() == QEvent::KeyRelease && key->timestamp() == 0) {
        change(code, false);  // made by the program, not the window system: nothing repeats
      } else if (event->type() == QEvent::KeyRelease) {
        releasing_[slot] = true;
        released_at_[slot] = key->timestamp();
        settle_.start();
      } else if (releasing_[slot]) {
        releasing_[slot] = false;  // the same key again at once: it never was let go
      } else {
        change(code, true);
      }
      break;
    }
    // The key-up of a key released in another window never reaches us.
    case QEvent::ApplicationDeactivate: release_all(); break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace orbivar
