#include "platform/widgets/Qt_Messages.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

namespace orbivar {

namespace {

QMessageBox::Icon icon_of(Message_Kind kind) {
  switch (kind) {
    case Message_Kind::Error: return QMessageBox::Critical;
    case Message_Kind::Warning: return QMessageBox::Warning;
    case Message_Kind::Information: return QMessageBox::Information;
    case Message_Kind::Question: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// With an acceptance or release time, Space and Enter (the keys switch interfaces
// send) close a box only through the timed reading of the switch, or a tremor's
// touch would close it; Esc still closes it at once.
class Timed_Keys_Filter final : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
  }
};

}  // namespace

Message_Answer Qt_Messages::show(Message_Kind kind, const std::string& text) {
  if (stderr_only_) return Stderr_Messages().show(kind, text);
  std::fprintf(stderr, "Orbivar Simulator (%s): %s\n", to_string(kind), text.c_str());
  const bool question = kind == Message_Kind::Question;
  QMessageBox box(icon_of(kind), QStringLiteral("Orbivar Simulator"), QString::fromStdString(text),
                  question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent_);
  // Enter, Space and Esc close it; a stray one never says Yes.
  QAbstractButton* safe = box.button(question ? QMessageBox::No : QMessageBox::Ok);
  box.setDefaultButton(static_cast<QPushButton*>(safe));
  box.setEscapeButton(safe);
  // The settings cannot change while the box holds the program: the times are read once.
  const Switch_Timing timing = switch_timing ? switch_timing() : Switch_Timing{};
  // Both outlive the box's loop, where the timer reads and writes `press`.
  Switch_Press press;
  QTimer look;
  if (switch_down) {
    press.down = switch_down();  // down already: it belongs to whatever came before the box
    look.setInterval(switch_look_ms);
    QObject::connect(&look, &QTimer::timeout, &box, [this, &press, safe, timing] {
      const std::uint32_t now = now_ms ? now_ms() : 0;
      if (!Press_Counts(press, switch_down(), now, timing)) return;
      if (on_switch_pick) on_switch_pick();
      safe->click();
    });
    look.start();
  }
  Timed_Keys_Filter timed_keys;
  if (switch_down && timing.any()) {
    box.installEventFilter(&timed_keys);
    for (QWidget* child : box.findChildren<QWidget*>()) child->installEventFilter(&timed_keys);
  }
  if (place) {
    box.adjustSize();
    place(&box);
  }
  if (on_showing) on_showing(true);
  if (on_words) on_words(text);
  box.exec();
  look.stop();
  if (on_showing) on_showing(false);
  return question && box.clickedButton() == box.button(QMessageBox::Yes) ? Message_Answer::Yes
         : question                                                      ? Message_Answer::No
                                                                         : Message_Answer::Ok;
}

void Qt_Messages::Quit_Without_Boxes() {
  stderr_only_ = true;
  // Any modal dialog, so a box of another shape is closed too; a question closed this way answers No.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QDialog*>(window); box && box->isVisible() && box->isModal()) box->reject();
}

}  // namespace orbivar
