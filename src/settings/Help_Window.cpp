// The player's guide in a window of the game: for desktops that cannot show the
// PDF, and for switch players, who page through it and close it by scanning.
#include "settings/Help_Window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>

namespace orbivar {

namespace {

// The size the window first opens at, and the guide's body text as it is written.
constexpr int Design_Width = 620, Design_Height = 560;
constexpr double Written_Body_Points = 9.0;

// Every run of text to `ratio` times its size; sizes are kept as reals, so scaling back and forth adds no drift.
void scale_text(QTextDocument& document, double ratio) {
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextFragment piece = fragment.fragment();
      if (!piece.isValid()) continue;
      QTextCharFormat format = piece.charFormat();
      const double points = format.fontPointSize() > 0 ? format.fontPointSize() : document.defaultFont().pointSizeF();
      if (points <= 0) continue;
      QTextCharFormat sized;
      sized.setFontPointSize(points * ratio);
      cursor.setPosition(piece.position());
      cursor.setPosition(piece.position() + piece.length(), QTextCursor::KeepAnchor);
      cursor.mergeCharFormat(sized);
    }
  }
  cursor.endEditBlock();
}

// The size of the first run of text that has one: a page loaded afresh shows it as written.
double first_points(const QTextDocument& document) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
      if (fragment.fragment().isValid() && fragment.fragment().charFormat().fontPointSize() > 0)
        return fragment.fragment().charFormat().fontPointSize();
  return 0;
}

}  // namespace

Help_Window::Help_Window(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Help_Window");
  setWindowTitle(QCoreApplication::translate("Help", "Orbivar Simulator - Player's Guide"));
  resize(Design_Width, Design_Height);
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
    QPushButton* button = Scanning_Light::Make_Button(QCoreApplication::translate("Help", caption), name, this);
    button->setMinimumSize(120, 40);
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
  // A page loaded afresh is at its written sizes (the same page shown again may not be).
  if (load.shown && first_points(*Browser->document()) != scaled_first_points_) text_scale_ = 1.0;
  fit_text();
  return load;
}

// The guide is written small, for paper: on screen its text follows the desktop's font
// size, and grows as the player makes the window larger (never smaller than written).
void Help_Window::fit_text() {
  const double desktop = std::max(1.0, QApplication::font().pointSizeF() / Written_Body_Points);
  const double window =
      std::clamp(std::min(width() / double(Design_Width), height() / double(Design_Height)), 1.0, 4.0);
  const double wanted = desktop * window;
  if (std::abs(wanted - text_scale_) < 0.01 || Browser->document()->isEmpty()) return;
  const int scrolled = Browser->verticalScrollBar()->value(),
            range = std::max(1, Browser->verticalScrollBar()->maximum());
  scale_text(*Browser->document(), wanted / text_scale_);
  text_scale_ = wanted;
  scaled_first_points_ = first_points(*Browser->document());
  // Where the reader was, as a share of the guide.
  Browser->verticalScrollBar()->setValue(scrolled * Browser->verticalScrollBar()->maximum() / range);
}

void Help_Window::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fit_text();
}

void Help_Window::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ApplicationFontChange || event->type() == QEvent::FontChange) fit_text();
}

void Help_Window::Page_Down() { Browser->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd); }
void Help_Window::Page_Up() { Browser->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub); }

}  // namespace orbivar
