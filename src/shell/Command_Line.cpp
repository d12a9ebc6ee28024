#include "shell/Command_Line.h"

#include <QCommandLineParser>
#include <algorithm>
#include <iterator>

#include "net/Enet_Link.h"
#include "net/Join_Code.h"
#include "platform/widgets/Translations.h"
#include "shell/Version.h"

namespace orbivar {

namespace {

struct Parser_Setup {
  QCommandLineParser parser;
  QCommandLineOption timedemo{"timedemo",
                              "Run N ticks of the demo (or of the --input file), print the figures and the "
                              "state line, and close.",
                              "N"};
  QCommandLineOption input{"input",
                           "With --timedemo: drive the run from FILE on a virtual clock, as fast as "
                           "the machine allows; the settings file is read but never written.",
                           "FILE"};
  QCommandLineOption sync_test{"sync-test",
                               "With --timedemo N --input FILE: after every tick restore the game of K ticks "
                               "earlier, run those ticks again and compare; exit 1 on a difference.",
                               "K"};
  QCommandLineOption record{"record",
                            "Play normally and record the game into FILE (written every few seconds "
                            "and at exit).",
                            "FILE"};
  QCommandLineOption playback{"playback",
                              "Show the game recorded in FILE at its recorded pace, then the demo; "
                              "only Esc (pause) and closing the window take effect.",
                              "FILE"};
  QCommandLineOption host{"host",
                          "Host a network game on PORT (of ADDRESS, or every interface) for one player to "
                          "join, waiting in a box with Cancel over the demo; this end is player 1. With "
                          "--timedemo N --input FILE the file plays it.",
                          "[ADDRESS:]PORT"};
  QCommandLineOption join{"join",
                          "Join the game hosted at ADDRESS:PORT as player 2, from the game's join window (a "
                          "failure is told in a box and the demo goes on). With --timedemo N --input FILE the "
                          "file plays it (exit 1 on failure).",
                          "ADDRESS:PORT"};
  QCommandLineOption watch{"watch",
                           "Watch the game hosted at ADDRESS:PORT, a few ticks behind the players and with its "
                           "sounds, taking no part, from the game's join window (two presses of the switch stop "
                           "watching). With --timedemo N: to its tick N, then print its lines as they do.",
                           "ADDRESS:PORT"};
  QCommandLineOption code{"code",
                          "With --host: the game's join code instead of a random one; with --join: the code the "
                          "host shows.",
                          "CODE"};
  QCommandLineOption headless{"headless",
                              "With --timedemo N --input FILE: play the file with no window system at all "
                              "(no display needed, as on a server or in CI), printing the same lines."};
  QCommandLineOption lang{"lang", "Speak LANGUAGE (de, en or es) instead of the desktop's language.", "LANGUAGE"};
  QCommandLineOption help{QStringList{"h", "help"}, "Print these options and exit."};
  QCommandLineOption version{QStringList{"v", "version"}, "Print the version and exit."};

  Parser_Setup() {
    parser.setApplicationDescription("Orbivar Simulator: a one-switch space-combat arcade cabinet.");
    parser.addOptions(
        {timedemo, input, sync_test, record, playback, host, join, watch, code, headless, lang, help, version});
  }
};

// Read before the application exists, the parser cannot know the program's name.
std::string usage(const QCommandLineParser& parser) {
  return parser.helpText().replace("<executable_name>", "orbivar").toStdString();
}

// One line that names the mistake, as other programs on the desktop answer: the
// whole usage would push it off the screen.
Command_Line mistake(const QString& what, const QCommandLineParser&) {
  Command_Line result;
  result.exit_code = 2;
  result.to_stderr = "orbivar: " + what.toStdString() + "\nTry 'orbivar --help' for more information.\n";
  return result;
}

// Qt's own options (QGuiApplication's, QApplication's and the X11 plugin's), which
// the application reads from the same command line once it starts: "-platform
// offscreen", "--style=fusion". They are Qt's, so they pass here unread.
struct Qt_Option {
  const char* name;
  bool takes_value;
};
constexpr Qt_Option Qt_Options[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowtitle", true},
    {"qwindowicon", true},     {"geometry", true},
    {"title", true},           {"icon", true},
    {"display", true},         {"name", true},
    {"style", true},           {"stylesheet", true},
    {"session", true},         {"reverse", false},
    {"widgetcount", false},    {"nograb", false},
    {"dograb", false},         {"sync", false},
    {"testability", false},
};

QStringList without_qt_options(const QStringList& arguments) {
  QStringList ours;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (i == 0 || !argument.startsWith('-') || argument == "--") {
      ours << argument;
      continue;
    }
    const QString name = argument.mid(argument.startsWith("--") ? 2 : 1).section('=', 0, 0);
    const auto qt = std::find_if(std::begin(Qt_Options), std::end(Qt_Options),
                                 [&name](const Qt_Option& option) { return name == QLatin1String(option.name); });
    if (qt == std::end(Qt_Options)) {
      ours << argument;
      continue;
    }
    if (qt->takes_value && !argument.contains('=')) ++i;
  }
  return ours;
}

}  // namespace

Command_Line parse_command_line(const QStringList& arguments) {
  Parser_Setup setup;
  QCommandLineParser& parser = setup.parser;
  if (!parser.parse(without_qt_options(arguments))) return mistake(parser.errorText(), parser);
  Command_Line result;
  if (parser.isSet(setup.help)) {
    result.exit_code = 0;
    result.to_stdout = usage(parser);
    return result;
  }
  if (parser.isSet(setup.version)) {
    result.exit_code = 0;
    result.to_stdout = std::string("Orbivar Simulator ") + Orbivar_Version + "\n";
    return result;
  }
  if (!parser.positionalArguments().isEmpty())
    return mistake("unexpected argument \"" + parser.positionalArguments().first() + "\"", parser);
  for (const QCommandLineOption* option :
       {&setup.timedemo, &setup.input, &setup.sync_test, &setup.record, &setup.playback, &setup.host, &setup.join,
        &setup.watch, &setup.code, &setup.lang})
    if (parser.values(*option).size() > 1) return mistake("--" + option->names().first() + " given twice", parser);
  Run_Options& o = result.options;
  if (parser.isSet(setup.timedemo)) {
    const QString text = parser.value(setup.timedemo);
    bool number = false;
    const long long n = text.toLongLong(&number);
    if (!number || text.startsWith('+') || text.trimmed() != text)
      return mistake("--timedemo takes a whole number of ticks, not \"" + text + "\"", parser);
    if (n < 1 || n > Max_Timedemo_Ticks)
      return mistake("--timedemo takes from 1 to " + QString::number(Max_Timedemo_Ticks) + " ticks, not " + text,
                     parser);
    o.timedemo_ticks = static_cast<int>(n);
  }
  o.input_file = parser.value(setup.input).toStdString();
  o.record_file = parser.value(setup.record).toStdString();
  o.playback_file = parser.value(setup.playback).toStdString();
  for (const QCommandLineOption* option : {&setup.input, &setup.record, &setup.playback})
    if (parser.isSet(*option) && parser.value(*option).isEmpty())
      return mistake("--" + option->names().first() + " takes a file name", parser);
  if (!o.input_file.empty() && o.timedemo_ticks == 0) return mistake("--input goes with --timedemo N", parser);
  if (parser.isSet(setup.sync_test)) {
    const QString text = parser.value(setup.sync_test);
    bool number = false;
    const int k = text.toInt(&number);
    if (!number || text.startsWith('+') || text.trimmed() != text || k < 1 || k > Max_Sync_Rollback)
      return mistake(
          "--sync-test takes from 1 to " + QString::number(Max_Sync_Rollback) + " ticks, not \"" + text + "\"", parser);
    if (o.input_file.empty()) return mistake("--sync-test goes with --timedemo N --input FILE", parser);
    o.sync_rollback = k;
  }
  if (parser.isSet(setup.headless)) {
    if (o.input_file.empty()) return mistake("--headless goes with --timedemo N --input FILE", parser);
    if (parser.isSet(setup.host) || parser.isSet(setup.join))
      return mistake("--headless plays alone, not over the network", parser);
    o.headless = true;
  }
  if (parser.isSet(setup.host) && parser.isSet(setup.join)) return mistake("--host and --join: choose one", parser);
  for (const QCommandLineOption* option : {&setup.host, &setup.join}) {
    if (!parser.isSet(*option)) continue;
    const bool joining = option == &setup.join;
    std::string error;
    if (!net::parse_net_address(parser.value(*option).toStdString(), joining, error))
      return mistake("--" + option->names().first() + ": " + QString::fromStdString(error), parser);
    (joining ? o.net_join : o.net_host) = parser.value(*option).toStdString();
    // Without --timedemo the game is played in the windows; a timed network run is a scripted one.
    if (o.timedemo_ticks > 0 && o.input_file.empty())
      return mistake("--" + option->names().first() + " with --timedemo N needs --input FILE", parser);
    if (!o.record_file.empty() || !o.playback_file.empty())
      return mistake("--" + option->names().first() + " plays a network game: not with --record or --playback", parser);
    if (o.sync_rollback > 0) return mistake("--sync-test plays alone, not over the network", parser);
  }
  if (parser.isSet(setup.watch)) {
    if (parser.isSet(setup.host) || parser.isSet(setup.join))
      return mistake("--watch takes no part in the game: not with --host or --join", parser);
    std::string error;
    if (!net::parse_net_address(parser.value(setup.watch).toStdString(), true, error))
      return mistake("--watch: " + QString::fromStdString(error), parser);
    if (!o.input_file.empty() || o.sync_rollback > 0 || o.headless)
      return mistake("--watch plays nothing of its own: not with --input, --sync-test or --headless", parser);
    o.net_watch = parser.value(setup.watch).toStdString();
  }
  if (parser.isSet(setup.code)) {
    if (o.net_host.empty() && o.net_join.empty() && o.net_watch.empty())
      return mistake("--code goes with --host, --join or --watch", parser);
    std::string error;
    const auto code = net::parse_join_code(parser.value(setup.code).toStdString(), error);
    if (!code) return mistake("--code: " + QString::fromStdString(error), parser);
    o.net_code = *code;
  }
  if (parser.isSet(setup.lang)) {
    o.language = Game_Language_Of(parser.value(setup.lang)).toStdString();
    if (o.language.empty())
      return mistake("--lang: the game does not speak \"" + parser.value(setup.lang) + "\" (it speaks " +
                         Game_Languages().join(", ") + ")",
                     parser);
  }
  const int runs = (o.timedemo_ticks > 0) + !o.record_file.empty() + !o.playback_file.empty();
  if (runs > 1) return mistake("--timedemo, --record and --playback each start a run of their own: choose one", parser);
  return result;
}

}  // namespace orbivar
