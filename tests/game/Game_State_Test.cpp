// The game as a value, on the real cabinet driven by input files: a save and a
// restore give back the very game (and allocate nothing), the sync test finds no
// difference over long games of every type and ends where the plain run ends,
// and state kept outside the value is caught and named.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "game/Game_Tick.h"
#include "platform/Scripted_Key_State.h"
#include "platform/Virtual_Clock.h"
#include "platform/widgets/Virtual_Keys.h"
#include "settings/Orbivar_Keyboard_Controlsp.h"
#include "settings/Orbivar_Settings_Formp.h"
#include "shell/Input_Driver.h"
#include "shell/Orbivar_Splash_Screenp.h"
#include "shell/Orbivarp.h"
#include "shell/Settings_Form_Adapter.h"
#include "shell/State_Line.h"
#include "shell/Timed_Demo.h"
#include "support/Allocation_Counter.h"
#include "support/Driven_Cabinet.h"
#include "support/Test_Application.h"
#include "support/Test_Doubles.h"

namespace orbivar::testing {
namespace {

struct Run_Result {
  std::string state;
  std::uint64_t hash = 0;
  int mismatches = 0;
};

class Game_State_Test : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensure_application(); }

  static Input_Script script_from_file(const char* name) {
    const Input_Script_Result loaded = load_input_script(std::string(ORBIVAR_SOURCE_DIR) + "/tests/game/" + name);
    EXPECT_EQ(loaded.error, "");
    return loaded.script;
  }
  static Input_Script script_from_text(const std::string& text) {
    const Input_Script_Result parsed = parse_input_script(text);
    EXPECT_EQ(parsed.error, "");
    return parsed.script;
  }

  // `observe` runs at the start of every tick the cabinet runs (first runs and re-runs alike).
  Run_Result run(const Input_Script& script, int ticks, int rollback, std::function<void(TMainForm1&)> observe = {}) {
    Driven_Cabinet cabinet(settings_file());
    cabinet.settings->Overrides = script.settings;
    if (observe) cabinet.main->Tick_Observer = [&cabinet, observe] { observe(*cabinet.main); };
    Scripted_Timed_Demo demo(*cabinet.main, script, ticks, cabinet.clock, cabinet.keys, rollback);
    cabinet.main->show();
    cabinet.main->FormShow();
    for (int i = 0; i < 100 && demo.Final_State().empty(); ++i) QCoreApplication::processEvents();
    return {demo.Final_State(), demo.Final_Hash(), demo.Sync_Mismatches()};
  }

  // The first line of tests/game/pinned_hash.txt that is not a comment.
  static std::string pinned_hash() {
    QFile file(QStringLiteral(ORBIVAR_SOURCE_DIR "/tests/game/pinned_hash.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!file.atEnd()) {
      const QString line = QString::fromUtf8(file.readLine()).trimmed();
      if (!line.startsWith('#')) return line.toStdString();
    }
    return {};
  }

  std::string settings_file() {
    const QString path = scratch.filePath("plain.ini");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return path.toStdString();
  }

  QTemporaryDir scratch;
};

TEST_F(Game_State_Test, RollingBackAndRunningAgainChangesNothing) {
  const Input_Script pinned = script_from_file("pinned_game.txt");
  const Input_Script coop = script_from_file("coop_1500.txt");
  const Input_Script by_switch = script_from_file("switch_settings_game.txt");
  // The pinned game holds all three game types, deaths, re-formed formations,
  // flashes, pauses, result holds and starts from the demo and from the panel; the
  // switch's settings page changes the pace, the scan step and the game type mid-run.
  const struct {
    const char* what;
    const Input_Script& script;
    int ticks;
  } games[] = {{"every game type", pinned, 1382},
               {"co-op with pauses", coop, 1500},
               {"settings for the switch, then co-op", by_switch, 900}};
  for (const auto& game : games) {
    const Run_Result plain = run(game.script, game.ticks, 0);
    ASSERT_FALSE(plain.state.empty()) << game.what;
    // Hashed here and by the program in a process of its own (the pin): no address,
    // padding or leftover byte of this process is in the hash.
    if (&game.script == &pinned) {
      EXPECT_EQ(Hash_Line(plain.hash), "hash: " + pinned_hash());
    }
    for (int rollback : {1, 2, 8}) {
      const Run_Result checked = run(game.script, game.ticks, rollback);
      EXPECT_EQ(checked.mismatches, 0) << game.what << ", rollback " << rollback;
      EXPECT_EQ(checked.state, plain.state) << game.what << ", rollback " << rollback;
      EXPECT_EQ(checked.hash, plain.hash) << game.what << ", rollback " << rollback;
    }
  }
}

// Steering's state lives in the value and its take-back is made from it: a run put back
// to before a toggle, or within a hold that becomes a pause, runs on alike.
TEST_F(Game_State_Test, SteeringIsRunAgainAlike) {
  const std::string toggles =
      "seed 9\n1 down 32\n2 up 32\n60 down 32\n61 up 32\n150 down 32\n151 up 32\n200 down 32\n320 up 32\n";
  // Toggled on at tick 40, the hold from tick 60 pauses, a press continues.
  const std::string pausing =
      "seed 9\n1 down 32\n2 up 32\n40 down 32\n41 up 32\n60 down 32\n260 up 32\n300 down 32\n301 up 32\n"
      "330 down 32\n360 up 32\n";
  const struct {
    const char* what;
    std::string script;
  } games[] = {
      {"toggled", "orbivar-input 1\nsetting Switch_Steering=1\n" + toggles},
      {"held", "orbivar-input 1\n" + toggles},
      {"a hold that pauses", "orbivar-input 1\n" + pausing},
      {"toggled, a hold that pauses", "orbivar-input 1\nsetting Switch_Steering=1\n" + pausing},
  };
  std::vector<std::uint64_t> hashes;
  for (const auto& game : games) {
    const Input_Script script = script_from_text(game.script);
    const Run_Result plain = run(script, 400, 0);
    ASSERT_FALSE(plain.state.empty()) << game.what;
    hashes.push_back(plain.hash);
    for (int rollback : {1, 2, 8}) {
      const Run_Result checked = run(script, 400, rollback);
      EXPECT_EQ(checked.mismatches, 0) << game.what << ", rollback " << rollback;
      EXPECT_EQ(checked.hash, plain.hash) << game.what << ", rollback " << rollback;
    }
  }
  EXPECT_NE(hashes[0], hashes[1]) << "toggling changed nothing";
}

// A resize is input like a key: the run put back to before it resizes again and agrees.
TEST_F(Game_State_Test, RecordedResizesAreRunAgainAlike) {
  const char* files[] = {
      "orbivar-input 1\n9 window 800 600\n",
      "orbivar-input 1\nseed 5\n5 down 32\n6 up 32\n9\twindow\t760\t560\n30 window 640 480\n31 window 705 529\n",
      "orbivar-input 1\nwindow 640 480\n3 down 32\n4 up 32\n20 window 780 590\n21 window 780 590\n50 window 360 300\n",
  };
  for (const char* text : files) {
    const Input_Script game = script_from_text(text);
    const Run_Result plain = run(game, 70, 0);
    for (int rollback : {1, 8}) {
      const Run_Result checked = run(game, 70, rollback);
      EXPECT_EQ(checked.mismatches, 0) << text << "rollback " << rollback;
      EXPECT_EQ(checked.hash, plain.hash) << text << "rollback " << rollback;
    }
  }
}

// Where the presses went (a message box up, the keys typed into another window)
// is input too: a run put back to before a box closed must route its presses as before.
TEST_F(Game_State_Test, PressesAroundAMessageBoxAreRunAgainAlike) {
  // As a real window recorded it: the start-up box up, Space closing it while the
  // key-capture gate opens, then a game started and steered.
  const Input_Script game = script_from_text(
      "orbivar-input 1\nseed 9321875\n1 down 8002\n60 down 32\n60 down 8001\n61 up 8002\n76 up 32\n"
      "91 down 32\n91 up 8001\n107 up 32\n122 down 32\n137 up 32\n152 down 32\n183 up 32\n");
  const Run_Result plain = run(game, 260, 0);
  for (int rollback : {1, 8}) {
    const Run_Result checked = run(game, 260, rollback);
    EXPECT_EQ(checked.mismatches, 0) << "rollback " << rollback;
    EXPECT_EQ(checked.hash, plain.hash) << "rollback " << rollback;
  }
}

TEST_F(Game_State_Test, StateKeptOutsideTheValueIsCaughtAndNamed) {
  const Input_Script game = script_from_text("orbivar-input 1\nseed 9\n2 down 32\n3 up 32\n40 down 32\n80 up 32\n");
  // A counter the state does not hold decides a draw from the generator: the
  // first run and the run again after a rollback draw at different ticks.
  int ticks_seen = 0;
  const auto plant = [&ticks_seen](TMainForm1& main) {
    if (++ticks_seen % 50 == 0 && main.The_Animation) main.The_Animation->Random.next();
  };
  EXPECT_EQ(run(game, 200, 0, plant).mismatches, 0) << "without a rollback nothing can differ";
  ::testing::internal::CaptureStdout();
  const Run_Result checked = run(game, 200, 2, plant);
  const std::string printed = ::testing::internal::GetCapturedStdout();
  EXPECT_GT(checked.mismatches, 0);
  EXPECT_NE(printed.find("sync-test: 200 ticks, rollback 2, mismatches "), std::string::npos) << printed;
  EXPECT_NE(printed.find("random generator"), std::string::npos) << printed;
}

TEST_F(Game_State_Test, ARestoredGameRunsOnAsItDidAndSavingAllocatesNothing) {
  const Input_Script game =
      script_from_text("orbivar-input 1\nseed 31\n2 down 32\n3 up 32\n30 down 32\n90 up 32\n120 down 32\n");
  Driven_Cabinet cabinet(settings_file());
  std::unique_ptr<Input_Driver> driver;
  cabinet.main->Started = [&] { driver = std::make_unique<Input_Driver>(*cabinet.main, cabinet.clock, cabinet.keys); };
  cabinet.main->Keep_Settings_File = true;
  cabinet.main->Random_Seed = 31;
  cabinet.main->show();
  cabinet.main->FormShow();
  ASSERT_TRUE(driver && driver->state());
  Game_State& state = *driver->state();
  std::size_t next = 0;
  for (int i = 0; i < 100; ++i) driver->script_tick(game.events, next);
  ASSERT_EQ(cabinet.main->Game_Mode(), Mode_One_Player);

  auto slot = std::make_unique<Game_State_Slot>();
  const auto held = cabinet.keys.held();
  state.hash();  // the first hash may set up what later ones reuse
  const long before = Allocations_So_Far();
  state.save(*slot);
  const std::uint64_t saved = state.hash();
  state.restore(*slot);
  const long made = Allocations_So_Far() - before;
  EXPECT_EQ(made, 0) << "save, restore and hash allocate nothing";
  EXPECT_EQ(state.hash(), saved);
  EXPECT_EQ(Hash_Slot(*slot), saved);

  std::size_t after = next;
  for (int i = 0; i < 60; ++i) driver->script_tick(game.events, after);
  const std::uint64_t ran_on = state.hash();
  EXPECT_NE(ran_on, saved);
  state.restore(*slot);
  cabinet.keys.set_held(held);
  EXPECT_EQ(state.hash(), saved);
  for (int i = 0; i < 60; ++i) driver->script_tick(game.events, next, Tick_Mode::Resimulate);
  EXPECT_EQ(state.hash(), ran_on) << "the same inputs from the same state give the same game";

  // A Tick_Input holding player 1's switch is the switch held through the keys.
  Tick_Input input;
  input.set(1, Input_Fire);
  Game_Tick(state, input, 30, Tick_Mode::Live);
  EXPECT_TRUE(cabinet.keys.is_down(32));
  // In one-button play the switch is both the fire key and the clockwise turn.
  Tick_Input read_back;
  read_back.set(1, Input_Fire | Input_Rotate_Right);
  EXPECT_EQ(cabinet.main->Read_Tick_Input({}), read_back);
  read_back.set(1, Input_Pause_Pressed);
  EXPECT_EQ(cabinet.main->Read_Tick_Input({27}), read_back) << "Esc is a pause press";
  Game_Tick(state, Tick_Input{}, 30, Tick_Mode::Live);
  EXPECT_FALSE(cabinet.keys.is_down(32));
}

// The real-time game runs through the same tick: what the tick timer runs, on a clock
// that moves only with the ticks, is the game an input file of the same presses gives,
// the clock and the one-second timer's phase and all.
TEST_F(Game_State_Test, TheTickTimersGameIsTheSameValueAsAFilesGame) {
  constexpr std::uint32_t Press_Tick = 20, Release_Tick = 24, Enough_Ticks = 90;
  constexpr std::int32_t Space = 32;
  const Input_Script by_file = script_from_text("orbivar-input 1\nseed 12\n" + std::to_string(Press_Tick) +
                                                " down 32\n" + std::to_string(Release_Tick) + " up 32\n");
  std::uint32_t live_ticks = 0;
  std::uint64_t live_hash = 0;
  std::string live_line;
  {
    Driven_Cabinet cabinet(settings_file());
    Prepare_Replay(*cabinet.main, by_file);  // its seed and window, as the file's run has them
    // The switch goes down and up at set ticks of the timer's game, as a player's would.
    cabinet.main->Tick_Observer = [&cabinet] {
      const Game_State* state = cabinet.main->Live_State();
      if (!state) return;
      if (state->tick() == Press_Tick) cabinet.keys.set(Space, true);
      if (state->tick() == Release_Tick) cabinet.keys.set(Space, false);
    };
    cabinet.start();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30'000) {
      const Game_State* state = cabinet.main->Live_State();
      if (state && state->tick() >= Enough_Ticks) break;
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const Game_State* state = cabinet.main->Live_State();
    ASSERT_TRUE(state) << "the tick timer never ran";
    live_ticks = state->tick();
    ASSERT_GE(live_ticks, Enough_Ticks);
    EXPECT_NE(cabinet.main->Game_Mode(), Mode_Demo) << "the switch started a game";
    EXPECT_EQ(cabinet.clock.now_ms(), live_ticks * 30) << "each tick moved the clock one interval";
    live_hash = state->hash();
    live_line = State_Line(*cabinet.main);
  }
  const Run_Result driven = run(by_file, static_cast<int>(live_ticks), 0);
  EXPECT_EQ(driven.state, live_line);
  EXPECT_EQ(driven.hash, live_hash);
}

}  // namespace
}  // namespace orbivar::testing
