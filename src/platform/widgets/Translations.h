// The languages the game speaks: the catalogue of the desktop's language (or the
// one asked for) is installed before any window is made, Qt's own beside it.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace orbivar {

// The languages with a catalogue of the game's own, English (the source texts) first.
QStringList Game_Languages();

// The language a --lang value names ("de", "de_DE", "es-ES.UTF-8"), as a two-letter
// code of Game_Languages(), or empty when the game does not speak it.
QString Game_Language_Of(const QString& code);

// Installs the catalogues found in `data_folder`/translations for `language`
// (empty: the desktop's languages in their order of preference). Returns the
// language now spoken ("en" when none of the game's catalogues matched).
QString Install_Translations(const std::string& data_folder, const QString& language);

// The language Install_Translations last settled on ("en" before it ran), for what
// the catalogues do not carry, such as the player's guide.
QString Spoken_Language();

class Data_Files;

// A document of the guide in the language the game speaks ("Orbivar_de.PDF" beside
// "Orbivar.PDF"), or the English one where that translation is not at hand.
std::string In_Spoken_Language(const Data_Files& files, const std::string& english);

// A picture with words in the language the game speaks: "Bitmaps\\de\\Attraction_Panel.bmp"
// for "Bitmaps\\Attraction_Panel.bmp" where that is at hand, else the picture as named.
std::string Picture_In_Spoken_Language(const Data_Files& files, const std::string& relative_name);

}  // namespace orbivar
