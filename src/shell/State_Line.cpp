/*
 * Turns the main form's current state into one line of text, reading through a const reference.
 * The panel field comes from three boxes tested in a fixed order: the leave question, the switch
 * page, then the pause panel. The first one not hidden decides, even if it has no lit button.
 */
#include "shell/State_Line.h"

#include <QGroupBox>
#include <QPushButton>

#include "shell/Orbivarp.h"

namespace orbivar {

std::string Highlighted_Panel_Button(const TMainForm1& main_form) {
  const QGroupBox* question = main_form.Confirm_Leave_GroupBox;
  // isHidden() reports the box's own flag, so an open question still counts while the main window
  // is not shown; isVisible() would then be false.
  if (question != nullptr && !question->isHidden()) {
    const QAbstractButton* lit = main_form.Confirm_Light().lit_button();
    return lit != nullptr ? lit->objectName().toStdString() : "-";
  }
  const QGroupBox* page = main_form.Switch_Settings_GroupBox;
  if (page != nullptr && !page->isHidden()) {
    const QAbstractButton* lit = main_form.Switch_Page_Light().lit_button();
    return lit != nullptr ? lit->objectName().toStdString() : "-";
  }
  const QGroupBox* panel = main_form.Pause_Game_GroupBox;
  if (panel == nullptr || panel->isHidden()) return "-";
  // The scanning highlight is the panel's own: it is what a switch press would choose.
  const QPushButton* button = main_form.Pause_Buttons[static_cast<std::size_t>(main_form.Pause_Highlight())];
  return button != nullptr ? button->objectName().toStdString() : "-";
}

std::string State_Line(const TMainForm1& main_form) {
  const Cabinet_Settings* settings = main_form.Settings();
  const bool paused = settings != nullptr && settings->Paused();
  const int clock = settings != nullptr ? settings->Game_Time_Elapsed() : 0;
  // Stays 0 0 0 without an engine, as before FormShow creates it or after FormDestroy releases it.
  std::array<std::int32_t, 3> digits{};
  if (main_form.The_Animation) digits = main_form.The_Animation->Drawn_Digits;
  return "state: mode " + std::to_string(main_form.Game_Mode()) + ", paused " + (paused ? "1" : "0") + ", clock " +
         std::to_string(clock) + ", digits " + std::to_string(digits[0]) + " " + std::to_string(digits[1]) + " " +
         std::to_string(digits[2]) + ", panel " + Highlighted_Panel_Button(main_form);
}

}  // namespace orbivar
