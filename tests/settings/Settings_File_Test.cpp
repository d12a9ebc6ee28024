// Loading and saving the settings section: factory values, round trips, files
// brought over from Windows, bad values, one-button play and the defaults restore.
#include <sys/file.h>
#include <sys/resource.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <map>

#include <QLineEdit>

#include "Settings_Fixture.h"
#include "platform/Ini_File.h"
#include "settings/Settings_Table.h"

namespace orbivar::testing {
namespace {

using Keys = std::array<std::int32_t, 4>;

// Reads the value a control shows, whatever its kind.
std::string shown(TSettings_Form& form, const Setting_Row& row) {
  switch (row.kind) {
    case Setting_Kind::Spin_Edit: return std::to_string((form.*(row.spin_edit))->Value());
    case Setting_Kind::Check_Box: return (form.*(row.check_box))->Checked() ? "1" : "0";
    case Setting_Kind::Radio_Group: return std::to_string((form.*(row.radio_group))->ItemIndex());
    case Setting_Kind::Page: return std::to_string(form.Active_Page_Index());
    case Setting_Kind::Text: return (form.*(row.line_edit))->text().toStdString();
    case Setting_Kind::Key: break;
  }
  return "";
}

std::string factory_of(const Setting_Row& row) {
  return row.kind == Setting_Kind::Text ? "" : std::to_string(row.factory);
}

TEST_F(Settings_Test, FirstRunWithoutAFileGivesFactoryValuesAndOneButtonPlayOnTheSpaceBar) {
  form->Load_Settings_Screen_Settings_ButtonClick(path("Orbivar.INI"));
  for (const Setting_Row& row : Settings_Rows()) {
    if (row.kind == Setting_Kind::Key) continue;
    EXPECT_EQ(shown(*form, row), factory_of(row)) << row.name;
  }
  EXPECT_EQ(keys_of(1), (Keys{-1, 32, -1, 32}));
  EXPECT_EQ(keys_of(2), (Keys{-1, 76, -1, 76}));
  EXPECT_EQ(form->P1_Pre_One_Button_Rotate_Anti_Clockwise_SpinEdit->Value(), 68);
  EXPECT_EQ(form->P1_Pre_One_Button_Rotate_Clockwise_SpinEdit->Value(), 32);
  EXPECT_EQ(form->P1_Pre_One_Button_Thrust_SpinEdit->Value(), 83);
  EXPECT_EQ(form->P1_Pre_One_Button_Fire_SpinEdit->Value(), 65);
  EXPECT_EQ(form->Player_1_Rotate_Clockwise_StaticText->Caption(), "Space bar");
  EXPECT_EQ(form->Player_1_Thrust_Control_StaticText->Caption(), "Not Available");
  EXPECT_EQ(form->Player_2_Fire_Control_StaticText->Caption(), "L");
  EXPECT_TRUE(engine_messages.entries.empty()) << "no duplicate check while loading";
  // The load pushed every value and ran the switches.
  EXPECT_DOUBLE_EQ(engine->Sprite_Types[1].Max_Speed, 3.0);
  EXPECT_EQ(engine->Sprite_Types[3].Hit_Points, 1);
  EXPECT_EQ(link->timer_interval, 30);
  EXPECT_FALSE(link->hide_option_checked);
  EXPECT_EQ(engine->Sound_Effects_Enabled, 0) << "sound stays off between games";
}

TEST_F(Settings_Test, LoadingAFileThatCannotBeReadSaysWhyAndChangesNothing) {
  // A value other than the factory one shows whether a failed load reset the controls.
  form->Game_Time_Limit_In_Seconds_SpinEdit->Set_Value(45);
  const std::string fifo = path("chosen.ini");
  // Opening a FIFO for reading normally waits for a writer, so a loader that opened it like an
  // ordinary file would hang here instead of reporting an error.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  form->Load_Settings_Screen_Settings_ButtonClick(fifo);
  ASSERT_EQ(messages.entries.size(), 1u);
  EXPECT_EQ(messages.entries[0].text, "Load_Settings_Screen_Settings_ButtonClick - Error: The settings file : \"" +
                                          fifo + "\" could not be read (it is not a regular file).");
  EXPECT_EQ(form->Game_Time_Limit_In_Seconds_SpinEdit->Value(), 45);
}

TEST_F(Settings_Test, SaveThenLoadKeepsEveryValue) {
  // Move every control away from its factory value (last allowed value, other state).
  for (const Setting_Row& row : Settings_Rows()) {
    switch (row.kind) {
      case Setting_Kind::Spin_Edit: (form.get()->*(row.spin_edit))->Set_Value(row.maximum - 1); break;
      case Setting_Kind::Check_Box: (form.get()->*(row.check_box))->Set_Checked(row.factory == 0); break;
      case Setting_Kind::Radio_Group: (form.get()->*(row.radio_group))->Set_Item_Index(row.factory == 0 ? 1 : 0); break;
      case Setting_Kind::Page: form->Set_Active_Page_Index(3); break;
      case Setting_Kind::Text: (form.get()->*(row.line_edit))->setText("player@relay.example.net:3478"); break;
      case Setting_Kind::Key: break;
    }
  }
  // The reinstate rule keeps it below the number of saucers.
  form->Number_Of_Saucers_On_Screen_At_Once_SpinEdit->Set_Value(700);
  form->Saucer_Reinstate_All_When_Number_Equals_SpinEdit->Set_Value(600);
  form->P1_One_Button_Game_CheckBox->Set_Checked(false);
  form->P2_One_Button_Game_CheckBox->Set_Checked(false);
  set_keys_of(1, {37, 70, 40, 17});
  set_keys_of(2, {100, 102, 101, 96});
  std::map<std::string, std::string> before;
  for (const Setting_Row& row : Settings_Rows())
    if (row.kind != Setting_Kind::Key) before[row.name] = shown(*form, row);

  const std::string file = path("round.ini");
  ASSERT_TRUE(form->Save_Settings_Screen_Settings_ButtonClick(file));

  SetUp();  // a fresh window and engine
  form->Load_Settings_Screen_Settings_ButtonClick(file);
  for (const Setting_Row& row : Settings_Rows()) {
    if (row.kind != Setting_Kind::Key) {
      EXPECT_EQ(shown(*form, row), before[row.name]) << row.name;
    }
  }
  EXPECT_EQ(keys_of(1), (Keys{37, 32, 40, 17})) << "a load always gives player 1 the space bar to turn clockwise";
  EXPECT_EQ(keys_of(2), (Keys{100, 102, 101, 96}));
  EXPECT_EQ(form->Player_2_Fire_Control_StaticText->Caption(), "0 (numeric keypad)");
}

TEST_F(Settings_Test, AWindowsFileWithCrLfAndABomLoadsLikeAnyOther) {
  const std::string file = path("windows.ini");
  // Besides the byte order mark and the line ends, the section and the first key are in lower case
  // and one line has spaces round its value. None of this may keep a value from being found.
  write_file(file,
             "\xEF\xBB\xBF[orbivar_settings]\r\n"
             "player_thrust_power_spinedit=12\r\n"
             "P1_One_Button_Game_CheckBox=0\r\n"
             "P2_One_Button_Game_CheckBox=1\r\n"
             "Player_1_TCT_Rotate_Anti_Clockwise=37\r\n"
             "Player_1_TCT_Rotate_Clockwise=70\r\n"
             "Player_1_TCT_Thrust=160\r\n"
             "Player_1_TCT_Fire_Weapon_1=1\r\n"
             "Player_2_TCT_Rotate_Anti_Clockwise=100\r\n"
             "Player_2_TCT_Rotate_Clockwise=102\r\n"
             "Player_2_TCT_Thrust=98\r\n"
             "Player_2_TCT_Fire_Weapon_1=96\r\n"
             "Saucer_Alignment_RadioGroup = 1 \r\n"
             "Settings_PageControl=2\r\n");
  form->Load_Settings_Screen_Settings_ButtonClick(file);
  EXPECT_EQ(form->Player_Thrust_Power_SpinEdit->Value(), 12);
  EXPECT_EQ(form->Saucer_Alignment_RadioGroup->ItemIndex(), 1);
  EXPECT_EQ(form->Active_Page_Index(), 2);
  EXPECT_FALSE(form->P1_One_Button_Game_CheckBox->Checked());
  // The 70 given for turning clockwise gives way to the space bar, while the other three keys are
  // taken from the file.
  EXPECT_EQ(keys_of(1), (Keys{37, 32, 160, 1}));
  EXPECT_EQ(form->Player_1_Thrust_Control_StaticText->Caption(), "Left Shift");
  EXPECT_EQ(form->Player_1_Fire_Control_StaticText->Caption(), "Left mouse button");
  // Player 2's box is on, so the clockwise key 102 from the file also becomes the fire key and the
  // other two are switched off.
  EXPECT_EQ(keys_of(2), (Keys{-1, 102, -1, 102}));
  // The thrust key of the file is not lost in one-button play: it waits here for the return to
  // four keys.
  EXPECT_EQ(form->P2_Pre_One_Button_Thrust_SpinEdit->Value(), 98);
}

// One case: the text put under the section header, which may span several lines, the object name
// of the control to read, and the value it must show afterwards.
struct Bad_Value {
  const char* line;
  const char* control;
  int expected;
};

// Failure listings show the file text of the case instead of the raw bytes of the record.
void PrintTo(const Bad_Value& value, std::ostream* out) { *out << '"' << value.line << '"'; }

// The fixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class Bad_Values : public Settings_Test, public ::testing::WithParamInterface<Bad_Value> {};

TEST_P(Bad_Values, AreClampedOrGiveTheFactoryValue) {
  const Bad_Value& c = GetParam();
  const std::string file = path("bad.ini");
  write_file(file, std::string("[Orbivar_Settings]\n") + c.line + "\n");
  form->Load_Settings_Screen_Settings_ButtonClick(file);
  // The control is found by its object name, so each control tested here must be named like its
  // setting.
  QObject* control = form->findChild<QObject*>(c.control);
  ASSERT_NE(control, nullptr) << c.control;
  // No case expects -100, so it shows up as a failure if the control is none of the three kinds
  // below. A cast to the wrong kind gives null and leaves the value alone.
  int value = -100;
  if (auto* spin = qobject_cast<TSpinEdit*>(control)) value = spin->Value();
  if (auto* radio = qobject_cast<TRadioGroup*>(control)) value = radio->ItemIndex();
  if (auto* box = qobject_cast<TCheckBox*>(control)) value = box->Checked();
  EXPECT_EQ(value, c.expected) << c.line;
}

// A whole number out of range moves to the nearest limit: 5000 becomes 1000 for the time limit.
// Hexadecimal is accepted, so 0x1F is 31. Text that is not entirely a number, such as 300ms, gives
// the factory value 200, and so does a number too long to hold, while 2147483647 is still read and
// limited to 5000. The first of two equal keys wins, even when its section is repeated. For a box,
// any number but 0 means on.
INSTANTIATE_TEST_SUITE_P(
    Settings_File, Bad_Values,
    ::testing::Values(
        Bad_Value{"Game_Time_Limit_In_Seconds_SpinEdit=5000", "Game_Time_Limit_In_Seconds_SpinEdit", 1000},
        Bad_Value{"Saucer_Reinstate_All_When_Number_Equals_SpinEdit=-5",
                  "Saucer_Reinstate_All_When_Number_Equals_SpinEdit", -1},
        Bad_Value{"Saucer_Alignment_RadioGroup=7", "Saucer_Alignment_RadioGroup", 2},
        Bad_Value{"Next_Game_Type_RadioGroup=-9", "Next_Game_Type_RadioGroup", -1},
        Bad_Value{"Player_Gun_Reload_Millisec_SpinEdit=0x1F", "Player_Gun_Reload_Millisec_SpinEdit", 31},
        Bad_Value{"Player_Gun_Reload_Millisec_SpinEdit=0X1f", "Player_Gun_Reload_Millisec_SpinEdit", 31},
        Bad_Value{"Player_Gun_Reload_Millisec_SpinEdit=lots", "Player_Gun_Reload_Millisec_SpinEdit", 200},
        Bad_Value{"Player_Gun_Reload_Millisec_SpinEdit=300ms", "Player_Gun_Reload_Millisec_SpinEdit", 200},
        Bad_Value{"Player_Gun_Reload_Millisec_SpinEdit=0x", "Player_Gun_Reload_Millisec_SpinEdit", 200},
        Bad_Value{"Player_Gun_Reload_Millisec_SpinEdit=99999999999999999999", "Player_Gun_Reload_Millisec_SpinEdit",
                  200},
        Bad_Value{"Player_Gun_Reload_Millisec_SpinEdit=2147483647", "Player_Gun_Reload_Millisec_SpinEdit", 5000},
        Bad_Value{"Player_Gun_Reload_Millisec_SpinEdit=-2147483648", "Player_Gun_Reload_Millisec_SpinEdit", 20},
        Bad_Value{"Player_Gun_Reload_Millisec_SpinEdit 300", "Player_Gun_Reload_Millisec_SpinEdit", 200},
        Bad_Value{"Player_Gun_Reload_Millisec_SpinEdit=\x01\xff\x00\x80", "Player_Gun_Reload_Millisec_SpinEdit", 200},
        Bad_Value{"Rocket_Hit_Points_SpinEdit=7\nRocket_Hit_Points_SpinEdit=9", "Rocket_Hit_Points_SpinEdit", 7},
        Bad_Value{"Rocket_Hit_Points_SpinEdit=7\n[Orbivar_Settings]\nRocket_Hit_Points_SpinEdit=9",
                  "Rocket_Hit_Points_SpinEdit", 7},
        Bad_Value{"FPS_Limit_CheckBox=0x0", "FPS_Limit_CheckBox", 0},
        Bad_Value{"FPS_Limit_CheckBox=yes", "FPS_Limit_CheckBox", 1},
        Bad_Value{"Disable_Collission_Detection_CheckBox=-3", "Disable_Collission_Detection_CheckBox", 1},
        // Off stays off; a step or hold between off and the shortest one becomes the shortest.
        Bad_Value{"Switch_Scan_Millisec=0", "Switch_Scan_Millisec", 0},
        Bad_Value{"Switch_Scan_Millisec=100", "Switch_Scan_Millisec", 250},
        Bad_Value{"Switch_Scan_Millisec=20000", "Switch_Scan_Millisec", 10000},
        Bad_Value{"Switch_Pause_Hold_Millisec=999", "Switch_Pause_Hold_Millisec", 1000},
        Bad_Value{"Switch_Pause_Hold_Millisec=0", "Switch_Pause_Hold_Millisec", 0},
        Bad_Value{"Game_Over_Hold_Millisec=-3", "Game_Over_Hold_Millisec", 0},
        Bad_Value{"Game_Speed_Percent=5", "Game_Speed_Percent", 20},
        Bad_Value{"Game_Speed_Percent=150", "Game_Speed_Percent", 100},
        Bad_Value{"Picture_Scaling_RadioGroup=4", "Picture_Scaling_RadioGroup", 1},
        Bad_Value{"Effects_Volume_Percent=250", "Effects_Volume_Percent", 100},
        Bad_Value{"Effects_Volume_Percent=-20", "Effects_Volume_Percent", 0},
        Bad_Value{"Switch_Scan_Rounds=-1", "Switch_Scan_Rounds", 0},
        Bad_Value{"Switch_Scan_Rounds=500", "Switch_Scan_Rounds", 99},
        Bad_Value{"Switch_Accept_Millisec=-40", "Switch_Accept_Millisec", 0},
        Bad_Value{"Switch_Accept_Millisec=9000", "Switch_Accept_Millisec", 5000},
        Bad_Value{"Switch_Ignore_Repeat_Millisec=70000", "Switch_Ignore_Repeat_Millisec", 5000},
        Bad_Value{"Switch_Scan_Mode_RadioGroup=3", "Switch_Scan_Mode_RadioGroup", 1},
        Bad_Value{"Switch_Scan_Sound_CheckBox=0", "Switch_Scan_Sound_CheckBox", 0},
        Bad_Value{"Switch_Scan_Speak_CheckBox=5", "Switch_Scan_Speak_CheckBox", 1},
        Bad_Value{"Smooth_Motion_CheckBox=0", "Smooth_Motion_CheckBox", 0},
        Bad_Value{"Smooth_Motion_CheckBox=-1", "Smooth_Motion_CheckBox", 1}));

TEST_F(Settings_Test, TheGameSpeedReachesTheCabinetWhenLoadedAndWhenDefaultsReturn) {
  const std::string file = path("Orbivar.INI");
  write_file(file, "[Orbivar_Settings]\nGame_Speed_Percent=50\n");
  form->Load_Settings_Screen_Settings_ButtonClick(file);
  EXPECT_EQ(link->game_speed_percent, 50);
  // The answer is queued first because the confirmation is asked during the click.
  messages.answers.push_back(Message_Answer::Yes);
  form->Restore_Factory_Defaults_BitBtnClick();
  // Restoring must pass the factory speed on to the link as well, not just reset the control.
  EXPECT_EQ(link->game_speed_percent, 100);
}

TEST_F(Settings_Test, VeryLongLinesAndJunkAroundTheKeysDoNotDisturbTheOthers) {
  std::string junk(200000, 'x');
  // The NUL sits inside the string, so code that treated the file as a C string would stop there
  // and miss the keys that follow.
  junk[5000] = '\0';
  const std::string file = path("junk.ini");
  write_file(file, "[Orbivar_Settings]\n" + junk + "\n=5\n[\n]\nSaucer_Speed_SpinEdit=" + std::string(100000, '9') +
                       "\nSaucer_Hit_Points_SpinEdit=17\n");
  form->Load_Settings_Screen_Settings_ButtonClick(file);
  // The hundred thousand nines cannot be held as a number, so the factory speed of 36 applies, not
  // the upper limit.
  EXPECT_EQ(form->Saucer_Speed_SpinEdit->Value(), 36);
  // "[" alone is no section header, so the key below still belongs to the settings.
  EXPECT_EQ(form->Saucer_Hit_Points_SpinEdit->Value(), 17);
}

TEST_F(Settings_Test, SavingIntoAnExistingFileReplacesOnlyTheSettingsKeys) {
  const std::string file = path("mine.ini");
  const std::string before =
      "; my own notes\r\n"
      "[Orbivar]\r\n"
      "MainForm1_Top=77\r\n"
      "\r\n"
      "[ORBIVAR_SETTINGS]\r\n"
      "; keep this comment\r\n"
      "saucer_speed_spinedit=5\r\n"
      "My_Own_Key=hello\r\n"
      "\r\n"
      "[Other]\r\n"
      "x=1\r\n";
  write_file(file, before);
  form->Saucer_Speed_SpinEdit->Set_Value(44);
  ASSERT_TRUE(form->Save_Settings_Screen_Settings_ButtonClick(file));
  const std::string after = read_file(file);
  EXPECT_EQ(read_file(file + ".bak"), before);
  EXPECT_EQ(after.find('\n'), after.find("\r\n") + 1) << "line endings stay Windows ones";
  EXPECT_EQ(after.rfind("; my own notes\r\n[Orbivar]\r\nMainForm1_Top=77\r\n\r\n[ORBIVAR_SETTINGS]\r\n"
                        "; keep this comment\r\nsaucer_speed_spinedit=44\r\nMy_Own_Key=hello\r\n"
                        "Player_Thrust_Power_SpinEdit=4\r\n",
                        0),
            0u)
      << after;
  EXPECT_NE(after.find("Smooth_Motion_CheckBox=1\r\nNet_Host_Port=47600\r\nNet_Input_Delay_Ticks=0\r\n"
                       "Net_Max_Rollback_Ticks=8\r\nNet_Require_Code=1\r\nNet_Open_Port=1\r\nScreen_Flash=0\r\n"
                       "Pause_On_Focus_Loss=1\r\nSwitch_Steering=0\r\nShow_Startup_Message=1\r\nNet_Input_Delay_Auto="
                       "1\r\nNet_Relay=\r\n"
                       "Speech_Volume=35\r\nKeep_Aspect_Full_Screen=1\r\nNet_Reconnect_Seconds=30\r\n"
                       "Net_Join_Address=127.0.0.1:47600\r\n\r\n[Other]\r\n"
                       "x=1\r\n"),
            std::string::npos)
      << after;
  EXPECT_EQ(after.find("Saucer_Speed_SpinEdit="), std::string::npos) << "the key is replaced, not repeated";
}

// The file keeps each player's own keys; the players keep their one-button play.
TEST_F(Settings_Test, SaveWritesTheKeysInTableOrderAndThePlayersOwnLayoutsAndKeepsOneButtonPlay) {
  form->Load_Settings_Screen_Settings_ButtonClick(path("Orbivar.INI"));  // both players in one-button play
  const std::string file = path("order.ini");
  ASSERT_TRUE(form->Save_Settings_Screen_Settings_ButtonClick(file));
  // The file is read back without the form. The default of -7 is not a value expected here, so a
  // key missing from the file cannot pass.
  const Ini_File saved(file);
  EXPECT_EQ(saved.read_integer("Orbivar_Settings", "P1_One_Button_Game_CheckBox", -7), 1);
  EXPECT_EQ(saved.read_integer("Orbivar_Settings", "Player_1_TCT_Rotate_Anti_Clockwise", -7), 68);
  EXPECT_EQ(saved.read_integer("Orbivar_Settings", "Player_1_TCT_Thrust", -7), 83);
  // The fire key in the file is 72 from player 2's own layout, although 76 fires during one-button
  // play.
  EXPECT_EQ(saved.read_integer("Orbivar_Settings", "Player_2_TCT_Fire_Weapon_1", -7), 72);
  EXPECT_EQ(saved.read_integer("Orbivar_Settings", "Player_1_TCT_Fire_Weapon_1", -7), 65);
  EXPECT_TRUE(form->P1_One_Button_Game_CheckBox->Checked());
  EXPECT_TRUE(form->P2_One_Button_Game_CheckBox->Checked());
  EXPECT_EQ(keys_of(1), (Keys{-1, 32, -1, 32})) << "player 1 still plays with one key";
  EXPECT_EQ(keys_of(2), (Keys{-1, 76, -1, 76}));
  // A second save writes the same file: nothing drifted.
  const std::string again = path("again.ini");
  ASSERT_TRUE(form->Save_Settings_Screen_Settings_ButtonClick(again));
  // Equal text after two saves shows that saving changes neither the keys kept aside nor the
  // one-button state.
  EXPECT_EQ(read_file(again), read_file(file));
  // Four-key play stays four-key play.
  form->P1_One_Button_Game_CheckBox->Set_Checked(false);
  ASSERT_TRUE(form->Save_Settings_Screen_Settings_ButtonClick(again));
  EXPECT_FALSE(form->P1_One_Button_Game_CheckBox->Checked());
  EXPECT_EQ(keys_of(1), (Keys{68, 32, 83, 65}));
  // The 48 keys follow each other in the order of the table.
  const std::string text = read_file(file);
  // The position only moves forward, so a name standing before its predecessor is not found. The
  // leading line feed ties each match to the start of a line, and the step of one keeps the next
  // line feed in reach.
  std::size_t at = 0;
  for (const Setting_Row& row : Settings_Rows()) {
    const std::size_t next = text.find(std::string("\n") + row.name + "=", at);
    ASSERT_NE(next, std::string::npos) << row.name;
    at = next + 1;
  }
}

TEST_F(Settings_Test, LoadingABoxThatIsOffWhileItIsOnGivesTheKeysOfTheFile) {
  form->Load_Settings_Screen_Settings_ButtonClick(path("Orbivar.INI"));
  ASSERT_TRUE(form->P2_One_Button_Game_CheckBox->Checked());
  const std::string file = path("two.ini");
  // The file gives only the box and one key, so the remaining settings fall back to their factory
  // values.
  write_file(file, "[Orbivar_Settings]\nP2_One_Button_Game_CheckBox=0\nPlayer_2_TCT_Thrust=40\n");
  form->Load_Settings_Screen_Settings_ButtonClick(file);
  EXPECT_FALSE(form->P2_One_Button_Game_CheckBox->Checked());
  // Switching the box off normally brings back the keys kept aside. During a load that must not
  // cover the 40 just read for thrust; the other three are factory keys.
  EXPECT_EQ(keys_of(2), (Keys{75, 76, 40, 72}));
  // A box that stays on is rebuilt from the keys just read.
  EXPECT_EQ(keys_of(1), (Keys{-1, 32, -1, 32}));
  EXPECT_EQ(form->P1_Pre_One_Button_Rotate_Anti_Clockwise_SpinEdit->Value(), 68);
}

TEST_F(Settings_Test, RestoringDefaultsInOneButtonPlayErasesTheFileAndKeepsOneButtonPlay) {
  // Restoring erases the file the link names, so this test writes to that path and not to one of
  // its own.
  const std::string file = link->Settings_File_Path();
  write_file(file, "[Orbivar_Settings]\nSaucer_Speed_SpinEdit=3\nPlayer_2_TCT_Rotate_Clockwise=90\n");
  form->Load_Settings_Screen_Settings_ButtonClick(file);
  // Without this check the later return to 36 could pass even if the file had never been loaded.
  ASSERT_EQ(form->Saucer_Speed_SpinEdit->Value(), 3);
  messages.answers = {Message_Answer::Yes};
  form->Restore_Factory_Defaults_BitBtnClick();
  EXPECT_FALSE(QFile::exists(QString::fromStdString(file)));
  // The link is asked to save the window's state once after the erase.
  EXPECT_EQ(link->window_saves, 1);
  EXPECT_EQ(form->Saucer_Speed_SpinEdit->Value(), 36);
  EXPECT_EQ(keys_of(1), (Keys{-1, 32, -1, 32}));
  // The 90 read from the file for turning clockwise is gone, and one-button play is rebuilt on the
  // factory key 76.
  EXPECT_EQ(keys_of(2), (Keys{-1, 76, -1, 76}));
  ASSERT_EQ(messages.entries.size(), 2u);
  EXPECT_EQ(messages.entries[0].text, "Restore the \"Factory Default\" settings ?  Are you sure ?");
  EXPECT_EQ(messages.entries[1].kind, Message_Kind::Information);
  EXPECT_EQ(messages.entries[1].text, "The \"Factory Default\" settings have been restored.");
}

TEST_F(Settings_Test, RestoringDefaultsNeedsAYesAndStopsWhenTheFileCannotBeErased) {
  const std::string file = link->Settings_File_Path();
  write_file(file, "[Orbivar_Settings]\nSaucer_Speed_SpinEdit=3\n");
  form->Load_Settings_Screen_Settings_ButtonClick(file);
  messages.answers = {Message_Answer::No};
  form->Restore_Factory_Defaults_BitBtnClick();
  // Answering No ends the restore before the file is touched.
  EXPECT_TRUE(QFile::exists(QString::fromStdString(file)));

  // Another holder of the file keeps it from being erased.
  const int holder = ::open(file.c_str(), O_RDONLY);
  ASSERT_GE(holder, 0);
  // This lock is advisory and does not itself stop a file from being removed; the restore has to
  // try for the lock and give up. It belongs to this open file, so it conflicts with another open
  // even within the same process.
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  messages.entries.clear();
  messages.answers = {Message_Answer::Yes};
  form->Restore_Factory_Defaults_BitBtnClick();
  ::close(holder);
  // The failed erase must end the whole restore: the file, the control and the window state all
  // stay as they were.
  EXPECT_EQ(read_file(file), "[Orbivar_Settings]\nSaucer_Speed_SpinEdit=3\n");
  EXPECT_EQ(form->Saucer_Speed_SpinEdit->Value(), 3);
  EXPECT_EQ(link->window_saves, 0);
  // The first entry is the question and the second the error, with no message claiming success.
  ASSERT_EQ(messages.entries.size(), 2u);
  EXPECT_EQ(messages.entries[1].kind, Message_Kind::Error);
  EXPECT_EQ(messages.entries[1].text, "Error: The settings file : \"" + file + "\" could not be erased.");
}

TEST_F(Settings_Test, AFailedSaveNamesTheFileAndLeavesTheOldOneWhole) {
  const std::string file = path("full.ini");
  const std::string old = "[Orbivar_Settings]\nSaucer_Speed_SpinEdit=3\n";
  write_file(file, old);
  // A file-size limit below the new file's size stands in for a full disk.
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default this signal ends the process when a write passes the limit. With it ignored, the
  // write fails with an error that the save can report.
  const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tight = saved;
  // Only the soft limit is lowered, so the process may raise it again afterwards. The old file is
  // shorter than 256 bytes and fits.
  tight.rlim_cur = 256;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
  // The result is kept and checked later, so that the limit and the signal handler are put back
  // before any check can leave the test.
  const bool saved_ok = form->Save_Settings_Screen_Settings_ButtonClick(file);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous_handler);

  EXPECT_FALSE(saved_ok);
  EXPECT_EQ(read_file(file), old);
  ASSERT_EQ(messages.entries.size(), 1u);
  EXPECT_EQ(messages.entries[0].kind, Message_Kind::Error);
  // Only the beginning is compared, because the reason in the brackets comes from the failed
  // write.
  EXPECT_EQ(messages.entries[0].text.rfind("Save_Settings_Screen_Settings_ButtonClick - Error: The settings file : \"" +
                                               file + "\" could not be written (",
                                           0),
            0u)
      << messages.entries[0].text;
  // No temporary file is left behind beside it, nor a backup: the file it would keep is unchanged.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1)
      << QDir(folder.path()).entryList().join(",").toStdString();
}

TEST_F(Settings_Test, ASaveIntoAFolderThatDoesNotExistFailsWithAReason) {
  const std::string file = path("missing/folder/x.ini");
  // Saving does not create the missing folders; it fails with a single message naming the full
  // path.
  EXPECT_FALSE(form->Save_Settings_Screen_Settings_ButtonClick(file));
  ASSERT_EQ(messages.entries.size(), 1u);
  EXPECT_NE(messages.entries[0].text.find(file), std::string::npos);
}

// A relay password typed on the network page goes to the secret store as the settings are
// saved, and never into the file: not when it is kept, not when it cannot be.
TEST_F(Settings_Test, TheRelayPasswordGoesToTheSecretStoreAndNeverIntoTheSettingsFile) {
  std::vector<std::pair<std::string, std::string>> kept;
  bool store_works = true;
  form->Keep_Relay_Password = [&](const std::string& relay, const std::string& password, std::string& error) {
    if (!store_works) {
      error = "the desktop's secret store did not take it (no such service)";
      return false;
    }
    kept.emplace_back(relay, password);
    return true;
  };
  const struct {
    const char* what;
    const char* relay;
    bool store_works;
    std::vector<std::pair<std::string, std::string>> kept;
    const char* message;  // empty: none
  } cases[] = {
      {"kept", " player@relay.example.net:3478 ", true, {{"player@relay.example.net:3478", "Sw0rdfish!"}}, ""},
      {"no relay to keep it for",
       "",
       true,
       {},
       "The relay password was not kept: there is no relay to keep it for: give the relay as USER@HOST:PORT "
       "first."},
      {"the store refuses",
       "player@relay.example.net:3478",
       false,
       {},
       "The relay password was not kept: the desktop's secret store did not take it (no such service)."},
  };
  for (const auto& c : cases) {
    kept.clear();
    messages.entries.clear();
    store_works = c.store_works;
    form->Net_Relay_Edit->setText(c.relay);
    form->Net_Relay_Password_Edit->setText("Sw0rdfish!");
    const std::string file = path("relay.ini");
    ASSERT_TRUE(form->Save_Settings_Screen_Settings_ButtonClick(file)) << c.what;
    const std::string text = read_file(file);
    EXPECT_EQ(text.find("Sw0rdfish"), std::string::npos) << c.what << "\n" << text;
    EXPECT_EQ(Ini_File(file).read_string("Orbivar_Settings", "Net_Relay"), QString(c.relay).trimmed().toStdString())
        << c.what;
    EXPECT_EQ(kept, c.kept) << c.what;
    EXPECT_TRUE(form->Net_Relay_Password_Edit->text().isEmpty()) << c.what << ": the field keeps no password";
    if (*c.message == '\0') {
      EXPECT_TRUE(messages.entries.empty()) << c.what;
    } else {
      ASSERT_EQ(messages.entries.size(), 1u) << c.what;
      EXPECT_EQ(messages.entries[0].text, c.message);
    }
  }
  // An empty field keeps the password stored before: saving again asks the store for nothing.
  kept.clear();
  store_works = true;
  form->Net_Relay_Edit->setText("player@relay.example.net:3478");
  ASSERT_TRUE(form->Save_Settings_Screen_Settings_ButtonClick(path("relay.ini")));
  EXPECT_TRUE(kept.empty());
}

}  // namespace
}  // namespace orbivar::testing
