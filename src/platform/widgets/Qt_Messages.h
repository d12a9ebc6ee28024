// The game's message boxes on screen: modal Qt boxes titled "Orbivar Simulator",
// each also written to stderr so that a report survives a closed window.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/Messages.h"

namespace orbivar {

class Qt_Messages final : public Message_Sink {
 public:
  // Boxes are centred over `parent` when it is given and still alive.
  explicit Qt_Messages(QWidget* parent = nullptr) : parent_(parent) {}
  void set_parent(QWidget* parent) { parent_ = parent; }
  Message_Answer show(Message_Kind kind, const std::string& text) override;
  // Quitting on a signal: the text goes to stderr only, no box waits for a click
  // (questions answer No), and a box already open is closed.
  void Quit_Without_Boxes();

 private:
  QPointer<QWidget> parent_;
  bool stderr_only_ = false;
};

}  // namespace orbivar
