// The game's message boxes on screen: modal Qt boxes titled "Orbivar Simulator",
// each also written to stderr so that a report survives a closed window.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/Messages.h"
#include "platform/Switch_Press.h"

namespace orbivar {

class Qt_Messages final : public Message_Sink {
 public:
  // Boxes are centred over `parent` when it is given and still alive.
  explicit Qt_Messages(QWidget* parent = nullptr) : parent_(parent) {}
  void set_parent(QWidget* parent) { parent_ = parent; }
  Message_Answer show(Message_Kind kind, const std::string& text) override;
  Message_Answer show_with_check(Message_Kind kind, const std::string& text, const std::string& check_caption,
                                 bool& checked) override;
  // A box with Cancel alone, up while `step` (called every few milliseconds, the box's text
  // its `text`) says to go on waiting. True when `step` ended the wait, false when Cancel did
  // (a switch's press, a click, Esc, or a signal's quit).
  bool wait(const std::string& text, const std::function<bool(std::string& text)>& step);
  // Quitting on a signal: the text goes to stderr only, no box waits for a click
  // (questions answer No), and a box already open is closed.
  void Quit_Without_Boxes();

  // Any player's switch (a key, a mouse button, a pad's A), looked at while a box is
  // up: a press closes the box (a question answers No). A switch already down when
  // the box comes must be let go first. Null: the box's own keys only.
  std::function<bool()> switch_down;
  int switch_look_ms = 20;
  // When a press counts (acceptance and release time), timed by the game's clock seam.
  std::function<Switch_Timing()> switch_timing;
  std::function<std::uint32_t()> now_ms;
  // Told when a box goes up and when it has gone.
  std::function<void(bool up)> on_showing;
  // Told the box's words as it goes up, for a player who hears them rather than reads.
  std::function<void(const std::string& words)> on_words;
  // Told when a switch's press closes a box: the pick a switch player hears.
  std::function<void()> on_switch_pick;
  // Moves a box before it shows (null: centred over the parent).
  std::function<void(QWidget* box)> place;

 private:
  QPointer<QWidget> parent_;
  bool stderr_only_ = false;
  // The box to tick of the message now being shown, if it has one.
  const std::string* check_caption_ = nullptr;
  bool* checked_ = nullptr;
};

}  // namespace orbivar
