// The engine's sound slots against the recording device: the play conditions,
// the per-frame rules, shared voices of a type, the switch and the background hum.
#include <gtest/gtest.h>

#include "sound/Sound_Test_Engine.h"

namespace orbivar::testing {
namespace {

// A switch value of 2 counts as off: of the values tried, 1 alone lets sound through. Both fields
// are set directly, so the stopping that Set_Sound_Effects_Enabled does plays no part here.
TEST(Sound_Slots, Play_And_Loop_Need_The_Switch_On_And_No_Closing_Down_While_Stop_Always_Works) {
  struct Case {
    std::uint8_t closing_down, enabled;
    bool sounds;
  } cases[] = {{0, 1, true}, {1, 1, false}, {0, 0, false}, {0, 2, false}, {1, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Closing_Down " << int(c.closing_down) << ", switch " << int(c.enabled));
    Sound_Test_Engine t;
    const Voice once = t.voice(100), looped = t.voice(100);
    t.engine->Closing_Down = c.closing_down;
    t.engine->Sound_Effects_Enabled = c.enabled;
    t.engine->Direct_Sound__Play_Sound(once);
    t.engine->Direct_Sound__Loop_Sound(looped);
    EXPECT_EQ(t.device->sounding(once), c.sounds);
    EXPECT_EQ(t.device->sounding(looped), c.sounds);
    t.engine->Direct_Sound__Stop_Sound(looped);
    EXPECT_EQ(t.device->count(Op::Stop, looped), 1);
    EXPECT_FALSE(t.device->sounding(looped));
  }
}

TEST(Sound_Slots, An_Empty_Slot_Never_Reaches_The_Device) {
  Sound_Test_Engine t;
  t.engine->Set_Sound_Effects_Enabled(1);
  t.device->events.clear();
  t.engine->Direct_Sound__Play_Sound(0);
  t.engine->Direct_Sound__Loop_Sound(0);
  t.engine->Direct_Sound__Stop_Sound(0);
  // A type whose sound files were all missing plays its whole life silently.
  const std::uint16_t rocket = t.define_type({Class_Rocket_Ship, 1, 1, 0, 1});
  TSprite_Types_Record& type = t.type(rocket);
  type.Motion_Sound_Buffer = type.Rotate_Sound_Buffer = type.Thrust_Sound_Buffer = 0;
  type.Destroyed_Sound_Buffer = type.Appear_Sound_Buffer = 0;
  // Clears whatever the set-up above recorded, so the final check covers just the ship's life:
  // turning, thrusting, moving and being destroyed with zero handles.
  t.device->events.clear();
  const std::uint16_t slot = t.add_player_ship(rocket);
  t.sprite(slot).Rotate_Command = 2;
  t.sprite(slot).Thrust_Command = 1;
  t.sprite(slot).Current_Speed = 2.0;
  t.sound_frame();
  t.sprite(slot).Hit_Points_Left = 0;
  t.engine->Remove_Sprite_From_Screen(slot, 1);
  EXPECT_TRUE(t.device->events.empty());
}

// Which sprites the rotate, thrust and motion rules look at.
TEST(Sound_Slots, The_Rules_Sound_Only_For_The_Sprites_They_Concern) {
  // Both commands and the speed are set in every case, so silence comes from the rules and not
  // from missing input. Rotate and thrust need a player's sprite in control mode 2, and rotate
  // also a type that can turn. Motion goes by speed and sounds here for a sprite no player drives;
  // 0.0009 and 0.0011 bracket its threshold.
  struct Case {
    const char* what;
    std::uint8_t player, control_mode, rotatable;
    double speed;
    bool rotate, thrust, motion;
  } cases[] = {
      {"player's rocket, still", 1, 2, 1, 0.0, true, true, false},
      {"player's rocket that cannot turn", 1, 2, 0, 0.0, false, true, false},
      {"sprite not driven by a player", 0, 2, 1, 0.0, false, false, false},
      {"player sprite in another control mode", 1, 1, 1, 0.0, false, false, false},
      {"creeping just under the threshold", 0, 0, 0, 0.0009, false, false, false},
      {"moving just over the threshold", 0, 0, 0, 0.0011, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Sound_Test_Engine t;
    t.engine->Set_Sound_Effects_Enabled(1);
    const std::uint16_t type = t.define_type({Class_Rocket_Ship, 1, 1, 1, c.rotatable});
    t.engine->Add_Sprite_To_Screen(type, 1, 10, 10, 0, 0, c.player, 3, 0, c.control_mode, 0, 0);
    t.sprite(1).Rotate_Command = 1;
    t.sprite(1).Thrust_Command = 1;
    t.sprite(1).Current_Speed = c.speed;
    t.sound_frame();
    EXPECT_EQ(t.device->sounding(t.type(type).Rotate_Sound_Buffer), c.rotate);
    EXPECT_EQ(t.device->sounding(t.type(type).Thrust_Sound_Buffer), c.thrust);
    EXPECT_EQ(t.device->sounding(t.type(type).Motion_Sound_Buffer), c.motion);
  }
}

TEST(Sound_Slots, A_Looped_Slot_Starts_Once_And_An_Unlooped_One_Restarts_Every_Frame) {
  Sound_Test_Engine t;
  t.engine->Set_Sound_Effects_Enabled(1);
  const std::uint16_t looped = t.define_type({Class_Rocket_Ship, 1, 1, 0, 1});
  const std::uint16_t unlooped = t.define_type({Class_Rocket_Ship, 0, 0, 0, 1});
  for (std::uint16_t type : {looped, unlooped}) {
    const std::uint16_t slot = t.add_player_ship(type);
    t.sprite(slot).Thrust_Command = 1;
  }
  // The rules run before the clock moves. After four rounds the loop stands at 4 x 100 = 400,
  // while the unlooped voice went back to 0 in each round and stands at 100. The loop starts once
  // because Thrust_Sound_Playing stays set after the first frame.
  for (int frame = 0; frame < 4; ++frame) {
    t.sound_frame();
    t.device->advance(100);
  }
  EXPECT_EQ(t.device->count(Op::Loop, t.type(looped).Thrust_Sound_Buffer), 1);
  EXPECT_EQ(t.device->position(t.type(looped).Thrust_Sound_Buffer), 400u);
  EXPECT_EQ(t.device->count(Op::Play_Once, t.type(unlooped).Thrust_Sound_Buffer), 4);
  EXPECT_EQ(t.device->position(t.type(unlooped).Thrust_Sound_Buffer), 100u);

  // Sprite 1 is the looped ship, added first. Letting go of the key has to clear the flag as well
  // as stop the loop, or the next press would stay silent.
  t.sprite(1).Thrust_Command = 0;
  t.sound_frame();
  EXPECT_FALSE(t.device->sounding(t.type(looped).Thrust_Sound_Buffer));
  EXPECT_EQ(t.type(looped).Thrust_Sound_Playing, 0);
}

// Switched off mid-game (pause), the rules still mark a held key's loop as
// playing; switched back on, that loop waits for the key to be let go and
// pressed again.
TEST(Sound_Slots, A_Loop_Held_Through_A_Pause_Stays_Silent_Until_Its_Key_Is_Pressed_Again) {
  Sound_Test_Engine t;
  t.engine->Set_Sound_Effects_Enabled(1);
  const std::uint16_t rocket = t.define_type({Class_Rocket_Ship, 1, 1, 0, 1});
  const Voice thrust = t.type(rocket).Thrust_Sound_Buffer, rotate = t.type(rocket).Rotate_Sound_Buffer;
  const std::uint16_t slot = t.add_player_ship(rocket);
  t.sprite(slot).Thrust_Command = 1;
  t.sprite(slot).Rotate_Command = 2;
  t.sound_frame();
  ASSERT_TRUE(t.device->sounding(thrust));
  ASSERT_TRUE(t.device->sounding(rotate));

  // Switching off stops the voices and clears the playing flags at once. The next frame finds the
  // keys held and the flags at 0, so it asks for the loops again and sets the flags to 1, although
  // the play conditions keep the device silent.
  t.engine->Set_Sound_Effects_Enabled(0);
  EXPECT_FALSE(t.device->sounding(thrust));
  EXPECT_FALSE(t.device->sounding(rotate));
  EXPECT_EQ(t.type(rocket).Thrust_Sound_Playing, 0);
  t.sound_frame();
  EXPECT_EQ(t.type(rocket).Thrust_Sound_Playing, 1) << "the flag is set even while nothing may sound";
  EXPECT_EQ(t.type(rocket).Rotate_Sound_Playing, 1);
  EXPECT_FALSE(t.device->any_sounding());

  // Switching on does not clear the flags. With them still at 1 the rules take the loops for
  // running and do not start them, in the first frame or the second.
  t.engine->Set_Sound_Effects_Enabled(1);
  t.sound_frame();
  t.sound_frame();
  EXPECT_FALSE(t.device->sounding(thrust));
  EXPECT_FALSE(t.device->sounding(rotate));

  // The released keys need a frame of their own: it clears the flags, and the press after it
  // starts the loops. Without it the rules would see the keys as held throughout. Rotate goes from
  // 2 to 1, as either value counts as turning.
  t.sprite(slot).Thrust_Command = 0;
  t.sprite(slot).Rotate_Command = 0;
  t.sound_frame();
  t.sprite(slot).Thrust_Command = 1;
  t.sprite(slot).Rotate_Command = 1;
  t.sound_frame();
  EXPECT_TRUE(t.device->sounding(thrust));
  EXPECT_TRUE(t.device->sounding(rotate));
}

// All bullets of a kind share one voice: removing one pauses it for all, and
// the next frame's remaining bullet picks it up where it stopped.
TEST(Sound_Slots, Removing_One_Bullet_Pauses_The_Shared_Voice_And_A_Remaining_Bullet_Resumes_It) {
  Sound_Test_Engine t;
  t.engine->Set_Sound_Effects_Enabled(1);
  const std::uint16_t bullet = t.define_type({Class_Rocket_Bullet, 0, 0, 1});
  const Voice shooting = t.type(bullet).Motion_Sound_Buffer;  // 1000 frames long
  t.add_moving(bullet, 4.5);
  t.add_moving(bullet, 4.5);
  t.sound_frame();
  // In a loop of 1000 frames, 1250 frames leave the position at 1250 - 1000 = 250. The second
  // sound frame adds no Loop call, because the playing flag is set.
  t.device->advance(1250);
  t.sound_frame();
  EXPECT_EQ(t.device->count(Op::Loop, shooting), 1);
  ASSERT_EQ(t.device->position(shooting), 250u);

  // The removal stops the type's voice and clears Motion_Sound_Playing, so the next frame sees the
  // other bullet moving with the flag at 0 and loops the voice again. The 300 frames in between do
  // not move a stopped voice, so it is still at 250.
  t.engine->Remove_Sprite_From_Screen(1, 0);
  EXPECT_FALSE(t.device->sounding(shooting));
  EXPECT_EQ(t.type(bullet).Motion_Sound_Playing, 0);
  t.device->advance(300);
  t.sound_frame();
  EXPECT_TRUE(t.device->sounding(shooting));
  EXPECT_EQ(t.device->position(shooting), 250u) << "the loop resumes rather than restarting";
  EXPECT_EQ(t.device->count(Op::Play_Once, shooting), 0);
}

// The shell's class stop leaves the flags set, so the loop stays silent until
// some bullet of the kind is removed and clears them.
TEST(Sound_Slots, A_Class_Stop_Silences_Bullets_Until_One_Of_Their_Kind_Is_Removed) {
  Sound_Test_Engine t;
  t.engine->Set_Sound_Effects_Enabled(1);
  const std::uint16_t rocket_bullet = t.define_type({Class_Rocket_Bullet, 0, 0, 1});
  const std::uint16_t saucer_bullet = t.define_type({Class_Saucer_Bullet, 0, 0, 1});
  t.add_moving(rocket_bullet, 3.0);
  t.add_moving(rocket_bullet, 3.0);
  t.add_moving(saucer_bullet, 2.0);
  t.sound_frame();

  t.engine->Stop_Sounds_Of_Sprite_Class(Class_Rocket_Bullet);
  EXPECT_FALSE(t.device->sounding(t.type(rocket_bullet).Motion_Sound_Buffer));
  EXPECT_TRUE(t.device->sounding(t.type(saucer_bullet).Motion_Sound_Buffer)) << "another class is not touched";
  EXPECT_EQ(t.type(rocket_bullet).Motion_Sound_Playing, 1);
  t.sound_frame();
  t.sound_frame();
  EXPECT_FALSE(t.device->sounding(t.type(rocket_bullet).Motion_Sound_Buffer));

  // Sprite 2 is a rocket bullet, the second one added. Its removal puts the flag back to 0, and
  // the bullet that remains starts the loop in the next frame.
  t.engine->Remove_Sprite_From_Screen(2, 0);
  t.sound_frame();
  EXPECT_TRUE(t.device->sounding(t.type(rocket_bullet).Motion_Sound_Buffer));
}

TEST(Sound_Slots, Every_Destroyed_Saucer_Restarts_The_One_Explosion_Voice) {
  Sound_Test_Engine t;
  t.engine->Set_Sound_Effects_Enabled(1);
  const std::uint16_t saucer = t.define_type({Class_Saucer_Ship, 1, 1, 0});
  const Voice explosion = t.type(saucer).Destroyed_Sound_Buffer;
  for (int i = 0; i < 4; ++i) t.add_moving(saucer, 1.0);

  // An explosion needs both zero hit points and a second argument of 1. This removal has the
  // argument but not the hit points; the last one in this test is the reverse.
  t.sprite(4).Hit_Points_Left = 1;
  t.engine->Remove_Sprite_From_Screen(4, 1);
  EXPECT_FALSE(t.device->sounding(explosion)) << "a saucer with hit points left is not destroyed";

  t.sprite(1).Hit_Points_Left = 0;
  t.engine->Remove_Sprite_From_Screen(1, 1);
  ASSERT_TRUE(t.device->sounding(explosion));
  t.device->advance(5000);
  // This is another saucer: the test counts on a remaining one standing at index 1 after the
  // removal. It has the same type and so the same voice, which jumps from 5000 back to 0.
  t.sprite(1).Hit_Points_Left = 0;
  t.engine->Remove_Sprite_From_Screen(1, 1);
  EXPECT_EQ(t.device->position(explosion), 0u) << "the second explosion cuts the first off";
  EXPECT_EQ(t.device->count(Op::Play_Once, explosion), 2);

  t.device->advance(700);
  t.sprite(1).Hit_Points_Left = 0;
  t.engine->Remove_Sprite_From_Screen(1, 0);
  EXPECT_EQ(t.device->count(Op::Play_Once, explosion), 2) << "only a collision's removal is a destruction";
  EXPECT_TRUE(t.device->sounding(explosion)) << "another removal leaves the explosion sounding";
  EXPECT_EQ(t.device->position(explosion), 700u);
}

TEST(Sound_Slots, The_Demo_Is_Silent) {
  Sound_Test_Engine t;
  t.engine->Set_Sound_Effects_Enabled(0);  // what starting the demo does
  t.engine->Stop_Background_Sound();
  const std::uint16_t saucer = t.define_type({Class_Saucer_Ship, 1, 1, 0});
  const std::uint16_t bullet = t.define_type({Class_Saucer_Bullet, 0, 0, 1});
  for (int i = 0; i < 3; ++i) t.add_moving(saucer, 1.5);
  t.add_moving(bullet, 2.0);
  for (int frame = 0; frame < 5; ++frame) t.sound_frame();
  t.sprite(1).Hit_Points_Left = 0;
  t.engine->Remove_Sprite_From_Screen(1, 1);
  t.engine->Load_Background_Sound(built_sound("hum.wav"));
  t.engine->Start_Background_Sound();
  EXPECT_EQ(t.engine->Background_Sound_Playing, 1) << "the hum counts as started even while the switch is off";
  t.sound_frame();

  EXPECT_EQ(t.device->count(Op::Play_Once), 0);
  EXPECT_EQ(t.device->count(Op::Loop), 0);
  EXPECT_FALSE(t.device->any_sounding());
  EXPECT_TRUE(t.messages.entries.empty());
}

TEST(Sound_Slots, Each_Game_Start_Loops_The_Hum_Read_Once_From_Its_Start) {
  Sound_Test_Engine t;
  ASSERT_TRUE(t.engine->Load_Background_Sound(built_sound("hum.wav")));
  const Voice hum = t.engine->Background_Sound_Buffer;
  ASSERT_NE(hum, 0u);
  EXPECT_EQ(t.device->voices[hum].length, 22050u);
  EXPECT_FALSE(t.device->sounding(hum)) << "loaded, not started";
  t.engine->Set_Sound_Effects_Enabled(1);
  t.engine->Start_Background_Sound();
  EXPECT_TRUE(t.device->sounding(hum));
  EXPECT_EQ(t.engine->Background_Sound_Playing, 1);
  t.device->advance(5000);

  t.engine->Start_Background_Sound();
  EXPECT_EQ(t.engine->Background_Sound_Buffer, hum);
  EXPECT_EQ(t.device->count(Op::Create), 1) << "the same voice: nothing is read again";
  EXPECT_TRUE(t.device->sounding(hum));
  EXPECT_EQ(t.device->position(hum), 0u);
  t.device->advance(3000);

  // Pause and continue: the hum pauses and carries on where it was.
  t.engine->Set_Sound_Effects_Enabled(0);
  EXPECT_FALSE(t.device->sounding(hum));
  EXPECT_EQ(t.engine->Background_Sound_Playing, 0);
  t.device->advance(1000);
  t.engine->Set_Sound_Effects_Enabled(1);
  EXPECT_TRUE(t.device->sounding(hum));
  EXPECT_EQ(t.device->position(hum), 3000u);
  EXPECT_EQ(t.engine->Background_Sound_Playing, 1);

  // A game started with the switch off: once it is on, the hum sounds from its start.
  t.engine->Set_Sound_Effects_Enabled(0);
  t.engine->Start_Background_Sound();
  EXPECT_FALSE(t.device->sounding(hum));
  t.engine->Set_Sound_Effects_Enabled(1);
  EXPECT_TRUE(t.device->sounding(hum));
  EXPECT_EQ(t.device->position(hum), 0u);

  // A hum that cannot be found leaves the game quiet, and says so.
  EXPECT_FALSE(t.engine->Load_Background_Sound(t.engine->Background_File_Name + "/no/such/hum.wav"));
  t.engine->Start_Background_Sound();
  EXPECT_EQ(t.engine->Background_Sound_Buffer, 0u);
  EXPECT_EQ(t.engine->Background_Sound_Playing, 0);
  EXPECT_FALSE(t.device->any_sounding());
  EXPECT_EQ(t.messages.entries.size(), 1u);
}

}  // namespace
}  // namespace orbivar::testing
