// The network game's correction of the other player's rocket in the real window: after a
// rollback the picture shows the rocket gliding from where it was drawn to where it is,
// the same picture as without the glide once it has settled, and the game itself, its
// hash, is the same with the glide and without.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/Animation_Unit.h"
#include "game/Game_State.h"
#include "game/Tick_Input.h"
#include "platform/Input_Script.h"
#include "shell/Cabinet_Rollback.h"
#include "shell/Input_Driver.h"
#include "shell/Timed_Demo.h"
#include "support/Driven_Cabinet.h"
#include "support/Test_Application.h"

namespace orbivar::testing {
namespace {

struct Played {
  std::vector<double> nudges;                // the drawn rocket's distance from its place, a live tick each
  std::vector<std::vector<Pixel>> pictures;  // the playfield after each of those ticks
  double correction = 0.0;                   // how far the rollback moved the rocket
  std::uint64_t hash = 0;
};

std::vector<Pixel> pixels_of(const Bitmap& b) {
  return {b.data(), b.data() + static_cast<std::size_t>(b.width()) * static_cast<std::size_t>(b.height())};
}

// The deepest rollback the settings allow: a thrust guessed wrong for this long moves a
// rocket by a few pixels.
constexpr int Rolled_Back = net::Max_Rollback_Limit;

// The co-op game of the sync test's file up to tick 150 with player 2 on two buttons, then
// as this end (player 1) plays it over the network: player 2's thrust guessed held for the
// deepest rollback, the rollback to the right input (a turn), and six live ticks after it.
Played play(const std::string& settings_file, bool glide) {
  ensure_application();
  const Input_Script_Result loaded = load_input_script(ORBIVAR_SOURCE_DIR "/tests/game/coop_1500.txt");
  EXPECT_EQ(loaded.error, "");
  Input_Script script = loaded.script;
  script.settings.push_back({"P2_One_Button_Game_CheckBox", "0"});
  Driven_Cabinet cabinet(settings_file);
  std::unique_ptr<Input_Driver> driver;
  Prepare_Replay(*cabinet.main, script);
  cabinet.main->Window_Key_Handler = [](std::int32_t) {};
  cabinet.main->Started = [&] { driver = std::make_unique<Input_Driver>(*cabinet.main, cabinet.clock, cabinet.keys); };
  cabinet.settings->Overrides = script.settings;
  cabinet.start();
  QCoreApplication::processEvents();
  if (!driver || !driver->state()) {
    ADD_FAILURE() << "the game did not start";
    return {};
  }
  std::size_t next = 0;
  while (driver->tick() < 150) driver->script_tick(script.events, next);

  TMainForm1& main = *cabinet.main;
  Cabinet_Rollback game(*driver, cabinet.keys, main.Switch_Keys(), nullptr,
                        glide ? main.Glide_Remote_Rocket(0) : nullptr);
  const TAnimation& engine = *main.The_Animation;
  const auto rocket = [&] { return engine.First_Sprite_Of_Type(main.Types().Player_2_Ship_Type); };
  const std::array<net::Net_Input, 2> guessed{0, Input_Thrust};
  const std::array<net::Net_Input, 2> right{0, Input_Rotate_Right};
  for (int t = 0; t < Rolled_Back; ++t) {
    game.save_state(t);
    game.advance_tick(guessed, false);
  }
  Played played;
  if (rocket() == nullptr) {
    ADD_FAILURE() << "no rocket for player 2";
    return played;
  }
  const double guessed_x = rocket()->X, guessed_y = rocket()->Y;
  game.load_state(0);
  for (int t = 0; t < Rolled_Back; ++t) {
    game.save_state(t);
    game.advance_tick(right, true);
  }
  played.correction = std::hypot(rocket()->X - guessed_x, rocket()->Y - guessed_y);
  for (int t = Rolled_Back; t < Rolled_Back + 6; ++t) {
    game.save_state(t % net::Rollback_Slot_Count);
    game.advance_tick(right, false);
    double dx = 0.0, dy = 0.0;
    played.nudges.push_back(rocket() != nullptr && main.sprite_nudge(*rocket(), dx, dy) ? std::hypot(dx, dy) : 0.0);
    played.pictures.push_back(pixels_of(engine.Back_Buffer_Bitmap));
  }
  played.hash = driver->state()->hash();
  return played;
}

TEST(Remote_Rocket_Glide, ARollbackThatMovesTheOtherRocketGlidesOverFiveFramesAndTheGameStaysTheSame) {
  QTemporaryDir scratch;
  const std::string settings = scratch.filePath("plain.ini").toStdString();
  const Played gliding = play(settings, true);
  const Played jumping = play(settings, false);
  ASSERT_EQ(gliding.nudges.size(), 6u);
  ASSERT_GT(gliding.correction, 3.0) << "the right input moves the rocket elsewhere";
  ASSERT_LT(gliding.correction, 48.0) << "and not so far that it is drawn as a jump";
  // The whole correction, less the first frame's part of it: fast at first, then gently.
  EXPECT_NEAR(gliding.nudges[0], 0.64 * gliding.correction, 0.5);
  for (std::size_t frame = 1; frame < 4; ++frame) {
    EXPECT_LT(gliding.nudges[frame], gliding.nudges[frame - 1]) << frame;
    EXPECT_GT(gliding.nudges[frame], 0.0) << frame;
  }
  EXPECT_EQ(gliding.nudges[4], 0.0) << "the fifth frame draws the rocket where it is";
  EXPECT_EQ(gliding.nudges[5], 0.0);
  EXPECT_NE(gliding.pictures[0], jumping.pictures[0]) << "the glide is in the picture";
  EXPECT_EQ(gliding.pictures[4], jumping.pictures[4]) << "and once it has settled, the pictures agree";
  EXPECT_EQ(gliding.pictures[5], jumping.pictures[5]);
  for (const double nudge : jumping.nudges) EXPECT_EQ(nudge, 0.0);
  EXPECT_EQ(gliding.hash, jumping.hash) << "the glide is the picture's alone";
}

}  // namespace
}  // namespace orbivar::testing
