// The order of the rules within a frame, run through the engine's own sequence:
// what each step sees of the steps before it, and the frame a flash shows in.
#include "Rules_Fixture.h"

namespace orbivar::test {
namespace {

using Frame_Order = Rules_Fixture;

TEST_F(Frame_Order, AnExplosionIsFirstAnimatedInTheFrameAfterItsCollision) {
  const auto rocket = rocket_type();
  const auto saucer = saucer_type();
  const auto explosion = explosion_type();
  type(rocket).Explosion_Type = explosion;
  // Both sprites are centred on (216, 216), so they overlap from the start.
  add_sprite(rocket, 200, 200);
  add_sprite(saucer, 200, 208);
  run_frame();
  ASSERT_EQ(e().Count_Sprites_Of_Type(explosion), 1);
  // A new sprite goes to the end of the table, so the count doubles as the explosion's slot
  // number.
  const int x = e().Sprites_On_Screen_Count;
  EXPECT_EQ(slot(x).Last_Frame_Change_Tick, 0u) << "the animation step ran before the collision made it";
  run_frame();
  EXPECT_EQ(slot(x).Last_Frame_Change_Tick, clock.now_ms());
}

TEST_F(Frame_Order, ASaucerFiresFromWhereTheGroupStoodBeforeItMoved) {
  const auto saucer = saucer_type();
  const auto shot = bullet_type(Class_Saucer_Bullet, saucer, 5.0, 400);
  // The interval far exceeds the 100 ms frame and the change tick is set to now, so no new
  // direction is drawn and the step of 3 survives.
  type(saucer).Change_Direction_Every_Millisec = 1'000'000;
  add_rocket(rocket_type(), 300, 50);                // straight above the saucer's centre
  const int s = add_sprite(saucer, 300, 192, 3, 0);  // centre (316, 200), drifting right
  slot(s).Last_Direction_Change_Tick = clock.now_ms();
  run_frame(100);
  ASSERT_EQ(e().Count_Sprites_Of_Type(shot), 1);
  EXPECT_EQ(slot(s).X, 303);
  // The 4-pixel shot is centred on 316, where the saucer stood before its step; fired after the
  // move it would start at 319 - 2 = 317.
  EXPECT_EQ(slot(e().Sprites_On_Screen_Count).X, 316 - 2);
}

TEST_F(Frame_Order, TheFlashShowsInThePictureOfItsCollisionAndEndsAfterItsTime) {
  const auto rocket = rocket_type();
  const auto saucer = saucer_type();
  e().Set_Flash_Screen_For_Millisec(100);
  const auto flashing = [&] { return e().Back_Buffer_Bitmap.pixel(0, 0) == White; };
  clock.advance(30);
  e().Animate_Frame(nullptr, 0);
  EXPECT_FALSE(flashing());
  add_sprite(rocket, 200, 200);
  add_sprite(saucer, 200, 208);
  clock.advance(30);
  e().Animate_Frame(nullptr, 0);
  EXPECT_TRUE(flashing()) << "the collision's own frame";
  EXPECT_EQ(e().Flash_Start_Tick, clock.now_ms());
  // These frames come 70, 100 and 101 ms after the collision: the flash still shows at exactly 100
  // ms and ends once more than that has passed.
  for (const auto& [ms, shown] : {std::pair{70u, true}, std::pair{30u, true}, std::pair{1u, false}}) {
    clock.advance(ms);
    e().Animate_Frame(nullptr, 0);
    EXPECT_EQ(flashing(), shown) << ms;
  }
}

TEST_F(Frame_Order, ASteeredBulletsRangeCountsTheSpeedItWasFiredWith) {
  const auto rocket = rocket_type();
  const auto bullet = bullet_type(Class_Rocket_Bullet, rocket, 4.5, 10);
  type(bullet).Bullet_Kind = 2;
  add_rocket(rocket, 100, 100);
  add_sprite(bullet, 300, 300, 1.0, 0);  // fired at one pixel a frame, steered at 4.5
  // Ten updates at the firing speed of 1 make 10, which does not exceed the range of 10; the
  // eleventh makes 11. Counted at 4.5, the bullet would be gone in its third update, at 13.5.
  for (int frame = 1; frame <= 10; ++frame) {
    run_frame();
    ASSERT_EQ(e().Count_Sprites_Of_Type(bullet), 1) << frame;
  }
  run_frame();
  EXPECT_EQ(e().Count_Sprites_Of_Type(bullet), 0);
}

}  // namespace
}  // namespace orbivar::test
