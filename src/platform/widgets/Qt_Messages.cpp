#include "platform/widgets/Qt_Messages.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <cstdio>

namespace orbivar {

Message_Answer Qt_Messages::show(Message_Kind kind, const std::string& text) {
  if (stderr_only_) return Stderr_Messages().show(kind, text);
  std::fprintf(stderr, "Orbivar Simulator (%s): %s\n", to_string(kind), text.c_str());
  const QString title = QStringLiteral("Orbivar Simulator");
  const QString body = QString::fromStdString(text);
  switch (kind) {
    case Message_Kind::Error: QMessageBox::critical(parent_, title, body); return Message_Answer::Ok;
    case Message_Kind::Warning: QMessageBox::warning(parent_, title, body); return Message_Answer::Ok;
    case Message_Kind::Information: QMessageBox::information(parent_, title, body); return Message_Answer::Ok;
    case Message_Kind::Question:
      return QMessageBox::question(parent_, title, body, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes
                 ? Message_Answer::Yes
                 : Message_Answer::No;
  }
  return Message_Answer::Ok;
}

void Qt_Messages::Quit_Without_Boxes() {
  stderr_only_ = true;
  // Any modal dialog, so a box of another shape is closed too; a question closed this way answers No.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QDialog*>(window); box && box->isVisible() && box->isModal()) box->reject();
}

}  // namespace orbivar
