// Playing with one switch through the real tick and key path: the game-over hold
// and the fresh press, the long hold that pauses, the scanning panel, the panel's
// keyboard, the mouse and pad switches, and the slower game.
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include <functional>
#include <tuple>
#include <vector>

#include "Cabinet_Fixture.h"
#include "game/Game_State.h"
#include "platform/Gamepads.h"
#include "platform/widgets/Qt_Key_State.h"
#include "settings/Help_Window.h"
#include "shell/Game_Over_Overlay.h"
#include "support/Virtual_Pad.h"

namespace orbivar::testing {
namespace {

class One_Switch_Test : public Cabinet_Test {
 protected:
  // Plays a game until its clock reaches a limit of one second, and one tick more.
  void play_to_the_end() {
    settings_form->Game_Time_Limit_In_Seconds_SpinEdit->Set_Value(1);
    main->Start_Game_BitBtnClick();
    tick_until_rocket();
    main->Update_Frames_Per_Second_ButtonClick();
    tick();
  }
  bool paused() const { return settings_form->Pause_Game_CheckBox->Checked(); }
  void key(int qt_key) {
    QKeyEvent press(QEvent::KeyPress, qt_key, Qt::NoModifier);
    QCoreApplication::sendEvent(main.get(), &press);
  }
  void mouse(QWidget* target, QEvent::Type type, Qt::MouseButton button) {
    QMouseEvent event(type, QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), button,
                      type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
  }
  // Ticks until the given milliseconds of the real clock have passed.
  void tick_for(int milliseconds) { tick(milliseconds / 30); }
  double rocket_angle() {
    for (int s = 1; s <= engine().Sprites_On_Screen_Count; ++s)
      if (engine().Sprites_On_Screen[s].Sprite_Type == types().Player_1_Ship_Type)
        return engine().Sprites_On_Screen[s].Angle;
    return -1.0;
  }
  std::uint32_t last_shot() {
    for (int s = 1; s <= engine().Sprites_On_Screen_Count; ++s)
      if (engine().Sprites_On_Screen[s].Sprite_Type == types().Player_1_Ship_Type)
        return engine().Sprites_On_Screen[s].Last_Shot_Tick;
    return 0;
  }
};

// A press begun while the result shows, and held, is spent with the result: it never
// becomes the long hold that opens the switch's page; the next fresh press starts a game.
TEST_F(One_Switch_Test, APressBegunDuringTheResultAndHeldIsNoLongHold) {
  start();
  play_to_the_end();
  ASSERT_TRUE(main->Game_Over_Holding());
  tick_for(600);
  keys.press(VK_Space);
  tick_for(2700 + settings_form->Switch_Pause_Hold_Millisec_SpinEdit->Value());
  EXPECT_FALSE(main->Game_Over_Holding());
  EXPECT_TRUE(main->Switch_Settings_GroupBox->isHidden()) << "the held press opened the switch's page";
  EXPECT_FALSE(paused());
  EXPECT_EQ(main->Game_Mode(), Mode_Demo);
  keys.release(VK_Space);
  tick();
  keys.press(VK_Space);
  tick();
  keys.release(VK_Space);
  tick();
  EXPECT_EQ(main->Game_Mode(), Mode_One_Player) << "a fresh press starts the next game";
}

TEST_F(One_Switch_Test, ASwitchHeldAcrossTheEndStartsNothingUntilReleasedAndPressedAgain) {
  start();
  // The waits below are chosen for a hold of 3000 ms, so a changed default should fail here and
  // not further down.
  ASSERT_EQ(settings_form->Game_Over_Hold_Millisec_SpinEdit->Value(), 3000);
  // Pressed before the game starts and not released until after it ends, so the switch is down
  // across the whole change from game to demo.
  keys.press(VK_Space);
  settings_form->Game_Time_Limit_In_Seconds_SpinEdit->Set_Value(1);
  main->Start_Game_BitBtnClick();
  tick_until_rocket();
  // The scores are written straight into the sprite types, which makes the verdict and the score
  // line predictable.
  engine().Sprite_Types[types().Player_1_Ship_Type].Score = 5;
  engine().Sprite_Types[types().Saucer_Type].Score = 2;
  main->Update_Frames_Per_Second_ButtonClick();
  tick();
  // The mode is already the demo while the result is up; the hold is tracked separately, by
  // Game_Over_Holding.
  ASSERT_EQ(main->Game_Mode(), Mode_Demo);
  EXPECT_TRUE(main->Game_Over_Holding());
  ASSERT_FALSE(main->Game_Over_Panel->isHidden());
  EXPECT_EQ(main->Game_Over_Panel->result().headline, "GAME OVER");
  EXPECT_EQ(main->Game_Over_Panel->result().verdict, "ROCKETS WIN");
  EXPECT_EQ(main->Game_Over_Panel->result().scores, "ROCKETS 5   SAUCERS 2");
  tick(3);
  save_window_png(*main, "game-over.png");

  // 1500 ms is 50 ticks. With the 3 ticks before it, about 1590 ms of the 3000 have passed, so the
  // hold is still on here.
  tick_for(1500);
  EXPECT_EQ(main->Game_Mode(), Mode_Demo) << "the held switch starts nothing";
  // Tries the event path too: neither a key event nor the polled switch may start a game during
  // the hold.
  main->FormKeyDown(VK_Space);
  keys.release(VK_Space);
  tick();
  // This new press falls about 1650 ms into the hold and stays down past its end. The 1800 ms
  // below bring the total to about 3450 ms, so the hold runs out with the switch still pressed.
  keys.press(VK_Space);
  tick();
  EXPECT_EQ(main->Game_Mode(), Mode_Demo) << "presses during the hold start nothing";
  tick_for(1800);
  EXPECT_FALSE(main->Game_Over_Holding());
  EXPECT_TRUE(main->Game_Over_Panel->isHidden()) << "the result goes once the hold is over";
  EXPECT_EQ(main->Game_Mode(), Mode_Demo) << "a switch pressed during the hold must be released first";
  EXPECT_EQ(engine().Total_Score_Of_Class(Class_Rocket_Ship), 5) << "the scores stay in the demo";
  // The release needs its own tick. Without it the cabinet would see the switch down before and
  // after, and the press that follows would not count as fresh.
  keys.release(VK_Space);
  tick();
  keys.press(VK_Space);
  tick();
  EXPECT_EQ(main->Game_Mode(), Mode_One_Player) << "a fresh press starts the next game";
}

TEST_F(One_Switch_Test, WithNoHoldTheGameEndsAsBeforeAndAKeyStartsTheNextAtOnce) {
  start();
  // A hold of 0 turns the result panel off, so the key event right after the end starts a game
  // with no tick in between.
  settings_form->Game_Over_Hold_Millisec_SpinEdit->Set_Value(0);
  play_to_the_end();
  ASSERT_EQ(main->Game_Mode(), Mode_Demo);
  EXPECT_TRUE(main->Game_Over_Panel->isHidden());
  main->FormKeyDown(VK_Space);
  EXPECT_EQ(main->Game_Mode(), Mode_One_Player);
}

// Shown and said: the words a listener hears put the winner's score first.
TEST_F(One_Switch_Test, TheResultNamesTheWinningSideOrADraw) {
  const std::tuple<int, int, int, const char*, const char*, const char*> cases[] = {
      {Mode_One_Player, 3, 1, "ROCKETS WIN", "ROCKETS 3   SAUCERS 1", "The rockets win, 3 to 1"},
      {Mode_Co_Op, 0, 4, "SAUCERS WIN", "ROCKETS 0   SAUCERS 4", "The saucers win, 4 to 0"},
      {Mode_Co_Op, 2, 2, "DRAW", "ROCKETS 2   SAUCERS 2", "A draw, 2 all"},
      {Mode_Deathmatch, 7, 9, "PLAYER 2 WINS", "PLAYER 1 7   PLAYER 2 9", "Player 2 wins, 9 to 7"},
      {Mode_Deathmatch, 12, 8, "PLAYER 1 WINS", "PLAYER 1 12   PLAYER 2 8", "Player 1 wins, 12 to 8"},
      {Mode_Deathmatch, 0, 0, "DRAW", "PLAYER 1 0   PLAYER 2 0", "A draw, 0 all"},
  };
  for (const auto& [mode, rockets, saucers, verdict, scores, spoken] : cases) {
    const Game_Result result = Result_Of_Game(mode, rockets, saucers);
    EXPECT_EQ(result.verdict, verdict);
    EXPECT_EQ(result.scores, scores);
    EXPECT_EQ(result.spoken, spoken);
  }
}

TEST_F(One_Switch_Test, ALongHoldPausesAShortOneIsPlayAndTheReleaseActivatesNothing) {
  start();
  main->Start_Game_BitBtnClick();
  tick_until_rocket();
  keys.press(VK_Space);
  // 100 ticks of 30 ms, a second short of the four that pause the game.
  tick_for(3000);
  keys.release(VK_Space);
  tick();
  EXPECT_FALSE(paused()) << "three seconds is ordinary play";

  keys.press(VK_Space);
  tick();
  // The tick before this one sees the press. 3960 ms is 132 ticks, just under the limit of 4000;
  // the two ticks after the check bring the hold to 4020 ms and over it.
  tick_for(3960);
  EXPECT_FALSE(paused());
  tick(2);
  ASSERT_TRUE(paused()) << "four seconds held pauses";
  EXPECT_FALSE(main->Pause_Game_GroupBox->isHidden());
  EXPECT_EQ(main->Pause_Highlight(), 0) << "scanning starts at Continue";
  keys.release(VK_Space);
  tick();
  EXPECT_TRUE(paused()) << "the release that ends the hold activates nothing";
  keys.press(VK_Space);
  tick();
  EXPECT_FALSE(paused()) << "the next press picks Continue";
  EXPECT_EQ(main->Game_Mode(), Mode_One_Player);
  // The press that picked Continue has not been released. 4500 ms is long enough for a second full
  // hold, so the game pauses again.
  tick_for(4500);
  EXPECT_TRUE(paused()) << "and a switch still held after continuing can pause again";
}

// Held steering turns only while the switch is down; toggle steering turns and fires
// from one press to the next, and the switch's own key held meanwhile adds nothing.
TEST_F(One_Switch_Test, ToggleSteeringTurnsAndFiresFromOnePressToTheNext) {
  const struct {
    const char* what;
    int steering;
    bool turning_after_first, turning_while_second_held, turning_after_second;
  } cases[] = {{"hold", 0, false, true, false}, {"toggle", 1, true, false, false}};
  start();
  settings_form->Player_Max_Bullets_On_Screen_Per_Ship_SpinEdit->Set_Value(10);  // the press's bullet leaves room
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    settings_form->Switch_Steering_CheckBox->Set_Checked(c.steering != 0);
    main->Start_Game_BitBtnClick();
    tick_until_rocket();
    ASSERT_GT(engine().Count_Sprites_Of_Type(types().Player_1_Ship_Type), 0);
    const double before = rocket_angle();
    keys.press(VK_Space);
    tick(3);
    EXPECT_NE(rocket_angle(), before) << "a held press turns in either mode";
    keys.release(VK_Space);
    tick();
    const double released = rocket_angle();
    const std::uint32_t shot = last_shot();
    tick(10);
    EXPECT_EQ(rocket_angle() != released, c.turning_after_first);
    EXPECT_EQ(last_shot() != shot, c.turning_after_first) << "firing goes with turning";
    keys.press(VK_Space);
    tick();
    const double second_press = rocket_angle();
    tick(5);
    EXPECT_EQ(rocket_angle() != second_press, c.turning_while_second_held);
    keys.release(VK_Space);
    tick();
    const double stopped = rocket_angle();
    tick(8);
    EXPECT_EQ(rocket_angle() != stopped, c.turning_after_second);
    main->Demo_ButtonClick();
  }
}

// The turns and shots of a hold that becomes a pause were not meant: the game pauses
// as it stood when the hold began, its scores too, and goes on from there.
TEST_F(One_Switch_Test, AHoldThatBecomesAPauseTakesBackItsSteering) {
  start();
  main->Start_Game_BitBtnClick();
  tick_until_rocket();
  tick_for(1500);
  // The pause itself stops the sounds, so the types' part is read as their scores.
  const auto game_now = [this] {
    auto slot = std::make_unique<Game_State_Slot>();
    Save_Engine(engine(), slot->engine);
    const auto parts = Hash_Parts(*slot);
    std::vector<std::uint32_t> scores;
    for (int t = 1; t <= engine().Sprite_Type_Count; ++t) scores.push_back(engine().Sprite_Types[t].Score);
    return std::make_tuple(parts[static_cast<int>(State_Part::Sprites)], parts[static_cast<int>(State_Part::Random)],
                           scores);
  };
  const auto at_start = game_now();
  const double angle = rocket_angle();
  keys.press(VK_Space);
  tick_for(2000);
  ASSERT_NE(rocket_angle(), angle) << "the hold turns while it is held";
  ASSERT_NE(game_now(), at_start);
  tick_for(settings_form->Switch_Pause_Hold_Millisec_SpinEdit->Value() - 2000 + 90);
  ASSERT_TRUE(paused());
  EXPECT_EQ(game_now(), at_start) << "the game as the hold found it";
  EXPECT_EQ(rocket_angle(), angle);
  keys.release(VK_Space);
  tick();
  keys.press(VK_Space);
  tick();
  keys.release(VK_Space);
  ASSERT_FALSE(paused());
  tick_for(300);
  EXPECT_NE(game_now(), at_start) << "the game goes on from there";
}

// A toggle press held into the pause is the pause's: the game comes back steering as before it.
TEST_F(One_Switch_Test, AToggleHeldIntoThePauseLeavesTheSteeringAsItWas) {
  start();
  settings_form->Switch_Steering_CheckBox->Set_Checked(true);
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on ? "turning before the hold" : "still before the hold");
    main->Start_Game_BitBtnClick();
    tick_until_rocket();
    if (on) {
      keys.press(VK_Space);
      tick();
      keys.release(VK_Space);
      tick();
    }
    const double before_hold = rocket_angle();
    keys.press(VK_Space);
    tick_for(settings_form->Switch_Pause_Hold_Millisec_SpinEdit->Value() + 60);
    ASSERT_TRUE(paused());
    EXPECT_EQ(rocket_angle(), before_hold) << "the turning the hold began is taken back";
    keys.release(VK_Space);
    tick();
    keys.press(VK_Space);
    tick();
    keys.release(VK_Space);
    ASSERT_FALSE(paused()) << "the next press picked Continue";
    tick();
    const double continued = rocket_angle();
    tick(8);
    EXPECT_EQ(rocket_angle() != continued, on);
    main->Demo_ButtonClick();
  }
}

TEST_F(One_Switch_Test, APressDuringEachHighlightActivatesThatButton) {
  start();
  // Game type 1 is co-op. The Continue entry relies on it: continuing must bring back the co-op
  // game and not some other mode.
  settings_form->Next_Game_Type_RadioGroup->Set_Item_Index(1);
  // The entries stand in the order of the panel's buttons, so an entry's index is also the
  // highlight to wait for. The start buttons are checked twice, for the mode and for the game type
  // they leave in the settings.
  const std::vector<std::pair<const char*, std::function<bool()>>> outcomes = {
      {"Continue", [&] { return !paused() && main->Game_Mode() == Mode_Co_Op; }},
      {"Demo", [&] { return !paused() && main->Game_Mode() == Mode_Demo; }},
      {"Start 1P", [&] { return main->Game_Mode() == Mode_One_Player && settings->Next_Game_Type() == 0; }},
      {"Start Co-Op", [&] { return main->Game_Mode() == Mode_Co_Op && settings->Next_Game_Type() == 1; }},
      {"Start Deathmatch", [&] { return main->Game_Mode() == Mode_Deathmatch && settings->Next_Game_Type() == 2; }},
      {"Help",
       [&] {
         return paused() && settings_form->Help_Window_Shown() && settings_form->Help_Window_Shown()->isVisible();
       }},
      {"Settings", [&] { return paused() && settings_form->isVisible(); }},
      {"Exit Program", [&] { return main->Game_Mode() == Mode_Exiting; }},
  };
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    // The start buttons change the stored game type, so it is set back to co-op before each round
    // starts its own game.
    settings->Set_Next_Game_Type(1);
    main->Start_Game_BitBtnClick();
    tick();
    main->Pause_Game_ButtonClick();
    // The highlight moves on one button per 1500 ms. For Start Co-Op, index 3, the loop waits
    // three times, 4500 ms in all, and checks the position before each step.
    for (std::size_t step = 0; step < i; ++step) {
      EXPECT_EQ(main->Pause_Highlight(), static_cast<int>(step));
      tick_for(1500);
    }
    ASSERT_EQ(main->Pause_Highlight(), static_cast<int>(i));
    EXPECT_EQ(main->Pause_Buttons[i]->property("scanned").toBool(), true);
    if (i == 2) save_window_png(*main, "pause-scanning.png");
    keys.press(VK_Space);
    tick();
    keys.release(VK_Space);
    if (main->Confirm_Leave_GroupBox->isVisible()) {  // leaving the game asks first: Yes is the second
      // This tick sees the switch released, so the next press is a new one. The 1500 ms then move
      // the light from the first answer to Yes.
      tick();
      tick_for(1500);
      keys.press(VK_Space);
      tick();
      keys.release(VK_Space);
    }
    // Checked before the windows are hidden below, because the Help and Settings outcomes ask
    // whether a window is visible.
    EXPECT_TRUE(outcomes[i].second()) << outcomes[i].first;
    // The guide and the settings window take the switch while they are up.
    if (settings_form->Help_Window_Shown()) settings_form->Help_Window_Shown()->hide();
    settings_form->hide();
  }
}

// Paused, the tick need not wake 33 times a second: it rests until the next
// scanning step (or a look for new pads), and any key or button wakes it at once.
TEST_F(One_Switch_Test, APausedTickRestsUntilAScanningStepOrAnInputEventAndARecordingKeepsEveryTick) {
  start();
  // Runs the event loop for at most 200 rounds and then asks once more, so a wake that never comes
  // fails the test and does not hang it.
  const auto wait_until = [](const std::function<bool()>& done) {
    for (int i = 0; i < 200 && !done(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
  };
  main->Start_Game_BitBtnClick();
  tick();
  main->Pause_Game_ButtonClick();
  tick();
  ASSERT_TRUE(main->Tick_Resting());
  EXPECT_FALSE(main->Game_Animation_Timer->isActive());
  ASSERT_TRUE(main->Paused_Wake_Timer->isActive());
  // One tick of 30 ms has passed since the pause, so at most 1470 ms are left until the highlight
  // has to move.
  EXPECT_LE(main->Paused_Wake_Timer->interval(), 1500 - 30) << "no later than the next scanning step";
  EXPECT_GT(main->Paused_Wake_Timer->interval(), 30) << "a rest longer than a tick";

  // The wake comes when the step is due: a tick runs at once and the highlight moves on.
  const int before = main->Pause_Highlight();
  const auto ticks = main->Ticks_Run;
  // The test's clock is moved by hand to the moment the step is due, and the timer is restarted
  // with 0 so that no real time is spent waiting. The woken tick reads the clock and finds the
  // full 1500 ms gone.
  clock.advance(1500);
  main->Paused_Wake_Timer->start(0);
  ASSERT_TRUE(wait_until([&] { return main->Ticks_Run > ticks; }));
  EXPECT_EQ(main->Pause_Highlight(), before + 1);
  EXPECT_TRUE(main->Tick_Resting()) << "and rests again";

  // A key goes down: the tick is back at once, so the switch's press is seen.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
  // Shift is not the switch here. Its event just has to wake the tick; the switch itself is then
  // pressed in the key state and found by the running tick.
  QCoreApplication::sendEvent(main.get(), &press);
  EXPECT_FALSE(main->Tick_Resting());
  EXPECT_TRUE(main->Game_Animation_Timer->isActive());
  keys.press(VK_Space);
  tick();
  // The highlight has moved on by one, to Demo if it began at Continue. Leaving a game can ask
  // first, so the confirmation box counts as well as an ended pause.
  EXPECT_TRUE(!paused() || main->Confirm_Leave_GroupBox->isVisible()) << "the switch worked the panel";

  // A recording watches every tick, paused or not.
  main->Tick_Observer = [] {};
  main->Pause_Game_ButtonClick();
  keys.release(VK_Space);
  tick(3);
  // Without an observer one paused tick was enough to go to rest; with one set, three ticks leave
  // the timer running.
  EXPECT_FALSE(main->Tick_Resting());
  EXPECT_TRUE(main->Game_Animation_Timer->isActive());
  main->Tick_Observer = nullptr;
}

TEST_F(One_Switch_Test, TabShiftTabAndTheArrowsMoveTheHighlightAndEnterActivatesIt) {
  start();
  // A scan time of 0 turns scanning off, so the keys alone move the highlight.
  settings_form->Switch_Scan_Millisec_SpinEdit->Set_Value(0);
  main->FormKeyDown(VK_Escape);
  ASSERT_TRUE(paused());
  // Each pair is a key and the highlight expected after it, starting from 0: Tab gives 1,
  // Shift+Tab 0, Left wraps round to 8, Down wraps back to 0, Right gives 1 and Down 2. The order
  // matters, since each step starts where the last one ended.
  const std::pair<int, int> moves[] = {{Qt::Key_Tab, 1},  {Qt::Key_Backtab, 0}, {Qt::Key_Left, 8},
                                       {Qt::Key_Down, 0}, {Qt::Key_Right, 1},   {Qt::Key_Down, 2}};
  constexpr std::int32_t vk_shift = 16;  // Shift+Tab is Tab with Shift held, as a recording replays it
  for (const auto& [qt_key, highlight] : moves) {
    // Shift goes down in the key state before the event is sent, and is released after it so that
    // the arrow keys that follow are seen without it.
    if (qt_key == Qt::Key_Backtab) keys.press(vk_shift);
    key(qt_key);
    keys.release(vk_shift);
    EXPECT_EQ(main->Pause_Highlight(), highlight) << qt_key;
  }
  // 6000 ms would be four scanning steps at 1500 ms each.
  tick_for(6000);
  EXPECT_EQ(main->Pause_Highlight(), 2) << "without scanning the highlight stays";
  // The highlight is at 2, Start 1P. Enter works through the event alone, so the mode can be
  // checked without a tick.
  key(Qt::Key_Return);
  EXPECT_EQ(main->Game_Mode(), Mode_One_Player);

  // With four-key play the space bar is no switch: it activates like Enter.
  settings_form->P1_One_Button_Game_CheckBox->Set_Checked(false);
  main->FormKeyDown(VK_Escape);
  // From Continue, 0, the first Up wraps to 8 and the second goes to 7, Exit Program.
  key(Qt::Key_Up);
  key(Qt::Key_Up);
  key(Qt::Key_Space);
  EXPECT_TRUE(main->Confirm_Leave_GroupBox->isVisible()) << "Up from Continue wraps to the last button, then Exit";
  key(Qt::Key_Right);
  key(Qt::Key_Return);
  EXPECT_EQ(main->Game_Mode(), Mode_Exiting) << "Right lights Yes";
}

TEST_F(One_Switch_Test, MouseAndPadSwitchesAnswerOnlyInOneButtonPlayWithTheirBoxOn) {
  start();
  // One row of the table: the input pressed, the settings it is pressed under, and in down whether
  // that player's switch must then read as pressed. Inputs 1 and 2 are the left and right mouse
  // buttons, 195 is button A of the first pad and 2195 that of the second.
  struct Case {
    const char* what;
    int player;
    std::int32_t input;
    int game_type;  // -1: the demo
    bool one_button, box, on_start_button, down;
  };
  const Case cases[] = {
      {"left button, player 1", 1, 1, 0, true, true, false, true},
      {"left button, box off", 1, 1, 0, true, false, false, false},
      {"left button, four-key play", 1, 1, 0, false, true, false, false},
      {"left button on START", 1, 1, 0, true, true, true, false},
      {"pad 1 A, player 1", 1, 195, 0, true, true, false, true},
      {"pad 2 A is not player 1's", 1, 2195, 0, true, true, false, false},
      {"pad 1 A, box off", 1, 195, 0, true, false, false, false},
      {"right button, player 2 in co-op", 2, 2, 1, true, true, false, true},
      {"right button in the demo opens the menu", 2, 2, -1, true, true, false, false},
      {"pad 2 A, player 2", 2, 2195, 2, true, true, false, true},
  };
  for (const Case& c : cases) {
    TCheckBox* one_button =
        c.player == 1 ? settings_form->P1_One_Button_Game_CheckBox : settings_form->P2_One_Button_Game_CheckBox;
    TCheckBox* box = c.player == 1 ? settings_form->P1_Switch_Mouse_And_Gamepad_CheckBox
                                   : settings_form->P2_Switch_Mouse_And_Gamepad_CheckBox;
    one_button->Set_Checked(c.one_button);
    box->Set_Checked(c.box);
    // The boxes are set first, so the game or demo starts with the row's settings in force.
    if (c.game_type < 0) {
      main->Demo_ButtonClick();
    } else {
      settings->Set_Next_Game_Type(c.game_type);
      main->Start_Game_BitBtnClick();
    }
    const auto button = c.input == 1 ? Qt::LeftButton : Qt::RightButton;
    QWidget* target = c.on_start_button ? static_cast<QWidget*>(main->Start_Button_Image) : main.get();
    // A mouse button is both an event at a widget and a key state. The event tells the cabinet
    // where the press fell, which is what sets the START button row apart; a pad has the state
    // alone.
    if (c.input <= 2) mouse(target, QEvent::MouseButtonPress, button);
    keys.press(c.input);
    tick();
    // A switch is passed on as the player's own Fire key, so that key is looked up here and not
    // the mouse or pad code.
    const std::int32_t fire =
        engine().Get_Control_Key(c.player == 1 ? types().Player_1_Ship_Type : types().Player_2_Ship_Type, Control_Fire);
    EXPECT_EQ(main->Switch_Keys().is_down(fire), c.down) << c.what;
    EXPECT_EQ(engine().Key_Is_Down(fire), c.down) << c.what << ": the rules see the same";
    keys.release(c.input);
    if (c.input <= 2) mouse(target, QEvent::MouseButtonRelease, button);
    tick();
    EXPECT_FALSE(main->Switch_Keys().is_down(fire)) << c.what;
    // Both boxes go back on, so a row that turned them off has no effect on the rows after it or
    // on the demo check at the end.
    one_button->Set_Checked(true);
    box->Set_Checked(true);
  }

  // In the demo the left button anywhere over the cabinet is player 1's switch: it starts a game.
  main->Demo_ButtonClick();
  settings->Set_Next_Game_Type(0);
  mouse(main.get(), QEvent::MouseButtonPress, Qt::LeftButton);
  keys.press(1);
  tick();
  EXPECT_EQ(main->Game_Mode(), Mode_One_Player);
  keys.release(1);
  mouse(main.get(), QEvent::MouseButtonRelease, Qt::LeftButton);
}

TEST_F(One_Switch_Test, AVirtualPadStartsAndPlaysAGameAndWorksThePanel) {
  // The cabinet takes its key source when it is built, so the one made by the fixture has to go
  // before a source that reads real pads can be put in.
  tear_down();
  Gamepads pads;
  Qt_Key_State real_keys(Virtual_Key_Code);
  real_keys.set_gamepads(&pads);
  key_source = &real_keys;
  build(scratch.filePath("Orbivar.INI").toStdString());
  start();
  Virtual_Pad pad;  // plugged in while the game runs
  ASSERT_TRUE(pad.plugged());
  // The button is held below until the rocket appears and while it turns. With the pause hold at 0
  // that long press cannot pause the game.
  settings_form->Switch_Pause_Hold_Millisec_SpinEdit->Set_Value(0);
  pad.button(SDL_CONTROLLER_BUTTON_A, true);
  tick();
  ASSERT_EQ(main->Game_Mode(), Mode_One_Player) << "button A of the first pad is player 1's switch";
  tick_until_rocket();
  const double angle = engine().Get_Sprite_Angle(types().Player_1_Ship_Type);
  tick(5);
  EXPECT_NE(engine().Get_Sprite_Angle(types().Player_1_Ship_Type), angle) << "held, it turns the rocket";
  pad.button(SDL_CONTROLLER_BUTTON_A, false);
  main->Pause_Game_ButtonClick();
  tick();
  pad.button(SDL_CONTROLLER_BUTTON_A, true);
  tick();
  EXPECT_FALSE(paused()) << "a press of the pad picks Continue";
  pad.button(SDL_CONTROLLER_BUTTON_A, false);
  tick();
  // The cabinet reads its keys through real_keys, and that reads pads; both are locals. The
  // cabinet must be gone before they are, and the pointer is cleared so that nothing later follows
  // it.
  tear_down();
  key_source = nullptr;
}

TEST_F(One_Switch_Test, HalfSpeedGivesTheSameGameAfterTheSameTicks) {
  using Snapshot = std::vector<std::tuple<int, double, double, double>>;
  // Plays 400 ticks at the given speed and returns what is on screen. A new cabinet, released keys
  // and the clock set to the same value give both runs the same start, so the speed is the one
  // thing that differs.
  const auto play = [this](int percent) {
    tear_down();
    keys.release_all();
    clock.set(1'000'000);
    build(scratch.filePath("Orbivar.INI").toStdString());
    start();
    settings_form->Game_Speed_Percent_SpinEdit->Set_Value(percent);
    // A slower game stretches the timers: at 50 percent the tick goes from 30 to 60 ms and the
    // second from 1000 to 2000.
    EXPECT_EQ(main->Game_Animation_Timer->interval(), 30 * 100 / percent);
    EXPECT_EQ(main->Frames_Per_Second_Timer->interval(), 1000 * 100 / percent);
    const std::uint32_t real_ms = 30u * 100u / static_cast<std::uint32_t>(percent);
    main->Start_Game_BitBtnClick();
    for (int i = 0; i < 400; ++i) {
      // The switch is down for 8 ticks of every 25. It is counted in ticks and not in
      // milliseconds, so both speeds get the same input.
      if (i % 25 < 8)
        keys.press(VK_Space);
      else
        keys.release(VK_Space);
      tick(1, real_ms);
      // 33 ticks of 30 ms are 990 ms, about one second of game time, so the game clock is moved on
      // here: 12 times in 400 ticks, at either speed.
      if (i % 33 == 32) main->Update_Frames_Per_Second_ButtonClick();
    }
    Snapshot state;
    // The sprite list is counted from 1, with the last one at Sprites_On_Screen_Count.
    for (int s = 1; s <= engine().Sprites_On_Screen_Count; ++s) {
      const auto& sprite = engine().Sprites_On_Screen[static_cast<std::size_t>(s)];
      state.emplace_back(sprite.Sprite_Type, sprite.X, sprite.Y, sprite.Angle);
    }
    // The last entry is no sprite: it uses the same four places for the two scores, the elapsed
    // time and the number of frames. A size above 2 therefore means at least two sprites.
    state.emplace_back(engine().Total_Score_Of_Class(Class_Rocket_Ship),
                       engine().Total_Score_Of_Class(Class_Saucer_Ship),
                       settings_form->Game_Time_Elapsed_In_Seconds_SpinEdit->Value(), engine().Frames_Drawn_Count);
    return state;
  };
  const Snapshot full = play(100);
  const Snapshot half = play(50);
  ASSERT_GT(full.size(), 2u) << "rockets, saucers or bullets on screen";
  // Compared exactly, doubles included: the same steps on the same input must give the same
  // values, with no rounding allowance.
  EXPECT_EQ(full, half);

  // A change of pace in a game neither jumps nor stalls the game's time.
  const std::uint32_t before = main->Game_Time().now_ms();
  // At 20 percent a tick lasts 30 * 100 / 20 = 150 ms. The change itself must leave the game's
  // time where it was, and the next 150 real milliseconds must add 30 to it.
  settings_form->Game_Speed_Percent_SpinEdit->Set_Value(20);
  EXPECT_EQ(main->Game_Time().now_ms(), before);
  tick(1, 150);
  EXPECT_EQ(main->Game_Time().now_ms(), before + 30);
  EXPECT_EQ(main->Game_Animation_Timer->interval(), 150);
}

}  // namespace
}  // namespace orbivar::testing
