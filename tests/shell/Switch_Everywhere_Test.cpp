// One switch in every window of the game: only the cabinet's switch works the
// cabinet, message boxes close on any player's switch, the help and settings
// windows scan their own buttons, leaving a game asks first, a parked mouse
// switch picks the lit button, and a key's X11 repeat pairs are one hold.
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <vector>

#include "Cabinet_Fixture.h"
#include "platform/widgets/Qt_Key_State.h"
#include "platform/widgets/Qt_Messages.h"
#include "settings/Help_Window.h"
#include "shell/Join_Window.h"
#include "shell/State_Line.h"
#include "shell/Window_Placement.h"

namespace orbivar::testing {
namespace {

constexpr std::int32_t VK_Left_Button = 1, VK_Right_Button = 2, VK_Pad_1_A = 195, VK_Pad_2_A = 2195;
constexpr int Step_Ms = 1500;

class Switch_Everywhere_Test : public Cabinet_Test {
 protected:
  bool paused() const { return settings_form->Pause_Game_CheckBox->Checked(); }
  // One press of player 1's switch, seen by a tick, and its release by the next.
  void press_switch(std::int32_t code = VK_Space) {
    keys.press(code);
    tick();
    keys.release(code);
    tick();
  }
  void step_light(int steps = 1) {
    for (int i = 0; i < steps; ++i) tick(Step_Ms / 30);
  }
  static void send_key(QWidget* to, QEvent::Type type, int qt_key) {
    QKeyEvent event(type, qt_key, Qt::NoModifier, qt_key == Qt::Key_Space ? " " : "");
    QCoreApplication::sendEvent(to, &event);
  }
  static void send_mouse(QWidget* to, QEvent::Type type, QPointF global) {
    const QPointF local = to->mapFromGlobal(global);
    QMouseEvent event(type, local, global, Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(to, &event);
  }
  std::string panel() const { return Highlighted_Panel_Button(*main); }
  void pause_with_light_on(int button) {
    main->Pause_Game_ButtonClick();
    tick();
    step_light(button);
    ASSERT_EQ(main->Pause_Highlight(), button);
  }
};

// The join window is one of the game's scanned windows: the cabinet's switch steps its light
// and a press picks the lit button, as in the settings window; Cancel closes it and the game
// behind goes on from where it stood.
TEST_F(Switch_Everywhere_Test, TheJoinWindowIsWorkedAndClosedByTheSwitchAlone) {
  start();
  Join_Window join(main.get(), messages);
  settings->Other_Window_Light = [&join]() -> Scanning_Light* { return join.isVisible() ? &join.Light : nullptr; };
  join.Open("192.0.2.7:47600", "", {"192.0.2.8:47600"});
  QCoreApplication::processEvents();
  tick();
  EXPECT_EQ(join.Light.lit_button(), join.Recent_Buttons[0]);
  // Space typed with the join window's address field in focus is the switch's, as in the
  // settings window.
  send_key(join.Address_Edit, QEvent::KeyPress, Qt::Key_Space);
  keys.press(VK_Space);
  tick();
  send_key(join.Address_Edit, QEvent::KeyRelease, Qt::Key_Space);
  keys.release(VK_Space);
  tick();
  EXPECT_EQ(join.Address_Edit->text().toStdString(), "192.0.2.8:47600") << "the host joined before is picked";
  step_light();
  EXPECT_EQ(join.Light.lit_button(), join.Join_Button);
  step_light();
  EXPECT_EQ(join.Light.lit_button(), join.Watch_Button);
  step_light();
  EXPECT_EQ(join.Light.lit_button(), join.Cancel_Button);
  save_window_png(join, "join-window-scanning.png");
  EXPECT_EQ(main->Game_Mode(), Mode_Demo) << "the switch's presses started no game behind it";
  press_switch();
  EXPECT_FALSE(join.isVisible());
  EXPECT_FALSE(join.Trying());
  EXPECT_EQ(main->Game_Mode(), Mode_Demo);
  settings->Other_Window_Light = nullptr;
}

// A space bar held in another window of the game is that window's: it starts no
// game, works no panel button and counts toward no long hold.
TEST_F(Switch_Everywhere_Test, ASpaceHeldInAnotherWindowOfTheGameChangesNothingInTheCabinet) {
  start();
  QFileDialog file_dialog(nullptr, "Load Settings From :");
  file_dialog.setOption(QFileDialog::DontUseNativeDialog);
  struct Window_Case {
    const char* name;
    QWidget* window;
  };
  const Window_Case windows[] = {
      {"settings window", settings_form.get()}, {"key-capture dialog", keyboard.get()}, {"file dialog", &file_dialog}};
  settings_form->Switch_Scan_Millisec_SpinEdit->Set_Value(0);  // the light stays where it is put
  enum class Where { Demo, Game, Paused_On_Exit };
  for (const Window_Case& w : windows)
    for (const Where where : {Where::Demo, Where::Game, Where::Paused_On_Exit}) {
      SCOPED_TRACE(std::string(w.name) + " " + std::to_string(static_cast<int>(where)));
      main->Demo_ButtonClick();
      if (where != Where::Demo) {
        main->Start_Game_BitBtnClick();
        tick_until_rocket();
      }
      if (where == Where::Paused_On_Exit) {
        main->Pause_Game_ButtonClick();
        main->Move_Pause_Highlight(7);
      }
      const auto mode = main->Game_Mode();
      w.window->show();
      send_key(w.window, QEvent::KeyPress, Qt::Key_Space);
      keys.press(VK_Space);
      tick(5000 / 30);  // longer than the long hold
      // The window hears the release before the key state lets go (it waits to tell a repeat).
      send_key(w.window, QEvent::KeyRelease, Qt::Key_Space);
      tick();
      keys.release(VK_Space);
      tick();
      EXPECT_EQ(main->Game_Mode(), mode);
      EXPECT_EQ(paused(), where == Where::Paused_On_Exit);
      EXPECT_TRUE(main->Confirm_Leave_GroupBox->isHidden()) << "Exit Program was not picked";
      w.window->hide();
      tick();
      main->Move_Pause_Highlight(7 - main->Pause_Highlight());
      // The cabinet's own press still works it.
      send_key(main.get(), QEvent::KeyPress, Qt::Key_Space);
      keys.press(VK_Space);
      tick();
      keys.release(VK_Space);
      send_key(main.get(), QEvent::KeyRelease, Qt::Key_Space);
      tick();
      if (where == Where::Demo) {
        EXPECT_EQ(main->Game_Mode(), Mode_One_Player) << "the cabinet's press starts a game";
      }
      if (where == Where::Paused_On_Exit) {
        EXPECT_TRUE(main->Confirm_Leave_GroupBox->isVisible()) << "and asks";
      }
    }
}

// The boxes the game shows while it runs close on any player's switch and on
// Enter, Space and Esc; a switch already down when the box came must be let go
// first, and the cabinet behind takes none of the box's presses.
TEST_F(Switch_Everywhere_Test, MessageBoxesCloseOnAnyPlayersSwitchAndTheCabinetTakesNoneOfTheirPresses) {
  start();
  settings_form->P2_One_Button_Game_CheckBox->Set_Checked(true);
  Qt_Messages boxes(main.get());
  boxes.switch_down = [this] { return main->Any_Switch_Down(); };
  boxes.switch_look_ms = 0;
  boxes.on_showing = [this](bool up) { main->Message_Showing(up); };
  boxes.place = [this](QWidget* box) { main->Place_Clear_Of_Panel(box); };
  struct Case {
    const char* name;
    std::int32_t held_code;  // pressed through the key state (0: none)
    int qt_key;              // sent to the box as a key event (0: none)
  };
  const Case cases[] = {
      {"player 1's key", VK_Space, 0},
      {"player 2's key", 'L', 0},
      {"left mouse button", VK_Left_Button, 0},
      {"right mouse button", VK_Right_Button, 0},
      {"pad 1 A", VK_Pad_1_A, 0},
      {"pad 2 A", VK_Pad_2_A, 0},
      {"Enter", 0, Qt::Key_Return},
      {"Esc", 0, Qt::Key_Escape},
      {"Space", 0, Qt::Key_Space},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    main->Demo_ButtonClick();
    if (c.held_code) keys.press(c.held_code);  // down already as the box comes up
    bool was_up = false, still_up_while_held = false, timed_out = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      was_up = box != nullptr;
      if (!box) return;
      QTimer::singleShot(3000, box, [&, box] {
        timed_out = true;
        box->done(0);
      });
      tick(3);  // the cabinet ticks on behind the box, and takes none of its presses
      QCoreApplication::processEvents();
      still_up_while_held = box->isVisible();
      if (c.held_code) {
        keys.release(c.held_code);
        QCoreApplication::processEvents();
        keys.press(c.held_code);
        tick();
      } else {
        // Space is the focused button's, and the box's own button has the focus.
        QWidget* to = c.qt_key == Qt::Key_Space ? static_cast<QWidget*>(box->defaultButton()) : box;
        send_key(to, QEvent::KeyPress, c.qt_key);
        send_key(to, QEvent::KeyRelease, c.qt_key);
      }
    });
    const Message_Answer answer = boxes.show(Message_Kind::Information, "Something to read.");
    if (c.held_code) keys.release(c.held_code);
    tick();
    EXPECT_TRUE(was_up);
    EXPECT_TRUE(still_up_while_held) << "a switch held as the box came does not close it";
    EXPECT_FALSE(timed_out) << "the press closed the box";
    EXPECT_EQ(answer, Message_Answer::Ok);
    EXPECT_EQ(main->Game_Mode(), Mode_Demo) << "no game started behind the box";
  }
  // A question closed by a switch says No.
  QTimer::singleShot(0, [&] {
    keys.press(VK_Pad_1_A);
    QCoreApplication::processEvents();
  });
  EXPECT_EQ(boxes.show(Message_Kind::Question, "Sure?"), Message_Answer::No);
  keys.release(VK_Pad_1_A);
}

TEST_F(Switch_Everywhere_Test, TheStartUpMessageSaysHowToPauseByHoldingAndWhichSwitchesWork) {
  start();
  ASSERT_FALSE(messages.entries.empty());
  const std::string& text = messages.entries.back().text;
  for (const char* part :
       {"hold your switch down for 4 seconds", "left mouse button", "button A of the first gamepad", "\"L\" key",
        "Your switch is", "Press your switch to start a game", "Press your switch to close this message"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
  EXPECT_EQ(text.find("hit ESC"), std::string::npos);
  EXPECT_EQ(text.find("use the \""), std::string::npos) << "one-button play speaks of the switch, not of keys to use";
}

// In one-button play Help shows the game's own guide, which the switch pages
// through and closes; the settings window's OK is its light. Nothing behind
// them is activated meanwhile, and the panel comes back on Continue.
TEST_F(Switch_Everywhere_Test, HelpAndSettingsAreWorkedAndClosedByTheSwitchAlone) {
  start();
  main->Start_Game_BitBtnClick();
  tick_until_rocket();
  pause_with_light_on(5);
  press_switch();
  Help_Window* help = settings_form->Help_Window_Shown();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(help->isVisible());
  QCoreApplication::processEvents();  // laid out, as on a screen
  EXPECT_TRUE(opened.empty()) << "no outside viewer in one-button play";
  EXPECT_TRUE(messages.entries.size() == 1) << "and no message about one";
  EXPECT_EQ(help->Light.lit_button(), help->Page_Down_Button);
  press_switch();
  press_switch();
  EXPECT_GT(help->Browser->verticalScrollBar()->value(), 0) << "Page down pages down";
  EXPECT_TRUE(paused());
  EXPECT_EQ(main->Pause_Highlight(), 5) << "the panel behind stands still";
  save_window_png(*help, "help-scanning.png");
  step_light();
  EXPECT_EQ(help->Light.lit_button(), help->Page_Up_Button);
  const int down = help->Browser->verticalScrollBar()->value();
  press_switch();
  EXPECT_LT(help->Browser->verticalScrollBar()->value(), down);
  step_light();
  EXPECT_EQ(help->Light.lit_button(), help->Close_Button);
  step_light();
  EXPECT_EQ(help->Light.lit_button(), help->Page_Down_Button) << "round again";
  step_light(2);
  press_switch();
  EXPECT_FALSE(help->isVisible());
  EXPECT_TRUE(paused());
  EXPECT_EQ(main->Game_Mode(), Mode_One_Player);
  EXPECT_EQ(main->Pause_Highlight(), 0) << "back on Continue";

  step_light(6);
  press_switch();
  ASSERT_TRUE(settings_form->isVisible());
  EXPECT_EQ(settings_form->Light.lit_button(), settings_form->Close_BitBtn);
  step_light(static_cast<int>(settings_form->Light.buttons().size()));  // a round of its first group
  press_switch();
  EXPECT_FALSE(settings_form->isVisible()) << "OK closes it";
  EXPECT_TRUE(paused());
  EXPECT_EQ(main->Game_Mode(), Mode_One_Player);

  // With four-key play Help is the PDF, as ever.
  settings_form->P1_One_Button_Game_CheckBox->Set_Checked(false);
  settings_form->P2_One_Button_Game_CheckBox->Set_Checked(false);
  main->Help_Popup_OptionClick();
  EXPECT_EQ(opened.size(), 1u);
  // The guide's own button hands the PDF to a viewer for a helper.
  help->Open_Pdf_Button->click();
  EXPECT_EQ(opened.size(), 2u);
}

// Mid-game, leaving asks with No lit first; No goes back to the panel. The light
// rests on the first button after the rounds the settings give, until a press.
TEST_F(Switch_Everywhere_Test, LeavingAGameAsksFirstWithNoLitAndTheLightRestsAfterItsRounds) {
  start();
  ASSERT_EQ(settings_form->Switch_Scan_Rounds_SpinEdit->Value(), 3);
  const struct {
    const char* name;
    int button;
    std::uint16_t after_yes;
  } leaving[] = {{"Demo", 1, Mode_Demo}, {"Start 1P", 2, Mode_One_Player}, {"Exit Program", 7, Mode_Exiting}};
  for (const auto& l : leaving) {
    SCOPED_TRACE(l.name);
    settings->Set_Next_Game_Type(1);
    main->Start_Game_BitBtnClick();
    tick_until_rocket();
    pause_with_light_on(l.button);
    press_switch();
    ASSERT_TRUE(main->Confirm_Leave_GroupBox->isVisible());
    EXPECT_TRUE(main->Pause_Game_GroupBox->isHidden());
    EXPECT_EQ(panel(), "Confirm_No_BitBtn") << "No first";
    if (l.button == 7) save_window_png(*main, "confirm-leave.png");
    press_switch();
    EXPECT_EQ(main->Game_Mode(), Mode_Co_Op) << "No stays in the game";
    EXPECT_TRUE(paused());
    EXPECT_EQ(panel(), "Continue_BitBtn") << "back to the panel";
    step_light(l.button);
    press_switch();
    step_light();
    EXPECT_EQ(panel(), "Confirm_Yes_BitBtn");
    press_switch();
    EXPECT_EQ(main->Game_Mode(), l.after_yes);
    if (l.after_yes == Mode_Exiting) break;
  }
}

// START is a click on the cabinet: mid-game it asks as the panel does, and No plays on.
TEST_F(Switch_Everywhere_Test, AClickOnStartMidGameAsksFirst) {
  start();
  settings->Set_Next_Game_Type(1);
  main->Start_Game_BitBtnClick();
  tick_until_rocket();
  main->Start_Button_ImageClick();
  ASSERT_TRUE(main->Confirm_Leave_GroupBox->isVisible());
  EXPECT_EQ(panel(), "Confirm_No_BitBtn");
  press_switch();
  EXPECT_EQ(main->Game_Mode(), Mode_Co_Op);
  EXPECT_TRUE(main->Confirm_Leave_GroupBox->isHidden());
}

TEST_F(Switch_Everywhere_Test, TheLightRestsOnTheFirstButtonAfterItsRoundsAndFromTheDemoExitAsksToo) {
  start();
  main->Pause_Game_ButtonClick();  // the demo's panel
  tick();
  step_light(3 * 9 - 1);
  EXPECT_EQ(main->Pause_Highlight(), 8);
  step_light();
  EXPECT_EQ(main->Pause_Highlight(), 0) << "three rounds: back on Continue";
  step_light(4);
  EXPECT_EQ(main->Pause_Highlight(), 0) << "and it rests there";
  QPushButton* first = main->Pause_Buttons[0];
  EXPECT_TRUE(first->property("resting").toBool()) << "resting, the light looks it";
  save_window_png(*main, "light-resting.png");
  press_switch();
  EXPECT_TRUE(paused()) << "the press sets the light going, it picks nothing";
  EXPECT_FALSE(first->property("resting").toBool()) << "awake, the light is lit as ever";
  EXPECT_TRUE(first->property("scanned").toBool());
  step_light(7);
  press_switch();
  ASSERT_TRUE(main->Confirm_Leave_GroupBox->isVisible()) << "Exit from the demo asks";
  step_light(2 * 2 + 3);
  EXPECT_EQ(panel(), "Confirm_No_BitBtn") << "the question's light rests on No";

  settings_form->Switch_Scan_Rounds_SpinEdit->Set_Value(0);
  press_switch();
  step_light(41);
  EXPECT_EQ(panel(), "Confirm_Yes_BitBtn") << "0: endless";
  press_switch();
  EXPECT_EQ(main->Game_Mode(), Mode_Exiting);
}

// A mouse switch rests where it was parked: its press is the lit button's, not
// the button under the pointer. A pointer that moved is a person's click.
TEST_F(Switch_Everywhere_Test, AParkedMouseSwitchPicksTheLitButtonAndAMovedPointerClicksWhatItIsOn) {
  start();
  main->Start_Game_BitBtnClick();
  tick_until_rocket();
  main->Pause_Game_ButtonClick();
  tick();
  QPushButton* exit_button = main->Pause_Buttons[7];
  const QPointF on_exit = exit_button->mapToGlobal(QPointF(10, 10));
  // Parked over the playfield, where the panel will open.
  main->Continue_BitBtnClick();
  send_mouse(main.get(), QEvent::MouseButtonPress, on_exit);
  send_mouse(main.get(), QEvent::MouseButtonRelease, on_exit);
  main->Pause_Game_ButtonClick();
  tick();
  send_mouse(exit_button, QEvent::MouseButtonPress, on_exit);
  keys.press(VK_Left_Button);
  tick();
  send_mouse(exit_button, QEvent::MouseButtonRelease, on_exit);
  keys.release(VK_Left_Button);
  tick();
  EXPECT_FALSE(paused()) << "the lit Continue was picked, not Exit Program under the pointer";
  EXPECT_TRUE(main->Confirm_Leave_GroupBox->isHidden());

  // Moved onto the button: a person's click on it.
  main->Pause_Game_ButtonClick();
  tick();
  const QPointF moved = on_exit + QPointF(20, 0);
  send_mouse(exit_button, QEvent::MouseButtonPress, moved);
  keys.press(VK_Left_Button);
  tick();
  send_mouse(exit_button, QEvent::MouseButtonRelease, moved);
  keys.release(VK_Left_Button);
  tick();
  EXPECT_TRUE(main->Confirm_Leave_GroupBox->isVisible()) << "a click on Exit Program is Exit Program";
  EXPECT_EQ(panel(), "Confirm_No_BitBtn") << "and the switch picked nothing";
}

// X11 may send a held key as release/press pairs: the long hold still pauses.
TEST_F(Switch_Everywhere_Test, ALongHoldArrivingAsRepeatPairsStillPauses) {
  tear_down();
  Qt_Key_State real_keys(Virtual_Key_Code);
  key_source = &real_keys;
  build(scratch.filePath("Orbivar.INI").toStdString());
  start();
  main->Start_Game_BitBtnClick();
  tick_until_rocket();
  const auto send = [&](QEvent::Type type, std::uint64_t at) {
    QKeyEvent event(type, Qt::Key_Space, Qt::NoModifier, " ");
    event.setTimestamp(at);
    QCoreApplication::sendEvent(main.get(), &event);
  };
  send(QEvent::KeyPress, 10'000);
  for (std::uint64_t t = 10'500; t < 14'600; t += 30) {
    send(QEvent::KeyRelease, t);
    tick();
    send(QEvent::KeyPress, t + 2);
  }
  EXPECT_TRUE(paused()) << "4.1 seconds of repeat pairs are one hold";
  tear_down();
  key_source = nullptr;
}

TEST(Window_Placement_Test, AWindowOpensWhereItHidesLeastOfThePanel) {
  const QRect cabinet(20, 20, 713, 562), panel(126, 160, 424, 136);
  const QSize settings(303, 472);
  const struct {
    const char* name;
    QRect screen;
    QPoint expected;
  } cases[] = {
      {"room on the right", {0, 0, 1920, 1080}, {733, 20}},
      {"room on the left only", {-400, 0, 1133, 800}, {-283, 20}},
      {"a small screen: below the panel", {0, 0, 800, 800}, {186, 296}},
  };
  for (const auto& c : cases) {
    const QPoint at = Place_Clear_Of(settings, panel, cabinet, c.screen);
    EXPECT_EQ(at, c.expected) << c.name;
    EXPECT_FALSE(QRect(at, settings).intersects(panel)) << c.name;
  }
  const QPoint squeezed = Place_Clear_Of(settings, panel, cabinet, {0, 0, 640, 480});
  EXPECT_TRUE(QRect(0, 0, 640, 480).contains(QRect(squeezed, settings).topLeft())) << "on the screen at least";
}

}  // namespace
}  // namespace orbivar::testing
