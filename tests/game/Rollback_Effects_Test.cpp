// What a rollback leaves outside the game: re-simulated ticks and restores open no
// file, and once the game runs live again the sound device plays exactly the loops
// a game that never rolled back plays at that tick, the hum as the state says.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include <sys/inotify.h>
#include <unistd.h>

#include "engine/Animation_Unit.h"
#include "game/Game_State.h"
#include "shell/Input_Driver.h"
#include "shell/Timed_Demo.h"
#include "support/Driven_Cabinet.h"
#include "support/Test_Application.h"

namespace orbivar::testing {
namespace {

// Every file opened in a program folder's data folders, whoever opens it (our
// loaders, Qt's image reader, libsndfile): the kernel reports it, not a hook of ours.
class Opened_Files {
 public:
  explicit Opened_Files(const QString& program_folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    for (const char* folder : {"", "/bitmaps", "/sounds"})
      watching_ += ::inotify_add_watch(fd_, (program_folder + folder).toLocal8Bit().constData(), IN_OPEN) >= 0;
  }
  ~Opened_Files() { ::close(fd_); }
  Opened_Files(const Opened_Files&) = delete;
  Opened_Files& operator=(const Opened_Files&) = delete;

  int folders_watched() const { return watching_; }

  // The names opened since the last call, a folder itself as "(folder)".
  std::vector<std::string> take() {
    std::vector<std::string> names;
    alignas(inotify_event) char buffer[16384];
    for (;;) {
      const ssize_t got = ::read(fd_, buffer, sizeof buffer);
      if (got <= 0) break;
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        names.push_back(event->len > 0 ? std::string(event->name) : std::string("(folder)"));
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return names;
  }

 private:
  int fd_;
  int watching_ = 0;
};

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// The looping voices that sound, named by their slots.
std::string what_sounds(const TAnimation& engine, const Recording_Sound_Device& device) {
  const auto looping = [&device](Sound_Device::Voice voice) {
    return voice != 0 && device.sounding(voice) && device.voices.at(voice).looping;
  };
  std::string heard = "heard:";
  if (looping(engine.Background_Sound_Buffer)) heard += " hum";
  for (int t = 1; t <= engine.Sprite_Type_Count; ++t) {
    const TSprite_Types_Record& type = engine.Sprite_Types[t];
    const struct {
      const char* slot;
      Sound_Device::Voice voice;
    } loops[] = {{"motion", type.Motion_Sound_Buffer},
                 {"rotate", type.Rotate_Sound_Buffer},
                 {"thrust", type.Thrust_Sound_Buffer}};
    for (const auto& s : loops)
      if (looping(s.voice)) heard += " (" + type.Sprite_Type_Name + " " + s.slot + ")";
  }
  return heard;
}

// The hum sounds while the game says it plays and the switch is on, and then the output is open.
bool hum_as_the_state_says(const TAnimation& engine, const Recording_Sound_Device& device) {
  const bool effects_on = engine.Sound_Effects_Enabled == 1;
  const bool hum_meant = engine.Background_Sound_Playing == 1 && effects_on;
  return device.sounding(engine.Background_Sound_Buffer) == hum_meant && !(effects_on && device.output_held);
}

struct Run_Result {
  std::vector<std::string> opened_at_start_up, opened_after;
};

class Rollback_Effects_Test : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensure_application(); }

  // A program folder of its own, with copies of the generated pictures and sounds, so
  // that what other test programs open in the build folder is not counted here.
  void SetUp() override {
    for (const char* folder : {"bitmaps", "sounds"}) {
      ASSERT_TRUE(QDir(program.path()).mkpath(folder));
      const QDir built(QString(ORBIVAR_BUILD_DIR) + "/" + folder);
      for (const QString& name : built.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(built.filePath(name), program.filePath(QString(folder) + "/" + name)));
    }
  }

  // 420 ticks of the co-op game with pauses: it starts from the panel at tick 10 and
  // is paused at ticks 300 and 360, each time for a few ticks.
  Run_Result run(int rollback) {
    const Input_Script script = coop_game();
    Opened_Files opened(program.path());
    EXPECT_EQ(opened.folders_watched(), 3);
    Run_Result result;
    Driven_Cabinet cabinet(scratch.filePath("plain.ini").toStdString(), program.path().toStdString());
    cabinet.settings->Overrides = script.settings;
    cabinet.main->Tick_Observer = [&] {
      if (result.opened_at_start_up.empty()) result.opened_at_start_up = opened.take();
    };
    Scripted_Timed_Demo demo(*cabinet.main, script, 420, cabinet.clock, cabinet.keys, rollback);
    cabinet.start();
    for (int i = 0; i < 100 && demo.Final_State().empty(); ++i) QCoreApplication::processEvents();
    EXPECT_FALSE(demo.Final_State().empty());
    result.opened_after = opened.take();
    return result;
  }

  // Up to tick `to` the game runs live on the `guessed` key lines (the file's when
  // null) from tick `from` on; then it goes back to tick `from` and runs those ticks
  // again on the file's lines, as netplay does when the other end's inputs arrive.
  struct Guess {
    std::uint32_t from, to;
    const char* guessed;
  };
  struct Played {
    std::vector<std::string> heard;  // after each live tick, the first at index 0
    int hum_unlike_state = 0;
  };
  static constexpr std::uint32_t Ticks = 330;

  // The co-op game on a recording sound device, driven by its file a tick at a time.
  struct Driven_Game {
    explicit Driven_Game(const std::string& settings_file) : cabinet(settings_file, ORBIVAR_BUILD_DIR, true) {
      Prepare_Replay(*cabinet.main, script);
      cabinet.main->Window_Key_Handler = [](std::int32_t) {};
      cabinet.main->Started = [this] {
        driver = std::make_unique<Input_Driver>(*cabinet.main, cabinet.clock, cabinet.keys);
      };
      cabinet.settings->Overrides = script.settings;
      cabinet.start();
      QCoreApplication::processEvents();  // what start-up left waiting, as before a scripted run's first tick
      EXPECT_TRUE(driver && driver->state());
    }
    void run_to(std::uint32_t tick) {
      while (driver->tick() < tick) driver->script_tick(script.events, next);
    }
    Game_State& state() { return *driver->state(); }

    Input_Script script = coop_game();
    Driven_Cabinet cabinet;
    std::unique_ptr<Input_Driver> driver;
    std::size_t next = 0;
  };

  Played play(const Guess* guess) {
    Driven_Game game(scratch.filePath("plain.ini").toStdString());
    if (!game.driver) return {};
    Driven_Cabinet& cabinet = game.cabinet;
    Input_Driver* driver = game.driver.get();
    const std::vector<Input_Event>& events = game.script.events;
    std::size_t& next = game.next;
    Played played;
    const auto live_tick = [&](const std::vector<Input_Event>& events, std::size_t& next) {
      driver->script_tick(events, next);
      const TAnimation& engine = *cabinet.main->The_Animation;
      played.heard.push_back(what_sounds(engine, *cabinet.sound));
      if (!hum_as_the_state_says(engine, *cabinet.sound)) ++played.hum_unlike_state;
    };
    while (driver->tick() < (guess ? guess->from : Ticks)) live_tick(events, next);
    if (!guess) return played;
    auto before = std::make_unique<Game_State_Slot>();
    driver->state()->save(*before);
    const Scripted_Key_State::Held held = cabinet.keys.held();
    const bool gate = cabinet.main->Switch_Keys().mouse_gate();
    const std::size_t next_before = next;
    std::vector<Input_Event> guessed = events;
    if (guess->guessed) {
      const Input_Script_Result lines = parse_input_script(std::string("orbivar-input 1\n") + guess->guessed);
      EXPECT_EQ(lines.error, "");
      guessed.erase(guessed.begin() + static_cast<std::ptrdiff_t>(next), guessed.end());
      guessed.insert(guessed.end(), lines.script.events.begin(), lines.script.events.end());
    }
    std::size_t guessed_next = next;
    while (driver->tick() < guess->to) live_tick(guessed, guessed_next);
    const Recording_Sound_Device device_before = *cabinet.sound;
    driver->state()->restore(*before);
    cabinet.keys.set_held(held);
    cabinet.main->Switch_Keys().set_mouse_gate(gate);
    next = next_before;
    while (driver->tick() < guess->to) driver->script_tick(events, next, Tick_Mode::Resimulate);
    const Recording_Sound_Device& device = *cabinet.sound;
    EXPECT_TRUE(device.events == device_before.events && device.output_held == device_before.output_held &&
                device.volume == device_before.volume)
        << "a restore and re-simulated ticks reach no device";
    // What the wrong guess played is no longer the game's: those ticks are heard again as they now are.
    played.heard.resize(guess->to);
    while (driver->tick() < Ticks) live_tick(events, next);
    EXPECT_EQ(cabinet.sound->stray_calls, 0) << "a sound call went to a voice the device never made or let go";
    return played;
  }

  static Input_Script coop_game() {
    const Input_Script_Result loaded = load_input_script(ORBIVAR_SOURCE_DIR "/tests/game/coop_1500.txt");
    EXPECT_EQ(loaded.error, "");
    return loaded.script;
  }

  QTemporaryDir scratch, program;
};

// The netplay case: ticks run live on a wrong guess of the inputs, then the game goes
// back to the last tick it was sure of and runs them again on the right inputs.
TEST_F(Rollback_Effects_Test, AfterARollbackTheDeviceSoundsWhatAGameThatNeverGuessedWrongSounds) {
  const struct {
    const char* what;
    std::uint32_t from, to;  // the guess is taken back to the state after `from`
    const char* guessed;     // the key lines played live in between, in place of the file's
  } cases[] = {
      {"the start of the game came late", 5, 14, "6 down 39\n7 up 39\n8 down 39\n9 up 39\n"},
      {"a start that never was", 0, 8, "1 down 32\n2 up 32\n"},
      {"a pause that came late", 295, 305, ""},
      {"a pause that never was", 200, 210, "202 down 27\n203 up 27\n"},
      {"a turn that never was", 212, 222, "213 down 32\n"},
      {"a life was lost with the bullets' loops running", 120, 128, nullptr},
  };
  const Played plain = play(nullptr);
  // The game gives the comparison something to catch: the hum, a rocket's loops, a held pause.
  const auto heard_at = [&plain](std::uint32_t tick) { return plain.heard.at(tick - 1); };
  EXPECT_EQ(heard_at(1), "heard:") << "the demo is silent";
  EXPECT_NE(heard_at(210).find(" hum (Player"), std::string::npos) << heard_at(210);
  EXPECT_EQ(heard_at(300), "heard:") << "paused";
  EXPECT_NE(heard_at(123).find("Saucer Bullet motion"), std::string::npos) << heard_at(123);
  EXPECT_EQ(heard_at(124).find("Bullet"), std::string::npos) << "a lost life stops the bullets' loops";
  EXPECT_EQ(plain.hum_unlike_state, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Guess guess{c.from, c.to, c.guessed};
    const Played rolled = play(&guess);
    EXPECT_EQ(rolled.hum_unlike_state, 0);
    for (std::uint32_t tick = c.to + 1; tick <= Ticks; ++tick) {
      if (rolled.heard.at(tick - 1) == heard_at(tick)) continue;
      ADD_FAILURE() << "after tick " << tick << " the game that never guessed sounds \"" << heard_at(tick)
                    << "\" and the rolled-back one \"" << rolled.heard.at(tick - 1) << "\"";
      break;
    }
  }
}

TEST_F(Rollback_Effects_Test, ReSimulatedTicksAndRestoresOpenNoFile) {
  const Run_Result plain = run(0);
  // Start-up reads every picture and sound: the watch sees them, so a silence after it means something.
  EXPECT_GE(plain.opened_at_start_up.size(), 10u) << joined(plain.opened_at_start_up);
  // A game start loops the hum and shows its labels from memory.
  for (const std::string& name : plain.opened_after) {
    EXPECT_EQ(name.find("hum"), std::string::npos) << joined(plain.opened_after);
    EXPECT_EQ(name.find("Labels"), std::string::npos) << joined(plain.opened_after);
  }
  // Rolled back 8 ticks at every tick, across the start and the pauses: not one more file.
  const Run_Result rolled = run(8);
  EXPECT_EQ(joined(rolled.opened_after), joined(plain.opened_after));
}

// A restore puts the sound switch back through its handler, which stops the sounds
// and clears flags the rules keep; the restored game has its own flags all the same.
TEST_F(Rollback_Effects_Test, ARestoreAcrossTheSoundSwitchKeepsTheGamesSoundFlags) {
  Driven_Game game(scratch.filePath("plain.ini").toStdString());
  ASSERT_TRUE(game.driver);
  TCheckBox& sound = *game.cabinet.settings_form->Enable_Sound_Effects_CheckBox;
  game.run_to(205);
  sound.Set_Checked(false);
  game.run_to(215);  // the rocket turns, thrusts and fires unheard: its flags are set all the same
  const TAnimation& engine = *game.cabinet.main->The_Animation;
  ASSERT_EQ(engine.Sprite_Types[game.cabinet.main->Types().Player_1_Ship_Type].Thrust_Sound_Playing, 1);
  auto saved = std::make_unique<Game_State_Slot>();
  game.state().save(*saved);
  sound.Set_Checked(true);
  game.run_to(220);
  game.state().restore(*saved);
  EXPECT_EQ(game.state().hash(), Hash_Slot(*saved));
  EXPECT_FALSE(sound.Checked());
}

}  // namespace
}  // namespace orbivar::testing
