// Where the settings file lives: beside the program, as players expect, or in
// the user's configuration folder when the program's folder or file is read-only.
#pragma once

#include <string>

namespace orbivar {

struct Settings_Files {
  std::string read_path;  // where start-up reads the settings
  std::string save_path;  // where every save writes them
};

// Saves go to "Orbivar.INI" in `program_folder` when both it and the folder can
// be written; otherwise to $XDG_CONFIG_HOME/orbivar/Orbivar.INI (~/.config/orbivar
// by default), made if missing. Until a file exists there, the player's own file
// beside the program is the one read, so that its first save carries it over.
Settings_Files Choose_Settings_Files(const std::string& program_folder);

// The save path alone.
std::string Choose_Settings_File_Path(const std::string& program_folder);

// Whether the path may be written by this process, judged by its permission bits
// as well as by the kernel: the superuser may write anything, but a file its
// owner made read-only is one the player means to keep as it is.
bool Can_Write(const std::string& path);

}  // namespace orbivar
