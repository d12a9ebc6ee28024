#include "platform/widgets/Qt_Messages.h"

#include <QCheckBox>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <cstdio>

#include "platform/widgets/Scanning_Light.h"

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
  if (check_caption_) {
    box.setCheckBox(new QCheckBox(QString::fromStdString(*check_caption_)));
    box.checkBox()->setChecked(*checked_);
  }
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
  if (check_caption_) *checked_ = box.checkBox()->isChecked();
  if (on_showing) on_showing(false);
  return question && box.clickedButton() == box.button(QMessageBox::Yes) ? Message_Answer::Yes
         : question                                                      ? Message_Answer::No
                                                                         : Message_Answer::Ok;
}

Message_Answer Qt_Messages::show_with_check(Message_Kind kind, const std::string& text,
                                            const std::string& check_caption, bool& checked) {
  check_caption_ = &check_caption;
  checked_ = &checked;
  const Message_Answer answer = show(kind, text);
  check_caption_ = nullptr;
  checked_ = nullptr;
  return answer;
}

bool Qt_Messages::wait(const std::string& text, const std::function<bool(std::string& text)>& step) {
  std::fprintf(stderr, "Orbivar Simulator (waiting): %s\n", text.c_str());
  if (stderr_only_) return false;
  QMessageBox box(QMessageBox::Information, QStringLiteral("Orbivar Simulator"), QString::fromStdString(text),
                  QMessageBox::Cancel, parent_);
  QAbstractButton* cancel = box.button(QMessageBox::Cancel);
  box.setDefaultButton(static_cast<QPushButton*>(cancel));
  box.setEscapeButton(cancel);
  // The one button is the switch's: lit from the start, as the light shows a pick.
  cancel->setStyleSheet(Scanning_Light::Lit_Style());
  cancel->setProperty("scanned", true);
  cancel->style()->unpolish(cancel);
  cancel->style()->polish(cancel);
  const Switch_Timing timing = switch_timing ? switch_timing() : Switch_Timing{};
  Switch_Press press;
  if (switch_down) press.down = switch_down();
  bool done = false;
  std::string shown = text;
  QTimer look;
  look.setInterval(switch_look_ms);
  QObject::connect(&look, &QTimer::timeout, &box, [&] {
    if (switch_down && Press_Counts(press, switch_down(), now_ms ? now_ms() : 0, timing)) {
      if (on_switch_pick) on_switch_pick();
      cancel->click();
      return;
    }
    std::string now_text = shown;
    if (!step(now_text)) {
      done = true;
      box.done(QMessageBox::Ok);
      return;
    }
    if (now_text != shown) {
      shown = now_text;
      box.setText(QString::fromStdString(shown));
    }
  });
  Timed_Keys_Filter timed_keys;
  if (switch_down && timing.any()) {
    box.installEventFilter(&timed_keys);
    for (QWidget* child : box.findChildren<QWidget*>()) child->installEventFilter(&timed_keys);
  }
  // The wait may be over before the box would show (a refusal comes at once).
  if (!step(shown)) return true;
  box.setText(QString::fromStdString(shown));
  if (place) {
    box.adjustSize();
    place(&box);
  }
  look.start();
  if (on_showing) on_showing(true);
  box.exec();
  look.stop();
  if (on_showing) on_showing(false);
  return done;
}

void Qt_Messages::Quit_Without_Boxes() {
  stderr_only_ = true;
  // Any modal dialog, so a box of another shape is closed too; a question closed this way answers No.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QDialog*>(window); box && box->isVisible() && box->isModal()) box->reject();
}

}  // namespace orbivar
