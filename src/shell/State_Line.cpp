#include "shell/State_Line.h"

#include <QGroupBox>
#include <QPushButton>

#include "shell/Orbivarp.h"

namespace orbivar {

std::string Highlighted_Panel_Button(const TMainForm1& main_form) {
  const QGroupBox* panel = main_form.Pause_Game_GroupBox;
  if (panel == nullptr || panel->isHidden()) return "-";
  // The panel marks its chosen button with the "highlighted" property; a button
  // holding the focus counts too, for panels worked from the keyboard.
  const QList<QPushButton*> buttons = panel->findChildren<QPushButton*>();
  for (const QPushButton* button : buttons)
    if (button->property("highlighted").toBool()) return button->objectName().toStdString();
  for (const QPushButton* button : buttons)
    if (button->hasFocus()) return button->objectName().toStdString();
  return "-";
}

std::string State_Line(const TMainForm1& main_form) {
  const Cabinet_Settings* settings = main_form.Settings();
  const bool paused = settings != nullptr && settings->Paused();
  const int clock = settings != nullptr ? settings->Game_Time_Elapsed() : 0;
  std::array<std::int32_t, 3> digits{};
  if (main_form.The_Animation) digits = main_form.The_Animation->Drawn_Digits;
  return "state: mode " + std::to_string(main_form.Game_Mode()) + ", paused " + (paused ? "1" : "0") + ", clock " +
         std::to_string(clock) + ", digits " + std::to_string(digits[0]) + " " + std::to_string(digits[1]) + " " +
         std::to_string(digits[2]) + ", panel " + Highlighted_Panel_Button(main_form);
}

}  // namespace orbivar
