// A timed run of an input file with no window system at all: the engine, the
// cabinet's rules and value and the settings as a table of values, on the virtual
// clock; no widget is made and no display is needed. It prints what the run with a
// window prints: the figures, the state line, the hash, and the sync test's lines.
#pragma once

#include <string>

#include "platform/Input_Script.h"

namespace orbivar {

struct Headless_Options {
  int ticks = 0;
  int sync_rollback = 0;  // 0: no sync test
  std::string settings_file;
  std::string program_folder;  // where bitmaps\ and sounds\ are
};

// The program's exit code: 0 when the run went through, 1 when the sync test found a difference.
int Run_Headless(const Input_Script& script, const Headless_Options& options);

}  // namespace orbivar
