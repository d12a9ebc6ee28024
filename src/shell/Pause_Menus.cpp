// Pausing and continuing, the cabinet's own keys (ESC, Pause, a fire key in the
// demo once a finished game's result has been shown) and the actions shared by
// the pause panel and the popup menu.
#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "shell/Orbivarp.h"
#include "shell/Window_Placement.h"

namespace orbivar {

namespace {
constexpr std::int32_t Key_F11 = 122;
}  // namespace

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
  return click_among(Pause_Buttons) || click_among(Confirm_Buttons) || click_among(Switch_Settings_Buttons);
}

void TMainForm1::Pause_Game_ButtonClick() {
  if (!running() || !settings_ || !The_Animation) return;
  set_paused(true);
  tell_screensaver();
  The_Animation->Set_Sound_Effects_Enabled(0);
  // The game clock stops; the tick goes on, idle, so a switch can work the panel.
  run_second_timer(false);
  run_tick_timer(true);
  pause_light_.restart(services_.clock.now_ms());
  show_box(Confirm_Leave_GroupBox, false);
  show_box(Switch_Settings_GroupBox, false);
  show_box(Pause_Game_GroupBox, true);
  Pause_Game_GroupBox->raise();
}

// The pause panel, the question and the switch's page: none stays over a game that goes on.
void TMainForm1::hide_panels() {
  show_box(Pause_Game_GroupBox, false);
  show_box(Confirm_Leave_GroupBox, false);
  show_box(Switch_Settings_GroupBox, false);
}

void TMainForm1::Continue_BitBtnClick() {
  if (!settings_ || !The_Animation) return;
  if (in_game()) The_Animation->Set_Sound_Effects_Enabled(settings_->Sound_Effects_Enabled() ? 1 : 0);
  hide_panels();
  run_second_timer(true);
  run_tick_timer(true);
  set_paused(false);
}

void TMainForm1::Start_Game_Of_Type(int item_index) {
  if (!settings_) return;
  Leave_After_Asking(
      static_cast<Leave_Choice>(static_cast<int>(Leave_Choice::Start_Type_0) + std::clamp(item_index, 0, 2)));
}

// START would end the game running: mid-game a click on it asks first, as the panel does.
void TMainForm1::Start_Button_ImageClick() {
  if (settings_ && in_game()) {
    Start_Game_Of_Type(settings_->Next_Game_Type());
    return;
  }
  Start_Game_BitBtnClick();
}

void TMainForm1::Demo_BitBtnClick() { Leave_After_Asking(Leave_Choice::Demo); }

void TMainForm1::Exit_Popup_OptionClick() { Leave_After_Asking(Leave_Choice::Exit); }

void TMainForm1::leave_now(Leave_Choice choice) {
  switch (choice) {
    case Leave_Choice::None: return;
    case Leave_Choice::Demo: Demo_ButtonClick(); return;
    case Leave_Choice::Exit: close(); return;
    case Leave_Choice::Start_Type_0:
    case Leave_Choice::Start_Type_1:
    case Leave_Choice::Start_Type_2:
      if (!settings_) return;
      settings_->Set_Next_Game_Type(static_cast<int>(choice) - static_cast<int>(Leave_Choice::Start_Type_0));
      Start_Game_BitBtnClick();
      return;
  }
}

void TMainForm1::Leave_After_Asking(Leave_Choice choice) {
  // Leaving the program asks from the demo too; a new game or the demo only from a game.
  const bool from_demo = choice == Leave_Choice::Exit;
  const bool ask = settings_ && The_Animation && (in_game() || (from_demo && cab_.mode == Mode_Demo));
  if (!ask) {
    leave_now(choice);
    return;
  }
  // The question stands where the panel stood; a game goes on standing still meanwhile.
  if (!paused()) Pause_Game_ButtonClick();
  cab_.leave_choice = choice;
  show_box(Pause_Game_GroupBox, false);
  confirm_light_.restart(services_.clock.now_ms());
  show_box(Confirm_Leave_GroupBox, true);
  Confirm_Leave_GroupBox->raise();
}

// No goes back to the panel, its light on Continue again.
void TMainForm1::answer_leaving(bool leave) {
  show_box(Confirm_Leave_GroupBox, false);
  const Leave_Choice choice = std::exchange(cab_.leave_choice, Leave_Choice::None);
  if (leave && choice != Leave_Choice::None) {
    leave_now(choice);
    return;
  }
  if (!running()) return;
  pause_light_.restart(services_.clock.now_ms());
  show_box(Pause_Game_GroupBox, true);
  Pause_Game_GroupBox->raise();
}

// With an acceptance or release time the tick's reading of the switch decides
// whether a press counts; the key's event alone would skip both.
bool TMainForm1::times_presses() const { return Switch_Press_Timing().any(); }

void TMainForm1::FormKeyDown(std::int32_t key) {
  if (key == Key_F11) {
    Full_Screen_Popup_OptionClick();
  } else if (running() && The_Animation && handle_pause_panel_key(key)) {
    return;
  } else if (running() && The_Animation) {
    if (Is_Pause_Key(key)) {
      if (cab_.confirm_shown != 0)
        answer_leaving(false);
      else if (cab_.switch_page_shown != 0)
        Switch_Settings_Back();
      else if (cab_.panel_shown != 0)
        Continue_BitBtnClick();
      else
        Pause_Game_ButtonClick();
    } else if (cab_.mode == Mode_Demo && key > 0 && !cab_.game_over_holding && !settings_->Scanned_Window_Light() &&
               !times_presses() &&
               (key == The_Animation->Get_Control_Key(types_.Player_1_Ship_Type, Control_Fire) ||
                key == The_Animation->Get_Control_Key(types_.Player_2_Ship_Type, Control_Fire))) {
      Start_Game_BitBtnClick();
    }
  }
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
    if (cab_.switch_page_shown != 0) caption_switch_page();
  }
}

// A game stands still while the player is in another window of it: the switch works that window.
void TMainForm1::Settings__Popup_OptionClick() {
  if (!settings_) return;
  if (in_game() && !paused()) Pause_Game_ButtonClick();
  // Where the player put it, unless that hides the panel.
  if (QWidget* window = settings_->Window(); window && window->frameGeometry().intersects(Panel_Area()))
    Place_Clear_Of_Panel(window);
  settings_->Show_Settings_Window();
}

void TMainForm1::Help_Popup_OptionClick() {
  if (!settings_) return;
  if (in_game() && !paused()) Pause_Game_ButtonClick();
  settings_->Help();
}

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
