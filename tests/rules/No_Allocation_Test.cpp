// The rule steps run on the engine's fixed tables: a busy stretch of play, with
// shots, hits, explosions and expiries, must not allocate at all.
#include "Rules_Fixture.h"
#include "support/Allocation_Counter.h"

namespace orbivar::test {
namespace {

using No_Allocation = Rules_Fixture;

TEST_F(No_Allocation, ABusyStretchOfPlayAllocatesNothing) {
  const auto rocket = rocket_type();
  const auto saucer = saucer_type();
  const auto shot = bullet_type(Class_Saucer_Bullet, saucer);
  const auto bullet = bullet_type(Class_Rocket_Bullet, rocket);
  type(bullet).Bullet_Kind = 2;
  type(rocket).Explosion_Type = explosion_type();
  type(rocket).Gun_Reload_Millisec = 0;
  type(rocket).Control_Keys[Control_Fire] = ' ';
  type(rocket).Control_Keys[Control_Rotate_Clockwise] = ' ';
  type(rocket).Control_Keys[Control_Thrust] = ' ';
  keys.press(' ');
  e().Air_Resistance_Friction = 3;
  for (int i = 0; i < 60; ++i) add_sprite(saucer, 20 + 50 * (i % 12), 20 + 40 * (i / 12));
  const long before = orbivar::testing::Allocations_So_Far();
  int rockets_lost = 0;
  for (int f = 0; f < 600; ++f) {
    if (e().Count_Sprites_Of_Type(rocket) == 0) {
      ++rockets_lost;
      add_rocket(rocket, 300, 400);
    }
    run_frame(30);
  }
  EXPECT_EQ(orbivar::testing::Allocations_So_Far() - before, 0);
  // The stretch really was busy.
  EXPECT_GT(type(bullet).Score, 0u);
  EXPECT_GT(rockets_lost, 1);
  EXPECT_GT(type(shot).Score + type(saucer).Score, 0u);
}

}  // namespace
}  // namespace orbivar::test
