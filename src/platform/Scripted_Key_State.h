// Keys held as a replay or a recording says, changed only between ticks, so the
// rules see the same keys on every run; it can hand over to the live keys.
#pragma once

#include <bitset>
#include <functional>

#include "platform/Key_State.h"

namespace orbivar {

class Scripted_Key_State final : public Key_State {
 public:
  // Codes beyond this are never held: it covers the keyboard, the mouse buttons
  // and every gamepad code (fourth pad's last button is 4218).
  static constexpr std::int32_t Highest_Code = 8191;

  // `shared_code` names the code a key also holds (left shift also holds shift), 0 for none.
  explicit Scripted_Key_State(std::function<std::int32_t(std::int32_t)> shared_code = {})
      : shared_code_(std::move(shared_code)) {}

  bool is_down(std::int32_t virtual_key) const override;
  void set(std::int32_t virtual_key, bool down);
  void release_all() { held_.reset(); }
  // The keys held, to put back when ticks are run again from an earlier moment.
  using Held = std::bitset<Highest_Code + 1>;
  const Held& held() const { return held_; }
  void set_held(const Held& held) { held_ = held; }
  // Answers from `live` from now on (null: from the script again).
  void follow(Key_State* live) { live_ = live; }
  // The live keys' devices read by state (pads) once they answer.
  void poll() override {
    if (live_) live_->poll();
  }

 private:
  std::function<std::int32_t(std::int32_t)> shared_code_;
  std::bitset<Highest_Code + 1> held_;
  Key_State* live_ = nullptr;
};

}  // namespace orbivar
