// The command line: what each set of options runs, and every mistake ends with
// one line naming it and a pointer to --help on stderr and exit code 2, before
// anything starts; Qt's own options pass through to Qt.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <set>

#include "shell/Command_Line.h"
#include "shell/Version.h"
#include "support/Locale_Available.h"

namespace orbivar {
namespace {

// Checks the command line at two levels. The first tests call parse_command_line in this process
// and inspect its result, where an empty exit_code means the game may run and a set one comes with
// text for stdout or stderr. The Program fixture then starts the built executable as a child
// process without a display, and compares its exit code and output with a table. It also compares
// the settings file from before the first run with the one after the last.
struct Option_Case {
  std::vector<const char*> args;
  int exit_code;     // -1: the game runs
  const char* says;  // in stdout for exit 0, in stderr for exit 2
};

// Puts the program name in front, as in argv, so that the tables hold only what follows it.
Command_Line parse(const std::vector<const char*>& args) {
  QStringList list{"orbivar"};
  for (const char* a : args) list << a;
  return parse_command_line(list);
}

TEST(Command_Line, EachCaseRunsOrStopsWithItsCode) {
  const Option_Case cases[] = {
      {{}, -1, ""},
      {{"--timedemo", "300"}, -1, ""},
      {{"--timedemo=1000000000"}, -1, ""},
      {{"--timedemo", "300", "--input", "game.txt"}, -1, ""},
      {{"--record", "game.txt"}, -1, ""},
      {{"--playback", "game.txt"}, -1, ""},
      {{"--help"}, 0, "--playback <FILE>"},
      {{"-h"}, 0, "--timedemo <N>"},
      {{"--version"}, 0, "Orbivar Simulator 1.0"},
      {{"--timedemo", "300", "--help"}, 0, "--record <FILE>"},
      {{"--timedemo", "1x"}, 2, "whole number of ticks, not \"1x\""},
      {{"--timedemo", "99999999999"}, 2, "from 1 to 1000000000 ticks"},
      {{"--timedemo", "-3"}, 2, "--timedemo"},
      {{"--timedemo", "0"}, 2, "from 1 to"},
      {{"--timedemo", ""}, 2, "whole number"},
      {{"--timedemo", "+5"}, 2, "whole number"},
      {{"--timedemo"}, 2, "Missing value after '--timedemo'"},
      {{"--bogus"}, 2, "Unknown option 'bogus'"},
      {{"extra"}, 2, "unexpected argument \"extra\""},
      {{"--input", "game.txt"}, 2, "--input goes with --timedemo N"},
      {{"--record", "a.txt", "--playback", "b.txt"}, 2, "choose one"},
      {{"--timedemo", "5", "--record", "a.txt"}, 2, "choose one"},
      {{"--playback", ""}, 2, "takes a file name"},
      {{"--timedemo", "5", "--timedemo", "6"}, 2, "given twice"},
      {{"--host", "99999"}, 2, "the port 99999 is out of range (0 to 65535)"},
      {{"--join", "127.0.0.1:70000"}, 2, "the port 70000 is out of range (1 to 65535)"},
      // Qt's, read by the application itself.
      {{"-platform", "offscreen"}, -1, ""},
      {{"--platform", "offscreen", "-style=fusion", "-reverse"}, -1, ""},
      {{"-style", "fusion", "--timedemo", "7", "-qwindowgeometry", "640x480"}, -1, ""},
      {{"-platform", "offscreen", "extra"}, 2, "unexpected argument \"extra\""},
      {{"-platformx"}, 2, "Unknown option"},
      {{"--host", "5000", "--code", "KQZVXB"}, -1, ""},
      {{"--headless", "--timedemo", "5", "--input", "a.txt", "--sync-test", "2"}, -1, ""},
      {{"--headless", "--timedemo", "5"}, 2, "--headless goes with --timedemo N --input FILE"},
      {{"--headless", "--timedemo", "5", "--input", "a.txt", "--join", "127.0.0.1:5000"}, 2, "plays alone"},
      {{"--code", "KQZVXB"}, 2, "--code goes with --host, --join or --watch"},
      {{"--watch", "127.0.0.1:5000", "--timedemo", "300", "--code", "KQZVXB"}, -1, ""},
      {{"--watch", "127.0.0.1:5000"}, -1, ""},
      {{"--watch", "5000", "--timedemo", "300"}, 2, "needs an address before the port"},
      {{"--watch", "127.0.0.1:5000", "--join", "127.0.0.1:5000"}, 2, "not with --host or --join"},
      {{"--watch", "127.0.0.1:5000", "--timedemo", "300", "--input", "a.txt"}, 2, "plays nothing of its own"},
      {{"--join", "127.0.0.1:5000", "--code", "abc"}, 2, "'abc' is not a join code (4 to 32 letters or digits)"},
      {{"--join", "127.0.0.1:5000", "--code", "KQZ-VXB"}, 2, "is not a join code"},
      {{"--lang", "de"}, -1, ""},
      {{"--lang=es_ES.UTF-8", "--timedemo", "5"}, -1, ""},
      {{"--lang", "fr"}, 2, "--lang: the game does not speak \"fr\" (it speaks en, de, es)"},
      {{"--lang"}, 2, "Missing value after '--lang'"},
      {{"--lang", "de", "--lang", "es"}, 2, "given twice"},
  };
  for (const Option_Case& c : cases) {
    std::string shown;
    for (const char* a : c.args) shown += std::string(a) + " ";
    const Command_Line r = parse(c.args);
    if (c.exit_code < 0) {
      EXPECT_FALSE(r.exit_code.has_value()) << shown << r.to_stderr;
      continue;
    }
    ASSERT_TRUE(r.exit_code.has_value()) << shown;
    EXPECT_EQ(*r.exit_code, c.exit_code) << shown;
    const std::string& text = c.exit_code == 0 ? r.to_stdout : r.to_stderr;
    EXPECT_NE(text.find(c.says), std::string::npos) << shown << "\n" << text;
    if (c.exit_code == 2) {
      const std::string pointer = "\nTry 'orbivar --help' for more information.\n";
      EXPECT_EQ(r.to_stderr.rfind("orbivar: ", 0), 0u) << shown << r.to_stderr;
      ASSERT_GT(r.to_stderr.size(), pointer.size()) << shown;
      EXPECT_EQ(r.to_stderr.substr(r.to_stderr.size() - pointer.size()), pointer) << shown << r.to_stderr;
      EXPECT_EQ(std::count(r.to_stderr.begin(), r.to_stderr.end(), '\n'), 2)
          << "one line and the pointer: " << shown << r.to_stderr;
    }
    EXPECT_TRUE((c.exit_code == 0 ? r.to_stderr : r.to_stdout).empty()) << shown;
  }
  EXPECT_EQ(parse({"-style", "fusion", "--timedemo", "7", "-qwindowgeometry", "640x480"}).options.timedemo_ticks, 7);
  EXPECT_EQ(parse({"--version"}).to_stdout, std::string("Orbivar Simulator ") + Orbivar_Version + "\n");
  EXPECT_EQ(parse({"--timedemo", "300", "--input", "g.txt"}).options.timedemo_ticks, 300);
  EXPECT_EQ(parse({"--timedemo", "300", "--input", "g.txt"}).options.input_file, "g.txt");
  // Typed as the host's line shows it or in small letters, the code is the same.
  EXPECT_EQ(parse({"--join", "127.0.0.1:5000", "--code", "kqzVxb7"}).options.net_code, "KQZVXB7");
  EXPECT_EQ(parse({"--lang", "es_ES.UTF-8"}).options.language, "es");
  EXPECT_EQ(parse({}).options.language, "") << "the desktop's language";
  EXPECT_EQ(parse({"--watch", "10.0.0.2:47600", "--timedemo", "9"}).options.net_watch, "10.0.0.2:47600");
}

TEST(Command_Line, HelpListsEveryOptionOnALineOfItsOwn) {
  const QStringList lines = QString::fromStdString(parse({"--help"}).to_stdout).split('\n');
  std::set<qsizetype> taken;
  for (const char* option : {"--timedemo <N>", "--input <FILE>", "--record <FILE>", "--playback <FILE>",
                             "--lang <LANGUAGE>", "--help", "--version"}) {
    const qsizetype line =
        lines.indexOf(QRegularExpression("^\\s*(-\\w, )?" + QRegularExpression::escape(option) + "\\s+\\S.*"));
    ASSERT_GE(line, 0) << option << " with its description";
    EXPECT_TRUE(taken.insert(line).second) << option;
  }
}

// The program itself: answering or refusing must not need a display, start the
// game or touch the settings file beside it.
class Program : public ::testing::Test {
 protected:
  struct Outcome {
    int exit_code;
    std::string out, err;
  };
  Outcome run(const QStringList& args, const QString& locale = {}) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("QT_QPA_PLATFORM", "xcb");  // any window would fail without a display
    if (!locale.isEmpty()) env.insert("LC_ALL", locale);
    process.setProcessEnvironment(env);
    process.start(QString(ORBIVAR_BUILD_DIR) + "/orbivar", args);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
  }
  QByteArray settings_file() const {
    QFile file(QString(ORBIVAR_BUILD_DIR) + "/Orbivar.INI");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
  }
  std::string write(const char* name, const char* text) {
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return folder.filePath(name).toStdString();
  }
  QTemporaryDir folder;
};

TEST_F(Program, AnswersAndRefusesWithoutStarting) {
  const QByteArray settings_before = settings_file();
  const std::string bad_line = write("bad.txt", "orbivar-input 1\n5 down 32\n5 down\n");
  const std::string empty = write("empty.txt", "orbivar-input 1\n");
  const struct {
    QStringList args;
    int exit_code;
    const char* says;
  } cases[] = {
      {{"--help"}, 0, "--record <FILE>"},
      {{"--version"}, 0, "Orbivar Simulator 1.0"},
      {{"--timedemo", "1x"}, 2, "not \"1x\""},
      {{"--timedemo", "5", "--input", folder.filePath("missing.txt")}, 2, "missing.txt\" cannot be opened"},
      {{"--timedemo", "5", "--input", QString::fromStdString(bad_line)}, 2, "bad.txt\", line 3:"},
      {{"--playback", "/dev/null"}, 2, "is not a regular file"},
      {{"--host", "70000", "--timedemo", "5", "--input", "x.txt"}, 2, "the port 70000 is out of range (0 to 65535)"},
      {{"--host", "x:70y", "--timedemo", "5", "--input", "x.txt"}, 2, "no port number (0 to 65535)"},
      // Qt takes its own options: without a display only its offscreen platform can run.
      {{"-platform", "offscreen", "--timedemo", "3", "--input", QString::fromStdString(empty)}, 0, "timedemo: "},
      {{"--join", "5000", "--timedemo", "5", "--input", "x.txt"}, 2, "needs an address before the port"},
      {{"--host", "5000", "--join", "127.0.0.1:5000"}, 2, "--host and --join: choose one"},
      {{"--host", "5000", "--timedemo", "5"}, 2, "--host with --timedemo N needs --input FILE"},
      {{"--join", "127.0.0.1:5000", "--record", "x.txt"}, 2, "not with --record or --playback"},
  };
  for (const auto& c : cases) {
    const Outcome o = run(c.args);
    const std::string shown = c.args.join(' ').toStdString();
    EXPECT_EQ(o.exit_code, c.exit_code) << shown << "\n" << o.err;
    EXPECT_NE((c.exit_code == 0 ? o.out : o.err).find(c.says), std::string::npos) << shown << "\n" << o.err;
  }
  EXPECT_EQ(settings_file(), settings_before);
}

// Scripts read these lines: a German desktop's decimal comma must never reach
// them, and the locale changes nothing in the game.
TEST_F(Program, MachineReadableLinesAreInTheCLocaleWhateverTheDesktopsLocale) {
  if (!test::Locale_Available("de_DE.UTF-8"))
    GTEST_SKIP() << "no de_DE.UTF-8 locale here (scripts/install-deps generates it)";
  const QByteArray settings_before = settings_file();
  const std::string game = write("game.txt", "orbivar-input 1\nseed 7\n5 down 32\n30 up 32\n40 down 27\n41 up 27\n");
  const QStringList args{"-platform",   "offscreen", "--timedemo", "60", "--input", QString::fromStdString(game),
                         "--sync-test", "3"};
  const Outcome german_run = run(args, "de_DE.UTF-8");
  const Outcome c_run = run(args, "C");
  ASSERT_EQ(german_run.exit_code, 0) << german_run.err;
  ASSERT_EQ(c_run.exit_code, 0) << c_run.err;

  const QStringList lines = QString::fromStdString(german_run.out).split('\n', Qt::SkipEmptyParts);
  const QRegularExpression shapes[] = {
      QRegularExpression("^timedemo: \\d+ frames, \\d+\\.\\d{3} s, mean tick \\d+\\.\\d{2} ms, p99 tick "
                         "\\d+\\.\\d{2} ms, cpu \\d+\\.\\d %, pictures \\d+$"),
      QRegularExpression("^state: mode \\d+, paused [01], clock \\d+, digits -?\\d+ -?\\d+ -?\\d+, panel \\S+$"),
      QRegularExpression("^hash: [0-9a-f]{16}$"),
      QRegularExpression("^sync-test: 60 ticks, rollback 3, mismatches 0$"),
  };
  for (const QRegularExpression& shape : shapes)
    EXPECT_EQ(lines.filter(shape).size(), 1) << shape.pattern().toStdString() << "\n" << german_run.out;
  // All but the timings: the same game to the bit.
  const auto without_timings = [](const std::string& out) {
    QStringList kept = QString::fromStdString(out).split('\n');
    kept.removeIf([](const QString& line) { return line.startsWith("timedemo: "); });
    return kept.join('\n').toStdString();
  };
  EXPECT_EQ(without_timings(german_run.out), without_timings(c_run.out));
  EXPECT_EQ(settings_file(), settings_before);
}

}  // namespace
}  // namespace orbivar
