// The program's options, read with Qt's command-line parser: what to run, or
// the text to print and the exit code when the program must not start at all.
#pragma once

#include <QStringList>
#include <optional>
#include <string>

namespace orbivar {

struct Run_Options {
  int timedemo_ticks = 0;     // 0: no timed demo
  std::string input_file;     // with a timed demo: drive it from this file on a virtual clock
  int sync_rollback = 0;      // with an input file: check every tick by rolling back this many
  std::string record_file;    // play normally and record into this file
  std::string playback_file;  // show this recorded game, then the demo
  std::string net_host;       // "[ADDRESS:]PORT": wait there for one player to join
  std::string net_join;       // "ADDRESS:PORT": join the game hosted there
  std::string net_watch;      // "ADDRESS:PORT": watch the game hosted there
  std::string net_code;       // with either: the game's join code, in capitals (empty: none given)
  bool headless = false;      // with --timedemo N --input FILE: no window system at all
  std::string language;       // a language of the game's own ("de"); empty: the desktop's
};

struct Command_Line {
  Run_Options options;
  // Set when the program ends here: 0 after --help or --version, 2 after a mistake.
  std::optional<int> exit_code;
  std::string to_stdout, to_stderr;
};

// `arguments` includes the program's name first, as QCoreApplication::arguments() has it.
Command_Line parse_command_line(const QStringList& arguments);

// The largest tick count --timedemo takes (about a year of ticks at 30 ms).
inline constexpr long long Max_Timedemo_Ticks = 1'000'000'000;
// The deepest rollback --sync-test takes.
inline constexpr int Max_Sync_Rollback = 600;

}  // namespace orbivar
