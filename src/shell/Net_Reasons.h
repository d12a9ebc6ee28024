// The network layer says why a game could not be joined or ended in English, as scripts and
// logs read it; a player reads it in the game's language. Each known reason is matched
// whole, its variable parts (addresses, seconds, codes) carried over into the translation.
#pragma once

#include <string>

namespace orbivar {

// `english` in the language the game speaks; a reason not known is given as it came.
std::string Net_Reason_Text(const std::string& english);

}  // namespace orbivar
