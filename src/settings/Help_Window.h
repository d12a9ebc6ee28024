// The player's guide in a window of the game, for desktops that cannot show the
// PDF: the same pages, written as HTML by the build step that writes the PDF.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace orbivar {

class Help_Window : public QWidget {
  Q_OBJECT
 public:
  explicit Help_Window(QWidget* parent = nullptr);

  // Loads the guide's HTML file (its pictures lie beside it); false when it
  // cannot be read, and the window keeps what it showed.
  bool Load_Guide(const QString& html_file);

  QTextBrowser* Browser = nullptr;
};

}  // namespace orbivar
