// The cabinet around the playfield, the starfield behind it, the splash title
// and the desktop icon; every size here is the picture's design bounds.
#pragma once

#include <QImage>

namespace orbivar_art {

// Where the window puts things at its design size; the pictures line up with them.
constexpr int Playfield_Left = 76, Playfield_Top = 44, Playfield_Right = 560, Playfield_Bottom = 360;
constexpr int Label_Column_Left = 616;

enum class Label_Set { One_Player, Co_Op, Deathmatch };

QImage starfield_background();
QImage tv_screen();
QImage attraction_panel();
QImage start_game_button();
QImage score_labels(Label_Set set);
QImage splash_title(const QImage& rocket_strip, const QImage& saucer_strip);
QImage desktop_icon(const QImage& rocket_strip, const QImage& saucer_strip);

// The window's top of each score: playfield top plus 30, 55 and 80 per cent of its height.
int score_digit_top(int index);

}  // namespace orbivar_art
