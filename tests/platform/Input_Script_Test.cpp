// The input file: which lines are taken, skipped or refused, a round trip through
// the writer, and files that must be refused before a byte of them is trusted.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/Input_Script.h"
#include "platform/Scripted_Key_State.h"
#include "platform/Virtual_Clock.h"
#include "support/Fake_Key_State.h"

namespace orbivar {
namespace {

// Checks the input-script reader first on text in memory and then on files on disk, and ends with
// the scripted keys and the virtual clock. Each table row is one line set behind a valid start, so
// a case only says whether it is accepted and how many events and settings it adds. An empty error
// string means success throughout; a refusal is judged by its line number or by a fragment of its
// message. The file tests share a fixture that owns a temporary folder.
struct Line_Case {
  const char* line;
  bool good;
  int events;    // events the line adds when good
  int settings;  // settings the line adds when good
};

class Input_Script_Line : public ::testing::TestWithParam<Line_Case> {};

TEST_P(Input_Script_Line, IsTakenSkippedOrRefusedOnItsLine) {
  const Line_Case& c = GetParam();
  const std::string text = "orbivar-input 1\r\n# a comment\n5 clock 100\n" + std::string(c.line) + "\n";
  const Input_Script_Result r = parse_input_script(text);
  if (c.good) {
    EXPECT_EQ(r.error, "") << c.line;
    EXPECT_EQ(static_cast<int>(r.script.events.size()), 1 + c.events) << c.line;
    EXPECT_EQ(static_cast<int>(r.script.settings.size()), c.settings) << c.line;
  } else {
    EXPECT_NE(r.error, "") << c.line;
    EXPECT_EQ(r.error_line, 4) << c.line;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Input_Script_Line,
    ::testing::Values(
        // good
        Line_Case{"5 down 32", true, 1, 0}, Line_Case{"7 up 32  # let go", true, 1, 0},
        Line_Case{"6 down -1", true, 1, 0}, Line_Case{"9 down 4218", true, 1, 0},
        Line_Case{"9\tclock\t4294967295", true, 1, 0}, Line_Case{"seed 4294967295", true, 0, 0},
        Line_Case{"setting Saucer_Hit_Points_SpinEdit=7", true, 0, 1},
        Line_Case{"setting Game_Time_Limit_In_Seconds_SpinEdit = ", true, 0, 1}, Line_Case{"   ", true, 0, 0},
        Line_Case{"window 705 529", true, 0, 0}, Line_Case{"8 window 1920 1080", true, 1, 0},
        Line_Case{"8 click Start_Button_Image", true, 1, 0},
        Line_Case{"8 setting Game_Speed_Percent_SpinEdit=50", true, 1, 0},
        Line_Case{"8 setting Next_Game_Type_RadioGroup=-1", true, 1, 0},
        // unknown kinds: skipped, from a later version
        Line_Case{"speed 2", true, 0, 0}, Line_Case{"8 wheel 3", true, 0, 0},
        // malformed
        Line_Case{"4 down 32", false, 0, 0}, Line_Case{"0 down 32", false, 0, 0}, Line_Case{"-3 down 32", false, 0, 0},
        Line_Case{"12x down 32", false, 0, 0}, Line_Case{"6 down", false, 0, 0}, Line_Case{"6 down 32 33", false, 0, 0},
        Line_Case{"6 down space", false, 0, 0}, Line_Case{"6 down 2147483648", false, 0, 0},
        Line_Case{"6 clock -1", false, 0, 0}, Line_Case{"6 clock 4294967296", false, 0, 0}, Line_Case{"6", false, 0, 0},
        Line_Case{"seed", false, 0, 0}, Line_Case{"seed 1 2", false, 0, 0}, Line_Case{"seed -1", false, 0, 0},
        Line_Case{"seed 0x10", false, 0, 0}, Line_Case{"setting Saucer_Hit_Points_SpinEdit", false, 0, 0},
        Line_Case{"setting =3", false, 0, 0}, Line_Case{"setting Bad Key=3", false, 0, 0},
        Line_Case{"window 0 529", false, 0, 0}, Line_Case{"8 window 640", false, 0, 0},
        Line_Case{"8 window 640 x", false, 0, 0}, Line_Case{"8 click", false, 0, 0},
        Line_Case{"8 click Continue BitBtn", false, 0, 0}, Line_Case{"8 click Continue-BitBtn", false, 0, 0},
        Line_Case{"8 setting Game_Speed_Percent_SpinEdit", false, 0, 0},
        Line_Case{"8 setting Game_Speed_Percent_SpinEdit=fast", false, 0, 0},
        Line_Case{"8 setting Game_Speed_Percent_SpinEdit = 50", false, 0, 0},
        Line_Case{"8 setting Bad-Key=1", false, 0, 0}, Line_Case{"8 setting =1", false, 0, 0}));

TEST(Input_Script, FirstLineMustNameTheFormat) {
  for (const char* text : {"", "\n5 down 32\n", "orbivar-input 2\n", "orbivar input 1\n", "5 down 32\n"}) {
    const Input_Script_Result r = parse_input_script(text);
    EXPECT_NE(r.error, "") << text;
    EXPECT_EQ(r.error_line, 1) << text;
  }
  // A UTF-8 byte order mark before the header is accepted, and so is a last line with no newline.
  // load_input_script is stricter about the newline, as the cut files further down show.
  EXPECT_EQ(parse_input_script("\xEF\xBB\xBForbivar-input 1").error, "");
}

TEST(Input_Script, WriterAndReaderAgree) {
  Input_Script script;
  script.seed = 123456789u;
  script.window = Window_Size{705, 529};
  script.settings = {{"Saucer_Hit_Points_SpinEdit", "3"}, {"P1_One_Button_Game_CheckBox", "0"}};
  script.events = {{1, Input_Kind::Clock, 30},
                   {1, Input_Kind::Down, 32},
                   {2, Input_Kind::Clock, 4294967295},
                   {3, Input_Kind::Up, 32},
                   {3, Input_Kind::Down, 1027},
                   {4, Input_Kind::Window, 1920, 1080},
                   {4, Input_Kind::Click, 0, 0, "Confirm_Yes_BitBtn"},
                   {5, Input_Kind::Setting, -7, 0, "Saucer_Hit_Points_SpinEdit"}};
  const std::string text = format_input_script(script, "state: mode 1");
  EXPECT_EQ(text.substr(text.rfind('#')), "# state: mode 1\n");
  const Input_Script_Result back = parse_input_script(text);
  ASSERT_EQ(back.error, "");
  EXPECT_EQ(back.script.seed, script.seed);
  EXPECT_EQ(back.script.window, script.window);
  EXPECT_EQ(back.script.settings, script.settings);
  EXPECT_EQ(back.script.events, script.events);
}

class Input_File : public ::testing::Test {
 protected:
  std::string path(const char* name) const { return folder.filePath(name).toStdString(); }
  // EXPECT_TRUE is used because the ASSERT macros return without a value and this helper has to
  // return a path. QFile closes and flushes when it goes out of scope, so the bytes are on disk
  // before the caller loads them.
  std::string write(const char* name, const std::string& bytes) const {
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path(name);
  }
  QTemporaryDir folder;
};

TEST_F(Input_File, BadFilesAreRefusedNamingTheFileAndLine) {
  const std::string good = write("good.txt", "orbivar-input 1\n3 down 32\n");
  const Input_Script_Result ok = load_input_script(good);
  EXPECT_EQ(ok.error, "");
  EXPECT_EQ(ok.script.events.size(), 1u);

  // Opening a FIFO for reading normally waits for a writer, and there is none here; a loader that
  // simply opened it would hang the test instead of failing it. /dev/zero in the table is the
  // similar case of a read that never reaches an end.
  const std::string fifo = path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The content is valid, so a refusal can only come from the permissions removed below.
  const std::string unreadable = write("locked.txt", "orbivar-input 1\n");
  ::chmod(unreadable.c_str(), 0);
  // One byte over Input_Script_Max_Bytes, the smallest size that must be refused.
  const std::string big = path("big.txt");
  {
    QFile file(QString::fromStdString(big));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(static_cast<qint64>(Input_Script_Max_Bytes) + 1));  // sparse: no 64 MB written
  }
  struct Case {
    std::string file;
    const char* says;
  };
  const Case cases[] = {
      {path("missing.txt"), "cannot be opened"},
      {fifo, "is not a regular file"},
      {"/dev/zero", "is not a regular file"},
      {folder.path().toStdString(), "is not a regular file"},
      {big, "is larger than 64 MB"},
      {write("header.txt", "orbivar-input 9\n"), "line 1:"},
      {write("bad_line.txt", "orbivar-input 1\n3 down 32\n2 up 32\n"), "line 3: tick 2 is earlier than tick 3"},
      // A recording cut by a full disk: "4 dow" would otherwise be skipped as an unknown kind.
      {write("cut.txt", "orbivar-input 1\n3 down 32\n4 dow"), "line 3: the line is cut off"},
      {write("cut_comment.txt", "orbivar-input 1\n3 down 32\n# state: mo"), "line 3: the line is cut off"},
  };
  for (const Case& c : cases) {
    const Input_Script_Result r = load_input_script(c.file);
    // The path is expected inside double quotes, exactly as it was passed in.
    EXPECT_NE(r.error.find("\"" + c.file + "\""), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
  }
  // Root reads whatever the permissions say; the refusal only shows for other users.
  if (::geteuid() != 0) {
    EXPECT_NE(load_input_script(unreadable).error.find("cannot be opened"), std::string::npos);
  }
}

TEST(Scripted_Keys, SharedCodesFollowAndLiveKeysTakeOver) {
  // The callback gives the code that a key shares: 160 also drives 16, and the rest return 0 for
  // none. Setting 4218 therefore must not make code 0 read as down.
  Scripted_Key_State keys([](std::int32_t code) { return code == 160 ? 16 : 0; });
  keys.set(160, true);
  keys.set(4218, true);
  // A code above Highest_Code is dropped without harm, and asking for it or for a negative code
  // reads as up.
  keys.set(Scripted_Key_State::Highest_Code + 1, true);
  EXPECT_TRUE(keys.is_down(160) && keys.is_down(16) && keys.is_down(4218));
  EXPECT_FALSE(keys.is_down(Scripted_Key_State::Highest_Code + 1) || keys.is_down(0) || keys.is_down(-1));
  keys.set(160, false);
  EXPECT_FALSE(keys.is_down(16));
  Fake_Key_State live;
  live.press(65);
  // From here the live keys alone answer: 65 is down only there, and 4218 reads as up although the
  // script never released it.
  keys.follow(&live);
  EXPECT_TRUE(keys.is_down(65));
  EXPECT_FALSE(keys.is_down(4218));
}

TEST(Virtual_Clock, ReadsWhatItIsToldAcrossTheWrapUntilReleased) {
  // Starts 6 ms before the 32-bit wrap, so advancing by 30 gives 30 - 6 = 24.
  Virtual_Clock clock(4294967290u);
  clock.advance(30);
  EXPECT_EQ(clock.now_ms(), 24u);
  EXPECT_EQ(clock.now_ms(), 24u);  // reading it does not move it
  clock.set(1000);
  // Time now moves by itself, so only a range can be checked. The subtraction is unsigned: a
  // reading of 999 would give 4294967295 and fail, while a slow machine has up to a minute.
  clock.run_free();
  // Released: it counts on from its reading, never back.
  EXPECT_LT(clock.now_ms() - 1000u, 60000u);
  EXPECT_TRUE(clock.is_free());
}

}  // namespace
}  // namespace orbivar
