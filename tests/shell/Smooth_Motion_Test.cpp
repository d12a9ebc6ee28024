// Smooth motion in the cabinet: at a slowed game speed pictures come between the
// ticks at least every 30 ms, and the game played is the same with them or without.
#include "Cabinet_Fixture.h"
#include "game/Game_State.h"
#include "shell/State_Line.h"
#include "shell/Timed_Demo.h"

namespace orbivar::testing {
namespace {

class Smooth_Motion_Cabinet : public Cabinet_Test {
 protected:
  struct Run {
    std::string state;
    std::uint64_t hash = 0;
    std::uint64_t pictures = 0;  // presented after the game's first tick
    int longest_wait_ms = 0;     // between two pictures, ticks' and others'
  };

  // A seeded one-switch game at `percent` speed, the switch held now and then. The
  // picture timer is served the way its event would be: the clock moves on by its wait.
  Run play(int percent, bool smooth) {
    tear_down();
    clock.set(1'000'000);
    build(scratch.filePath("Orbivar.INI").toStdString());
    main->Random_Seed = 7;
    start();
    settings_form->Smooth_Motion_CheckBox->Set_Checked(smooth);
    settings_form->Game_Speed_Percent_SpinEdit->Set_Value(percent);
    main->Start_Game_BitBtnClick();
    const int interval = main->Game_Animation_Timer->interval();
    Run run;
    tick(1, static_cast<std::uint32_t>(interval));
    const std::uint64_t pictures_before = main->Pictures_Presented;
    for (int i = 0; i < 150; ++i) {
      if (i % 25 == 3) keys.press(VK_Space);
      if (i % 25 == 15) keys.release(VK_Space);
      int waited = 0;
      while (main->Picture_Timer->isActive()) {
        const int wait = main->Picture_Timer->interval();
        main->Picture_Timer->stop();
        clock.advance(static_cast<std::uint32_t>(wait));
        waited += wait;
        run.longest_wait_ms = std::max(run.longest_wait_ms, wait);
        main->Present_Between_Ticks();
      }
      run.longest_wait_ms = std::max(run.longest_wait_ms, interval - waited);
      tick(1, static_cast<std::uint32_t>(interval - waited));
    }
    keys.release_all();
    run.pictures = main->Pictures_Presented - pictures_before;
    run.state = State_Line(*main);
    run.hash = Game_State(engine(), *main, main->Game_Time().real(), main->Game_Time()).hash();
    return run;
  }
};

TEST_F(Smooth_Motion_Cabinet, SlowedGamesGetPicturesEvery30MsAndPlayTheSameWithoutThem) {
  struct Pace {
    int percent;
    std::uint64_t pictures_with_smooth_motion;  // for 150 ticks and what comes between
  };
  for (const Pace pace : {Pace{100, 150}, Pace{50, 300}, Pace{20, 750}}) {
    const Run smooth = play(pace.percent, true);
    const Run stepped = play(pace.percent, false);
    EXPECT_EQ(smooth.pictures, pace.pictures_with_smooth_motion) << pace.percent << " %";
    EXPECT_LE(smooth.longest_wait_ms, 30) << pace.percent << " %";
    EXPECT_EQ(stepped.pictures, 150u) << pace.percent << " %: one picture a tick";
    EXPECT_EQ(smooth.state, stepped.state) << pace.percent << " %";
    EXPECT_EQ(smooth.hash, stepped.hash) << pace.percent << " %";
  }
}

TEST_F(Smooth_Motion_Cabinet, NoPicturesBetweenTicksWhilePausedOrDrivenByAFile) {
  start();
  settings_form->Game_Speed_Percent_SpinEdit->Set_Value(50);
  main->Start_Game_BitBtnClick();
  tick(3, 60);
  ASSERT_TRUE(main->Picture_Timer->isActive());
  const std::uint64_t pictures = main->Pictures_Presented;
  main->Pause_Game_ButtonClick();
  clock.advance(30);
  main->Present_Between_Ticks();
  EXPECT_EQ(main->Pictures_Presented, pictures) << "paused";
  main->Continue_BitBtnClick();
  main->Ticks_Driven = true;
  tick(1, 60);
  clock.advance(30);
  main->Present_Between_Ticks();
  EXPECT_FALSE(engine().Smooth_Motion()) << "a file's ticks are drawn as they come";
  EXPECT_EQ(main->Pictures_Presented, pictures + 1) << "the tick's own picture only";
  main->Ticks_Driven = false;
}

TEST_F(Smooth_Motion_Cabinet, TheTimedDemoCountsThePicturesBesideTheFrames) {
  start();
  settings_form->Game_Speed_Percent_SpinEdit->Set_Value(50);
  Timed_Demo demo(*main, 10);
  for (int i = 0; i < 10; ++i) {
    tick(1, 30);
    if (!main->Picture_Timer->isActive()) continue;
    clock.advance(30);
    main->Present_Between_Ticks();
  }
  QCoreApplication::processEvents();
  // Nine intervals counted, each with its tick's picture and one between.
  EXPECT_NE(demo.Report().find(" frames, "), std::string::npos) << demo.Report();
  EXPECT_EQ(demo.Report().substr(demo.Report().rfind(", ")), ", pictures 18") << demo.Report();
  main->Tick_Observer = nullptr;
}

}  // namespace
}  // namespace orbivar::testing
