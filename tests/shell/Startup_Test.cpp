// Start-up with the generated artwork reaches the demo; closing saves both
// sections of the settings file, and the next start places the windows from it.
#include <QGroupBox>
#include <QProgressBar>

#include "Cabinet_Fixture.h"
#include "platform/Ini_File.h"
#include "shell/Settings_Location.h"
#include "shell/Version.h"

namespace orbivar::testing {
namespace {

using Startup_Test = Cabinet_Test;

TEST_F(Startup_Test, ReachesTheDemoWithEveryTypeTheFormationAndTheOneSwitchMessage) {
  start();
  const Sprite_Type_Numbers& t = types();
  const std::uint16_t numbers[8] = {t.Player_1_Ship_Type,      t.Player_2_Ship_Type,     t.Saucer_Type,
                                    t.Player_1_Bullet_Type,    t.Player_2_Bullet_Type,   t.Saucer_Bullet_Type,
                                    t.Player_1_Explosion_Type, t.Player_2_Explosion_Type};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(numbers[i], i + 1);
  EXPECT_EQ(main->Game_Mode(), Mode_Demo);
  EXPECT_EQ(main->Game_Mode_RadioGroup->ItemIndex, Mode_Demo);
  EXPECT_EQ(engine().Count_Sprites_Of_Type(t.Saucer_Type),
            settings_form->Number_Of_Saucers_On_Screen_At_Once_SpinEdit->Value());
  EXPECT_EQ(engine().Sprite_Types[t.Saucer_Type].Bullet_Type, 0) << "saucers hold their fire in the demo";
  EXPECT_TRUE(main->Game_Animation_Timer->isActive());
  EXPECT_TRUE(main->Frames_Per_Second_Timer->isActive());
  EXPECT_EQ(main->Playfield_Width_Pixels, main->Button2->x() - main->Button1->x());
  EXPECT_EQ(main->windowTitle(), QString("Orbivar - v%1 - One Switch version").arg(Orbivar_Version));
  EXPECT_EQ(errors(), 0) << (messages.entries.empty() ? "" : messages.entries.front().text);
  ASSERT_FALSE(messages.entries.empty());
  const auto& last = messages.entries.back();
  EXPECT_EQ(last.kind, Message_Kind::Information);
  EXPECT_NE(last.text.find("Your switch is the \"Space bar\" key,"), std::string::npos) << last.text;
  EXPECT_NE(last.text.find("\r\n\r\nSee \"Orbivar.PDF\" for further details"), std::string::npos);
  EXPECT_TRUE(splash->isVisible());
  EXPECT_TRUE(splash->Progress_GroupBox->isHidden());
  EXPECT_TRUE(splash->Timer1->isActive());
  EXPECT_GT(splash->ProgressBar1->maximum(), 0) << "the rotation reported its progress to the splash";
  EXPECT_EQ(splash->ProgressBar1->value(), splash->ProgressBar1->maximum());
  save_window_png(*splash, "splash.png");
  tick(20);
  EXPECT_GT(engine().Frames_Drawn_Count, 0);
  save_window_png(*main, "demo.png");
}

TEST_F(Startup_Test, ShowingAgainDoesNotRepeatTheStartUp) {
  start();
  TAnimation* first_engine = main->The_Animation.get();
  const auto message_count = messages.entries.size();
  main->hide();
  main->show();
  // The handler is also called directly, so it runs again here whatever hide() and show() led to.
  // A second start-up would show as another engine object or an extra message.
  main->FormShow();
  EXPECT_EQ(main->The_Animation.get(), first_engine);
  EXPECT_EQ(messages.entries.size(), message_count);
}

TEST_F(Startup_Test, ClosingWritesBothSectionsAndTheNextStartPlacesTheWindowsFromThem) {
  start();
  main->move(140, 90);
  main->resize(760, 560);  // within the test screen (800 x 800): larger sizes are brought within it
  settings_form->move(300, 310);
  settings_form->Game_Time_Limit_In_Seconds_SpinEdit->Set_Value(45);
  ASSERT_TRUE(main->close());
  EXPECT_EQ(main->Game_Mode(), Mode_Exiting);
  const std::string ini = scratch.filePath("Orbivar.INI").toStdString();
  // Read before tear_down(), so the closing itself must have written the file. The fallback of -1
  // differs from each expected value, so a missing key fails the check.
  const Ini_File file(ini);
  EXPECT_EQ(file.read_integer("Orbivar", "MainForm1_Left", -1), 140);
  EXPECT_EQ(file.read_integer("Orbivar", "MainForm1_Top", -1), 90);
  EXPECT_EQ(file.read_integer("Orbivar", "Settings_Form_Top", -1), 310);
  EXPECT_EQ(file.read_integer("Orbivar_Settings", "Game_Time_Limit_In_Seconds_SpinEdit", -1), 45);

  // The old windows go first and new ones are built on the same path, so the positions and the 45
  // seconds can reach them only through the file.
  tear_down();
  build(ini);
  start();
  EXPECT_EQ(main->pos(), QPoint(140, 90));
  EXPECT_EQ(main->size(), QSize(760, 560)) << "outer sizes in the file round-trip to the same client area";
  EXPECT_EQ(settings_form->pos(), QPoint(300, 310));
  EXPECT_EQ(settings_form->Game_Time_Limit_In_Seconds_SpinEdit->Value(), 45);
}

// The message stays the default; unticked in its box, or on the settings window, it
// stays away from the next start on, and ticked again it comes back.
TEST_F(Startup_Test, TheStartUpMessageCanBeTurnedOffInItsBoxAndBackOnInTheSettings) {
  const auto how_to_play_shown = [this] {
    return std::count_if(messages.entries.begin(), messages.entries.end(), [](const auto& e) {
      return e.kind == Message_Kind::Information && e.text.find("One-Switch / One-Button") != std::string::npos;
    });
  };
  const std::string ini = scratch.filePath("Orbivar.INI").toStdString();
  messages.leave_checked = {false};
  start();
  EXPECT_EQ(how_to_play_shown(), 1);
  EXPECT_EQ(messages.check_captions, std::vector<std::string>{"Show this message at start-up"});
  EXPECT_FALSE(settings_form->Show_Startup_Message_CheckBox->Checked()) << "the box's choice is the setting";
  ASSERT_TRUE(main->close());
  EXPECT_EQ(Ini_File(ini).read_integer("Orbivar_Settings", "Show_Startup_Message", -1), 0);

  tear_down();
  messages.entries.clear();
  build(ini);
  start();
  EXPECT_EQ(how_to_play_shown(), 0);
  settings_form->Show_Startup_Message_CheckBox->Set_Checked(true);
  ASSERT_TRUE(main->close());

  tear_down();
  build(ini);
  start();
  EXPECT_EQ(how_to_play_shown(), 1) << "ticked on the settings window, the message is back";
}

TEST_F(Startup_Test, WithoutASettingsFileTheWindowOpensAtTheDefaults) {
  start();
  EXPECT_EQ(main->pos(), QPoint(20, 20));
  EXPECT_FALSE(main->isMaximized());
  EXPECT_FALSE(QFile::exists(scratch.filePath("Orbivar.INI"))) << "the file appears only when the window closes";
}

TEST_F(Startup_Test, AMissingCabinetPictureIsReportedAndStartUpGoesOn) {
  QLabel probe;
  EXPECT_FALSE(main->Load_Image_From_File(&probe, "Bitmaps\\no_such_picture.bmp"));
  ASSERT_EQ(errors(), 1);
  // rfind from position 0 can match only at the very start, so a result of 0 means the text begins
  // with this; what follows the colon is left unchecked.
  EXPECT_EQ(messages.entries.back().text.rfind("Load_Image_From_File - Error: The following file does NOT exist : ", 0),
            0u);
}

TEST(Settings_Location_Test, BesideTheProgramUnlessItsFolderCannotBeWritten) {
  QTemporaryDir program, config;
  EXPECT_EQ(Choose_Settings_File_Path(program.path().toStdString()), program.filePath("Orbivar.INI").toStdString());
  // The environment belongs to the whole process, so the old value is put back at the end. The
  // checks in between are EXPECTs, which go on after a failure and still reach that step.
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  EXPECT_EQ(Choose_Settings_File_Path("/nonexistent/orbivar"), config.filePath("orbivar/Orbivar.INI").toStdString());
  EXPECT_TRUE(QDir(config.filePath("orbivar")).exists());
  // qgetenv gives an empty array both for an unset variable and for one set to nothing, so an
  // empty value is restored by unsetting.
  if (saved.isEmpty())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", saved);
}

}  // namespace
}  // namespace orbivar::testing
