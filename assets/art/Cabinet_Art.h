// The cabinet around the playfield, the starfield behind it, the splash title
// and the desktop icon; every size here is the picture's design bounds.
#pragma once

#include <QImage>
#include <QString>

namespace orbivar_art {

// Where the window puts things at its design size; the pictures line up with them.
constexpr int Playfield_Left = 76, Playfield_Top = 44, Playfield_Right = 560, Playfield_Bottom = 360;
constexpr int Label_Column_Left = 616;

enum class Label_Set { One_Player, Co_Op, Deathmatch };

// The words painted on the cabinet and the splash title, in one of the game's languages.
// The maker's name (ORBIVAR, SIMULATOR, the badge) is the same in every language.
struct Cabinet_Words {
  QString card[4];  // the instruction card's lines
  QString player_buttons[2];
  QString score, rocket, rockets, saucers, time, player_1, player_2, push_start, start;
  QString edition;  // under the splash title
};
// "en", "de" or "es"; any other gives the English words.
const Cabinet_Words& Words_Of(const QString& language);
// The languages whose pictures with words are drawn besides the English ones.
inline constexpr const char* Painted_Languages[] = {"de", "es"};

QImage starfield_background();
QImage tv_screen();
QImage attraction_panel(const Cabinet_Words& words = Words_Of("en"));
QImage start_game_button(const Cabinet_Words& words = Words_Of("en"));
QImage score_labels(Label_Set set, const Cabinet_Words& words = Words_Of("en"));
QImage splash_title(const QImage& rocket_strip, const QImage& saucer_strip,
                    const Cabinet_Words& words = Words_Of("en"));
QImage desktop_icon(const QImage& rocket_strip, const QImage& saucer_strip);

// The window's top of each score: playfield top plus 30, 55 and 80 per cent of its height.
int score_digit_top(int index);

}  // namespace orbivar_art
