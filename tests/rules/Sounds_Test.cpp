// The motion and collision steps drive the sound slots at their places: rotate
// and thrust sounds follow the commands, moving bullets hum while they move,
// and only a collision plays the destroyed sound.
#include "Rules_Fixture.h"

namespace orbivar::test {
namespace {

using Call = orbivar::testing::Recording_Sound_Device::Op;

class Sounds : public Rules_Fixture {
 public:
  void SetUp() override {
    Rules_Fixture::SetUp();
    e().Sound_Effects_Enabled = 1;
    rocket = rocket_type();
    bullet = bullet_type(Class_Rocket_Bullet, rocket, 4.5, 20);
    saucer = saucer_type();
    TSprite_Types_Record& r = type(rocket);
    r.Rotate_Sound_Buffer = Rotate;
    r.Thrust_Sound_Buffer = Thrust;
    r.Loop_Rotate_Sound = r.Loop_Thrust_Sound = 1;
    type(bullet).Motion_Sound_Buffer = Hum;
    type(bullet).Loop_Motion_Sound = 1;
    type(bullet).Destroyed_Sound_Buffer = Bullet_Destroyed;
    type(saucer).Destroyed_Sound_Buffer = Saucer_Destroyed;
  }
  int count(Call call, Sound_Device::Voice voice) const { return sound->count(call, voice); }
  static constexpr Sound_Device::Voice Rotate = 11, Thrust = 12, Hum = 13, Bullet_Destroyed = 14, Saucer_Destroyed = 15;
  std::uint16_t rocket = 0, bullet = 0, saucer = 0;
};

TEST_F(Sounds, RotateAndThrustLoopWhileCommandedAndStopAfter) {
  const int r = add_rocket(rocket, 100, 100);
  for (int f = 0; f < 5; ++f) {
    slot(r).Rotate_Command = 2;
    slot(r).Thrust_Command = 1;
    Move_Sprites(e());
  }
  EXPECT_EQ(count(Call::Loop, Rotate), 1);
  EXPECT_EQ(count(Call::Loop, Thrust), 1);
  EXPECT_EQ(count(Call::Stop, Rotate), 0);
  slot(r).Rotate_Command = slot(r).Thrust_Command = 0;
  Move_Sprites(e());
  Move_Sprites(e());
  EXPECT_EQ(count(Call::Stop, Rotate), 1);
  EXPECT_EQ(count(Call::Stop, Thrust), 1);

  type(rocket).Rotatable = 0;  // a type that cannot turn has no rotate sound
  slot(r).Rotate_Command = 2;
  Move_Sprites(e());
  EXPECT_EQ(count(Call::Loop, Rotate), 1);
}

TEST_F(Sounds, BulletsHumWhileTheyMoveAndASpentOneLeavesSilently) {
  add_sprite(bullet, 100, 100, 4.5, 0);
  for (int f = 0; f < 4; ++f) Move_Sprites(e());
  EXPECT_EQ(count(Call::Loop, Hum), 1);
  Move_Sprites(e());  // the fifth update passes the range of 20
  EXPECT_EQ(e().Sprites_On_Screen_Count, 0);
  EXPECT_GE(count(Call::Stop, Hum), 1);
  EXPECT_EQ(count(Call::Play_Once, Bullet_Destroyed), 0);
}

TEST_F(Sounds, OnlyTheDestroyedPartyPlaysItsDestroyedSound) {
  add_sprite(saucer, 100, 100);
  add_sprite(bullet, 110, 104);
  Detect_Collisions(e());
  EXPECT_EQ(e().Count_Sprites_Of_Type(saucer), 0);
  EXPECT_EQ(count(Call::Play_Once, Saucer_Destroyed), 1);
  EXPECT_EQ(count(Call::Play_Once, Bullet_Destroyed), 0);
}

}  // namespace
}  // namespace orbivar::test
