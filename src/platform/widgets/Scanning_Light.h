// The light a switch player works a window with: it steps over the window's
// buttons at the player's pace, a press picks the lit one, and it rests after a few rounds.
// Where it stands is a Scan_Light value, its own or one a game holds (bind()).
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/Scan_Light.h"

class QAbstractButton;
class QObject;
class QPushButton;
class QWidget;

namespace orbivar {

class Scanning_Light {
 public:
  Scanning_Light();
  explicit Scanning_Light(std::vector<QAbstractButton*> buttons);
  ~Scanning_Light();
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

  // The buttons catch up with the value, which a restore moves without restyling them.
  void show() { restyle(); }

  int lit() const { return value_->lit; }
  bool resting() const { return value_->resting != 0; }
  QAbstractButton* lit_button() const;
  // Goes up each time its buttons leave the screen: a light seen with another count has come up afresh.
  std::uint32_t hidden_count() const { return hidden_; }
  // Where it stands, and a click of its lit button.
  Scan_Light& value() { return *value_; }
  void pick_lit();
  const std::vector<QAbstractButton*>& buttons() const { return buttons_; }

  // The look of a lit button, for windows that draw their buttons in the desktop's style.
  static QString Lit_Style();
  // A button of a window the light steps over: it never takes the keyboard (the switch's
  // Space must not also click it) and shows the light in the Lit_Style look.
  static QPushButton* Make_Button(const QString& caption, const QString& name, QWidget* parent);

  // Called each time the light is shown anew: a window that draws the light itself
  // (over controls that are no buttons) repaints it here.
  std::function<void()> on_shown;

 private:
  void light(int index) {
    value_->light(index);
    restyle();
  }
  void restyle();
  static void set_look(QAbstractButton& button, bool lit, bool resting);
  void tell_screen_reader();

  std::vector<QAbstractButton*> buttons_;
  // The button a screen reader was last told of; forgotten when it hides, so the
  // same button lit again in a window shown again is read again.
  QAbstractButton* told_ = nullptr;
  std::uint32_t hidden_ = 0;
  std::unique_ptr<QObject> hide_watch_;
  Scan_Light own_;
  Scan_Light* value_ = &own_;
};

}  // namespace orbivar
