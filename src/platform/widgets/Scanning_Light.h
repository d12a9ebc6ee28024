// The light a switch player works a window with: it steps over the window's
// buttons at the player's pace, a press picks the lit one, and it rests after a few rounds.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class QAbstractButton;

namespace orbivar {

class Scanning_Light {
 public:
  Scanning_Light() = default;
  explicit Scanning_Light(std::vector<QAbstractButton*> buttons) { set_buttons(std::move(buttons)); }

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
  int wait_ms(std::uint32_t now, int step_ms) const;

  // Where the light stands, as the game's state keeps it (no buttons in it).
  struct State {
    std::int32_t lit = 0, rounds_done = 0;
    bool resting = false;
    std::uint32_t last_move = 0;
  };
  State state() const { return {lit_, rounds_done_, resting_, last_move_}; }
  // Puts a saved light back without restyling a button: restyling costs far more than
  // a restore, and re-simulated ticks may move it again. show() restyles.
  void set_state(const State& state);
  void show() { light(lit_); }

  int lit() const { return lit_; }
  bool resting() const { return resting_; }
  QAbstractButton* lit_button() const;
  const std::vector<QAbstractButton*>& buttons() const { return buttons_; }

  // The look of a lit button, for windows that draw their buttons in the desktop's style.
  static QString Lit_Style();

 private:
  void light(int index);

  std::vector<QAbstractButton*> buttons_;
  int lit_ = 0;
  int rounds_done_ = 0;
  bool resting_ = false;
  std::uint32_t last_move_ = 0;
};

}  // namespace orbivar
