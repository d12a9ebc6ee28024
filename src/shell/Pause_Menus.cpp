// Pausing and continuing, the cabinet's own keys (ESC, Pause, a fire key in the
// demo once a finished game's result has been shown) and the actions shared by
// the pause panel and the popup menu.
#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "shell/Orbivarp.h"
#include "shell/Window_Placement.h"

namespace orbivar {

void TMainForm1::take_click(const QObject* control, const std::function<void()>& act) {
  if (Click_Handler && clicking_ == 0) {
    Click_Handler(control->objectName().toStdString());
    return;
  }
  act();
}

bool TMainForm1::Click_Control(const std::string& name) {
  const QString wanted = QString::fromStdString(name);
  const Rules_Click rules(clicking_);
  if (wanted == Start_Button_Image->objectName()) {
    Start_Button_ImageClick();
    return true;
  }
  for (QAction* action : PopupMenu1->actions()) {
    if (!action->isCheckable() && !action->isSeparator() && action->objectName() == wanted) {
      action->trigger();
      return true;
    }
  }
  const auto click_among = [&wanted](const auto& buttons) {
    for (QPushButton* button : buttons) {
      if (button && button->objectName() == wanted) {
        button->click();
        return true;
      }
    }
    return false;
  };
  return click_among(Pause_Buttons) || click_among(Confirm_Buttons) || click_among(Switch_Settings_Buttons) ||
         click_among(Switch_More_Buttons);
}

void TMainForm1::Pause_Game_ButtonClick() {
  act([this] { rules_->pause(); });
}

void TMainForm1::Continue_BitBtnClick() {
  act([this] { rules_->continue_game(); });
}

void TMainForm1::Start_Game_Of_Type(int item_index) {
  act([&] { rules_->start_game_of_type(item_index); });
}

void TMainForm1::Start_Button_ImageClick() {
  act([this] { rules_->start_button(); });
}

void TMainForm1::Demo_BitBtnClick() { Leave_After_Asking(Leave_Choice::Demo); }

void TMainForm1::Exit_Popup_OptionClick() { Leave_After_Asking(Leave_Choice::Exit); }

void TMainForm1::Leave_After_Asking(Leave_Choice choice) {
  act([&] { rules_->leave_after_asking(choice); });
}

void TMainForm1::FormKeyDown(std::int32_t key) {
  constexpr std::int32_t Key_F12 = 123;
  // A picture of the window is the player's, not the game's: a replay takes none.
  if (key == Key_F12) {
    if (Window_Player >= 0) Save_Screenshot();
    return;
  }
  act([&] { rules_->key_down(key); });
}

std::string TMainForm1::Save_Screenshot() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (folder.isEmpty()) folder = QDir::homePath();
  QDir().mkpath(folder);
  const QString name = QDir(folder).filePath(
      QStringLiteral("Orbivar-%1.png").arg(QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss-zzz")));
  const bool saved = grab().save(name, "PNG");
  const std::string said =
      (saved ? QCoreApplication::translate("Cabinet", "Screenshot saved as \"%1\"")
             : QCoreApplication::translate("Cabinet", "The screenshot could not be saved as \"%1\""))
          .arg(name)
          .toStdString();
  std::fprintf(stderr, "orbivar: %s\n", said.c_str());
  Screenshot_Note->setText(QString::fromStdString(said));
  Screenshot_Note->adjustSize();
  Screenshot_Note->move(8, 8);
  Screenshot_Note->show();
  Screenshot_Note->raise();
  QTimer::singleShot(4000, Screenshot_Note, &QWidget::hide);
  return saved ? name.toStdString() : std::string();
}

// Another program took the focus: a game stands still until the player is back. Never
// a network game (the other end would wait) nor a run whose input is a file's or a recording's.
void TMainForm1::focus_left_the_game() {
  if (!settings_ || settings_->Value("Pause_On_Focus_Loss") == 0 || Ticks_Driven || Window_Player != 0) return;
  if (in_game() && !paused()) Pause_Game_ButtonClick();
}

// Leaving full screen goes back to the window as it was: maximised or not.
void TMainForm1::Full_Screen_Popup_OptionClick() {
  if (isFullScreen()) {
    if (maximised_before_full_screen_)
      showMaximized();
    else
      showNormal();
  } else {
    maximised_before_full_screen_ = isMaximized();
    showFullScreen();
  }
  Full_Screen_Popup_Option->setChecked(isFullScreen());
}

void TMainForm1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The window manager may change the state too; the mark follows the window.
  if (event->type() == QEvent::WindowStateChange && Full_Screen_Popup_Option) {
    Full_Screen_Popup_Option->setChecked(isFullScreen());
    // Full screen may keep the cabinet's shape where the window does not, at the same size.
    FormResize();
    if (cab_.switch_page_shown != 0) caption_switch_page();
  }
}

void TMainForm1::Settings__Popup_OptionClick() {
  act([this] { rules_->settings_window(); });
}

void TMainForm1::Help_Popup_OptionClick() {
  act([this] { rules_->help_window(); });
}

// Where the player put it, unless that hides the panel.
void TMainForm1::open_settings() {
  if (QWidget* window = settings_->Window(); window && window->frameGeometry().intersects(Panel_Area()))
    Place_Clear_Of_Panel(window);
  settings_->Show_Settings_Window();
}

void TMainForm1::open_help() { settings_->Help(); }

QRect TMainForm1::Panel_Area() const {
  return QRect(Pause_Game_GroupBox->mapToGlobal(QPoint(0, 0)), Pause_Game_GroupBox->size());
}

void TMainForm1::Place_Clear_Of_Panel(QWidget* window) const {
  if (!window) return;
  const QScreen* screen = this->screen();
  if (!screen) return;
  const QRect cabinet = frameGeometry();
  window->move(Place_Clear_Of(window->frameGeometry().size(), Panel_Area(), cabinet, screen->availableGeometry()));
}

}  // namespace orbivar
