// The real program under hostile files, full disks, limits and signals: what
// --record refuses, what a signal during start-up or a box does, window sizes far
// beyond the screen, a FIFO in a picture's place. Each run is a copy of the
// program in a folder of its own, so its settings file is that folder's.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/Ini_File.h"
#include "platform/Input_Script.h"

namespace orbivar {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
#else
constexpr bool Sanitized = false;
#endif

// Far beyond any healthy run, so a test fails rather than hangs on a program that never ends.
constexpr int Bound_Ms = 60000;

std::string read_all(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(none)";
}

void put(const QString& path, const std::string& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

class Program_Copy : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QFile::copy(QString(ORBIVAR_BUILD_DIR) + "/orbivar", file("orbivar")));
    QFile::link(QString(ORBIVAR_BUILD_DIR) + "/sounds", file("sounds"));
    link_pictures_except({});
    QDir().mkpath(file("config"));
  }
  void TearDown() override {
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished();
    }
    if (!mounted.isEmpty()) ::umount2(mounted.toLocal8Bit().constData(), MNT_DETACH);
  }
  QString file(const QString& name) const { return QDir(folder.path()).filePath(name); }
  // The generated pictures, each linked, but for `own`: those the test puts there itself.
  void link_pictures_except(const QStringList& own) {
    QDir().mkpath(file("bitmaps"));
    for (const QString& name : QDir(QString(ORBIVAR_BUILD_DIR) + "/bitmaps").entryList(QDir::Files))
      if (!own.contains(name)) QFile::link(QString(ORBIVAR_BUILD_DIR) + "/bitmaps/" + name, file("bitmaps/" + name));
  }
  // `shell_prefix` (e.g. "ulimit -f 8;") runs before the program in the same process.
  void start(const QStringList& args, const QString& shell_prefix = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ALSOFT_DRIVERS", "null");
    env.insert("XDG_CONFIG_HOME", file("config"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder.path());
    process.setReadChannel(QProcess::StandardError);  // waitForReadyRead waits on this channel
    if (shell_prefix.isEmpty()) {
      process.start(file("orbivar"), args);
    } else {
      QString line = shell_prefix + " exec \"$0\"";
      for (int i = 0; i < args.size(); ++i) line += QString(" \"$%1\"").arg(i + 1);
      process.start("/bin/sh", QStringList{"-c", line, file("orbivar")} + args);
    }
    ASSERT_TRUE(process.waitForStarted(Bound_Ms));
  }
  // Reads stderr until `text` shows (the program writes every message there first).
  bool wait_for(const char* text) {
    const QDeadlineTimer deadline(Bound_Ms);
    while (err.find(text) == std::string::npos) {
      if (process.state() == QProcess::NotRunning || deadline.hasExpired()) return false;
      process.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
      err += process.readAllStandardError().toStdString();
    }
    return true;
  }
  // Sends the signal and waits for the end; the milliseconds it took, or -1 if it never ended.
  qint64 signal_and_wait(int number) {
    QElapsedTimer took;
    took.start();
    ::kill(static_cast<pid_t>(process.processId()), number);
    if (!process.waitForFinished(Bound_Ms)) return -1;
    err += process.readAllStandardError().toStdString();
    return took.elapsed();
  }
  bool finish() {
    const bool ended = process.waitForFinished(Bound_Ms);
    err += process.readAllStandardError().toStdString();
    return ended;
  }
  int exit_code() const { return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1; }
  // The largest resident size the program has had, in kilobytes.
  long peak_kilobytes() const {
    const std::string status = read_all(QString("/proc/%1/status").arg(process.processId()));
    const auto at = status.find("VmHWM:");
    return at == std::string::npos ? -1 : std::stol(status.substr(at + 6));
  }
  // A tmpfs of `kilobytes` at `name`; false where this machine will not mount one.
  bool tiny_disk(const QString& name, int kilobytes) {
    QDir().mkpath(file(name));
    const std::string options = "size=" + std::to_string(kilobytes) + "k";
    if (::mount("tmpfs", file(name).toLocal8Bit().constData(), "tmpfs", 0, options.c_str()) != 0) return false;
    mounted = file(name);
    return true;
  }

  QTemporaryDir folder;
  QProcess process;
  std::string err;
  QString mounted;
};

const std::string Old_Recording = "orbivar-input 1\nseed 5\n3 down 32\n";

// Refused before any window: there is no display, so a window would fail the run.
class Record_Refusals : public Program_Copy {
 protected:
  void expect_refused(const QString& target, const char* reason) {
    struct stat before {};
    const bool existed = ::lstat(target.toLocal8Bit().constData(), &before) == 0;
    const std::string bytes = existed && S_ISREG(before.st_mode) ? read_all(target) : "";
    QProcess refused;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("QT_QPA_PLATFORM", "xcb");
    refused.setProcessEnvironment(env);
    refused.start(file("orbivar"), {"--record", target});
    ASSERT_TRUE(refused.waitForFinished(Bound_Ms));
    const std::string said = refused.readAllStandardError().toStdString();
    EXPECT_EQ(refused.exitCode(), 2) << target.toStdString() << "\n" << said;
    EXPECT_NE(said.find("\"" + target.toStdString() + "\""), std::string::npos) << said;
    EXPECT_NE(said.find(reason), std::string::npos) << said;
    struct stat after {};
    EXPECT_EQ(::lstat(target.toLocal8Bit().constData(), &after) == 0, existed) << target.toStdString();
    if (!existed) return;
    EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT) << target.toStdString();
    EXPECT_EQ(after.st_ino, before.st_ino) << target.toStdString();
    if (S_ISREG(before.st_mode)) {
      EXPECT_EQ(read_all(target), bytes) << target.toStdString();
    }
  }
};

TEST_F(Record_Refusals, WhatIsNotARecordingIsNeverReplaced) {
  ASSERT_EQ(::mkfifo(file("fifo").toLocal8Bit().constData(), 0644), 0);
  put(file("old.txt"), Old_Recording);
  ASSERT_TRUE(QFile::link(file("old.txt"), file("link.txt")));
  put(file("Orbivar.INI"), "[Orbivar]\nMainForm1_Left=140\n");
  QDir().mkpath(file("locked"));
  ::chmod(file("locked").toLocal8Bit().constData(), 0555);
  const struct {
    QString target;
    const char* reason;
  } cases[] = {
      {file("fifo"), "it is not a regular file"},
      {file("link.txt"), "it is a symbolic link"},
      {file("Orbivar.INI"), "it is not a recording"},
      {file("orbivar"), "it is not a recording"},
      {file("bitmaps"), "it is a folder"},
      {file("locked/game.txt"), "its folder is read-only"},
      {file("missing/game.txt"), "its folder does not exist"},
  };
  for (const auto& c : cases) expect_refused(c.target, c.reason);
  EXPECT_EQ(read_all(file("old.txt")), Old_Recording) << "the link's target is untouched";
}

TEST_F(Record_Refusals, ADeviceNodeIsNeverReplaced) {
  const QString node = file("null-device");
  if (::mknod(node.toLocal8Bit().constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
    GTEST_SKIP() << "making a device node is not allowed here (needs root outside a restricted container)";
  expect_refused(node, "it is not a regular file");
}

// The start-up's information box waits for a click, and so would the box of a
// save that fails on the way out (the settings file a dangling link); a signal must not.
TEST_F(Program_Copy, SignalsDuringABoxSaveTheSettingsAndTheRecordingAndEnd) {
  const struct {
    int number;
    bool failing_save;
  } cases[] = {{SIGTERM, false}, {SIGHUP, false}, {SIGINT, false}, {SIGTERM, true}};
  for (const auto& c : cases) {
    const int number = c.number;
    put(file("game.txt"), Old_Recording);
    QFile::remove(file("Orbivar.INI"));
    if (c.failing_save) {
      ASSERT_TRUE(QFile::link(file("nowhere/Orbivar.INI"), file("Orbivar.INI")));
    }
    err.clear();
    start({"--record", file("game.txt")});
    ASSERT_TRUE(wait_for("(information)")) << err;
    const qint64 took = signal_and_wait(number);
    ASSERT_GE(took, 0) << "signal " << number << " did not end the game";
    std::printf("[ figure ] exit %lld ms after signal %d during the start-up box%s\n", static_cast<long long>(took),
                number, c.failing_save ? ", the save failing" : "");
    EXPECT_EQ(exit_code(), 0) << number << "\n" << err;
    if (c.failing_save) {
      EXPECT_NE(err.find("could not be written (it is a symbolic link)"), std::string::npos) << err;
    } else {
      EXPECT_TRUE(Ini_File(file("Orbivar.INI").toStdString()).read_string("Orbivar", "MainForm1_Left")) << number;
    }
    const std::string recorded = read_all(file("game.txt"));
    EXPECT_NE(recorded, Old_Recording) << "an old recording is replaced";
    EXPECT_EQ(load_input_script(file("game.txt").toStdString()).error, "") << recorded;
  }
}

// A window 100000 pixels square in the settings file: start-up neither takes
// gigabytes nor stops answering, and the size saved back is the screen's.
TEST_F(Program_Copy, AHugeWindowInTheSettingsFileStartsSmallAndEndsOnASignal) {
  put(file("Orbivar.INI"), "[Orbivar]\nMainForm1_Width=100000\nMainForm1_Height=100000\n");
  start({});
  ASSERT_TRUE(wait_for("(information)")) << err;
  const long peak = peak_kilobytes();
  std::printf("[ figure ] peak resident size with a 100000 x 100000 window: %ld KB\n", peak);
  if (!Sanitized) {
    EXPECT_LT(peak, 1024 * 1024) << "KB";
  }
  ASSERT_GE(signal_and_wait(SIGTERM), 0);
  const Ini_File saved(file("Orbivar.INI").toStdString());
  EXPECT_LE(saved.read_integer("Orbivar", "MainForm1_Width", -1), 16384);
  EXPECT_GT(saved.read_integer("Orbivar", "MainForm1_Width", -1), 0);
  EXPECT_LE(saved.read_integer("Orbivar", "MainForm1_Height", -1), 16384);

  // The same file, and a signal at once: start-up answers it too.
  start({});
  ASSERT_GE(signal_and_wait(SIGTERM), 0) << "a signal during start-up must end it";
}

// A key the settings file lacks is told (file and line), not skipped in silence.
TEST_F(Program_Copy, AHugeWindowInAnInputFileStaysWithinAMemoryBound) {
  if (Sanitized) GTEST_SKIP() << "a sanitizer's shadow memory does not fit an address-space limit";
  put(file("huge.txt"), "orbivar-input 1\nwindow 32767 32767\nsetting Saucer_Sped=3\n3 window 32767 32767\n");
  start({"--timedemo", "5", "--input", file("huge.txt")}, "ulimit -v 4000000;");
  ASSERT_TRUE(finish());
  EXPECT_EQ(exit_code(), 0) << err;
  EXPECT_NE(err.find("huge.txt\", line 3: the settings file has no key \"Saucer_Sped\""), std::string::npos) << err;
}

// A disk with no room: the old recording stays whole, the failure is told
// (naming the file and the reason), and the program says so with exit code 1.
TEST_F(Program_Copy, ARecordingThatCannotBeWrittenWholeKeepsTheOldOneAndExitsOne) {
  if (!tiny_disk("disk", 16)) GTEST_SKIP() << "mounting a tmpfs is not allowed here (needs root and mount rights)";
  put(file("disk/game.txt"), Old_Recording);
  put(file("disk/filler"), std::string(12 * 1024, 'f'));
  start({"--record", file("disk/game.txt")});
  ASSERT_TRUE(wait_for("(information)")) << err;
  ASSERT_GE(signal_and_wait(SIGTERM), 0);
  EXPECT_EQ(exit_code(), 1) << err;
  EXPECT_NE(err.find("The recording \"" + file("disk/game.txt").toStdString() +
                     "\" could not be written (No space left on device)"),
            std::string::npos)
      << err;
  EXPECT_EQ(read_all(file("disk/game.txt")), Old_Recording);
}

// A file-size limit smaller than the settings file: the save fails with a
// message and exit code 1 instead of SIGXFSZ killing the game mid-save.
TEST_F(Program_Copy, AFileSizeLimitFailsTheSaveWithAMessage) {
  const std::string settings = "[Orbivar]\n;" + std::string(20 * 1024, 'c') + "\n";
  put(file("Orbivar.INI"), settings);
  start({"--timedemo", "3"}, "ulimit -f 8;");
  ASSERT_TRUE(finish());
  EXPECT_EQ(exit_code(), 1) << err;
  EXPECT_NE(err.find("could not be written (File too large)"), std::string::npos) << err;
  EXPECT_EQ(read_all(file("Orbivar.INI")), settings);
}

TEST_F(Program_Copy, AFifoInPlaceOfThePicturesNeitherHangsNorGoesUnexplained) {
  QDir(file("bitmaps")).removeRecursively();
  link_pictures_except({"Splash_Title.bmp", "tv_screen.bmp"});
  for (const char* name : {"bitmaps/Splash_Title.bmp", "bitmaps/tv_screen.bmp"})
    ASSERT_EQ(::mkfifo(file(name).toLocal8Bit().constData(), 0644), 0);
  start({"--timedemo", "3"});
  ASSERT_TRUE(finish()) << "start-up hung on a FIFO";
  EXPECT_EQ(exit_code(), 0) << err;
  EXPECT_NE(err.find("could not be loaded (it is not a regular file) : " + file("bitmaps/tv_screen.bmp").toStdString()),
            std::string::npos)
      << err;
}

}  // namespace
}  // namespace orbivar
