// Pausing and continuing from the keyboard, the pause panel's buttons and the
// popup options that switch the artwork and the title bar.
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>

#include "Cabinet_Fixture.h"
#include "settings/Help_Window.h"

namespace orbivar::testing {
namespace {

using Pause_Menus_Test = Cabinet_Test;

// The keys a desktop game answers to: F1 the guide, Ctrl+Q the question before leaving,
// M the sound, F12 a picture of the window; a player's own key keeps its meaning.
TEST_F(Pause_Menus_Test, DesktopKeysOpenTheGuideAskBeforeQuittingMuteAndTakeAPicture) {
  constexpr std::int32_t VK_F1 = 112, VK_Control = 17, VK_M = 77, VK_Q = 81, VK_F12 = 123;
  start();
  main->Start_Game_BitBtnClick();
  tick_until_rocket();
  main->FormKeyDown(VK_F1);
  EXPECT_TRUE(settings_form->Pause_Game_CheckBox->Checked()) << "the guide stops the game";
  ASSERT_NE(settings_form->Help_Window_Shown(), nullptr);
  EXPECT_TRUE(settings_form->Help_Window_Shown()->isVisible());
  settings_form->Help_Window_Shown()->hide();
  main->Continue_BitBtnClick();

  keys.press(VK_Control);
  main->FormKeyDown(VK_Q);
  keys.release(VK_Control);
  EXPECT_FALSE(main->Confirm_Leave_GroupBox->isHidden()) << "Ctrl+Q asks first";
  EXPECT_NE(main->Game_Mode(), Mode_Exiting);
  main->FormKeyDown(VK_Escape);  // No

  const bool sound = settings_form->Enable_Sound_Effects_CheckBox->Checked();
  main->FormKeyDown(VK_M);
  EXPECT_NE(settings_form->Enable_Sound_Effects_CheckBox->Checked(), sound);
  main->FormKeyDown(VK_M);
  EXPECT_EQ(settings_form->Enable_Sound_Effects_CheckBox->Checked(), sound);
  // Bound to a player's control, the key is that player's.
  std::string name;
  engine().Update_A_Control_For_A_Sprite(types().Player_2_Ship_Type, Control_Thrust, name, 0, VK_M);
  main->FormKeyDown(VK_M);
  EXPECT_EQ(settings_form->Enable_Sound_Effects_CheckBox->Checked(), sound);

  const std::string picture = main->Save_Screenshot();
  ASSERT_FALSE(picture.empty());
  QImage shot(QString::fromStdString(picture));
  EXPECT_EQ(shot.size(), main->size());
  QFile::remove(QString::fromStdString(picture));
  main->FormKeyDown(VK_F12);
  EXPECT_TRUE(main->Screenshot_Note->isVisible()) << "the window says where the picture went";
  const QString note = main->Screenshot_Note->text();
  const QString taken = note.section('"', 1, 1);
  EXPECT_TRUE(QFile::exists(taken)) << note.toStdString();
  QFile::remove(taken);
}

// Another program taking the focus stops a game, unless the player says otherwise.
TEST_F(Pause_Menus_Test, AGameStandsStillWhileAnotherProgramHasTheFocus) {
  start();
  const auto leave = [] {
    QApplicationStateChangeEvent away(Qt::ApplicationInactive);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &away);
  };
  leave();
  EXPECT_FALSE(settings_form->Pause_Game_CheckBox->Checked()) << "the demo plays on";
  main->Start_Game_BitBtnClick();
  tick_until_rocket();
  leave();
  EXPECT_TRUE(settings_form->Pause_Game_CheckBox->Checked());
  main->Continue_BitBtnClick();
  settings_form->Pause_On_Focus_Loss_CheckBox->Set_Checked(false);
  leave();
  EXPECT_FALSE(settings_form->Pause_Game_CheckBox->Checked());
}

// Two timers are involved and only one of them stops. The animation tick must go on so that the
// panel can be worked, while the timer that counts the game's seconds stands still. The frame
// count and the rocket's position show that the running tick does not move the game.
TEST_F(Pause_Menus_Test, EscPausesTheGameAndEscAgainContinuesIt) {
  start();
  main->Start_Game_BitBtnClick();
  tick_until_rocket();
  main->FormKeyDown(VK_Escape);
  EXPECT_TRUE(settings_form->Pause_Game_CheckBox->Checked());
  EXPECT_FALSE(main->Pause_Game_GroupBox->isHidden());
  EXPECT_TRUE(main->Game_Animation_Timer->isActive()) << "the tick runs on, idle, for the switch and the panel";
  EXPECT_FALSE(main->Frames_Per_Second_Timer->isActive()) << "the game clock stands still";
  EXPECT_EQ(engine().Sound_Effects_Enabled, 0);
  const double x = engine().Get_Sprite_X(types().Player_1_Ship_Type);
  const auto frames = engine().Frames_Drawn_Count;
  tick(5);
  EXPECT_EQ(engine().Frames_Drawn_Count, frames) << "a paused tick draws nothing";
  EXPECT_EQ(engine().Get_Sprite_X(types().Player_1_Ship_Type), x);
  save_window_png(*main, "paused.png");

  main->FormKeyDown(VK_Escape);
  EXPECT_FALSE(settings_form->Pause_Game_CheckBox->Checked());
  EXPECT_TRUE(main->Pause_Game_GroupBox->isHidden());
  EXPECT_TRUE(main->Game_Animation_Timer->isActive());
  // Continuing restores what the settings ask for and not simply 1, so a player who turned sound
  // off does not get it back through a pause.
  EXPECT_EQ(engine().Sound_Effects_Enabled, settings_form->Enable_Sound_Effects_CheckBox->Checked() ? 1 : 0);
  tick();
  EXPECT_GT(engine().Frames_Drawn_Count, frames);
}

// Qt hands a key event that a child widget ignores on to its parent. If the cabinet acted both at
// the child and at the window, the pause would be switched twice by one press, and the panel would
// still be open after the second Esc.
TEST_F(Pause_Menus_Test, TheCabinetSeesEscOnceWhereverTheKeyboardFocusIs) {
  start();
  const auto press = [](QWidget* target, int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
  };
  press(main.get(), Qt::Key_Escape);
  EXPECT_FALSE(main->Pause_Game_GroupBox->isHidden());
  // Delivered to a child first and then climbing to the window, it must still toggle only once.
  press(main->Read_Outs[0], Qt::Key_Escape);
  EXPECT_TRUE(main->Pause_Game_GroupBox->isHidden());
  // The last argument marks the event as an automatic repeat. The panel is closed at this point,
  // so a repeat taken for a real press would open it.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), true);
  QCoreApplication::sendEvent(main.get(), &repeat);
  EXPECT_TRUE(main->Pause_Game_GroupBox->isHidden()) << "a held key's repeats do not flicker the pause";
}

// The first half pauses the demo and not a game. Sound is off there before the pause, so Continue
// must not switch it on as it would in a game.
TEST_F(Pause_Menus_Test, ContinuingTheDemoLeavesSoundOffAndEscDoesNothingWhileClosing) {
  start();
  main->FormKeyDown(VK_Escape);
  ASSERT_FALSE(main->Pause_Game_GroupBox->isHidden());
  main->Continue_BitBtnClick();
  EXPECT_EQ(engine().Sound_Effects_Enabled, 0);
  // The mode is set directly, without closing the program, to show that Esc is ignored once the
  // cabinet is on its way out.
  main->Set_Mode(Mode_Exiting);
  main->FormKeyDown(VK_Escape);
  EXPECT_TRUE(main->Pause_Game_GroupBox->isHidden());
  main->Set_Mode(Mode_Demo);
}

TEST_F(Pause_Menus_Test, AStartButtonOfThePanelKeepsTheGameTypeInTheSettings) {
  start();
  main->FormKeyDown(VK_Escape);
  // The button is looked up by its object name and clicked, so the name and the connection from
  // click to game are tested too, not just the handler. A renamed button fails at the ASSERT.
  auto* deathmatch = main->findChild<QPushButton*>("Start_P_Vs_P_Deathmatch_Game_BitBtn");
  ASSERT_NE(deathmatch, nullptr);
  EXPECT_EQ(deathmatch->toolTip(), "Start a new \"Player Vs Player Deathmatch\" game");
  deathmatch->click();
  EXPECT_EQ(main->Game_Mode(), Mode_Deathmatch);
  // Index 2 is the deathmatch. The choice is written back to the settings, so the next game
  // started from the cabinet is of the same type.
  EXPECT_EQ(settings_form->Next_Game_Type_RadioGroup->ItemIndex(), 2);
  EXPECT_TRUE(main->Pause_Game_GroupBox->isHidden());
  EXPECT_FALSE(settings_form->Pause_Game_CheckBox->Checked());
}

TEST_F(Pause_Menus_Test, HidingTheArtworkGivesThePlayfieldTheWholeWindowAndShowingItGivesItBack) {
  start();
  // Taken before the artwork goes, as the size the playfield must then fill.
  const QSize client = main->size();
  main->Hide_AttractionPanel_StartButton_etc_OptionClick();
  EXPECT_FALSE(settings_form->Show_Attraction_Panel_Start_Button_etc_CheckBox->Checked());
  EXPECT_TRUE(main->Hide_AttractionPanel_StartButton_etc_Option->isChecked());
  EXPECT_TRUE(main->TV_Screen_Image->isHidden());
  EXPECT_TRUE(main->Start_Button_Image->isHidden());
  // The playfield's origin is counted from 1, so 1 and 1 with the full width and height cover the
  // whole window.
  EXPECT_EQ(engine().Playfield_Left, 1);
  EXPECT_EQ(engine().Playfield_Top, 1);
  EXPECT_EQ(engine().Playfield_Width, client.width());
  EXPECT_EQ(engine().Playfield_Height, client.height());
  // The new size has been set by the click, but the buffers are checked after ticks have run,
  // since the engine rebuilds them while it draws.
  tick(3);
  EXPECT_EQ(engine().Back_Buffer_Bitmap.width(), client.width()) << "the engine rebuilt its buffers at the new size";
  save_window_png(*main, "no_artwork.png");

  main->Hide_AttractionPanel_StartButton_etc_OptionClick();
  EXPECT_FALSE(main->Hide_AttractionPanel_StartButton_etc_Option->isChecked());
  EXPECT_FALSE(main->TV_Screen_Image->isHidden());
  // Button1 and Button2 mark the playfield's place in the artwork: the left edge is the x of
  // Button1 and the width is the distance between the two. With Button1 at 100 and Button2 at 584,
  // for example, the width would be 484.
  EXPECT_EQ(engine().Playfield_Left, main->Button1->x());
  EXPECT_EQ(engine().Playfield_Width, main->Button2->x() - main->Button1->x());
}

// Qt hides a window whose flags are changed, so it has to be shown again after each switch. The
// mode is checked in between because that second showing must not run the start-up steps again.
TEST_F(Pause_Menus_Test, HidingTheTitleBarMarksTheOptionAndShowingItAgainClearsTheMark) {
  start();
  main->Hide_Window_Titlebar_Popup_OptionClick();
  EXPECT_TRUE(main->Hide_Window_Titlebar_Popup_Option->isChecked());
  EXPECT_TRUE(main->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(main->Game_Mode(), Mode_Demo) << "showing the window again does not restart anything";
  main->Hide_Window_Titlebar_Popup_OptionClick();
  EXPECT_FALSE(main->Hide_Window_Titlebar_Popup_Option->isChecked());
  EXPECT_FALSE(main->windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(Pause_Menus_Test, WithFourKeyPlayHelpOpensTheDocumentBesideTheProgram) {
  start();
  // Both players' boxes are cleared, so nobody plays with one switch. Help then goes to the
  // document, where one-switch play shows the program's own help window.
  settings_form->P1_One_Button_Game_CheckBox->Set_Checked(false);
  settings_form->P2_One_Button_Game_CheckBox->Set_Checked(false);
  main->Help_Popup_OptionClick();
  // Exactly one document may be opened; the ASSERT also guards the access to opened[0] below.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], std::string(ORBIVAR_BUILD_DIR) + "/Orbivar.PDF");
}

}  // namespace
}  // namespace orbivar::testing
