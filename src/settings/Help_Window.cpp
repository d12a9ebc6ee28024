// The player's guide in a window of the game: for desktops that cannot show the
// PDF, and for switch players, who page through it and close it by scanning.
#include "settings/Help_Window.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace orbivar {

Help_Window::Help_Window(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Help_Window");
  setWindowTitle(QCoreApplication::translate("Help", "Orbivar Simulator - Player's Guide"));
  resize(620, 560);
  auto* layout = new QVBoxLayout(this);
  Browser = new Guide_Browser(this);
  Browser->setObjectName("Help_Browser");
  Browser->setOpenExternalLinks(true);
  // Only a click gives the page the keys: a switch's Space must not scroll it as well.
  Browser->setFocusPolicy(Qt::ClickFocus);
  // The guide is drawn for paper: keep its own light page whatever the desktop's theme.
  QPalette page = Browser->palette();
  page.setColor(QPalette::Base, Qt::white);
  page.setColor(QPalette::Text, QColor(0x1a, 0x1a, 0x24));
  Browser->setPalette(page);
  layout->addWidget(Browser, 1);
  auto* row = new QHBoxLayout;
  const auto add = [&](const char* name, const char* caption) {
    auto* button = new QPushButton(QCoreApplication::translate("Help", caption), this);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumSize(120, 40);
    button->setStyleSheet(Scanning_Light::Lit_Style());
    row->addWidget(button);
    return button;
  };
  Page_Down_Button = add("Help_Page_Down_Button", QT_TRANSLATE_NOOP("Help", "Page down"));
  Page_Up_Button = add("Help_Page_Up_Button", QT_TRANSLATE_NOOP("Help", "Page up"));
  Close_Button = add("Help_Close_Button", QT_TRANSLATE_NOOP("Help", "Close"));
  row->addStretch(1);
  Open_Pdf_Button = add("Help_Open_Pdf_Button", QT_TRANSLATE_NOOP("Help", "Open in PDF viewer"));
  connect(Page_Down_Button, &QPushButton::clicked, this, &Help_Window::Page_Down);
  connect(Page_Up_Button, &QPushButton::clicked, this, &Help_Window::Page_Up);
  connect(Close_Button, &QPushButton::clicked, this, &QWidget::close);
  connect(Open_Pdf_Button, &QPushButton::clicked, this, [this] {
    if (Open_Pdf) Open_Pdf();
  });
  layout->addLayout(row);
  Light.set_buttons({Page_Down_Button, Page_Up_Button, Close_Button});
}

Guide_Load Help_Window::Load_Guide(const QString& html_file) {
  Guide_Load load;
  load.shown = Browser->Show_Guide(QFileInfo(html_file).absoluteFilePath());
  load.problems = Browser->Take_Problems();
  return load;
}

void Help_Window::Page_Down() { Browser->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd); }
void Help_Window::Page_Up() { Browser->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub); }

}  // namespace orbivar
