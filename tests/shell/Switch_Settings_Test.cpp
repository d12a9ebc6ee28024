// "Settings for the Switch": reached and worked with one switch from an input
// file, its changes kept in the real settings file and shown on the settings
// window, each button's step and limits, and the page fitting every window.
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <string>

#include "Cabinet_Fixture.h"
#include "platform/Ini_File.h"
#include "platform/Input_Script.h"
#include "settings/Settings_Table.h"
#include "shell/Input_Driver.h"
#include "shell/State_Line.h"
#include "support/Driven_Cabinet.h"

namespace orbivar::testing {
namespace {

std::string game_file(const char* name) { return std::string(ORBIVAR_SOURCE_DIR) + "/tests/game/" + name; }

// A driven cabinet over a settings file of its own, which its close writes as a player's close does.
class Switch_Only_Run : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensure_application(); }

  // Plays the file's ticks (all of them, and `extra` more), then closes the window.
  std::string play(const Input_Script& script, const std::string& settings_file, int extra = 0,
                   const std::function<void(Driven_Cabinet&)>& before_close = {}) {
    Driven_Cabinet cabinet(settings_file);
    cabinet.main->Random_Seed = script.seed.value_or(1);
    cabinet.main->Start_Client_Size = QSize(Design_Client_Width, Design_Client_Height);
    std::unique_ptr<Input_Driver> driver;
    cabinet.main->Started = [&] {
      driver = std::make_unique<Input_Driver>(*cabinet.main, cabinet.clock, cabinet.keys);
    };
    cabinet.main->Window_Key_Handler = [](std::int32_t) {};  // only the file plays
    cabinet.start();
    for (int i = 0; i < 100 && !driver; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(driver);
    if (!driver) return {};
    const std::uint32_t last = script.events.empty() ? 0 : script.events.back().tick;
    std::size_t next = 0;
    while (driver->tick() < last + static_cast<std::uint32_t>(extra)) driver->script_tick(script.events, next);
    const std::string state = State_Line(*cabinet.main);
    if (before_close) before_close(cabinet);
    driver.reset();
    cabinet.main->close();
    return state;
  }

  QTemporaryDir scratch;
};

TEST_F(Switch_Only_Run, OnlyTheSwitchSlowsTheGameLengthensTheStepAndStartsCoOpAndTheFileKeepsIt) {
  const Input_Script_Result loaded = load_input_script(game_file("switch_settings_game.txt"));
  ASSERT_EQ(loaded.error, "");
  // Only one key, and only the switch's presses: no Esc, no Tab, no Enter.
  for (const Input_Event& e : loaded.script.events) ASSERT_EQ(e.value, 32) << "tick " << e.tick;
  const std::string ini = scratch.filePath("Orbivar.INI").toStdString();
  const std::string state = play(loaded.script, ini, 60, [](Driven_Cabinet& cabinet) {
    // The settings window holds what the page set: they are the same settings.
    EXPECT_EQ(cabinet.settings_form->Game_Speed_Percent_SpinEdit->Value(), 50);
    EXPECT_EQ(cabinet.settings_form->Switch_Scan_Millisec_SpinEdit->Value(), 2000);
    EXPECT_EQ(cabinet.settings_form->Next_Game_Type_RadioGroup->ItemIndex(), 1);
    EXPECT_EQ(cabinet.main->Game_Animation_Timer->interval(), 60) << "the tick stretched at once";
  });
  EXPECT_EQ(state.rfind("state: mode 3, paused 0", 0), 0u) << "a co-op game runs: " << state;
  const Ini_File saved(ini);
  EXPECT_EQ(saved.read_integer(Settings_Section, "Game_Speed_Percent", 0), 50);
  EXPECT_EQ(saved.read_integer(Settings_Section, "Switch_Scan_Millisec", 0), 2000);
  EXPECT_EQ(saved.read_integer(Settings_Section, "Next_Game_Type_RadioGroup", -1), 1);
}

class Switch_Settings_Test : public Cabinet_Test {
 protected:
  QPushButton* button(const char* name) const { return main->findChild<QPushButton*>(name); }
  std::string caption(const char* name) const { return button(name)->text().toStdString(); }
  // A press of the switch on the lit button, as the tick sees it.
  void press_switch() {
    keys.press(VK_Space);
    tick();
    keys.release(VK_Space);
    tick();
  }
};

// Each button moves its own setting by its step, stops at its limits, and says the new value at once.
TEST_F(Switch_Settings_Test, EachButtonStepsItsSettingWithinItsLimitsAndSaysTheValue) {
  start();
  main->Start_Game_BitBtnClick();
  tick();
  main->Open_Switch_Settings();
  ASSERT_FALSE(main->Switch_Settings_GroupBox->isHidden());
  EXPECT_TRUE(settings->Paused()) << "the game stands still under the page";
  const struct {
    const char* button;
    const char* setting;
    int from, to;
    const char* caption;
  } cases[] = {
      {"Switch_Speed_Slower_BitBtn", "Game_Speed_Percent", 100, 90, "Game speed 90 % \u2014 slower"},
      {"Switch_Speed_Slower_BitBtn", "Game_Speed_Percent", 25, 20, "Game speed 20 % \u2014 slower"},
      {"Switch_Speed_Faster_BitBtn", "Game_Speed_Percent", 95, 100, "Game speed 100 % \u2014 faster"},
      {"Switch_Scan_Slower_BitBtn", "Switch_Scan_Millisec", 1500, 1750, "Scan step 1.75 s \u2014 slower"},
      {"Switch_Scan_Faster_BitBtn", "Switch_Scan_Millisec", 250, 250, "Scan step 0.25 s \u2014 faster"},
      {"Switch_Scan_Slower_BitBtn", "Switch_Scan_Millisec", 10000, 10000, "Scan step 10 s \u2014 slower"},
      {"Switch_Hold_Shorter_BitBtn", "Switch_Pause_Hold_Millisec", 1000, 1000, "Hold time 1 s \u2014 shorter"},
      {"Switch_Hold_Longer_BitBtn", "Switch_Pause_Hold_Millisec", 4000, 5000, "Hold time 5 s \u2014 longer"},
      {"Switch_Result_Shorter_BitBtn", "Game_Over_Hold_Millisec", 500, 0, "Result time 0 s \u2014 shorter"},
      {"Switch_Result_Longer_BitBtn", "Game_Over_Hold_Millisec", 3000, 3500, "Result time 3.5 s \u2014 longer"},
      {"Switch_Volume_Down_BitBtn", "Effects_Volume_Percent", 5, 0, "Volume 0 % \u2014 down"},
      {"Switch_Volume_Up_BitBtn", "Effects_Volume_Percent", 100, 100, "Volume 100 % \u2014 up"},
      {"Switch_Sound_BitBtn", "Enable_Sound_Effects_CheckBox", 1, 0, "Sound off \u2014 turn on"},
      {"Switch_Sound_BitBtn", "Enable_Sound_Effects_CheckBox", 0, 1, "Sound on \u2014 turn off"},
      {"Switch_Game_Type_BitBtn", "Next_Game_Type_RadioGroup", 0, 1, "Next game: co-op \u2014 change"},
      {"Switch_Game_Type_BitBtn", "Next_Game_Type_RadioGroup", 2, 0, "Next game: one player \u2014 change"},
      {"Switch_Flash_BitBtn", "Screen_Flash", 0, 1, "Screen flash soft \u2014 change"},
      {"Switch_Flash_BitBtn", "Screen_Flash", 1, 2, "Screen flash off \u2014 change"},
      {"Switch_Flash_BitBtn", "Screen_Flash", 2, 0, "Screen flash on \u2014 change"},
      {"Switch_Speech_Down_BitBtn", "Speech_Volume", 5, 0, "Speech volume 0 % \u2014 down"},
      {"Switch_Speech_Up_BitBtn", "Speech_Volume", 35, 40, "Speech volume 40 % \u2014 up"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " from " + std::to_string(c.from));
    settings->Set_Value(c.setting, c.from);
    button(c.button)->click();
    EXPECT_EQ(settings->Value(c.setting), c.to);
    EXPECT_EQ(caption(c.button), QString::fromUtf8(c.caption).toStdString());
  }
  settings->Set_Value("Screen_Flash", 1);
  EXPECT_EQ(engine().Flash_Look, TAnimation::Flash_Soft) << "the page's flash is the picture's";
  EXPECT_EQ(main->Game_Time().percent(), 100) << "the pace follows the setting at once";
  EXPECT_EQ(engine().Sound_Effects_Enabled, 0) << "paused, the cabinet stays silent with sound on";
  // A change on the settings window shows on the page by the next tick.
  settings_form->Game_Speed_Percent_SpinEdit->Set_Value(70);
  tick();
  EXPECT_EQ(caption("Switch_Speed_Slower_BitBtn"), QString::fromUtf8("Game speed 70 % \u2014 slower").toStdString());
  EXPECT_EQ(main->Game_Animation_Timer->interval(), 42);
}

// The page and the settings window are two ways to one setting: each button moves by the
// step the settings window uses and stops where it stops, except that scanning and the long
// hold stop one step above off.
TEST_F(Switch_Settings_Test, EachButtonStepsAndStopsAsTheSettingsTableSays) {
  start();
  main->Start_Game_BitBtnClick();
  tick();
  main->Open_Switch_Settings();
  const struct {
    const char* lower;
    const char* raise;
    const char* setting;
    bool keeps_on;
  } buttons[] = {
      {"Switch_Speed_Slower_BitBtn", "Switch_Speed_Faster_BitBtn", "Game_Speed_Percent", false},
      {"Switch_Scan_Faster_BitBtn", "Switch_Scan_Slower_BitBtn", "Switch_Scan_Millisec", true},
      {"Switch_Hold_Shorter_BitBtn", "Switch_Hold_Longer_BitBtn", "Switch_Pause_Hold_Millisec", true},
      {"Switch_Result_Shorter_BitBtn", "Switch_Result_Longer_BitBtn", "Game_Over_Hold_Millisec", false},
      {"Switch_Volume_Down_BitBtn", "Switch_Volume_Up_BitBtn", "Effects_Volume_Percent", false},
      {"Switch_Speech_Down_BitBtn", "Switch_Speech_Up_BitBtn", "Speech_Volume", false},
  };
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.setting);
    const Setting_Row* row = Find_Setting(b.setting);
    ASSERT_NE(row, nullptr);
    const int lowest = b.keeps_on ? row->minimum + row->step : row->minimum;
    const int middle = row->minimum + (row->maximum - row->minimum) / 2 / row->step * row->step;
    const struct {
      const char* button;
      int from, to;
    } presses[] = {
        {b.raise, middle, middle + row->step},
        {b.lower, middle, middle - row->step},
        {b.raise, row->maximum - 1, row->maximum},
        {b.raise, row->maximum, row->maximum},
        {b.lower, lowest + 1, lowest},
        {b.lower, lowest, lowest},
    };
    for (const auto& p : presses) {
      SCOPED_TRACE(std::string(p.button) + " from " + std::to_string(p.from));
      settings->Set_Value(b.setting, p.from);
      ASSERT_EQ(settings->Value(b.setting), p.from);
      button(p.button)->click();
      EXPECT_EQ(settings->Value(b.setting), p.to);
    }
  }
}

// The light works the page by the rules of the panel; a pick keeps it a whole step on the
// button so it can be pressed again; Back and Esc go back to the panel, its light on Continue.
TEST_F(Switch_Settings_Test, TheLightWorksThePageAndBackLeadsToThePanel) {
  start();
  main->Start_Game_BitBtnClick();
  tick();
  main->Pause_Game_ButtonClick();
  tick();
  main->Move_Pause_Highlight(8);
  EXPECT_EQ(Highlighted_Panel_Button(*main), "Switch_Settings_BitBtn");
  press_switch();
  ASSERT_FALSE(main->Switch_Settings_GroupBox->isHidden());
  EXPECT_TRUE(main->Pause_Game_GroupBox->isHidden());
  EXPECT_EQ(Highlighted_Panel_Button(*main), "Switch_Back_BitBtn") << "the light starts on Back";
  tick(2 * 1500 / 30);
  ASSERT_EQ(Highlighted_Panel_Button(*main), "Switch_Speed_Slower_BitBtn");
  save_window_png(*main, "quick-settings.png");
  tick(1000 / 30);
  press_switch();
  tick(1000 / 30);
  press_switch();
  EXPECT_EQ(settings->Value("Game_Speed_Percent"), 80) << "two presses, with the light staying put";
  tick(1500 / 30);
  EXPECT_EQ(Highlighted_Panel_Button(*main), "Switch_Speed_Faster_BitBtn") << "then it moves on";
  keys.press(VK_Space);
  tick(4000 / 30 + 10);
  keys.release(VK_Space);
  tick();
  EXPECT_FALSE(main->Switch_Settings_GroupBox->isHidden()) << "a long hold on the page is one press";
  EXPECT_EQ(settings->Value("Game_Speed_Percent"), 90);
  main->FormKeyDown(VK_Escape);
  EXPECT_TRUE(main->Switch_Settings_GroupBox->isHidden());
  EXPECT_FALSE(main->Pause_Game_GroupBox->isHidden());
  EXPECT_EQ(main->Pause_Highlight(), 0);
  main->Open_Switch_Settings();
  tick(3 * 14 * 1500 / 30 + 5);
  EXPECT_TRUE(main->Switch_Page_Light().resting()) << "three rounds, then rest";
  EXPECT_EQ(Highlighted_Panel_Button(*main), "Switch_Back_BitBtn");
  press_switch();
  EXPECT_FALSE(main->Switch_Settings_GroupBox->isHidden()) << "the press that wakes the light picks nothing";
  press_switch();
  EXPECT_TRUE(main->Switch_Settings_GroupBox->isHidden());
  EXPECT_FALSE(main->Pause_Game_GroupBox->isHidden());
  EXPECT_TRUE(settings->Paused());
}

// With one switch step scanning is refused on the page as on the settings window, and the
// button says why; with a second switch it is chosen and unchosen by the same button.
TEST_F(Switch_Settings_Test, StepScanningFromThePageNeedsASecondSwitch) {
  start();
  main->Start_Game_BitBtnClick();
  tick();
  settings->Set_Value("Player_2_TCT_Fire_Weapon_1", 0);  // only player 1's switch
  main->Open_Switch_Settings();
  button("Switch_Scan_Mode_BitBtn")->click();
  EXPECT_EQ(settings->Value("Switch_Scan_Mode_RadioGroup"), 0);
  EXPECT_EQ(caption("Switch_Scan_Mode_BitBtn"),
            QString::fromUtf8("Auto scan \u2014 step needs 2 switches").toStdString());
  settings->Set_Value("Player_2_TCT_Fire_Weapon_1", 76);  // a second switch
  tick();
  EXPECT_EQ(caption("Switch_Scan_Mode_BitBtn"),
            QString::fromUtf8("Auto scan \u2014 step with 2 switches").toStdString());
  button("Switch_Scan_Mode_BitBtn")->click();
  EXPECT_EQ(settings->Value("Switch_Scan_Mode_RadioGroup"), 1);
  EXPECT_EQ(caption("Switch_Scan_Mode_BitBtn"), QString::fromUtf8("Step scan \u2014 scan by itself").toStdString());
  button("Switch_Scan_Mode_BitBtn")->click();
  EXPECT_EQ(settings->Value("Switch_Scan_Mode_RadioGroup"), 0);
}

// The second side has a round of its own (the first keeps its count, so recorded games
// scan as they did); its Back leads to the first side, lit on the button that led there.
TEST_F(Switch_Settings_Test, TheSecondSideScansItsOwnButtonsAndBackTurnsTheFirstSideAgain) {
  start();
  main->Start_Game_BitBtnClick();
  tick();
  main->Open_Switch_Settings();
  tick();
  main->Move_Pause_Highlight(Switch_Page_More_Button);
  ASSERT_EQ(Highlighted_Panel_Button(*main), "Switch_More_BitBtn");
  press_switch();
  ASSERT_FALSE(main->Switch_More_GroupBox->isHidden());
  EXPECT_TRUE(main->Switch_Settings_GroupBox->isHidden());
  EXPECT_EQ(Highlighted_Panel_Button(*main), "Switch_More_Back_BitBtn");
  tick(3 * 1500 / 30 + 1);
  EXPECT_EQ(Highlighted_Panel_Button(*main), "Switch_Flash_BitBtn");
  save_window_png(*main, "quick-settings-more.png");
  tick(3 * More_Page_Button_Count * 1500 / 30);
  EXPECT_TRUE(main->Switch_Page_Light().resting()) << "three rounds of its six buttons, then rest";
  EXPECT_EQ(Highlighted_Panel_Button(*main), "Switch_More_Back_BitBtn");
  press_switch();
  press_switch();
  EXPECT_TRUE(main->Switch_More_GroupBox->isHidden());
  EXPECT_FALSE(main->Switch_Settings_GroupBox->isHidden());
  EXPECT_EQ(Highlighted_Panel_Button(*main), "Switch_More_BitBtn");
  // A game saved on the second side comes back to it.
  main->Move_Pause_Highlight(0);
  press_switch();
  Cabinet saved;
  main->save_cabinet(saved);
  main->FormKeyDown(VK_Escape);
  ASSERT_TRUE(main->Switch_More_GroupBox->isHidden());
  main->restore_cabinet(saved);
  tick();
  EXPECT_FALSE(main->Switch_More_GroupBox->isHidden());
  EXPECT_EQ(Highlighted_Panel_Button(*main), "Switch_More_Back_BitBtn");
}

// The page lies inside the cabinet and every caption inside its button, lit or not,
// whatever the window's size and shape.
TEST_F(Switch_Settings_Test, ThePageFitsTheCabinetAtEveryScaling) {
  start();
  main->Pause_Game_ButtonClick();
  main->Open_Switch_Settings();
  const struct {
    int width, height;
    bool keep_aspect;
  } sizes[] = {{705, 529, false},   {352, 264, false},  {300, 529, false},   {705, 300, false},
               {1410, 1058, false}, {1920, 1080, true}, {3840, 2160, false}, {400, 900, true}};
  for (const auto& s : sizes) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    settings_form->Keep_Aspect_CheckBox->Set_Checked(s.keep_aspect);
    main->resize(s.width, s.height);
    QCoreApplication::processEvents();
    const QRect page = main->Switch_Settings_GroupBox->geometry();
    EXPECT_TRUE(main->rect().contains(page));
    QRect previous;
    std::vector<QPushButton*> buttons(main->Switch_Settings_Buttons.begin(), main->Switch_Settings_Buttons.end());
    buttons.insert(buttons.end(), main->Switch_More_Buttons.begin(), main->Switch_More_Buttons.end());
    for (QPushButton* b : buttons) {
      if (b == main->Switch_More_Buttons.front()) previous = QRect();
      SCOPED_TRACE(b->objectName().toStdString());
      EXPECT_TRUE(QRect(QPoint(0, 0), page.size()).contains(b->geometry()));
      EXPECT_FALSE(b->geometry().intersects(previous));
      previous = b->geometry();
      EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()), b->width() - 8);
      EXPECT_GE(b->font().pointSize(), s.width >= 705 && s.height >= 529 ? 9 : 1) << "readable at the design size";
    }
  }
  main->resize(1058, 794);
  QCoreApplication::processEvents();
  save_window_png(*main, "quick-settings-large.png");
}

}  // namespace
}  // namespace orbivar::testing
