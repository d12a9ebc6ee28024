// The light a switch player works a window with: it steps over the window's
// buttons at the player's pace, a press picks the lit one, and it rests after a few rounds.
// Where it stands is a Scan_Light value, its own or one a game holds (bind()).
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "game/Scan_Light.h"

class QAbstractButton;

namespace orbivar {

class Scanning_Light {
 public:
  Scanning_Light() = default;
  explicit Scanning_Light(std::vector<QAbstractButton*> buttons) { set_buttons(std::move(buttons)); }
  Scanning_Light(const Scanning_Light&) = delete;
  Scanning_Light& operator=(const Scanning_Light&) = delete;

  // From here on the light stands where `value` says (a game's cabinet holds it).
  void bind(Scan_Light& value);
  void set_buttons(std::vector<QAbstractButton*> buttons);
  // Lights the first button and counts rounds afresh; `now` in real milliseconds.
  void restart(std::uint32_t now);
  // Moves the light on when a step is due (`step_ms` 0: never). After `rounds`
  // whole rounds (0: endless) it rests on the first button until the next press.
  void step(std::uint32_t now, int step_ms, int rounds);
  // A press of the switch picks the lit button; a press while the light rests
  // only sets it going again, from the first button.
  void press(std::uint32_t now);
  // By hand (Tab, the arrows): the player then gets a whole step to act.
  void move(int by, std::uint32_t now);
  // Milliseconds until the next step is due (at least 0), or -1 when none is.
  int wait_ms(std::uint32_t now, int step_ms) const { return value_->wait_ms(now, step_ms); }

  // Where the light stands, as the game's state keeps it (no buttons in it).
  struct State {
    std::int32_t lit = 0, rounds_done = 0;
    bool resting = false;
    std::uint32_t last_move = 0;
  };
  State state() const { return {value_->lit, value_->rounds_done, value_->resting != 0, value_->last_move}; }
  // Puts a saved light back without restyling a button: restyling costs far more than
  // a restore, and re-simulated ticks may move it again. show() restyles.
  void set_state(const State& state);
  void show() { restyle(); }

  int lit() const { return value_->lit; }
  bool resting() const { return value_->resting != 0; }
  QAbstractButton* lit_button() const;
  const std::vector<QAbstractButton*>& buttons() const { return buttons_; }

  // The look of a lit button, for windows that draw their buttons in the desktop's style.
  static QString Lit_Style();

 private:
  void light(int index) {
    value_->light(index);
    restyle();
  }
  void restyle();

  std::vector<QAbstractButton*> buttons_;
  Scan_Light own_;
  Scan_Light* value_ = &own_;
};

}  // namespace orbivar
