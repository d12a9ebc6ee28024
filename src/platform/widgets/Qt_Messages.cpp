#include "platform/widgets/Qt_Messages.h"

#include <QMessageBox>
#include <cstdio>

namespace orbivar {

Message_Answer Qt_Messages::show(Message_Kind kind, const std::string& text) {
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

}  // namespace orbivar
