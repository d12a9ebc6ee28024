// Bullets: the players' guns (reload, per-slot limit, rotated gun point, the
// dropped press), straight and steered flight, the travel limit, ownership by
// slot number, and the saucers' aimed fire with its group-wide limit.
#include <set>

#include "Rules_Fixture.h"
#include "rules/Gun_Rules.h"

namespace orbivar::test {
namespace {

class Guns : public Rules_Fixture {
 protected:
  void SetUp() override {
    Rules_Fixture::SetUp();
    rocket = rocket_type();
    bullet = bullet_type(Class_Rocket_Bullet, rocket);
    r = add_rocket(rocket, 300, 200);
  }
  // Presses fire before every update and appends the 1-based numbers of the frames in which a shot
  // came. A shot is recognised by its tick being the current time, so ms_per_frame must not be 0,
  // or a later frame without a shot would be counted too.
  void hold_fire_for(int frames, std::uint32_t ms_per_frame, std::vector<int>& shot_frames) {
    for (int f = 1; f <= frames; ++f) {
      const int before = e().Count_Sprites_Of_Type(bullet);
      slot(r).Fire_Command = 1;
      clock.advance(ms_per_frame);
      Move_Sprites(e());
      EXPECT_EQ(slot(r).Fire_Command, 0) << "the press is consumed even when no shot comes";
      if (slot(r).Last_Shot_Tick == clock.now_ms()) {
        shot_frames.push_back(f);
        // The new bullet is the last sprite; a spent one may have left in the same frame.
        EXPECT_EQ(slot(e().Sprites_On_Screen_Count).Owner_Slot, r);
        // One bullet may expire as another is fired, which leaves the count unchanged, so the test
        // cannot ask for an increase.
        EXPECT_GE(e().Count_Sprites_Of_Type(bullet), before);
      }
    }
  }
  std::uint16_t rocket = 0, bullet = 0;
  int r = 0;
};

// The rocket's centre is (316, 216), the gun point for 90 degrees moves that to (331, 215), and
// half the 4-pixel bullet is taken off to give its top left corner, (329, 213). Heading 90 points
// right, so the whole speed of 4.5 goes into Step_X.
TEST_F(Guns, ABulletLeavesTheRotatedGunPointOnTheRocketsHeading) {
  slot(r).Angle = 90;
  type(rocket).Gun_Point_X_Offsets[90] = 15;
  type(rocket).Gun_Point_Y_Offsets[90] = -1;
  slot(r).Fire_Command = 1;
  Move_Sprites(e());
  ASSERT_EQ(e().Sprites_On_Screen_Count, 2);
  const TSprite_On_Screen_Record& b = slot(2);
  EXPECT_EQ(b.Sprite_Type, bullet);
  EXPECT_DOUBLE_EQ(b.X, 300 + 16 + 15 - 2);
  EXPECT_DOUBLE_EQ(b.Y, 200 + 16 - 1 - 2);
  EXPECT_NEAR(b.Step_X, 4.5, 1e-12);
  EXPECT_NEAR(b.Step_Y, 0, 1e-12);
  EXPECT_EQ(b.Angle, 90);
  EXPECT_EQ(b.Owner_Slot, r);
  EXPECT_EQ(b.Distance_Travelled, 0) << "not moved in the frame it was fired";
  Move_Sprites(e());
  EXPECT_NEAR(slot(2).X, 300 + 16 + 15 - 2 + 4.5, 1e-12);
}

TEST_F(Guns, HeldFireShootsOnlyAfterTheReloadTime) {
  // 30 ms frames, reload 200: 0 ms since tick 0 allows the first shot at once,
  // then a shot at the first frame more than 200 ms later (7 frames = 210 ms).
  std::vector<int> shots;
  // Four shots stay under the limit of 5 bullets, so only the reload time spaces them.
  hold_fire_for(22, 30, shots);
  EXPECT_EQ(shots, (std::vector<int>{1, 8, 15, 22}));
}

// The start is 96 ms before the wrap, so the clock passes zero in the fourth frame. In the seventh
// it reads 114, and the unsigned difference from the last shot is still 210 ms, more than the
// reload of 200.
TEST_F(Guns, ReloadCountsAcrossTheClockWrap) {
  clock.set(0xFFFFFFA0u);
  slot(r).Last_Shot_Tick = 0xFFFFFFA0u;
  std::vector<int> shots;
  hold_fire_for(10, 30, shots);  // the clock passes 2^32 on the way
  EXPECT_EQ(shots, (std::vector<int>{7}));
}

TEST_F(Guns, BulletLimitPerSlotAndAZeroLimitNeverFires) {
  type(rocket).Max_Bullets_On_Screen = 1;
  type(rocket).Gun_Reload_Millisec = 0;
  type(bullet).Bullet_Travel_Distance = 45;  // gone in its 11th update
  std::vector<int> shots;
  hold_fire_for(25, 30, shots);
  // The bullet fired in frame 1 is first moved in frame 2. Ten updates take it to exactly 45,
  // still within range, and the eleventh, in frame 12, to 49.5. The rocket fires again in that
  // same frame, so the spent bullet no longer counts against the limit by then.
  EXPECT_EQ(shots, (std::vector<int>{1, 12, 23}));

  type(rocket).Max_Bullets_On_Screen = 0;
  // The bullet from frame 23 is still flying; with it gone, only the limit of 0 can hold back the
  // fire.
  e().Remove_Sprites_Of_Class(Class_Rocket_Bullet);
  shots.clear();
  hold_fire_for(5, 300, shots);
  EXPECT_TRUE(shots.empty());
}

// Unlike a press refused by the reload time or the limit, which is used up, the command of a ship
// whose type has no bullet is left set.
TEST_F(Guns, ShipsWithoutABulletTypeKeepTheirFireCommand) {
  type(rocket).Bullet_Type = 0;
  slot(r).Fire_Command = 1;
  Move_Sprites(e());
  EXPECT_EQ(slot(r).Fire_Command, 1);
  EXPECT_EQ(e().Sprites_On_Screen_Count, 1);
}

// With the table full, the shot adds no sprite and shows one message, yet the shot tick is set, so
// the rocket has to wait out its reload all the same.
TEST_F(Guns, ARefusedBulletStillCountsAsAShot) {
  const auto filler = new_type(Class_Explosion, 4, 4);
  while (e().Sprites_On_Screen_Count < Max_Sprites_On_Screen) add_sprite(filler, 0, 0, 0, 0, 0);
  slot(r).Fire_Command = 1;
  Move_Sprites(e());
  EXPECT_EQ(e().Sprites_On_Screen_Count, Max_Sprites_On_Screen);
  ASSERT_EQ(messages.entries.size(), 1u);
  EXPECT_EQ(slot(r).Last_Shot_Tick, clock.now_ms());
}

// 55 updates of 4.5 make 247.5, within the range of 250, and the 56th makes 252. Only the bullet
// leaves, without a message; the rocket stays.
TEST_F(Guns, BulletsLeaveInTheUpdateTheirPathExceedsTheRange) {
  const int b = add_sprite(bullet, 100, 100, 4.5, 0);
  for (int update = 1; update <= 55; ++update) {
    Move_Sprites(e());
    ASSERT_EQ(e().Count_Sprites_Of_Type(bullet), 1) << update;
  }
  EXPECT_DOUBLE_EQ(slot(b).Distance_Travelled, 247.5);
  Move_Sprites(e());
  EXPECT_EQ(e().Count_Sprites_Of_Type(bullet), 0);
  EXPECT_EQ(e().Sprites_On_Screen_Count, 1);
  EXPECT_TRUE(messages.entries.empty());
}

TEST_F(Guns, SteeredBulletsFollowTheirRocketAndWanderWhenOrphaned) {
  type(bullet).Bullet_Kind = 2;
  slot(r).Angle = 90;
  slot(r).Fire_Command = 1;
  Move_Sprites(e());
  const int b = 2;
  // The bullet takes the rocket's angle in the same update, so each step is checked against the
  // heading just set: 180 gives (0, 4.5), straight down, and 270 gives (-4.5, 0), to the left.
  for (double angle : {90.0, 180.0, 270.0, 33.0}) {
    slot(r).Angle = angle;
    const double x = slot(b).X, y = slot(b).Y;
    Move_Sprites(e());
    EXPECT_NEAR(slot(b).X - x, 4.5 * std::sin(angle * std::numbers::pi / 180), 1e-9) << angle;
    EXPECT_NEAR(slot(b).Y - y, -4.5 * std::cos(angle * std::numbers::pi / 180), 1e-9) << angle;
  }
  // Removing the rocket closes the table up, so the bullet is in slot 1 from here on.
  e().Remove_Sprite_From_Screen(static_cast<std::uint16_t>(r), 0);
  std::set<double> headings;
  // The 4 steered moves and these 30 stay below the 55 that the range allows, so the bullet lasts
  // through the loop.
  for (int i = 0; i < 30 && e().Sprites_On_Screen_Count == 1; ++i) {
    Move_Sprites(e());
    if (e().Sprites_On_Screen_Count == 0) break;
    const double a = slot(1).Angle;
    EXPECT_EQ(a, std::trunc(a));
    EXPECT_GE(a, 0);
    EXPECT_LE(a, 179);
    headings.insert(a);
  }
  EXPECT_GT(headings.size(), 10u) << "a fresh heading every frame";
}

TEST_F(Guns, OwnershipIsBySlotNumberAsTheTableStandsNow) {
  const auto other = new_type(Class_Explosion, 4, 4);
  // Table: other, rocket; the rocket fires from slot 2.
  e().Remove_Sprite_From_Screen(static_cast<std::uint16_t>(r), 0);
  add_sprite(other, 0, 0, 0, 0, 0);
  r = add_rocket(rocket, 300, 200);
  type(rocket).Max_Bullets_On_Screen = 1;
  type(rocket).Gun_Reload_Millisec = 0;
  slot(r).Fire_Command = 1;
  clock.advance(10);
  Move_Sprites(e());
  ASSERT_EQ(slot(3).Owner_Slot, 2);
  // The other sprite leaves: the rocket closes up into slot 1, its bullet keeps
  // naming slot 2, so the rocket's own count is 0 and it may fire again.
  e().Remove_Sprite_From_Screen(1, 0);
  slot(1).Fire_Command = 1;
  clock.advance(10);
  Move_Sprites(e());
  EXPECT_EQ(e().Count_Sprites_Of_Type(bullet), 2);
  // Slot 3 is the second bullet; the first has closed up into slot 2 and still names slot 2 as its
  // owner.
  EXPECT_EQ(slot(3).Owner_Slot, 1);
}

class Saucer_Fire : public Rules_Fixture {
 protected:
  void SetUp() override {
    Rules_Fixture::SetUp();
    saucer = saucer_type();
    shot = bullet_type(Class_Saucer_Bullet, saucer, 5.0, 400);
    // With no speed the saucers stay where they are put, so the expected firing points and
    // bearings hold over many updates.
    type(saucer).Change_Direction_Increment = 0;
    type(saucer).Max_Speed = 0;
  }
  std::uint16_t saucer = 0, shot = 0;
};

// Both ends of the aim are centres. In the last case the rocket's is (416, 300), 100 right of and
// 100 below the saucer's (316, 200), so the speed of 5 splits into 5 / sqrt 2 on each axis.
TEST_F(Saucer_Fire, WithoutErrorTheShotHeadsAtTheTargetsCentre) {
  const auto rocket = rocket_type();
  struct Case {
    double rocket_x, rocket_y, step_x, step_y;
  } cases[] = {{300, 50, 0, -5},
               {300, 400, 0, 5},
               {500, 184, 5, 0},
               {100, 184, -5, 0},
               {400, 284, 5 / std::sqrt(2.0), 5 / std::sqrt(2.0)}};
  for (const Case& c : cases) {
    // The clock stands still between cases, so each needs a new saucer that has no reload to wait
    // out. Clearing the table also keeps the shot in slot 3.
    e().Remove_All_Sprites_From_Screen();
    add_rocket(rocket, c.rocket_x, c.rocket_y);
    const int s = add_sprite(saucer, 300, 192);  // centre (316, 200)
    Move_Sprites(e());
    ASSERT_EQ(e().Count_Sprites_Of_Type(shot), 1);
    const TSprite_On_Screen_Record& b = slot(3);
    EXPECT_NEAR(b.Step_X, c.step_x, 1e-9) << c.rocket_x << "," << c.rocket_y;
    EXPECT_NEAR(b.Step_Y, c.step_y, 1e-9) << c.rocket_x << "," << c.rocket_y;
    EXPECT_EQ(b.X, 316 - 2);
    EXPECT_EQ(b.Y, 200 - 2);
    EXPECT_EQ(b.Owner_Slot, s);
  }
}

TEST_F(Saucer_Fire, WithNoRocketTheSaucersAimAtTheTopLeftCorner) {
  add_sprite(saucer, 300 - 16, 300 - 8);  // centre (300, 300)
  Move_Sprites(e());
  ASSERT_EQ(e().Sprites_On_Screen_Count, 2);
  EXPECT_NEAR(slot(2).Angle, 315, 1e-9);
}

// The rocket is straight above the saucer, at bearing 0, so the shot's angle is the error itself.
// Errors to the left come back just under 360, such as 352 for -8, and are folded to negative
// values before they are compared.
TEST_F(Saucer_Fire, AimingErrorStaysWithinItsHalfWidth) {
  const auto rocket = rocket_type();
  add_rocket(rocket, 300 - 16, 0);
  add_sprite(saucer, 300 - 16, 300);
  type(saucer).Intentional_Bullet_Error_Degrees = 10;
  type(saucer).Gun_Reload_Millisec = 0;
  double lowest = 0, highest = 0;
  for (int i = 0; i < 300; ++i) {
    clock.advance(1);
    Move_Sprites(e());
    double a = slot(3).Angle;
    if (a > 180) a -= 360;
    lowest = std::min(lowest, a);
    highest = std::max(highest, a);
    // Taking the shot away puts the next one in slot 3 again and keeps the bullet limit from
    // stopping the fire.
    e().Remove_Sprite_From_Screen(3, 0);
  }
  EXPECT_GT(lowest, -10);
  EXPECT_LE(highest, 10);
  EXPECT_LT(lowest, -8);
  EXPECT_GT(highest, 8);
}

// Both saucers are ready in the first update, but slot 2 fires first and its one bullet uses up
// the limit for the whole group. The 60 frames after it cover 1800 ms, long enough for slot 2 to
// get past its reload of 1000 ms and fire again.
TEST_F(Saucer_Fire, TheGroupLimitLetsTheHighestReadySlotFire) {
  type(saucer).Max_Bullets_On_Screen = 1;
  type(saucer).Gun_Reload_Millisec = 1000;
  type(shot).Bullet_Travel_Distance = 20;  // gone in its 5th update
  add_sprite(saucer, 100, 100);
  add_sprite(saucer, 200, 100);
  Move_Sprites(e());
  ASSERT_EQ(e().Sprites_On_Screen_Count, 3);
  EXPECT_EQ(slot(3).Owner_Slot, 2);
  std::vector<int> owners;
  for (int f = 0; f < 60; ++f) {
    clock.advance(30);
    Move_Sprites(e());
    ASSERT_LE(e().Count_Sprites_Of_Type(shot), 1);
    for (int s : {2, 1})
      if (slot(s).Last_Shot_Tick == clock.now_ms()) owners.push_back(s);
  }
  // The lower saucer fires once the bullet is gone; the higher waits out its reload.
  ASSERT_GE(owners.size(), 2u);
  EXPECT_EQ(owners[0], 1);
  EXPECT_EQ(owners[1], 2);
}

TEST_F(Saucer_Fire, ADemoSaucerWithoutBulletTypeNeverFires) {
  type(saucer).Bullet_Type = 0;
  add_sprite(saucer, 100, 100);
  for (int f = 0; f < 10; ++f) run_frame(100);
  EXPECT_EQ(e().Sprites_On_Screen_Count, 1);
}

}  // namespace
}  // namespace orbivar::test
