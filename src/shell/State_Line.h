// One line that says where a game stands: mode, pause, game clock, the three
// numbers on the playfield and the highlighted pause-panel button.
#pragma once

#include <string>

namespace orbivar {

class TMainForm1;

// "state: mode <m>, paused <0|1>, clock <s>, digits <n1> <n2> <n3>, panel <button or ->"
std::string State_Line(const TMainForm1& main_form);

// The object name of the pause-panel button a player's switch would choose now, or "-".
std::string Highlighted_Panel_Button(const TMainForm1& main_form);

}  // namespace orbivar
