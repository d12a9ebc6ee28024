// The players' keys as the game polls them: an application-wide event filter
// keeps which virtual keys are held, the mouse buttons answer codes 1, 2, 4, the pads theirs.
#pragma once

#include <QObject>
#include <array>
#include <functional>

#include "platform/Key_State.h"

class QKeyEvent;

namespace orbivar {

class Gamepads;

class Qt_Key_State final : public QObject, public Key_State {
  Q_OBJECT
 public:
  // `to_virtual_key` names a Qt key event by its Windows virtual-key code (0: none).
  explicit Qt_Key_State(std::function<std::int32_t(const QKeyEvent&)> to_virtual_key, QObject* parent = nullptr);
  ~Qt_Key_State() override;

  bool is_down(std::int32_t virtual_key) const override;
  void poll() override;
  bool needs_polling() const override;
  // Pads answer their codes once set; null (the default) is keyboard and mouse only.
  void set_gamepads(Gamepads* pads) { pads_ = pads; }
  void release_all() { held_.fill(false); }

  // Told of every press and release (auto-repeat aside) by the key's own code,
  // in the order they happen, so a recording sees a tap shorter than a tick.
  std::function<void(std::int32_t code, bool down)> on_change;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<std::int32_t(const QKeyEvent&)> to_virtual_key_;
  std::array<bool, 256> held_{};
  Gamepads* pads_ = nullptr;
};

}  // namespace orbivar
