#include "shell/Orbivar_Splash_Screenp.h"

#include "platform/widgets/Translations.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QUrl>

#include "engine/Bitmap.h"
#include "platform/Data_Files.h"
#include "platform/widgets/Desktop_Opener.h"

namespace orbivar {

TOrbivar_Splash_Screen_Form::TOrbivar_Splash_Screen_Form(std::string program_folder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint),
      program_folder_(std::move(program_folder)) {
  setObjectName("Orbivar_Splash_Screen_Form");
  setWindowTitle(QCoreApplication::translate("Startup", "Orbivar Simulator"));
  setFixedSize(610, 456);
  setModal(false);
  // Being on top must not take the keyboard from the cabinet behind it.
  setAttribute(Qt::WA_ShowWithoutActivating);

  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(0, 0, 610, 456);
  Image1->setScaledContents(true);
  // The game's own loader: a FIFO or a device in the picture's place must not hang start-up.
  Bitmap title;
  std::string reason;
  if (title.load_file(Picture_In_Spoken_Language(Data_Files(program_folder_), "bitmaps\\Splash_Title.bmp"), reason))
    Image1->setPixmap(QPixmap::fromImage(title.to_image()));
  else
    Image1->setStyleSheet("background: black;");

  const auto caption = [this](const char* name, const QString& text, int top) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setGeometry(0, top, 610, 20);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet("color: #c8e8ff; background: transparent;");
    return label;
  };
  Author_Label =
      caption("Author_Label", QCoreApplication::translate("Startup", "Written by the Orbivar Simulator team"), 372);
  Maker_Label =
      caption("Maker_Label",
              QCoreApplication::translate("Startup", "Made with Qt, OpenAL Soft and our own pictures and sounds"), 392);
  WEB_Link_Label = caption("WEB_Link_Label", QCoreApplication::translate("Startup", "Orbivar.PDF - how to play"), 416);
  WEB_Link_Label->setStyleSheet("color: #6fb6ff; background: transparent; text-decoration: underline;");
  WEB_Link_Label->setCursor(Qt::PointingHandCursor);
  WEB_Link_Label->installEventFilter(this);

  Progress_GroupBox = new QGroupBox(this);
  Progress_GroupBox->setObjectName("Progress_GroupBox");
  Progress_GroupBox->setGeometry(105, 250, 400, 90);
  Progress_GroupBox->setStyleSheet("QGroupBox { border: 0; background: transparent; }");
  ProgressBar1 = new QProgressBar(Progress_GroupBox);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setGeometry(0, 8, 400, 18);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->hide();
  Progress_Label = new QLabel(Progress_GroupBox);
  Progress_Label->setObjectName("Progress_Label");
  Progress_Label->setGeometry(0, 32, 400, 50);
  Progress_Label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Progress_Label->setWordWrap(true);
  Progress_Label->setStyleSheet("color: white; background: transparent;");
  Progress_Label->hide();

  Timer1 = new QTimer(this);
  Timer1->setInterval(500);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  Timer2 = new QTimer(this);
  Timer2->setInterval(1500);
  connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
}

void TOrbivar_Splash_Screen_Form::Begin_Progress() {
  // Old text and value are cleared before anything shows, so a second run does not begin with the
  // last one's figures.
  Progress_Label->clear();
  ProgressBar1->setValue(ProgressBar1->minimum());
  ProgressBar1->show();
  Progress_Label->show();
  Progress_GroupBox->show();
  show();
}

void TOrbivar_Splash_Screen_Form::End_Progress() {
  Progress_GroupBox->hide();
  // The window stays up without its progress for 500 + 1500 = 2000 ms.
  Timer1->start();
}

// Topmost is part of the window's flags from the start; Qt keeps it without moving,
// resizing or activating the window, which is all activation asked for.
void TOrbivar_Splash_Screen_Form::FormActivate() {}

void TOrbivar_Splash_Screen_Form::Timer1Timer() {
  Timer2->start();
  // Left running, Timer1 would restart Timer2 every 500 ms and its 1500 ms would never run out.
  Timer1->stop();
}

void TOrbivar_Splash_Screen_Form::Timer2Timer() {
  Timer2->stop();
  close();
}

// There is no web site: the link opens the help document beside the program, in the
// language the game speaks.
void TOrbivar_Splash_Screen_Form::WEB_Link_LabelClick() {
  Open_With_Desktop(QString::fromStdString(In_Spoken_Language(Data_Files(program_folder_), "Orbivar.PDF")));
}

// The range must come before positions: QProgressBar ignores a value outside it.
void TOrbivar_Splash_Screen_Form::set_range(int minimum, int maximum) { ProgressBar1->setRange(minimum, maximum); }
void TOrbivar_Splash_Screen_Form::set_position(int position) { ProgressBar1->setValue(position); }
void TOrbivar_Splash_Screen_Form::set_text(const std::string& text) {
  Progress_Label->setText(QString::fromStdString(text));
}

bool TOrbivar_Splash_Screen_Form::eventFilter(QObject* watched, QEvent* event) {
  // The release is acted on but not consumed; it still goes on to the base class.
  if (watched == WEB_Link_Label && event->type() == QEvent::MouseButtonRelease) WEB_Link_LabelClick();
  return QDialog::eventFilter(watched, event);
}

bool TOrbivar_Splash_Screen_Form::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QDialog::event(event);
}

}  // namespace orbivar
