// The on-screen table and the per-type setters: numbering, refusals with their
// exact messages, the shift on removal and the explosion a destroyed sprite leaves.
#include <gtest/gtest.h>

#include "support/Test_Engine.h"

namespace orbivar {
namespace {

using testing::Recording_Sound_Device;
using testing::Test_Engine;
using testing::Test_Engine_Options;

// Engines built with these options start with eight sprite types already defined, so 8 is the
// highest valid type number and 9 the first undefined one. Tests that build an engine without them
// don't need the game's types.
Test_Engine_Options game_types() {
  Test_Engine_Options options;
  options.game_types = true;
  options.rotate = false;
  return options;
}

// Callers that pass only x do so to label a sprite, so its slot can be recognised after a shift. A
// nonzero player also changes the tenth argument from 0 to 2.
void add(TAnimation& engine, std::uint16_t type, double x = 100, double y = 100, std::uint8_t player = 0) {
  engine.Add_Sprite_To_Screen(type, 1, x, y, 0, 0, player, 3, 0, player ? 2 : 0, 0, 0);
}

TEST(On_Screen_Table, SettersIgnoreTypeZeroAndTypesNotYetDefined) {
  Test_Engine t(game_types());
  ASSERT_EQ(t->Sprite_Type_Count, 8);
  const auto before = t->Sprite_Types[8].Hit_Points;
  // The three numbers are the reserved zero, the first number past the count of 8, and the last
  // entry the loop below checks.
  for (std::uint16_t type : {std::uint16_t{0}, std::uint16_t{9}, std::uint16_t{255}}) {
    t->Set_Hit_Points(type, 77);
    t->Set_Max_Speed(type, 50);
    t->Set_Sprite_Class(type, 5);
    t->Set_Turn_Rate(type, 12);
    EXPECT_EQ(t->Count_Sprites_Of_Type(type), 0);
    EXPECT_EQ(t->Get_Type_Hit_Points(type), 0);
  }
  // Reads the table directly, because the getter answers 0 for an undefined type and would hide a
  // stray write.
  for (int i = 9; i <= 255; ++i) {
    EXPECT_EQ(t->Sprite_Types[i].Hit_Points, 0) << i;
    EXPECT_EQ(t->Sprite_Types[i].Max_Speed, 0.0) << i;
  }
  EXPECT_EQ(t->Sprite_Types[8].Hit_Points, before);
  // The setters refuse silently, unlike Add_Sprite_To_Screen, which reports each refusal as an
  // error message.
  EXPECT_TRUE(t.messages.entries.empty());
}

TEST(On_Screen_Table, TurnRateAndLinksFollowTheirRules) {
  Test_Engine t(game_types());
  const auto& n = t.types;
  t->Set_Turn_Rate(n.Player_1_Ship_Type, 43);
  t->Set_Turn_Rate(n.Saucer_Type, 43);
  EXPECT_EQ(t->Sprite_Types[n.Player_1_Ship_Type].Turn_Rate, 43);
  EXPECT_EQ(t->Sprite_Types[n.Saucer_Type].Turn_Rate, 0);  // not rotatable

  t->Link_Bullet_Type(n.Saucer_Type, n.Saucer_Type);  // same number: nothing
  EXPECT_EQ(t->Sprite_Types[n.Saucer_Type].Bullet_Type, n.Saucer_Bullet_Type);
  t->Link_Bullet_Type(n.Saucer_Type, 0);  // the demo's unlink touches the ship only
  // Unlinking clears one side only: the saucer forgets its bullet type, while the bullet type
  // keeps the saucer as its owner.
  EXPECT_EQ(t->Sprite_Types[n.Saucer_Type].Bullet_Type, 0);
  EXPECT_EQ(t->Sprite_Types[n.Saucer_Bullet_Type].Owner_Type, n.Saucer_Type);

  // A type can't be its own explosion, and 200 is beyond the defined types, so both calls leave
  // the link at 0.
  t->Set_Explosion_Type(n.Saucer_Type, n.Saucer_Type);
  t->Set_Explosion_Type(n.Saucer_Type, 200);
  EXPECT_EQ(t->Sprite_Types[n.Saucer_Type].Explosion_Type, 0);
  EXPECT_EQ(t->Sprite_Types[n.Player_1_Ship_Type].Explosion_Type, n.Player_1_Explosion_Type);
}

TEST(On_Screen_Table, APlayfieldMoveAloneIsIgnored) {
  Test_Engine t;
  // The size arguments match the current size, so the new top and left are dropped too. Below,
  // changing 484 to 242 makes the whole call take effect and requests a background reload.
  t->Set_Playfield(99, 98, 484, 316);
  EXPECT_EQ(t->Playfield_Top, 20);
  EXPECT_EQ(t->Playfield_Left, 10);
  EXPECT_EQ(t->Background_Reload_Needed, 0);
  t->Set_Playfield(99, 98, 242, 316);
  EXPECT_EQ(t->Playfield_Top, 99);
  EXPECT_EQ(t->Playfield_Left, 98);
  EXPECT_EQ(t->Background_Reload_Needed, 1);
}

TEST(On_Screen_Table, RefusalsShowTheirMessageAndAddNothing) {
  Test_Engine t(game_types());
  add(*t, 0);
  add(*t, 9);
  EXPECT_EQ(t->Sprites_On_Screen_Count, 0);
  // The two refused adds used no slot, so exactly 255 more fit and the next one is refused.
  for (int i = 0; i < 255; ++i) add(*t, t.types.Saucer_Type);
  EXPECT_EQ(t->Sprites_On_Screen_Count, 255);
  add(*t, t.types.Saucer_Type);
  EXPECT_EQ(t->Sprites_On_Screen_Count, 255);
  const std::vector<std::string> expected = {
      "Add_Sprite_To_Screen - Error: The sprite number passed to the function is 0.",
      "Add_Sprite_To_Screen - Error: The sprite number passed to the function is (9) is greater than the number "
      "of sprite types defined (8).",
      "Add_Sprite_To_Screen - Error: The maximum number of sprites on screen has been exceeded.  The current "
      "limit is : 255 sprites on screen.",
  };
  // Comparing the whole list also proves that the 255 accepted adds reported nothing, and that the
  // messages keep the order of the calls.
  EXPECT_EQ(t.message_texts(), expected);
  for (const auto& entry : t.messages.entries) EXPECT_EQ(entry.kind, Message_Kind::Error);
}

TEST(On_Screen_Table, RemovalShiftsLaterSlotsDownInOrder) {
  Test_Engine t(game_types());
  const auto& n = t.types;
  add(*t, n.Saucer_Type, 1);
  add(*t, n.Player_1_Ship_Type, 2, 100, 1);
  add(*t, n.Saucer_Type, 3);
  add(*t, n.Player_1_Bullet_Type, 4);
  // The owner is set by hand to slot 2, the rocket's place before the removal. Removal doesn't
  // renumber owner slots.
  t->Sprites_On_Screen[4].Owner_Slot = 2;

  t->Remove_Sprite_From_Screen(1, 0);
  ASSERT_EQ(t->Sprites_On_Screen_Count, 3);
  EXPECT_EQ(t->Sprites_On_Screen[1].X, 2);
  EXPECT_EQ(t->Sprites_On_Screen[2].X, 3);
  EXPECT_EQ(t->Sprites_On_Screen[3].X, 4);
  // The bullet still names slot 2, which now holds the saucer that moved down.
  EXPECT_EQ(t->Count_Shots_Of_Slot(2), 1);
  EXPECT_EQ(t->Count_Shots_Of_Slot(1), 0);
  EXPECT_EQ(t->Count_Shots_Of_Slot(0), 0);
  EXPECT_EQ(t->Count_Shots_Of_Slot(4), 0);

  // Slots run from 1 to the count, now 3, so 0 and 4 are the nearest invalid numbers on either
  // side.
  for (std::uint16_t bad : {std::uint16_t{0}, std::uint16_t{4}}) t->Remove_Sprite_From_Screen(bad, 1);
  EXPECT_EQ(t->Sprites_On_Screen_Count, 3);

  // The saucer sits in slot 2 between the rocket and the bullet, so removing it moves the bullet
  // from 3 to 2. The bullet stays although it names that slot as its owner.
  t->Remove_Sprites_Of_Class(Class_Saucer_Ship);
  ASSERT_EQ(t->Sprites_On_Screen_Count, 2);
  EXPECT_EQ(t->Sprites_On_Screen[1].Sprite_Type, n.Player_1_Ship_Type);
  EXPECT_EQ(t->Sprites_On_Screen[2].Sprite_Type, n.Player_1_Bullet_Type);
}

TEST(On_Screen_Table, ADestroyedRocketLeavesItsExplosionCentredAndSoundsOnlyWhenAsked) {
  for (std::uint8_t with_sound : {std::uint8_t{0}, std::uint8_t{1}}) {
    Test_Engine t(game_types());
    const auto& n = t.types;
    // With effects enabled, only the removal's own argument decides whether the sound plays.
    t->Set_Sound_Effects_Enabled(1);
    add(*t, n.Player_1_Ship_Type, 100.5, 50.25, 1);
    add(*t, n.Saucer_Type, 300, 200);
    // Zero hit points make the removal count as a destruction, which is what places the explosion.
    t->Sprites_On_Screen[1].Hit_Points_Left = 0;
    auto& rocket = t->Sprite_Types[n.Player_1_Ship_Type];
    auto& blast = t->Sprite_Types[n.Player_1_Explosion_Type];
    // Odd differences, one each way, so that the halving's rounding shows: it
    // goes toward zero, 9 / 2 = 4 and -7 / 2 = -3.
    rocket.Frame_Width = 33;
    blast.Frame_Width = 24;
    rocket.Frame_Height = 24;
    blast.Frame_Height = 31;

    t->Remove_Sprite_From_Screen(1, with_sound);

    // The rocket leaves and the explosion joins: the saucer moves to slot 1 and the explosion ends
    // up in slot 2.
    ASSERT_EQ(t->Sprites_On_Screen_Count, 2) << int(with_sound);
    const auto& explosion = t->Sprites_On_Screen[2];
    EXPECT_EQ(explosion.Sprite_Type, n.Player_1_Explosion_Type);
    // The explosion shifts by half the size difference: 100.5 + 4 = 104.5 across and 50.25 - 3 =
    // 47.25 down.
    EXPECT_DOUBLE_EQ(explosion.X, 104.5);
    EXPECT_DOUBLE_EQ(explosion.Y, 47.25);
    EXPECT_EQ(explosion.Frame_Increment, 1);
    EXPECT_EQ(explosion.Player_Controlled, 0);
    EXPECT_EQ(t.sound->count(Recording_Sound_Device::Op::Play_Once, rocket.Destroyed_Sound_Buffer), with_sound)
        << int(with_sound);

    // The explosion has no hit points and no explosion type of its own: it places nothing.
    t->Remove_Sprite_From_Screen(2, 1);
    EXPECT_EQ(t->Sprites_On_Screen_Count, 1);
  }
}

TEST(On_Screen_Table, ADestroyedSpriteInAFullTableIsStillRemoved) {
  Test_Engine t(game_types());
  const auto& n = t.types;
  add(*t, n.Player_1_Ship_Type, 10, 10, 1);
  for (int i = 1; i < 255; ++i) add(*t, n.Saucer_Type);
  // Hit points below zero count as destroyed, just as zero does.
  t->Sprites_On_Screen[1].Hit_Points_Left = -3;
  t->Remove_Sprite_From_Screen(1, 0);
  EXPECT_EQ(t->Sprites_On_Screen_Count, 254);
  EXPECT_EQ(t->Count_Sprites_Of_Type(n.Player_1_Explosion_Type), 0);
  // The explosion is requested while the rocket still holds its slot, so the full table refuses it
  // with one message. The rocket is removed regardless, leaving 254.
  ASSERT_EQ(t.messages.entries.size(), 1u);
  EXPECT_NE(t.messages.entries[0].text.find("maximum number of sprites on screen"), std::string::npos);
}

TEST(On_Screen_Table, RemoveAllEmptiesTheTableAndClearsEveryPlayingFlag) {
  Test_Engine t(game_types());
  const auto& n = t.types;
  add(*t, n.Player_1_Bullet_Type);
  add(*t, n.Saucer_Bullet_Type);
  // Clearing flags only for the sprites being removed would miss this one, so the reset has to
  // cover the type table.
  t->Sprite_Types[n.Player_2_Bullet_Type].Motion_Sound_Playing = 1;  // a type with nothing on screen
  t->Remove_All_Sprites_From_Screen();
  EXPECT_EQ(t->Sprites_On_Screen_Count, 0);
  for (int type = 1; type <= t->Sprite_Type_Count; ++type)
    EXPECT_EQ(t->Sprite_Types[type].Motion_Sound_Playing, 0) << type;
}

TEST(On_Screen_Table, ScoresAreSummedPerClassInSixteenBits) {
  Test_Engine t(game_types());
  const auto& n = t.types;
  t->Sprite_Types[n.Player_1_Ship_Type].Score = 70000;
  t->Sprite_Types[n.Player_2_Ship_Type].Score = 5;
  // Scores are stored per type, so no sprite needs to be on screen. The sum wraps at 65536: 70005
  // - 65536 = 4469.
  EXPECT_EQ(t->Total_Score_Of_Class(Class_Rocket_Ship), static_cast<std::uint16_t>(70005));
  EXPECT_EQ(t->Total_Score_Of_Class(6), 0);
  t->Reset_All_Scores();
  EXPECT_EQ(t->Total_Score_Of_Class(Class_Rocket_Ship), 0);
}

}  // namespace
}  // namespace orbivar
