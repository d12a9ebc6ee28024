// The player's guide in a window of the game: for desktops that cannot show the
// PDF, and for switch players, who page through it and close it by scanning.
#pragma once

#include <QWidget>
#include <functional>

#include "platform/widgets/Scanning_Light.h"

class QPushButton;
class QTextBrowser;

namespace orbivar {

class Help_Window : public QWidget {
  Q_OBJECT
 public:
  explicit Help_Window(QWidget* parent = nullptr);

  // Loads the guide's HTML file (its pictures lie beside it); false when it
  // cannot be read, and the window keeps what it showed.
  bool Load_Guide(const QString& html_file);
  void Page_Down();
  void Page_Up();

  QTextBrowser* Browser = nullptr;
  QPushButton* Page_Down_Button = nullptr;
  QPushButton* Page_Up_Button = nullptr;
  QPushButton* Close_Button = nullptr;
  // For a helper with a keyboard and a pointer: the same guide in the desktop's PDF viewer.
  QPushButton* Open_Pdf_Button = nullptr;
  std::function<void()> Open_Pdf;
  // Page down, Page up, Close: what the switch steps over.
  Scanning_Light Light;
};

}  // namespace orbivar
