#include "shell/State_Line.h"

#include <QPushButton>

#include "shell/Orbivarp.h"

namespace orbivar {

namespace {

template <std::size_t N>
std::string name_of(const std::array<QPushButton*, N>& buttons, const Scan_Light& light) {
  const QPushButton* button = light.lit >= 0 && static_cast<std::size_t>(light.lit) < N
                                  ? buttons[static_cast<std::size_t>(light.lit)]
                                  : nullptr;
  return button != nullptr ? button->objectName().toStdString() : "-";
}

}  // namespace

// Read from the game's value, never from what the window shows: after a rollback the
// window catches up only at the next tick it shows.
std::string Highlighted_Panel_Button(const TMainForm1& main_form) {
  const Cabinet& cab = main_form.Cabinet_Value();
  if (cab.confirm_shown != 0) return name_of(main_form.Confirm_Buttons, cab.confirm_light);
  if (cab.switch_page_shown != 0 && cab.switch_page_more != 0)
    return name_of(main_form.Switch_More_Buttons, cab.switch_page_light);
  if (cab.switch_page_shown != 0) return name_of(main_form.Switch_Settings_Buttons, cab.switch_page_light);
  // The scanning highlight is the panel's own: it is what a switch press would choose.
  if (cab.panel_shown != 0) return name_of(main_form.Pause_Buttons, cab.pause_light);
  return "-";
}

std::string State_Line(const TMainForm1& main_form) {
  const Cabinet& cab = main_form.Cabinet_Value();
  std::array<std::int32_t, 3> digits{};
  if (main_form.The_Animation) digits = main_form.The_Animation->Drawn_Digits;
  return "state: mode " + std::to_string(main_form.Game_Mode()) + ", paused " + (cab.paused != 0 ? "1" : "0") +
         ", clock " + std::to_string(cab.seconds_elapsed) + ", digits " + std::to_string(digits[0]) + " " +
         std::to_string(digits[1]) + " " + std::to_string(digits[2]) + ", panel " + Highlighted_Panel_Button(main_form);
}

}  // namespace orbivar
