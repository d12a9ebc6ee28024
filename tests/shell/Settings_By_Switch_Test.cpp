// The settings window worked by one switch through the real tick and key path: by
// groups (the tabs, a page's controls, a control's actions), the light seen on every
// control in every style, Join and Host asking first, and ordinary clicks in the window.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSpinBox>
#include <QTimer>

#include <functional>

#include "Cabinet_Fixture.h"
#include "settings/Settings_Scan.h"
#include "shell/State_Line.h"

namespace orbivar::testing {
namespace {

constexpr std::int32_t VK_Left_Button = 1, VK_Pad_1_A = 195;

class Settings_By_Switch_Test : public Cabinet_Test {
 protected:
  void SetUp() override {
    Cabinet_Test::SetUp();
    start();
    step_ms = settings_form->Switch_Scan_Millisec_SpinEdit->Value();
    settings_form->Restart_For_Network = [this](const QStringList& options) { restarts.push_back(options); };
  }
  Settings_Scan& scan() { return settings_form->Scan(); }
  QString lit() { return scan().captions().value(settings_form->Light.lit()); }

  // One press of the switch seen by a tick and its release by the next. A parked mouse
  // presses over the cabinet, where the pointer rests, whatever window is in front.
  // The keys stay with the cabinet, which hears Space as a key event too.
  void press_switch() {
    if (switch_code == VK_Left_Button) send_mouse(main.get(), QEvent::MouseButtonPress, parked);
    if (switch_code == VK_Space) send_key(main.get(), QEvent::KeyPress, Qt::Key_Space);
    keys.press(switch_code);
    tick();
    if (switch_code == VK_Left_Button) send_mouse(main.get(), QEvent::MouseButtonRelease, parked);
    if (switch_code == VK_Space) send_key(main.get(), QEvent::KeyRelease, Qt::Key_Space);
    keys.release(switch_code);
    tick();
  }
  // Waits for the light to reach the entry whose caption starts with `caption`, then presses.
  void pick(const QString& caption) {
    wait_for(caption);
    press_switch();
  }
  void wait_for(const QString& caption) {
    const QStringList entries = scan().captions();
    int at = -1;
    for (int i = 0; i < entries.size() && at < 0; ++i)
      if (entries[i].startsWith(caption)) at = i;
    ASSERT_GE(at, 0) << caption.toStdString() << " in " << entries.join(" | ").toStdString();
    // The step as it now stands: a test may have changed it.
    const int step = settings_form->Switch_Scan_Millisec_SpinEdit->Value();
    for (int steps = 0; steps < 3 * static_cast<int>(entries.size()) && settings_form->Light.lit() != at; ++steps)
      tick((step + 29) / 30);
    ASSERT_EQ(lit(), entries[at]);
  }
  void open_settings() {
    main->Settings__Popup_OptionClick();
    tick();
    ASSERT_TRUE(settings_form->isVisible());
  }
  static void send_mouse(QWidget* to, QEvent::Type type, QPointF global) {
    const QPointF local = to->mapFromGlobal(global);
    QMouseEvent event(type, local, global, Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(to, &event);
  }
  static void click_at(QWidget* widget, QPoint local) {
    const QPointF global = widget->mapToGlobal(QPointF(local));
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) send_mouse(widget, type, global);
  }
  static void send_key(QWidget* to, QEvent::Type type, int qt_key) {
    QKeyEvent event(type, qt_key, Qt::NoModifier, qt_key == Qt::Key_Space ? " " : "");
    QCoreApplication::sendEvent(to, &event);
  }

  int step_ms = 0;
  std::int32_t switch_code = VK_Space;
  QPointF parked;
  std::vector<QStringList> restarts;
};

// A spin box, a check box and a key changed, and the window closed, by Space, by a mouse
// button parked over the cabinet and by a pad's A; the game behind it stands still.
TEST_F(Settings_By_Switch_Test, TheSwitchChangesASpinBoxACheckBoxAndAKeyAndClosesTheWindow) {
  const struct {
    const char* name;
    std::int32_t code;
  } switches[] = {{"Space", VK_Space}, {"parked left mouse button", VK_Left_Button}, {"pad 1 A", VK_Pad_1_A}};
  for (const auto& s : switches) {
    SCOPED_TRACE(s.name);
    switch_code = s.code;
    parked = main->mapToGlobal(QPointF(main->width() / 2.0, main->height() - 30.0));
    main->Start_Game_BitBtnClick();
    tick_until_rocket();
    open_settings();
    EXPECT_TRUE(settings_form->Pause_Game_CheckBox->Checked()) << "the game waits while the window is up";
    EXPECT_EQ(scan().level(), Settings_Scan::Level::Tabs);
    EXPECT_EQ(lit(), "OK") << "one press closes a window opened by mistake";

    const int speed = settings_form->Game_Speed_Percent_SpinEdit->Value();
    pick("Accessibility page");
    EXPECT_EQ(settings_form->Active_Page_Index(), 5);
    ASSERT_EQ(scan().level(), Settings_Scan::Level::Controls);
    EXPECT_EQ(scan().captions().back(), "Back");
    pick("Game Speed");
    ASSERT_EQ(scan().level(), Settings_Scan::Level::Actions);
    EXPECT_EQ(scan().captions(), QStringList({"Up", "Down", "Done", "Back"}));
    // Pressed late in its step, the light still waits a whole step on Down: each further press is one more step.
    wait_for("Down");
    tick(1200 / 30);
    press_switch();
    tick(600 / 30);
    EXPECT_EQ(lit(), "Down");
    press_switch();
    press_switch();
    EXPECT_EQ(settings_form->Game_Speed_Percent_SpinEdit->Value(), speed - 30);
    pick("Done");
    EXPECT_EQ(scan().level(), Settings_Scan::Level::Controls);
    EXPECT_TRUE(lit().startsWith("Game Speed")) << "back on the control just changed";
    press_switch();
    pick("Up");
    pick("Back");
    EXPECT_EQ(settings_form->Game_Speed_Percent_SpinEdit->Value(), speed - 30) << "Back puts the number back";

    const bool sound = settings_form->Switch_Scan_Sound_CheckBox->Checked();
    pick("Scan sound");
    EXPECT_EQ(scan().captions(), QStringList({sound ? "Untick" : "Tick", "Back"}));
    pick(sound ? "Untick" : "Tick");
    EXPECT_NE(settings_form->Switch_Scan_Sound_CheckBox->Checked(), sound);
    pick("Back");
    EXPECT_EQ(scan().level(), Settings_Scan::Level::Tabs);
    EXPECT_EQ(lit(), "Accessibility page") << "back on the page's tab";

    // The key: the next key pressed, in the capture dialog, becomes player 2's fire.
    pick("Rocket Controls page");
    pick("Fire");  // player 1's rows come first, then player 2's
    pick("Back");
    const QStringList controls = scan().captions();
    int second_fire = -1;
    for (int i = 0, fires = 0; i < controls.size(); ++i)
      if (controls[i].startsWith("Fire") && ++fires == 2) second_fire = i;
    ASSERT_GT(second_fire, 0) << controls.join(" | ").toStdString();
    for (int steps = 0; steps < 3 * controls.size() && settings_form->Light.lit() != second_fire; ++steps)
      tick(step_ms / 30);
    press_switch();
    ASSERT_EQ(scan().captions(), QStringList({"Press the switch to use", "Back"}));
    pick("Press the switch to use");
    // The dialog waits once the tick is over; this runs while it waits.
    bool dialog_up = false;
    QTimer::singleShot(0, [&] {
      dialog_up = keyboard->isVisible();
      send_key(keyboard.get(), QEvent::KeyPress, Qt::Key_O);
    });
    QTimer::singleShot(3000, keyboard.get(), [this] { keyboard->reject(); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog_up);
    EXPECT_EQ(engine().Get_Control_Key(types().Player_2_Ship_Type, Control_Fire), 'O');
    EXPECT_EQ(scan().level(), Settings_Scan::Level::Controls);

    pick("Back");
    pick("OK");
    EXPECT_FALSE(settings_form->isVisible()) << "OK closes it";
    EXPECT_EQ(main->Game_Mode(), Mode_One_Player) << "never thrown out of the game";
    // Put back for the next switch.
    settings_form->Switch_Scan_Sound_CheckBox->Set_Checked(sound);
    settings_form->Game_Speed_Percent_SpinEdit->Set_Value(speed);
    settings_form->Player_2_IJKL_Keys_ButtonClick();
    main->Demo_ButtonClick();
  }
}

// A mouse switch has no key to give the key dialog: the dialog gives up in time and the
// key stays as it was, with the light back on that key.
TEST_F(Settings_By_Switch_Test, AKeyDialogOpenedByAMouseSwitchGivesUpAndKeepsTheKey) {
  switch_code = VK_Left_Button;
  parked = main->mapToGlobal(QPointF(main->width() / 2.0, main->height() - 30.0));
  scan().Capture_Wait_Ms = 50;
  open_settings();
  const std::int32_t fire = engine().Get_Control_Key(types().Player_1_Ship_Type, Control_Fire);
  pick("Rocket Controls page");
  pick("Fire");
  pick("Press the switch to use");
  QCoreApplication::processEvents();  // the dialog waits here, then gives up
  EXPECT_FALSE(keyboard->isVisible());
  EXPECT_EQ(engine().Get_Control_Key(types().Player_1_Ship_Type, Control_Fire), fire);
  EXPECT_EQ(scan().level(), Settings_Scan::Level::Controls);
  EXPECT_TRUE(lit().startsWith("Fire"));
}

// The switch never takes itself away: it cannot turn the scanning or the hold off, nor
// untick a player's one-button play or mouse and pad switch (a helper's mouse still can).
TEST_F(Settings_By_Switch_Test, TheSwitchCannotTurnOffWhatItNeeds) {
  open_settings();
  settings_form->Switch_Scan_Millisec_SpinEdit->Set_Value(250);
  settings_form->Switch_Pause_Hold_Millisec_SpinEdit->Set_Value(1000);
  struct Number {
    const char* name;
    TSpinEdit* spin;
    int page;
  };
  for (const Number& n : {Number{"scan step", settings_form->Switch_Scan_Millisec_SpinEdit, 5},
                          Number{"hold to pause", settings_form->Switch_Pause_Hold_Millisec_SpinEdit, 5}}) {
    SCOPED_TRACE(n.name);
    settings_form->Set_Active_Page_Index(n.page);
    scan().to_actions(n.spin);
    const int before = n.spin->Value();
    pick("Down");
    EXPECT_EQ(n.spin->Value(), before) << "not down to off";
    pick("Up");
    EXPECT_GT(n.spin->Value(), before) << "up as ever";
    pick("Done");
  }
  struct Box {
    const char* name;
    TCheckBox* box;
    int page;
  };
  for (const Box& b : {Box{"player 1's one-button play", settings_form->P1_One_Button_Game_CheckBox, 3},
                       Box{"player 2's one-button play", settings_form->P2_One_Button_Game_CheckBox, 3},
                       Box{"player 1's mouse and pad", settings_form->P1_Switch_Mouse_And_Gamepad_CheckBox, 5}}) {
    SCOPED_TRACE(b.name);
    ASSERT_TRUE(b.box->Checked());
    settings_form->Set_Active_Page_Index(b.page);
    scan().to_actions(b.box);
    EXPECT_EQ(scan().captions(), QStringList({"Back"}));
    EXPECT_TRUE(scan().Action_Title->text().contains("your switch needs this"));
    pick("Back");
    EXPECT_TRUE(b.box->Checked());
  }
}

// A stray press on Join or Host meets "Leave this game?" with No lit and focused: a
// second stray press says No. Only Yes starts the network game. The cabinet's Exit asks too.
TEST_F(Settings_By_Switch_Test, AStrayPressOnJoinHostOrExitAsksFirst) {
  main->Start_Game_BitBtnClick();
  tick_until_rocket();
  open_settings();
  for (TBitBtn* button : {settings_form->Net_Join_BitBtn, settings_form->Net_Host_BitBtn}) {
    SCOPED_TRACE(button->text().toStdString());
    button->setFocus();
    send_key(button, QEvent::KeyPress, Qt::Key_Space);
    send_key(button, QEvent::KeyRelease, Qt::Key_Space);
    tick();
    ASSERT_EQ(scan().level(), Settings_Scan::Level::Question);
    EXPECT_TRUE(scan().Action_Panel->isVisible());
    EXPECT_TRUE(scan().Action_Title->text().startsWith("Leave this game?"));
    EXPECT_EQ(lit(), "No") << "No lit first";
    EXPECT_EQ(settings_form->focusWidget(), scan().Question_No) << "a second stray key meets No";
    send_key(scan().Question_No, QEvent::KeyPress, Qt::Key_Space);
    send_key(scan().Question_No, QEvent::KeyRelease, Qt::Key_Space);
    tick();
    EXPECT_TRUE(restarts.empty());
    EXPECT_EQ(scan().level(), Settings_Scan::Level::Tabs);
    EXPECT_EQ(lit(), button->text()) << "back on the button that asked";
    EXPECT_EQ(main->Game_Mode(), Mode_One_Player);
  }
  // By the switch: Join asks, No stays; Yes goes.
  pick("Join");
  EXPECT_EQ(lit(), "No");
  press_switch();
  EXPECT_TRUE(restarts.empty());
  pick("Join");
  pick("Yes");
  ASSERT_EQ(restarts.size(), 1u);
  EXPECT_EQ(restarts[0].front(), "--join");

  settings_form->hide();
  tick();
  main->Exit_Popup_OptionClick();
  tick();
  EXPECT_TRUE(main->Confirm_Leave_GroupBox->isVisible());
  EXPECT_EQ(Highlighted_Panel_Button(*main), "Confirm_No_BitBtn");
  EXPECT_EQ(main->Game_Mode(), Mode_One_Player);
}

// The mouse switch's parked-pointer rule is the cabinet's alone: in the settings window
// a click with a pointer that never moved is a click on what it is on.
TEST_F(Settings_By_Switch_Test, AClickInTheSettingsWindowWithAStillPointerIsAnOrdinaryClick) {
  ASSERT_TRUE(settings_form->P1_Switch_Mouse_And_Gamepad_CheckBox->Checked()) << "the left button is a switch";
  open_settings();
  settings_form->Set_Active_Page_Index(5);
  QCoreApplication::processEvents();
  TSpinEdit* spin = settings_form->Switch_Pause_Hold_Millisec_SpinEdit;
  const int before = spin->Value();
  QStyleOptionSpinBox option;
  option.initFrom(spin);
  option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
  option.buttonSymbols = spin->buttonSymbols();
  option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
  const QPoint up = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spin).center();
  for (int i = 0; i < 5; ++i) {
    click_at(spin, up);
    tick();
  }
  EXPECT_EQ(spin->Value(), before + 5 * spin->singleStep());
  TCheckBox* box = settings_form->Switch_Scan_Sound_CheckBox;
  const bool checked = box->Checked();
  for (const bool expected : {!checked, checked}) {
    click_at(box, QPoint(6, box->height() / 2));
    tick();
    EXPECT_EQ(box->Checked(), expected);
  }
  EXPECT_EQ(scan().level(), Settings_Scan::Level::Tabs) << "and the switch's light picked nothing";
  EXPECT_TRUE(settings_form->isVisible());
}

// Counts the light's yellow round an entry: present on each, in each style.
int yellow_round(const QImage& picture, QRect entry) {
  int count = 0;
  const QRect ring = entry.adjusted(-5, -5, 5, 5).intersected(picture.rect());
  for (int y = ring.top(); y <= ring.bottom(); ++y)
    for (int x = ring.left(); x <= ring.right(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      count += c.red() > 230 && c.green() > 190 && c.green() < 225 && c.blue() < 40;
    }
  return count;
}

// Every entry of the tabs, of each page's controls and of a control's actions shows the
// light where it stands, in Fusion and in the plain Windows style; the pictures are kept.
TEST_F(Settings_By_Switch_Test, TheLightIsSeenOnEveryEntryInEveryStyle) {
  const QString style_before = QApplication::style()->name();
  open_settings();
  for (const char* style : {"Fusion", "Windows"}) {
    SCOPED_TRACE(style);
    QApplication::setStyle(QStyleFactory::create(style));
    const auto check_group = [&](const std::string& picture_name, int picture_at) {
      QCoreApplication::processEvents();
      const int entries = static_cast<int>(scan().captions().size());
      for (int i = 0; i < entries; ++i) {
        settings_form->Light.value().light(i);
        settings_form->Light.show();
        const QImage picture = settings_form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect at = scan().entry_rect(i);
        EXPECT_GT(yellow_round(picture, at), 40) << scan().captions()[i].toStdString();
        if (i == picture_at && !picture_name.empty())
          picture.save(QString::fromStdString(output_path(picture_name + "-" + style + ".png")));
      }
    };
    scan().to_tabs();
    check_group("settings-scan-tabs", 6);
    for (int page = 0; page < settings_form->Settings_PageControl->count(); ++page) {
      SCOPED_TRACE(page);
      settings_form->Set_Active_Page_Index(page);
      scan().to_controls(page);
      check_group(page == 5 ? "settings-scan-controls" : "", 5);
    }
    settings_form->Set_Active_Page_Index(5);
    scan().to_actions(settings_form->Game_Speed_Percent_SpinEdit);
    check_group("settings-scan-spin-actions", 1);
    scan().to_actions(settings_form->Switch_Scan_Mode_RadioGroup);
    check_group("settings-scan-radio-actions", 0);
    settings_form->Net_Host_BitBtn->click();
    check_group("settings-scan-question", 0);
  }
  QApplication::setStyle(QStyleFactory::create(style_before));
}

}  // namespace
}  // namespace orbivar::testing
