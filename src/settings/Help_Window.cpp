// The player's guide in a window of the game, for desktops that cannot show the
// PDF: the same pages, written as HTML by the build step that writes the PDF.
#include "settings/Help_Window.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace orbivar {

Help_Window::Help_Window(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Help_Window");
  setWindowTitle("Orbivar Simulator - Player's Guide");
  resize(760, 680);
  auto* layout = new QVBoxLayout(this);
  Browser = new QTextBrowser(this);
  Browser->setObjectName("Help_Browser");
  Browser->setOpenExternalLinks(true);
  // The guide is drawn for paper: keep its own light page whatever the desktop's theme.
  QPalette page = Browser->palette();
  page.setColor(QPalette::Base, Qt::white);
  page.setColor(QPalette::Text, QColor(0x1a, 0x1a, 0x24));
  Browser->setPalette(page);
  layout->addWidget(Browser, 1);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  auto* close_button = new QPushButton("Close", this);
  close_button->setObjectName("Help_Close_Button");
  connect(close_button, &QPushButton::clicked, this, &QWidget::close);
  row->addWidget(close_button);
  layout->addLayout(row);
}

bool Help_Window::Load_Guide(const QString& html_file) {
  const QFileInfo file(html_file);
  if (!file.isFile() || !file.isReadable()) return false;
  Browser->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
  return !Browser->toPlainText().isEmpty();
}

}  // namespace orbivar
