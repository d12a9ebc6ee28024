// Recording and replaying: a game played through the real key path and the real
// tick, recorded, and run again from its file on a virtual clock over a different
// settings file, ends in the state the recording wrote as its last line.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>

#include "platform/Scripted_Key_State.h"
#include "platform/Virtual_Clock.h"
#include "platform/widgets/Qt_Key_State.h"
#include "platform/widgets/Virtual_Keys.h"
#include "settings/Orbivar_Keyboard_Controlsp.h"
#include "settings/Orbivar_Settings_Formp.h"
#include "settings/Settings_Table.h"
#include "shell/Game_Playback.h"
#include "shell/Game_Recorder.h"
#include "shell/Headless_Run.h"
#include "shell/Orbivar_Splash_Screenp.h"
#include "shell/Orbivarp.h"
#include "shell/Settings_Form_Adapter.h"
#include "shell/State_Line.h"
#include "shell/Timed_Demo.h"
#include "support/Driven_Cabinet.h"
#include "support/Test_Application.h"
#include "support/Test_Doubles.h"

namespace orbivar::testing {
namespace {

// The live keys too: a recording takes them as a player's presses.
struct Live_Cabinet : Driven_Cabinet {
  using Driven_Cabinet::Driven_Cabinet;
  Qt_Key_State live{Virtual_Key_Code};
};

class Replay : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensure_application(); }

  std::string write(const char* name, const char* text) {
    QFile file(scratch.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return scratch.filePath(name).toStdString();
  }

  // The file played with no window at all, the sync test on: it ends on `state` with no
  // mismatch. What it printed.
  static std::string played_without_window(const Input_Script& script, const std::string& settings_file,
                                           const std::string& state) {
    ::testing::internal::CaptureStdout();
    const int code = Run_Headless(script, {.ticks = static_cast<int>(script.events.back().tick),
                                           .sync_rollback = 4,
                                           .settings_file = settings_file,
                                           .program_folder = ORBIVAR_BUILD_DIR});
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0) << printed;
    EXPECT_NE(printed.find(state + "\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", mismatches 0"), std::string::npos) << printed;
    return printed;
  }

  QTemporaryDir scratch;
};

TEST_F(Replay, RecordedGameReplaysToTheStateItRecorded) {
  const std::string recording = scratch.filePath("game.txt").toStdString();
  const std::string own_settings =
      write("own.ini",
            "[Orbivar_Settings]\nNumber_Of_Saucers_On_Screen_At_Once_SpinEdit=6\n"
            "Saucer_Reinstate_All_When_Number_Equals_SpinEdit=3\nSaucer_Hit_Points_SpinEdit=1\n");
  std::string recorded_state;
  Input_Script script;
  {
    Live_Cabinet cabinet(own_settings);
    Manual_Clock real(5'000'000);
    Game_Recorder recorder(*cabinet.main, recording, own_settings, real, cabinet.clock, cabinet.keys, cabinet.live,
                           cabinet.messages);
    cabinet.start();
    for (int step = 1; step <= 900; ++step) {
      real.advance(28 + static_cast<std::uint32_t>(step % 5));  // a real pace is never even
      if (step == 10) cabinet.key(Qt::Key_Space, true);         // fire in the demo starts a game
      if (step == 14) cabinet.key(Qt::Key_Space, false);
      if (step > 100 && step % 37 == 0) cabinet.key(Qt::Key_Space, true);  // turn and fire in bursts
      if (step > 100 && step % 37 == 9) cabinet.key(Qt::Key_Space, false);
      if (step == 400) {  // pause; the next press of the switch (step 407) picks the lit "Continue"
        cabinet.key(Qt::Key_Escape, true);
        cabinet.key(Qt::Key_Escape, false);
      }
      if (step == 600) {  // a tap shorter than a tick
        cabinet.key(Qt::Key_Space, true);
        cabinet.key(Qt::Key_Space, false);
      }
      if (step == 700) cabinet.main->resize(780, 580);  // within the screen, where a replay keeps its sizes
      recorder.step();
    }
    ASSERT_TRUE(recorder.save());
    recorded_state = State_Line(*cabinet.main);
    script = recorder.script();
  }
  // The session did what it was meant to: a game under way, points scored, time gone by.
  EXPECT_EQ(recorded_state.rfind("state: mode 2, paused 0, clock ", 0), 0u) << recorded_state;
  EXPECT_EQ(recorded_state.find("digits 0 "), std::string::npos) << recorded_state;
  QFile file(QString::fromStdString(recording));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::string text = file.readAll().toStdString();
  EXPECT_NE(text.find("\n# " + recorded_state + "\n"), std::string::npos) << "the last line names the state";
  const Input_Script_Result loaded = load_input_script(recording);
  ASSERT_EQ(loaded.error, "");
  ASSERT_FALSE(loaded.script.events.empty());
  // Every setting in force goes into the file, this game's own rows after the shared ones too;
  // the lines of text (the relay) are the player's, not the game's, and stay out.
  std::vector<std::string> recorded_names;
  for (const auto& [name, value] : loaded.script.settings) recorded_names.push_back(name);
  std::vector<std::string> table_names;
  for (const Setting_Row& row : Settings_Rows())
    if (row.kind != Setting_Kind::Text) table_names.emplace_back(row.name);
  EXPECT_EQ(recorded_names, table_names);

  // Replayed over a settings file that says otherwise, which stays as it was.
  const char* other = "[Orbivar_Settings]\nNumber_Of_Saucers_On_Screen_At_Once_SpinEdit=2\n";
  const std::string other_settings = write("other.ini", other);
  {
    Live_Cabinet cabinet(other_settings);
    cabinet.settings->Overrides = loaded.script.settings;
    Scripted_Timed_Demo run(*cabinet.main, loaded.script, static_cast<int>(loaded.script.events.back().tick),
                            cabinet.clock, cabinet.keys);
    cabinet.start();
    for (int i = 0; i < 100 && run.Final_State().empty(); ++i) QCoreApplication::processEvents();
    EXPECT_EQ(run.Final_State(), recorded_state);
  }
  QFile settings_after(QString::fromStdString(other_settings));
  ASSERT_TRUE(settings_after.open(QIODevice::ReadOnly));
  EXPECT_EQ(settings_after.readAll().toStdString(), other);
}

// Full screen keeps the cabinet's shape where a window of its size would stretch: the
// recording says the window was full screen, and the replay lays it out so.
TEST_F(Replay, AGameRecordedInFullScreenReplaysOnTheSamePlayfield) {
  const std::string recording = scratch.filePath("full.txt").toStdString();
  const std::string own_settings = write("own.ini", "[Orbivar_Settings]\nSaucer_Hit_Points_SpinEdit=1\n");
  std::string recorded_state;
  QRect recorded_playfield;
  {
    Live_Cabinet cabinet(own_settings);
    Manual_Clock real(5'000'000);
    Game_Recorder recorder(*cabinet.main, recording, own_settings, real, cabinet.clock, cabinet.keys, cabinet.live,
                           cabinet.messages);
    cabinet.start();
    for (int step = 1; step <= 400; ++step) {
      real.advance(30);
      if (step == 5) {
        cabinet.main->Full_Screen_Popup_Option->trigger();
        for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
      }
      if (step == 10) cabinet.key(Qt::Key_Space, true);
      if (step == 14) cabinet.key(Qt::Key_Space, false);
      if (step > 100 && step % 37 == 0) cabinet.key(Qt::Key_Space, true);
      if (step > 100 && step % 37 == 9) cabinet.key(Qt::Key_Space, false);
      recorder.step();
    }
    ASSERT_TRUE(cabinet.main->isFullScreen());
    ASSERT_TRUE(recorder.save());
    recorded_state = State_Line(*cabinet.main);
    recorded_playfield = QRect(cabinet.main->Playfield_Left_Pixels, cabinet.main->Playfield_Top_Pixels,
                               cabinet.main->Playfield_Width_Pixels, cabinet.main->Playfield_Height_Pixels);
  }
  const Input_Script_Result loaded = load_input_script(recording);
  ASSERT_EQ(loaded.error, "");
  const auto full = std::find_if(loaded.script.events.begin(), loaded.script.events.end(),
                                 [](const Input_Event& e) { return e.kind == Input_Kind::Window; });
  ASSERT_NE(full, loaded.script.events.end());
  EXPECT_EQ(full->control, "full") << "the file says the window was full screen";
  {
    Live_Cabinet cabinet(write("other.ini", "[Orbivar_Settings]\n"));
    cabinet.settings->Overrides = loaded.script.settings;
    Scripted_Timed_Demo run(*cabinet.main, loaded.script, static_cast<int>(loaded.script.events.back().tick),
                            cabinet.clock, cabinet.keys);
    cabinet.start();
    for (int i = 0; i < 100 && run.Final_State().empty(); ++i) QCoreApplication::processEvents();
    EXPECT_FALSE(cabinet.main->isFullScreen()) << "a replay leaves the desktop as it is";
    EXPECT_EQ(QRect(cabinet.main->Playfield_Left_Pixels, cabinet.main->Playfield_Top_Pixels,
                    cabinet.main->Playfield_Width_Pixels, cabinet.main->Playfield_Height_Pixels),
              recorded_playfield);
    EXPECT_EQ(run.Final_State(), recorded_state);
  }
}

// A person's click, pointer moved onto the control first: the control's own click, not a switch's press.
void click(QWidget* control, QPointF at) {
  const QPointF global = control->mapToGlobal(at);
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, global, Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(control, &event);
  }
}

// Played with the mouse: START, the panel, the question's No and Yes, START again mid-game
// (which asks first). The clicks are the game's input, so the replay ends where the game did.
TEST_F(Replay, AGamePlayedWithTheMouseReplaysToTheStateItRecorded) {
  const std::string recording = scratch.filePath("mouse.txt").toStdString();
  const std::string own_settings = write("own.ini", "[Orbivar_Settings]\nSaucer_Hit_Points_SpinEdit=1\n");
  std::string recorded_state;
  {
    Live_Cabinet cabinet(own_settings);
    Manual_Clock real(7'000'000);
    Game_Recorder recorder(*cabinet.main, recording, own_settings, real, cabinet.clock, cabinet.keys, cabinet.live,
                           cabinet.messages);
    cabinet.start();
    TMainForm1& main = *cabinet.main;
    const auto button = [&main](const char* name) { return main.findChild<QPushButton*>(name); };
    const struct {
      int step;
      QWidget* control;
    } clicks[] = {
        {10, main.Start_Button_Image},                     // a one-player game
        {120, button("Demo_BitBtn")},                      // asks first ...
        {130, button("Confirm_No_BitBtn")},                // ... no: back to the panel
        {140, button("Start_2P_Vs_Saucers_Game_BitBtn")},  // asks again ...
        {150, button("Confirm_Yes_BitBtn")},               // ... yes: co-op
        {400, main.Start_Button_Image},                    // START mid-game asks too ...
        {410, button("Confirm_No_BitBtn")},                // ... no
        {420, button("Continue_BitBtn")},
    };
    for (int step = 1; step <= 600; ++step) {
      real.advance(29 + static_cast<std::uint32_t>(step % 3));
      if (step == 110) {
        cabinet.key(Qt::Key_Escape, true);
        cabinet.key(Qt::Key_Escape, false);
      }
      for (const auto& c : clicks) {
        ASSERT_NE(c.control, nullptr);
        if (c.step == step) click(c.control, QPointF(5 + step % 23, 6 + step % 17));
      }
      if (step > 160 && step % 29 == 0) cabinet.key(Qt::Key_Space, true);
      if (step > 160 && step % 29 == 7) cabinet.key(Qt::Key_Space, false);
      recorder.step();
    }
    ASSERT_TRUE(recorder.save());
    recorded_state = State_Line(main);
  }
  EXPECT_EQ(recorded_state.rfind("state: mode 3, paused 0, ", 0), 0u) << "the clicks played co-op: " << recorded_state;
  const Input_Script_Result loaded = load_input_script(recording);
  ASSERT_EQ(loaded.error, "");
  std::vector<std::string> clicked;
  for (const Input_Event& e : loaded.script.events)
    if (e.kind == Input_Kind::Click) clicked.push_back(e.control);
  EXPECT_EQ(clicked, (std::vector<std::string>{"Start_Button_Image", "Demo_BitBtn", "Confirm_No_BitBtn",
                                               "Start_2P_Vs_Saucers_Game_BitBtn", "Confirm_Yes_BitBtn",
                                               "Start_Button_Image", "Confirm_No_BitBtn", "Continue_BitBtn"}));
  {
    Live_Cabinet cabinet(own_settings);
    cabinet.settings->Overrides = loaded.script.settings;
    Scripted_Timed_Demo run(*cabinet.main, loaded.script, static_cast<int>(loaded.script.events.back().tick),
                            cabinet.clock, cabinet.keys);
    cabinet.start();
    // A viewer's click on START during the replay is no part of the recorded game.
    click(cabinet.main->Start_Button_Image, QPointF(30, 30));
    for (int i = 0; i < 100 && run.Final_State().empty(); ++i) QCoreApplication::processEvents();
    EXPECT_EQ(run.Final_State(), recorded_state);
  }
  // Without any window the clicks name the same controls and play the same game.
  played_without_window(loaded.script, own_settings, recorded_state);
}

// Settings a person changes in the settings window during a recorded game are its
// input too: the replay changes them at the same ticks, with and without a window.
TEST_F(Replay, SettingsChangedDuringARecordedGameAreReplayedAtTheirTicks) {
  const std::string recording = scratch.filePath("changed.txt").toStdString();
  const std::string own_settings = write("changed.ini", "");
  std::string recorded_state;
  {
    Live_Cabinet cabinet(own_settings);
    Manual_Clock real(3'000'000);
    Game_Recorder recorder(*cabinet.main, recording, own_settings, real, cabinet.clock, cabinet.keys, cabinet.live,
                           cabinet.messages);
    cabinet.start();
    TSettings_Form& form = *cabinet.settings_form;
    for (int step = 1; step <= 500; ++step) {
      real.advance(30);
      if (step == 5) cabinet.key(Qt::Key_Space, true);
      if (step == 7) cabinet.key(Qt::Key_Space, false);
      if (step > 20 && step % 40 == 0) cabinet.key(Qt::Key_Space, true);
      if (step > 20 && step % 40 == 25) cabinet.key(Qt::Key_Space, false);
      // What a person does in the window between two ticks: each handler runs at once.
      if (step == 90) form.Player_Ship_Turn_Rate_SpinEdit->Set_Value(90);
      if (step == 200) form.Number_Of_Saucers_On_Screen_At_Once_SpinEdit->Set_Value(3);
      if (step == 300) form.Disable_Collission_Detection_CheckBox->Set_Checked(true);
      recorder.step();
    }
    ASSERT_TRUE(recorder.save());
    recorded_state = State_Line(*cabinet.main);
  }
  const Input_Script_Result loaded = load_input_script(recording);
  ASSERT_EQ(loaded.error, "");
  std::vector<std::string> changed;
  for (const Input_Event& e : loaded.script.events)
    if (e.kind == Input_Kind::Setting) changed.push_back(format_input_event(e));
  EXPECT_EQ(changed, (std::vector<std::string>{"90 setting Player_Ship_Turn_Rate_SpinEdit=90",
                                               "200 setting Number_Of_Saucers_On_Screen_At_Once_SpinEdit=3",
                                               "300 setting Disable_Collission_Detection_CheckBox=1"}));
  const auto replayed_in_window = [&](const Input_Script& script) {
    Live_Cabinet cabinet(own_settings);
    cabinet.settings->Overrides = script.settings;
    Scripted_Timed_Demo run(*cabinet.main, script, static_cast<int>(script.events.back().tick), cabinet.clock,
                            cabinet.keys);
    cabinet.start();
    for (int i = 0; i < 100 && run.Final_State().empty(); ++i) QCoreApplication::processEvents();
    return run.Final_State();
  };
  EXPECT_EQ(replayed_in_window(loaded.script), recorded_state);
  Input_Script unchanged = loaded.script;
  std::erase_if(unchanged.events, [](const Input_Event& e) { return e.kind == Input_Kind::Setting; });
  EXPECT_NE(replayed_in_window(unchanged), recorded_state) << "the changes made no difference to the game";

  const std::string printed = played_without_window(loaded.script, own_settings, recorded_state);
  EXPECT_NE(printed.find("12 ticks not run again"), std::string::npos) << printed;
}

TEST_F(Replay, ScriptedRunIsTheSameEveryTimeAndFollowsTheFile) {
  // Start a game, turn and fire, pause on the panel: a line of state that depends on all of it.
  const std::string settings_file = write("plain.ini", "");
  const auto run_with_seed = [&](const char* seed) {
    const Input_Script_Result parsed = parse_input_script(
        "orbivar-input 1\nseed " + std::string(seed) +
        "\nsetting Game_Time_Limit_In_Seconds_SpinEdit=20\n"
        "2 down 32\n3 up 32\n40 down 32\n90 up 32\n150 down 32\n170 up 32\n300 down 27\n301 up 27\n");
    EXPECT_EQ(parsed.error, "");
    Live_Cabinet cabinet(settings_file);
    cabinet.settings->Overrides = parsed.script.settings;
    Scripted_Timed_Demo run(*cabinet.main, parsed.script, 400, cabinet.clock, cabinet.keys);
    cabinet.start();
    for (int i = 0; i < 100 && run.Final_State().empty(); ++i) QCoreApplication::processEvents();
    return run.Final_State();
  };
  const std::string first = run_with_seed("77");
  EXPECT_EQ(run_with_seed("77"), first);
  EXPECT_NE(run_with_seed("78"), first) << "the seed reaches the random generator";
  // The pause came with the ninth second (tick 300 reads 9000 ms); the last frame, one tick earlier, showed 8.
  // The panel scanned on while paused: 100 ticks of 30 ms are two steps of 1500 ms from "Continue".
  EXPECT_EQ(first.rfind("state: mode 2, paused 1, clock 9, digits ", 0), 0u) << first;
  EXPECT_NE(first.find(" 8, panel Start_1P_Vs_Saucers_Game_BitBtn"), std::string::npos) << first;
}

TEST_F(Replay, PlaybackHeedsOnlyTheViewersPauseAndEndsInTheDemo) {
  const Input_Script_Result parsed = parse_input_script("orbivar-input 1\n2 down 32\n3 up 32\n40 clock 1500\n");
  ASSERT_EQ(parsed.error, "");
  Live_Cabinet cabinet(write("plain.ini", ""));
  Game_Playback playback(*cabinet.main, parsed.script, cabinet.clock, cabinet.keys, cabinet.live);
  cabinet.start();
  for (int i = 0; i < 10; ++i) playback.step();
  const std::uint32_t shown = playback.ticks_shown();
  EXPECT_EQ(cabinet.main->Game_Mode(), Mode_One_Player) << "the recorded press started the game";
  cabinet.key(Qt::Key_Space, true);  // the viewer's keys are not the recorded player's
  cabinet.key(Qt::Key_Space, false);
  EXPECT_FALSE(cabinet.keys.is_down(32));
  cabinet.key(Qt::Key_Escape, true);
  cabinet.key(Qt::Key_Escape, false);
  EXPECT_TRUE(cabinet.settings->Paused());
  const std::uint32_t clock_at_pause = cabinet.clock.now_ms();
  for (int i = 0; i < 5; ++i) playback.step();
  EXPECT_EQ(playback.ticks_shown(), shown) << "the viewer's pause holds the showing still";
  EXPECT_EQ(cabinet.clock.now_ms(), clock_at_pause);
  cabinet.key(Qt::Key_Escape, true);
  cabinet.key(Qt::Key_Escape, false);
  for (int i = 0; i < 100 && !playback.finished(); ++i) playback.step();
  ASSERT_TRUE(playback.finished());
  EXPECT_EQ(playback.ticks_shown(), 40u);
  EXPECT_EQ(cabinet.main->Game_Mode(), Mode_Demo) << "the demo resumes";
  // The live keys and real time are the game's again.
  cabinet.key(Qt::Key_Space, true);
  EXPECT_TRUE(cabinet.keys.is_down(32));
  EXPECT_TRUE(cabinet.clock.is_free());
  EXPECT_TRUE(cabinet.main->Keep_Settings_File);
}

// A replay of a slowed game is shown as smoothly as it was played: pictures go out between
// its ticks, paced by real time while the game's own clock stands still between them.
TEST_F(Replay, ASlowedGameIsReplayedWithPicturesBetweenItsTicks) {
  const Input_Script_Result parsed =
      parse_input_script("orbivar-input 1\nsetting Game_Speed_Percent=50\n2 down 32\n3 up 32\n60 clock 3600\n");
  ASSERT_EQ(parsed.error, "");
  Live_Cabinet cabinet(write("plain.ini", ""));
  cabinet.settings->Overrides = parsed.script.settings;
  Game_Playback playback(*cabinet.main, parsed.script, cabinet.clock, cabinet.keys, cabinet.live);
  cabinet.start();
  std::uint64_t pictures_at_start = 0;
  std::uint32_t ticks_at_start = 0;
  QElapsedTimer waited;
  waited.start();
  while (!playback.finished() && waited.elapsed() < 20'000) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (ticks_at_start == 0 && cabinet.main->Game_Mode() == Mode_One_Player) {
      ticks_at_start = playback.ticks_shown();
      pictures_at_start = cabinet.main->Pictures_Presented;
    }
  }
  ASSERT_TRUE(playback.finished());
  ASSERT_GT(ticks_at_start, 0u);
  const std::uint64_t ticks = playback.ticks_shown() - ticks_at_start;
  const std::uint64_t pictures = cabinet.main->Pictures_Presented - pictures_at_start;
  // At half speed one picture falls between two ticks; a busy machine may miss a few.
  EXPECT_GE(pictures * 10, ticks * 15) << pictures << " pictures over " << ticks << " ticks";
}

// One-switch play driven from an input file: the file's key codes go through the
// same polled keys, tick and clock a player's switch does.
class Scripted_Switch : public Replay {
 protected:
  std::string run(const std::string& lines, int ticks) {
    const Input_Script_Result parsed = parse_input_script("orbivar-input 1\nseed 3\n" + lines);
    EXPECT_EQ(parsed.error, "");
    Live_Cabinet cabinet(write("plain.ini", ""));
    cabinet.settings->Overrides = parsed.script.settings;
    Scripted_Timed_Demo demo(*cabinet.main, parsed.script, ticks, cabinet.clock, cabinet.keys);
    cabinet.start();
    for (int i = 0; i < 100 && demo.Final_State().empty(); ++i) QCoreApplication::processEvents();
    return demo.Final_State();
  }
  static std::string mode_of(const std::string& state) { return state.substr(0, state.find(',')); }
};

TEST_F(Scripted_Switch, PadAndMouseSwitchesStartAGameOnlyAsTheyWouldLive) {
  // Player 1's switch is the space bar; pad 1's A and the left button stand in for it.
  const struct {
    const char* what;
    const char* lines;
    const char* mode;
  } cases[] = {
      {"pad 1 button A", "2 down 195\n3 up 195\n", "state: mode 2"},
      {"mouse press over the cabinet", "2 down 8000\n2 down 1\n3 up 1\n3 up 8000\n", "state: mode 2"},
      {"mouse press on a button", "2 down 1\n3 up 1\n", "state: mode 1"},
      {"pad 2 is player 2's switch", "2 down 2195\n3 up 2195\n", "state: mode 2"},
      {"pad 3 is no one's", "2 down 3195\n3 up 3195\n", "state: mode 1"},
      {"box off", "setting P1_Switch_Mouse_And_Gamepad_CheckBox=0\n2 down 195\n3 up 195\n", "state: mode 1"},
  };
  for (const auto& c : cases) EXPECT_EQ(mode_of(run(c.lines, 30)), c.mode) << c.what;
}

TEST_F(Scripted_Switch, ASwitchHeldAcrossTheEndStartsNothingUntilPressedAgain) {
  // A three-second game; the switch goes down before the end and stays down past the hold.
  const std::string held =
      "setting Game_Time_Limit_In_Seconds_SpinEdit=3\nsetting Game_Over_Hold_Millisec=500\n"
      "2 down 32\n3 up 32\n80 down 32\n";
  EXPECT_EQ(mode_of(run(held, 200)), "state: mode 1") << "held across the end: still the demo";
  EXPECT_EQ(mode_of(run(held + "180 up 32\n190 down 32\n", 200)), "state: mode 2") << "a fresh press starts a game";
}

TEST_F(Scripted_Switch, ALongHoldPausesAndThePanelScansOnVirtualTime) {
  const std::string state =
      run("setting Switch_Pause_Hold_Millisec=1000\nsetting Switch_Scan_Millisec=600\n"
          "2 down 32\n3 up 32\n50 down 32\n",
          150);
  // Down from 1500 ms, paused at 2500 ms (tick 84) in the game as it stood when the hold
  // began (its clock at 1 s), then 66 ticks scan 1980 ms: three steps on.
  EXPECT_EQ(state.rfind("state: mode 2, paused 1, clock 1,", 0), 0u) << state;
  EXPECT_NE(state.find("panel Start_2P_Vs_Saucers_Game_BitBtn"), std::string::npos) << state;
}

TEST_F(Scripted_Switch, HalfSpeedGivesTheSameStateAfterTheSameTicks) {
  const std::string play = "2 down 32\n3 up 32\n40 down 32\n60 up 32\n100 down 32\n110 up 32\n";
  const std::string full = run(play, 300);
  EXPECT_EQ(run("setting Game_Speed_Percent=50\n" + play, 300), full);
  EXPECT_EQ(full.rfind("state: mode 2, paused 0,", 0), 0u) << full;
}

// A failed save says what is on disk: the last whole save of this game, an
// older file left alone, or nothing at all.
TEST_F(Replay, AFailedSaveSaysWhetherAnyRecordingWasKept) {
  const struct {
    const char* what;
    bool old_file;          // a recording of an earlier game lies there
    bool first_save_works;  // before the folder turns read-only
    const char* said;
  } cases[] = {
      {"nothing ever written", false, false, "; no recording was kept."},
      {"an earlier game's file", true, false, "; no recording of this game was kept, and the file is left as it was."},
      {"written once", false, true, "; it keeps the game as it was last written whole."},
  };
  const std::string settings = write("plain.ini", "");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString folder = scratch.filePath(c.what);
    ASSERT_EQ(::mkdir(folder.toLocal8Bit().constData(), 0755), 0);
    const std::string recording = (folder + "/game.txt").toStdString();
    const std::string earlier = "orbivar-input 1\nseed 5\n3 down 32\n";
    if (c.old_file) {
      QFile file(QString::fromStdString(recording));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(earlier.c_str());
    }
    Live_Cabinet cabinet(settings);
    Manual_Clock real(5'000'000);
    Game_Recorder recorder(*cabinet.main, recording, settings, real, cabinet.clock, cabinet.keys, cabinet.live,
                           cabinet.messages);
    cabinet.start();
    recorder.step();
    if (c.first_save_works) {
      ASSERT_TRUE(recorder.save());
    }
    ASSERT_EQ(::chmod(folder.toLocal8Bit().constData(), 0555), 0);
    recorder.step();
    EXPECT_FALSE(recorder.save());
    ::chmod(folder.toLocal8Bit().constData(), 0755);
    std::vector<std::string> said;
    for (const auto& entry : cabinet.messages.entries)
      if (entry.text.rfind("The recording", 0) == 0) said.push_back(entry.text);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], "The recording \"" + recording + "\" could not be written (its folder is read-only)" + c.said);
    if (c.old_file) {
      QFile file(QString::fromStdString(recording));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      EXPECT_EQ(file.readAll().toStdString(), earlier);
    }
  }
}

}  // namespace
}  // namespace orbivar::testing
