// The players' keys as the game polls them: an application-wide event filter
// keeps which virtual keys are held, the mouse buttons answer codes 1, 2, 4, the pads theirs.
#pragma once

#include <QObject>
#include <QTimer>
#include <array>
#include <cstdint>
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
  void release_all() {
    held_.fill(false);
    releasing_.fill(false);
  }
  // A release that a press of the same key follows this soon is the key
  // repeating (X11 may send a held key as release/press pairs): the key stays held.
  static constexpr std::uint64_t Repeat_Join_Ms = 50;
  // The releases held back that long take effect (a timer does it in the game).
  void settle_releases(std::uint64_t up_to_timestamp = UINT64_MAX);

  // Told of every press and release (auto-repeat aside) by the key's own code,
  // in the order they happen, so a recording sees a tap shorter than a tick.
  std::function<void(std::int32_t code, bool down)> on_change;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<std::int32_t(const QKeyEvent&)> to_virtual_key_;
  void change(std::int32_t code, bool down);
  bool seen_before(const QKeyEvent& key);

  std::array<bool, 256> held_{};
  std::array<bool, 256> releasing_{};             // released, waiting to see whether it repeats
  std::array<std::uint64_t, 256> released_at_{};  // event time of that release
  QTimer settle_;
  const QKeyEvent* last_event_ = nullptr;  // a key event climbing through its widgets is seen once
  int last_type_ = 0, last_key_ = 0;
  std::uint64_t last_stamp_ = 0;
  Gamepads* pads_ = nullptr;
};

}  // namespace orbivar
