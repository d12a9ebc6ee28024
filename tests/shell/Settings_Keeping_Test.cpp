// How the cabinet keeps the player's settings file: where it reads and saves,
// one save at close and never before the load, the backup, files that are not
// files, other encodings, windows placed off every screen, and signals.
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>
#include <climits>
#include <csignal>
#include <functional>

#include "Cabinet_Fixture.h"
#include "platform/Ini_File.h"
#include "shell/Session_End.h"
#include "shell/Settings_Location.h"
#include "shell/Window_Placement.h"

namespace orbivar::testing {
namespace {

// The key that most of these tests plant in a file and look for afterwards, under
// [Orbivar_Settings]. Its control shows 99 when no file supplied a value, so 45 or 50 can only
// have come from a file or a test.
const char* const Limit = "Game_Time_Limit_In_Seconds_SpinEdit";

// Replaces the whole file with exactly these bytes. No text mode is used, so "\r\n" and UTF-16
// units reach the disk unchanged. A failed open ends only this helper, not the test that called
// it.
void write_bytes(const std::string& path, const std::string& bytes) {
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Gives the permission bits without the file type, or 0 if the file cannot be examined.
mode_t mode_of(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Points the configuration folder at a scratch one for the test's lifetime.
class Config_Home {
 public:
  // The environment belongs to the whole process, so the old value is kept and put back by the
  // destructor; otherwise later tests would use a folder that has been deleted.
  Config_Home() : saved_(qgetenv("XDG_CONFIG_HOME")) { qputenv("XDG_CONFIG_HOME", folder_.path().toLocal8Bit()); }
  ~Config_Home() {
    // An empty saved value means the variable was unset or empty, and both are restored as unset.
    if (saved_.isEmpty())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", saved_);
  }
  // Only names the path. The orbivar folder under the scratch one does not exist until someone
  // makes it.
  std::string file() const { return folder_.filePath("orbivar/Orbivar.INI").toStdString(); }

 private:
  QTemporaryDir folder_;
  QByteArray saved_;
};

class Settings_Keeping : public Cabinet_Test {
 protected:
  std::string ini() const { return scratch.filePath("Orbivar.INI").toStdString(); }
  // Stands for closing the program and running it again. The message list is emptied so that
  // counts cover the new run alone. With no read_path the settings are read from save_path, and
  // not before start() is called, so a test must write its file before that.
  void restart(const std::string& save_path, const std::string& read_path = {}) {
    tear_down();
    messages.entries.clear();
    build(save_path, read_path);
  }
  int count(Message_Kind kind) const {
    int n = 0;
    for (const auto& e : messages.entries) n += e.kind == kind;
    return n;
  }
};

// The settings are saved beside the program only if both the folder and any file there are
// writable; a writable file in a 0555 folder still moves. Reading follows the save path, except
// when a file lies beside the program and the configuration folder has none yet: then the old file
// is read once more so that its contents can be carried over.
TEST(Settings_Location, ASaveThatCannotGoBesideTheProgramGoesToTheConfigurationFolder) {
  // The permission bits decide, so these hold for the superuser too.
  struct Case {
    const char* what;
    mode_t file_mode;  // 0: no file beside the program
    mode_t folder_mode;
    bool config_file_exists;
    bool saved_beside;
    bool read_beside;
  } cases[] = {
      {"writable folder, no file", 0, 0755, false, true, true},
      {"writable file", 0644, 0755, false, true, true},
      {"read-only file", 0444, 0755, false, false, true},
      {"read-only folder", 0644, 0555, false, false, true},
      {"read-only file, already moved", 0444, 0755, true, false, false},
      {"read-only folder, no file", 0, 0555, false, false, false},
  };
  for (const Case& c : cases) {
    // A new configuration folder and program folder for each row, so a file made for one row
    // cannot decide the next.
    Config_Home home;
    QTemporaryDir program;
    const std::string beside = program.filePath("Orbivar.INI").toStdString();
    if (c.file_mode != 0) {
      // The content goes in before the mode is set, since an ordinary user could not open a 0444
      // file for writing.
      write_bytes(beside, "[Orbivar]\n");
      ::chmod(beside.c_str(), c.file_mode);
    }
    if (c.config_file_exists) {
      QDir().mkpath(QFileInfo(QString::fromStdString(home.file())).path());
      write_bytes(home.file(), "[Orbivar]\n");
    }
    ::chmod(program.path().toLocal8Bit().constData(), c.folder_mode);
    // The choice is made while the folder has the row's mode. The mode goes back to 0755 straight
    // after, before any check, so that the temporary folder can be emptied and removed.
    const Settings_Files files = Choose_Settings_Files(program.path().toStdString());
    ::chmod(program.path().toLocal8Bit().constData(), 0755);
    EXPECT_EQ(files.save_path, c.saved_beside ? beside : home.file()) << c.what;
    EXPECT_EQ(files.read_path, c.read_beside ? beside : home.file()) << c.what;
  }
}

TEST_F(Settings_Keeping, AReadOnlyFileIsReadThenCarriedWholeToTheConfigurationFolder) {
  Config_Home home;
  QTemporaryDir program;
  const std::string beside = program.filePath("Orbivar.INI").toStdString();
  // The comment, the foreign section and the "\r\n" line ends are things the cabinet has no use
  // for; they show whether the move copies the file or merely writes out known settings.
  const std::string original =
      "; my own notes\r\n[Other]\r\nx=1\r\n[Orbivar_Settings]\r\n" + std::string(Limit) + "=45\r\n";
  write_bytes(beside, original);
  ::chmod(beside.c_str(), 0444);

  Settings_Files files = Choose_Settings_Files(program.path().toStdString());
  // The two paths differ in this run: it reads beside the program and saves to the configuration
  // folder.
  restart(files.save_path, files.read_path);
  start();
  EXPECT_EQ(settings_form->Game_Time_Limit_In_Seconds_SpinEdit->Value(), 45);
  ASSERT_TRUE(main->close());
  EXPECT_EQ(read_file(beside), original);
  EXPECT_EQ(mode_of(beside), 0444u) << "a save must not make the player's locked file writable";
  // The first three pieces come from the original file. The [Orbivar] section was not in it, so
  // finding it shows that the close also added its own values to the copy.
  const std::string moved = read_file(home.file());
  for (const char* kept :
       {"; my own notes\r\n", "[Other]\r\nx=1\r\n", "Game_Time_Limit_In_Seconds_SpinEdit=45\r\n", "[Orbivar]\r\n"})
    EXPECT_NE(moved.find(kept), std::string::npos) << kept;
  ASSERT_EQ(count(Message_Kind::Information), 2) << "the one-switch message and where the settings went";
  EXPECT_NE(messages.entries.back().text.find(home.file()), std::string::npos);

  // The configuration file now exists, so it wins over the one beside the program, which still
  // holds 45.
  files = Choose_Settings_Files(program.path().toStdString());
  EXPECT_EQ(files.read_path, home.file());
  restart(files.save_path, files.read_path);
  start();
  settings_form->Game_Time_Limit_In_Seconds_SpinEdit->Set_Value(50);
  ASSERT_TRUE(main->close());
  // The restart emptied the list, so this one message belongs to the second run.
  EXPECT_EQ(count(Message_Kind::Information), 1) << "the move is told once";
  EXPECT_EQ(Ini_File(home.file()).read_integer("Orbivar_Settings", Limit, 0), 50);
}

// The fixture has built the cabinet, but start() was not called, so the controls do not hold the
// file's values yet. A save at this point would replace the player's 45 with whatever the controls
// show.
TEST_F(Settings_Keeping, ACloseBeforeTheLoadWritesNothing) {
  const std::string original = "[Orbivar_Settings]\n" + std::string(Limit) + "=45\n";
  write_bytes(ini(), original);
  EXPECT_TRUE(main->FormCloseQuery());
  EXPECT_EQ(read_file(ini()), original);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(ini() + ".bak")));
}

// Two runs over one path. The first finds no file and so has nothing to back up; the second must
// back up what the first left.
TEST_F(Settings_Keeping, TheBackupIsTheFileAsTheRunFoundIt) {
  start();
  ASSERT_TRUE(main->close());
  EXPECT_FALSE(QFile::exists(QString::fromStdString(ini() + ".bak"))) << "there was no file before this run";
  const std::string first_run = read_file(ini());

  restart(ini());
  start();
  settings_form->Game_Time_Limit_In_Seconds_SpinEdit->Set_Value(50);
  // This makes two saves in one run. If each save made a backup, the one at close would overwrite
  // the player's file in .bak with the copy already changed to 50.
  main->Save_Window_Positions();  // a save in the middle of the run
  ASSERT_TRUE(main->close());
  EXPECT_EQ(read_file(ini() + ".bak"), first_run);
  const Ini_File saved(ini());
  EXPECT_EQ(saved.read_integer("Orbivar_Settings", Limit, 0), 50);
  EXPECT_EQ(saved.read_integer("Orbivar", "MainForm1_Left", -1), 20);
}

TEST_F(Settings_Keeping, WhatIsNotASettingsFileIsReportedOnceAndLeftAlone) {
  // Each row's make puts something at the path that a plain read would handle badly: opening a
  // FIFO for reading blocks until a writer comes, and /dev/zero never ends.
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
  } cases[] = {
      {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"link to a device", [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); }},
      {"file over 16 MB",
       [](const std::string& p) {
         // The file starts with a valid setting, so a limit of 99 instead of 45 later shows that
         // not even the start of an oversized file was used.
         write_bytes(p, "[Orbivar_Settings]\nGame_Time_Limit_In_Seconds_SpinEdit=45\n");
         // Growing the file by truncate sets its length to one byte over the limit without writing
         // the bytes in between.
         ASSERT_EQ(::truncate(p.c_str(), Ini_File::Largest_File + 1), 0);
       }},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string path = scratch.filePath(QString("case%1.ini").arg(n++)).toStdString();
    c.make(path);
    const QFileInfo before(QString::fromStdString(path));
    restart(path);
    start();
    // Has to be fatal, because the next line reads the first entry of the list.
    ASSERT_EQ(errors(), 1) << c.what;
    EXPECT_NE(messages.entries[0].text.find("\"" + path + "\""), std::string::npos) << messages.entries[0].text;
    EXPECT_EQ(settings_form->Game_Time_Limit_In_Seconds_SpinEdit->Value(), 99) << c.what;
    ASSERT_TRUE(main->close());
    // The save at close is refused as well, but the player has already been told, so the count
    // stays at one.
    EXPECT_EQ(errors(), 1) << c.what << ": the close says nothing more";
    const QFileInfo after(QString::fromStdString(path));
    EXPECT_EQ(after.isSymLink(), before.isSymLink()) << c.what;
    EXPECT_EQ(after.size(), before.size()) << c.what;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path + ".bak"))) << c.what;
  }
}

TEST_F(Settings_Keeping, AUtf16FileIsReadAndWrittenBackInUtf16) {
  const std::u16string text = u"[Orbivar_Settings]\r\nGame_Time_Limit_In_Seconds_SpinEdit=45\r\n";
  // The byte order mark for little-endian UTF-16. The loop then writes each unit low byte first,
  // so '[' (0x5B) becomes 5B 00.
  std::string bytes = "\xFF\xFE";
  for (const char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  write_bytes(ini(), bytes);
  restart(ini());
  start();
  EXPECT_EQ(settings_form->Game_Time_Limit_In_Seconds_SpinEdit->Value(), 45);
  ASSERT_TRUE(main->close());
  const std::string saved = read_file(ini());
  ASSERT_GE(saved.size(), 2u);
  ASSERT_EQ(saved.substr(0, 2), "\xFF\xFE");
  // An odd length would mean that text of one byte a character had been added to a file of
  // two-byte units, making everything after it unreadable.
  ASSERT_EQ(saved.size() % 2, 0u) << "nothing in a single-byte encoding was appended";
  // Skips the two bytes of the mark and counts units, not bytes: a file of 10 bytes has 10 / 2 - 1
  // = 4 units of text.
  const QString decoded = QString::fromUtf16(reinterpret_cast<const char16_t*>(saved.data() + 2),
                                             static_cast<qsizetype>(saved.size() / 2 - 1));
  EXPECT_TRUE(decoded.startsWith(QString::fromStdU16String(text)));
  EXPECT_TRUE(decoded.contains("[Orbivar]\r\nWindowState_wsMaximized=0\r\n"));
}

// A window stays put as long as part of its title bar shows; otherwise it moves just far enough to
// fit on the nearest screen. With a top of 1080, one row below the first screen, it goes to 1080 -
// 562 = 518, while a top of 1070 is left alone. A window larger than the screen is set at that
// screen's top left corner, so that its title can be reached.
TEST(Window_Placement, AWindowOffEveryScreenComesBackWholeOnTheNearest) {
  // Two screens side by side: together they span 0 to 3200 across, and the second is 56 rows
  // shorter.
  const std::vector<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
  const QSize window(713, 562);
  struct Case {
    const char* what;
    // Wider than int, so that adding a window's size to INT_MAX cannot overflow.
    std::int64_t left, top;
    QSize size;
    QPoint expected;
  } cases[] = {
      {"on the first screen", 100, 100, window, {100, 100}},
      {"straddling both, title showing", 1900, 500, window, {1900, 500}},
      {"title bar's edge still showing", 100, 1070, window, {100, 1070}},
      {"just below the first", 100, 1080, window, {100, 518}},
      {"the largest left there is", INT_MAX, 20, window, {3200 - 713, 20}},
      {"the smallest there is", INT_MIN, INT_MIN, window, {0, 0}},
      {"larger than the screen", 5000, 5000, QSize(3000, 2000), {1920, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(Place_On_Nearest_Screen(c.left, c.top, c.size, screens), c.expected) << c.what;
}

TEST_F(Settings_Keeping, WindowsPlacedOffScreenAreBroughtBackAndSavedWithoutWrapping) {
  // The two ends of the 32-bit range and a plain number beyond any likely screen.
  write_bytes(ini(), "[Orbivar]\nMainForm1_Left=2147483647\nMainForm1_Top=-2147483648\nSettings_Form_Left=99999\n");
  restart(ini());
  start();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(screen.contains(main->pos())) << main->x() << "," << main->y();
  EXPECT_TRUE(screen.contains(settings_form->pos())) << settings_form->x();
  ASSERT_TRUE(main->close());
  const Ini_File saved(ini());
  // What is saved is the place the window was brought to, not the one the file asked for, so the
  // next run has nothing to correct.
  EXPECT_EQ(saved.read_integer("Orbivar", "MainForm1_Left", -1), main->x());
  EXPECT_EQ(saved.read_integer("Orbivar", "MainForm1_Top", -1), main->y());
}

TEST(Window_Placement, ASizeIsBroughtWithinTheLargestScreenBeforeAnythingIsMade) {
  const std::vector<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
  const QSize design(713, 571);
  struct Case {
    const char* what;
    std::int64_t width, height;
    std::vector<QRect> screens;
    QSize expected;
  } cases[] = {
      {"within", 800, 600, screens, {800, 600}},
      {"wider and taller than any screen", 100000, 100000, screens, {1920, 1080}},
      {"the largest an input file takes", 32767, 32767, screens, {1920, 1080}},
      {"zero and negative", 0, -5, screens, design},
      {"no screen at all", 100000, 100, {}, {16384, 100}},
      {"one pixel high: an input file's size is kept", 800, 1, screens, {800, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(Fit_Window_Size(c.width, c.height, design, c.screens), c.expected) << c.what;
}

// A side too short to play on is taken as unset, as 0 is; a quarter of the
// design's on a side still opens as the file asks.
TEST_F(Settings_Keeping, AWindowTooSmallToPlayInOpensAtTheDesignSize) {
  write_bytes(ini(), "[Orbivar]\nMainForm1_Width=0\nMainForm1_Height=0\n");
  restart(ini());
  start();
  const QSize unset = main->size();
  const int screen_width = QGuiApplication::primaryScreen()->availableGeometry().width();
  const struct {
    int outer_width, outer_height;
    QSize expected;  // inside the frame
  } cases[] = {
      {1, 1, unset},
      {100000, 1, {screen_width - 8, unset.height()}},
      {713, 34, {705, unset.height()}},
      {183, 300, {unset.width(), 267}},
      {500, 164, {492, unset.height()}},
      {184, 165, {176, 132}},
  };
  for (const auto& c : cases) {
    write_bytes(ini(), "[Orbivar]\nMainForm1_Width=" + std::to_string(c.outer_width) +
                           "\nMainForm1_Height=" + std::to_string(c.outer_height) + "\n");
    restart(ini());
    start();
    EXPECT_EQ(main->size(), c.expected) << c.outer_width << " x " << c.outer_height;
  }
}

// The file's sizes are the screen's at most before start-up allocates anything,
// and that is what is saved back.
TEST_F(Settings_Keeping, AHugeWindowInTheFileOpensAndIsSavedAtTheScreensSize) {
  write_bytes(ini(), "[Orbivar]\nMainForm1_Width=100000\nMainForm1_Height=100000\n");
  restart(ini());
  start();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(main->width(), screen.width());
  EXPECT_LE(main->height(), screen.height());
  // The back buffer is checked as well as the window because it takes the memory: 100000 by 100000
  // at four bytes a pixel would be 40 GB.
  EXPECT_LE(engine().Back_Buffer_Bitmap.width(), screen.width());
  ASSERT_TRUE(main->close());
  const Ini_File saved(ini());
  EXPECT_LE(saved.read_integer("Orbivar", "MainForm1_Width", -1), screen.width());
  EXPECT_LE(saved.read_integer("Orbivar", "MainForm1_Height", -1), screen.height());
}

// The window is moved before it is maximised, so its normal place (140, 90) differs from the one
// it has on screen at the close. Saving the latter would lose where to put it when it is restored.
TEST_F(Settings_Keeping, AMaximisedCloseKeepsTheNormalPlace) {
  start();
  main->move(140, 90);
  main->showMaximized();
  // The change of window state arrives as events, so they are handled before the state is checked.
  QCoreApplication::processEvents();
  ASSERT_TRUE(main->isMaximized());
  ASSERT_TRUE(main->close());
  const Ini_File saved(ini());
  EXPECT_EQ(saved.read_integer("Orbivar", "WindowState_wsMaximized", 0), 1);
  EXPECT_EQ(saved.read_integer("Orbivar", "MainForm1_Left", -1), 140);
  EXPECT_EQ(saved.read_integer("Orbivar", "MainForm1_Top", -1), 90);
}

// The signal's own number serves as the time limit. The three differ, so a value left in the file
// by the previous pass cannot be mistaken for a save in this one.
TEST_F(Settings_Keeping, TerminateInterruptAndHangupSaveAsACloseDoes) {
  for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
    restart(ini());
    start();
    settings_form->Game_Time_Limit_In_Seconds_SpinEdit->Set_Value(signal_number);
    // Must exist before the signal is raised, since the default action of each of these signals is
    // to end the process. It is made anew in each pass because its callback closes the cabinet
    // built in that pass.
    const Session_End session_end([this] { main->close(); }, {});
    ASSERT_EQ(::raise(signal_number), 0);
    // The close runs from the event loop, not inside raise, so events are handled until the mode
    // changes, for at most 100 turns of up to 50 ms, about five seconds.
    for (int i = 0; i < 100 && main->Game_Mode() != Mode_Exiting; ++i)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(main->Game_Mode(), Mode_Exiting) << signal_number;
    EXPECT_EQ(Ini_File(ini()).read_integer("Orbivar_Settings", Limit, 0), signal_number);
  }
  // The signal told the whole application to quit, as it must in the game, and every event
  // loop started after that (a message box's) would end at once. A turn of the application's
  // own loop settles it, so the tests after this one in the same process can open boxes.
  QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

}  // namespace
}  // namespace orbivar::testing
