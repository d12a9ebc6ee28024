// The player's guide in the other languages the game speaks: the same chapters,
// tables and pictures as the English guide, in the words the game's windows use.
#pragma once

#include <QString>

namespace orbivar_art {

QString german_guide_body();
QString spanish_guide_body();

}  // namespace orbivar_art
