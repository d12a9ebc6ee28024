// Where the settings file lives: beside the program, as players expect, or in
// the user's configuration folder when the program's folder is read-only.
#pragma once

#include <string>

namespace orbivar {

// "Orbivar.INI" in `program_folder` when that folder can be written; otherwise
// $XDG_CONFIG_HOME/orbivar/Orbivar.INI (~/.config/orbivar by default), made if missing.
std::string Choose_Settings_File_Path(const std::string& program_folder);

}  // namespace orbivar
