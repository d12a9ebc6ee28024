// Scanning as switch software offers it, through the real tick and key path:
// acceptance and release time, step scanning with two switches, the scan and pick
// ticks on the recording sound device and the captions on a recording speech seam.
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <vector>

#include "Cabinet_Fixture.h"
#include "platform/widgets/Qt_Messages.h"
#include "settings/Settings_Table.h"
#include "shell/Game_Over_Overlay.h"
#include "shell/Scan_Feedback.h"
#include "support/Flite_Voice.h"

namespace orbivar::testing {
namespace {

class Recording_Speech final : public Speech {
 public:
  explicit Recording_Speech(std::vector<std::string>& said, double* volume = nullptr) : said_(said), volume_(volume) {}
  void say(const QString& text) override { said_.push_back(text.toStdString()); }
  void set_volume(double volume) override {
    if (volume_) *volume_ = volume;
  }

 private:
  std::vector<std::string>& said_;
  double* volume_;
};

class Switch_Scanning_Test : public Cabinet_Test {
 protected:
  void SetUp() override {
    Cabinet_Test::SetUp();
    start();
  }
  bool paused() const { return settings_form->Pause_Game_CheckBox->Checked(); }
  // Asks the engine for the key bound to Fire on the player's ship, so the tests follow the
  // current settings. Any number but 1 means player 2.
  std::int32_t switch_of(int player) {
    return engine().Get_Control_Key(player == 1 ? types().Player_1_Ship_Type : types().Player_2_Ship_Type,
                                    Control_Fire);
  }
  // Held for `hold_ms` (seen by the ticks in between), then up for `gap_ms`.
  void press(std::int32_t code, int hold_ms = 30, int gap_ms = 30) {
    // Whole-number division: 270 ms is 9 ticks, 400 ms is 13 (390 ms), and a hold under 30 ms gets
    // no tick at all, so the press would go unseen.
    keys.press(code);
    tick(hold_ms / 30);
    keys.release(code);
    tick(gap_ms / 30);
  }
  // ASSERT_TRUE needs a void function and leaves only this helper when it fails; the calling test
  // goes on.
  void pause_a_game() {
    main->Start_Game_BitBtnClick();
    tick_until_rocket();
    main->Pause_Game_ButtonClick();
    tick();
    ASSERT_TRUE(paused());
  }
  void step_scanning() { settings_form->Switch_Scan_Mode_RadioGroup->Set_Item_Index(1); }
  // Voice 0 counts as never played. The counts run from the start of the test, so callers compare
  // them with earlier ones.
  int plays(Sound_Device::Voice voice) const {
    return voice == 0 ? 0 : sound->count(Recording_Sound_Device::Op::Play_Once, voice);
  }
  int step_ticks() const { return plays(main->Scan_Cues().step_voice()); }
  int pick_ticks() const { return plays(main->Scan_Cues().pick_voice()); }
};

// Player 1's switch moves the light one button, player 2's picks; the light never moves by itself.
TEST_F(Switch_Scanning_Test, StepScanningWithTwoSwitches) {
  step_scanning();
  settings_form->P2_One_Button_Game_CheckBox->Set_Checked(false);  // a second switch, whatever player 2 plays with
  pause_a_game();
  // About five seconds, more than three steps of a light that moves by itself every 1500 ms.
  tick(5000 / 30);
  EXPECT_EQ(main->Pause_Highlight(), 0) << "no step without a press";
  press(switch_of(1));
  press(switch_of(1));
  EXPECT_EQ(main->Pause_Highlight(), 2);
  const int buttons = static_cast<int>(main->Pause_Buttons.size());
  // Starts at 2 because two presses are already made: with nine buttons, seven more bring the
  // light round to 0.
  for (int i = 2; i < buttons; ++i) press(switch_of(1));
  EXPECT_EQ(main->Pause_Highlight(), 0) << "round every button to Continue";
  EXPECT_TRUE(paused()) << "player 1's switch never picks";
  press(switch_of(2));
  EXPECT_FALSE(paused()) << "player 2's switch picked Continue";
}

// With one switch step scanning could step but never pick: it is refused with one
// message saying why, and the light goes on by itself, also when the second switch
// goes after step scanning was chosen.
TEST_F(Switch_Scanning_Test, StepScanningNeedsASecondSwitch) {
  const struct {
    const char* what;
    std::int32_t second_key;  // player 2's fire key; 0: none
    bool key_taken_after;
    int chosen, messages;
    bool light_moves_by_itself;
  } cases[] = {
      {"a second switch", 76, false, 1, 0, false},
      {"player 2 has no switch", 0, false, 0, 1, true},
      {"player 2's switch is player 1's", VK_Space, false, 0, 1, true},
      {"the second switch taken after", 0, true, 1, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    settings_form->Switch_Scan_Mode_RadioGroup->Set_Item_Index(0);
    settings->Set_Value("Player_2_TCT_Fire_Weapon_1", 76);
    if (!c.key_taken_after) settings->Set_Value("Player_2_TCT_Fire_Weapon_1", c.second_key);
    const std::size_t before = messages.entries.size();
    step_scanning();
    if (c.key_taken_after) settings->Set_Value("Player_2_TCT_Fire_Weapon_1", c.second_key);
    EXPECT_EQ(settings_form->Switch_Scan_Mode_RadioGroup->ItemIndex(), c.chosen);
    ASSERT_EQ(messages.entries.size() - before, static_cast<std::size_t>(c.messages));
    if (c.messages > 0) {
      EXPECT_NE(messages.entries.back().text.find("second switch"), std::string::npos);
    }
    pause_a_game();
    tick(2 * settings_form->Switch_Scan_Millisec_SpinEdit->Value() / 30);
    EXPECT_EQ(main->Pause_Highlight() != 0, c.light_moves_by_itself);
    main->Continue_BitBtnClick();
    tick();
  }
}

// The light counts the presses that count: each step is one accepted press.
TEST_F(Switch_Scanning_Test, AcceptanceTimeAndReleaseTimeDecideWhichPressesCount) {
  struct Touch {
    int hold_ms, gap_ms;
  };
  struct Case {
    const char* name;
    int accept_ms, ignore_ms;
    std::vector<Touch> touches;
    int counted;
  };
  // In the fifth case the third touch comes 480 ms after the first's release but only 210 ms after
  // the ignored second's, so it is ignored too and 1 counts. In the last, 120 ms is too short, the
  // second touch counts, the third comes 90 ms after a release and is ignored, and the fourth
  // comes after 330 ms and counts: 2.
  const Case cases[] = {
      {"no times: every touch", 0, 0, {{30, 30}, {30, 30}, {60, 90}}, 3},
      {"a short touch does nothing", 300, 0, {{150, 300}, {270, 300}}, 0},
      {"a long press counts once", 300, 0, {{900, 300}, {330, 300}}, 2},
      {"a repeat within the release time is ignored", 0, 300, {{60, 90}, {60, 600}, {60, 60}}, 2},
      {"an ignored press's release starts the time again", 0, 300, {{60, 210}, {60, 210}, {60, 210}}, 1},
      {"both", 200, 300, {{120, 400}, {300, 90}, {300, 330}, {300, 30}}, 2},
  };
  // In this mode an accepted press moves the light by one and picks nothing, so the distance moved
  // is the number of presses counted.
  step_scanning();
  pause_a_game();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings_form->Switch_Accept_Millisec_SpinEdit->Set_Value(c.accept_ms);
    settings_form->Switch_Ignore_Repeat_Millisec_SpinEdit->Set_Value(c.ignore_ms);
    // Lets the release time of the previous case run out, so its last touch cannot swallow the
    // first one here.
    tick(1000 / 30);
    const int before = main->Pause_Highlight();
    for (const Touch& t : c.touches) press(switch_of(1), t.hold_ms, t.gap_ms);
    const int buttons = static_cast<int>(main->Pause_Buttons.size());
    // The light carries on from case to case and may wrap. With nine buttons the last case goes
    // from 8 to 1, and (1 - 8 + 9) % 9 gives 2.
    EXPECT_EQ((main->Pause_Highlight() - before + buttons) % buttons, c.counted);
  }
}

// A press means the button lit when it began, however long the acceptance time keeps
// it from counting: the light has moved on by then, the pick has not.
TEST_F(Switch_Scanning_Test, APickIsTheButtonLitWhenThePressBegan) {
  const struct {
    int accept_ms;
    int press_at_ms;  // after the panel opened, its light on Continue until 1500 ms
  } cases[] = {{0, 1380}, {300, 1320}, {1000, 900}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.accept_ms);
    settings_form->Switch_Accept_Millisec_SpinEdit->Set_Value(c.accept_ms);
    pause_a_game();
    ASSERT_EQ(main->Pause_Highlight(), 0);
    tick(c.press_at_ms / 30);
    ASSERT_EQ(main->Pause_Highlight(), 0);
    keys.press(switch_of(1));
    tick((c.accept_ms + 90) / 30);
    keys.release(switch_of(1));
    tick();
    EXPECT_FALSE(paused()) << "Continue was lit at the press";
    EXPECT_TRUE(main->Confirm_Leave_GroupBox->isHidden()) << "Demo, lit when the press counted, was not picked";
    main->Demo_ButtonClick();
    tick();
  }
}

// From the demo: a touch shorter than the acceptance time starts nothing; a long
// press starts the game while the switch is still held.
TEST_F(Switch_Scanning_Test, AcceptanceTimeWhenStartingFromTheDemoAndInAMessageBox) {
  settings_form->Switch_Accept_Millisec_SpinEdit->Set_Value(500);
  keys.press(VK_Space);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
  QCoreApplication::sendEvent(main.get(), &key);  // the window's key event alone starts nothing either
  tick(450 / 30);
  keys.release(VK_Space);
  tick(300 / 30);
  EXPECT_EQ(main->Game_Mode(), Mode_Demo);
  keys.press(VK_Space);
  // 18 ticks make 540 ms, just past the 500 asked for; the 15 ticks above made only 450.
  tick(540 / 30);
  EXPECT_EQ(main->Game_Mode(), Mode_One_Player);
  keys.release(VK_Space);
  tick();

  Qt_Messages boxes(main.get());
  boxes.switch_down = [this] { return main->Any_Switch_Down(); };
  boxes.switch_look_ms = 0;
  boxes.switch_timing = [this] { return main->Switch_Press_Timing(); };
  boxes.now_ms = [this] { return clock.now_ms(); };
  boxes.on_switch_pick = [this] { main->Cue_Switch_Pick(); };
  const int picks_before = pick_ticks();
  // Starts as true so that the test fails if the code queued below never gets to look at the box.
  bool closed_by_touch = true, timed_out = false;
  // Queued before show(), which does not return until the box is closed; this runs from the box's
  // own event loop.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    // Measured in real time, unlike the test clock, so a box that no press closes cannot hang the
    // test.
    QTimer::singleShot(3000, box, [&timed_out, box] {
      timed_out = true;
      box->done(0);
    });
    const auto hold = [&](int ms) {
      keys.press(VK_Space);
      // Each round looks first and then moves the clock, so hold(300) looks at 0 to 300 ms and
      // hold(600) passes 500. The switch stays down afterwards.
      for (int t = 0; t <= ms; t += 50) {
        QCoreApplication::processEvents();
        clock.advance(50);
      }
    };
    // The space bar's key event reaches the box too: with an acceptance time it is the timed switch's.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QCoreApplication::sendEvent(box->defaultButton(), &space);
    QKeyEvent space_up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
    QCoreApplication::sendEvent(box->defaultButton(), &space_up);
    hold(300);
    closed_by_touch = !box->isVisible();
    keys.release(VK_Space);
    // The box has to see the switch up here, or the two holds would run together as one.
    QCoreApplication::processEvents();
    hold(600);
  });
  EXPECT_EQ(boxes.show(Message_Kind::Question, "Sure?"), Message_Answer::No);
  keys.release(VK_Space);
  EXPECT_FALSE(closed_by_touch) << "a touch shorter than the acceptance time leaves the box up";
  EXPECT_FALSE(timed_out) << "the long press closed it";
  EXPECT_EQ(pick_ticks(), picks_before + 1) << "the switch's pick of the box ticks as a pick on the panel does";
}

TEST_F(Switch_Scanning_Test, AStepTicksAndAPickTicksBrighterWhilePausedUnlessTheSoundIsOff) {
  pause_a_game();
  ASSERT_EQ(engine().Sound_Effects_Enabled, 0) << "effects are off while paused";
  ASSERT_EQ(step_ticks(), 1) << "the panel's first button as it comes up";
  const Sound_Device::Voice step = main->Scan_Cues().step_voice(), pick = main->Scan_Cues().pick_voice();
  ASSERT_NE(step, pick);
  // The pick's sound is also the longer of the two.
  EXPECT_GT(sound->voices.at(pick).length, sound->voices.at(step).length) << "two different sounds";
  tick(1500 / 30);
  EXPECT_EQ(main->Pause_Highlight(), 1);
  EXPECT_EQ(step_ticks(), 2);
  EXPECT_FALSE(sound->output_held) << "the output is let go for the tick";
  EXPECT_EQ(pick_ticks(), 0);
  // Back from button 1 to Continue, so the press below resumes the game.
  main->Move_Pause_Highlight(-1);
  EXPECT_EQ(step_ticks(), 3) << "a step by hand ticks too";
  press(VK_Space);
  EXPECT_FALSE(paused());
  EXPECT_EQ(pick_ticks(), 1);
  EXPECT_EQ(step_ticks(), 3) << "no step ticks once the panel has gone";

  // The same steps again with the sound off: both counts must stay where they were.
  settings_form->Switch_Scan_Sound_CheckBox->Set_Checked(false);
  pause_a_game();
  tick(1500 / 30);
  main->Move_Pause_Highlight(-1);
  press(VK_Space);
  EXPECT_FALSE(paused());
  EXPECT_EQ(step_ticks(), 3);
  EXPECT_EQ(pick_ticks(), 1);
}

TEST_F(Switch_Scanning_Test, TheLitCaptionIsSpokenOnlyWhenAskedFor) {
  std::vector<std::string> said;
  main->Scan_Cues().use_speech(std::make_unique<Recording_Speech>(said));
  pause_a_game();
  tick(1500 / 30);
  EXPECT_TRUE(said.empty()) << "speaking is off by default";
  main->Continue_BitBtnClick();
  tick();

  settings_form->Switch_Scan_Speak_CheckBox->Set_Checked(true);
  pause_a_game();
  tick(1500 / 30);
  EXPECT_EQ(said, (std::vector<std::string>{"Paused, Continue", "Demo"})) << "the panel named as it comes up";
  tick(1000 / 30);
  EXPECT_EQ(said.size(), 2u) << "said once per step, not once per tick";
  press(VK_Space);  // Demo asks first, No lit first
  ASSERT_TRUE(main->Confirm_Leave_GroupBox->isVisible());
  EXPECT_EQ(said.back(), "Leave this game? No") << "the question said with its first answer";
  tick(1500 / 30);
  EXPECT_EQ(said.back(), "Yes");
  // Its rounds done, the light rests: a press only wakes it, and the player hears so.
  tick(3 * 2 * 1500 / 30 + 2);
  EXPECT_EQ(said.back(), "Press to wake");
}

// What comes up is named once, with its first button, at the speech's own volume; the
// result of a game is said as it shows, and a long caption is said in its few words.
TEST_F(Switch_Scanning_Test, TitlesQuestionsAndResultsAreSpokenAtTheSpeechVolume) {
  std::vector<std::string> said;
  double volume = -1;
  main->Scan_Cues().use_speech(std::make_unique<Recording_Speech>(said, &volume));
  settings_form->Switch_Scan_Speak_CheckBox->Set_Checked(true);
  settings_form->Speech_Volume_SpinEdit->Set_Value(40);
  settings->Set_Value("Player_2_TCT_Fire_Weapon_1", 0);  // only player 1's switch
  pause_a_game();
  EXPECT_EQ(said.back(), "Paused, Continue");
  EXPECT_DOUBLE_EQ(volume, 0.4);
  main->Move_Pause_Highlight(Panel_Switch_Settings);
  press(VK_Space);
  ASSERT_FALSE(main->Switch_Settings_GroupBox->isHidden());
  EXPECT_EQ(said.back(), "Settings, Back");
  main->Move_Pause_Highlight(2);
  EXPECT_EQ(said.back(), "Game slower") << "what a press does, in a step's few words";
  press(VK_Space);
  EXPECT_EQ(said.back(), "90 %") << "and what the press made of it";
  main->Move_Pause_Highlight(Switch_Page_More_Button - 2);
  press(VK_Space);
  ASSERT_FALSE(main->Switch_More_GroupBox->isHidden());
  EXPECT_EQ(said.back(), "More, Back");
  main->Move_Pause_Highlight(2);
  EXPECT_EQ(said.back(), "Needs two switches") << "a press there would do nothing, and the player hears why";
  main->FormKeyDown(VK_Escape);
  main->Continue_BitBtnClick();
  tick();

  settings_form->Game_Time_Limit_In_Seconds_SpinEdit->Set_Value(1);
  tick_until_rocket();
  main->Update_Frames_Per_Second_ButtonClick();
  tick();
  ASSERT_FALSE(main->Game_Over_Panel->isHidden());
  const std::string result = main->Game_Over_Panel->result().spoken.toStdString();
  EXPECT_EQ(said.back(), result);
  EXPECT_TRUE(result.rfind("The rockets win, ", 0) == 0 || result.rfind("The saucers win, ", 0) == 0 ||
              result.rfind("A draw, ", 0) == 0)
      << result;
}

// A step cuts off what is still being said, so every button's spoken words (and the first
// button's with the title of what opens) are said within the factory scan step, by the
// voice the speech engine speaks with here, on every value the page can show.
TEST_F(Switch_Scanning_Test, EveryButtonIsSaidWithinAScanStep) {
  const Flite_Voice voice(Flite_Voices[0]);
  if (!voice.ready()) GTEST_SKIP() << "no Flite voice here to measure";
  const double step_s = Find_Setting("Switch_Scan_Millisec")->factory / 1000.0;
  main->Start_Game_BitBtnClick();
  tick_until_rocket();
  main->Open_Switch_Settings();
  tick();
  // The longest words each button says: the largest values, deathmatch, soft flash.
  const std::pair<const char*, int> values[] = {{"Next_Game_Type_RadioGroup", 2},
                                                {"Switch_Scan_Millisec", 1750},
                                                {"Switch_Pause_Hold_Millisec", 10000},
                                                {"Game_Over_Hold_Millisec", 3500},
                                                {"Screen_Flash", 1},
                                                {"Speech_Volume", 100}};
  for (const auto& [key, value] : values) settings->Set_Value(key, value);
  tick();
  std::vector<std::pair<const Scanning_Light*, QAbstractButton*>> said;
  for (const Scanning_Light* light :
       {&main->Pause_Light(), &main->Confirm_Light(), &main->Switch_Page_Light(), &main->Switch_More_Light()})
    for (QAbstractButton* button : light->buttons()) said.emplace_back(light, button);
  for (const auto& [light, button] : said) {
    QString words = Spoken_Caption(*button);
    if (button == light->buttons().front()) {
      const QString title = Spoken_Title(*light);
      words = title + (title.back().isPunct() ? " " : ", ") + words;
    }
    int rate = 0;
    const std::vector<double> samples = voice.say(words.toStdString(), rate);
    ASSERT_FALSE(samples.empty()) << words.toStdString();
    const double seconds = sounding_seconds(samples, rate);
    std::printf("\"%s\": %.2f s\n", words.toStdString().c_str(), seconds);
    EXPECT_LT(seconds, step_s) << words.toStdString();
  }
}

// A message box's words are heard as it comes up, only when captions are spoken.
TEST_F(Switch_Scanning_Test, AMessageIsSpokenAsItComesUp) {
  std::vector<std::string> said;
  main->Scan_Cues().use_speech(std::make_unique<Recording_Speech>(said));
  Qt_Messages boxes(main.get());
  boxes.on_words = [this](const std::string& words) { main->Speak_Words(QString::fromStdString(words)); };
  const auto show_and_close = [&] {
    QTimer::singleShot(0, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
    });
    boxes.show(Message_Kind::Information, "Step scanning needs a second switch.");
  };
  show_and_close();
  EXPECT_TRUE(said.empty());
  settings_form->Switch_Scan_Speak_CheckBox->Set_Checked(true);
  show_and_close();
  EXPECT_EQ(said, (std::vector<std::string>{"Step scanning needs a second switch."}));
}

}  // namespace
}  // namespace orbivar::testing
