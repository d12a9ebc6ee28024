// The player's guide in a window of the game: for desktops that cannot show the
// PDF, and for switch players, who page through it and close it by scanning.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/widgets/Scanning_Light.h"
#include "settings/Guide_Browser.h"

class QPushButton;

namespace orbivar {

struct Guide_Load {
  bool shown = false;
  // What was refused or cut (the guide, a picture, its nesting), one sentence each
  // naming the file and the reason; each is told once a run.
  std::vector<std::string> problems;
};

class Help_Window : public QWidget {
  Q_OBJECT
 public:
  explicit Help_Window(QWidget* parent = nullptr);

  // Loads the guide's HTML file (its pictures lie beside it); not shown when it
  // may not be read, and the window keeps what it showed. A picture refused
  // leaves the rest of the guide shown.
  Guide_Load Load_Guide(const QString& html_file);
  void Page_Down();
  void Page_Up();
  // How much larger than written the guide's text is drawn now: the desktop's font size
  // against the guide's, times the window's growth past its first size.
  double Text_Scale() const { return text_scale_; }

  Guide_Browser* Browser = nullptr;
  QPushButton* Page_Down_Button = nullptr;
  QPushButton* Page_Up_Button = nullptr;
  QPushButton* Close_Button = nullptr;
  // For a helper with a keyboard and a pointer: the same guide in the desktop's PDF viewer.
  QPushButton* Open_Pdf_Button = nullptr;
  std::function<void()> Open_Pdf;
  // Page down, Page up, Close: what the switch steps over.
  Scanning_Light Light;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void fit_text();
  double text_scale_ = 1.0;  // what the document's sizes were last multiplied by
  double scaled_first_points_ = -1;
};

}  // namespace orbivar
