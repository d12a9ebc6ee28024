// The collision step: strict circle contact between the two sides only, the
// hit-point exchange, points to the other party, the flash, and how the pass
// carries on after removals (a bullet through a row of saucers).
#include "Rules_Fixture.h"

namespace orbivar::test {
namespace {

class Collisions : public Rules_Fixture {
 protected:
  void SetUp() override {
    Rules_Fixture::SetUp();
    rocket = rocket_type();
    saucer = saucer_type();
    rocket_bullet = bullet_type(Class_Rocket_Bullet, rocket);
    saucer_bullet = bullet_type(Class_Saucer_Bullet, saucer);
    explosion = explosion_type();
    type(rocket).Explosion_Type = explosion;
  }
  // Puts a sprite of type t with its frame centred on (cx, cy).
  int add_centred(std::uint16_t t, double cx, double cy) {
    return add_sprite(t, cx - type(t).Frame_Width / 2, cy - type(t).Frame_Height / 2, 0, 0);
  }
  std::uint16_t rocket = 0, saucer = 0, rocket_bullet = 0, saucer_bullet = 0, explosion = 0;
};

TEST_F(Collisions, ContactIsStrictOnTheSumOfTheRadii) {
  type(rocket).Collision_Radius = 5;
  type(saucer).Collision_Radius = 5;
  struct Case {
    double dx, dy;
    bool hit;
  } cases[] = {{6, 8, false}, {6, 7.999, true}, {10, 0, false}, {9.999, 0, true}, {0, 0, true}};
  for (const Case& c : cases) {
    e().Remove_All_Sprites_From_Screen();
    add_centred(rocket, 200, 200);
    add_centred(saucer, 200 + c.dx, 200 + c.dy);
    Detect_Collisions(e());
    EXPECT_EQ(e().Count_Sprites_Of_Type(saucer) == 0, c.hit) << c.dx << "," << c.dy;
  }
}

TEST_F(Collisions, HitPointsAreExchangedAndPointsGoToTheOtherParty) {
  struct Case {
    const char* what;
    bool rocket_first;
    std::uint16_t first_hp, second_hp;
    std::int32_t first_left, second_left;  // -1000: removed
    std::uint32_t rocket_score, saucer_score;
  } cases[] = {
      {"equal: both go, both score", true, 1, 1, -1000, -1000, 1, 1},
      {"saucer 3 vs rocket 1", false, 3, 1, 2, -1000, 0, 1},
      {"rocket 5 rams saucer 2", true, 5, 2, 3, -1000, 1, 0},
  };
  for (const Case& c : cases) {
    e().Remove_All_Sprites_From_Screen();
    e().Reset_All_Scores();
    const auto first = c.rocket_first ? rocket : saucer;
    const auto second = c.rocket_first ? saucer : rocket;
    type(first).Hit_Points = c.first_hp;
    type(second).Hit_Points = c.second_hp;
    add_centred(first, 100, 100);
    add_centred(second, 110, 100);
    Detect_Collisions(e());
    const auto left = [&](std::uint16_t t) {
      return e().Count_Sprites_Of_Type(t) ? e().Get_Sprite_Hit_Points_Left(t) : -1000;
    };
    EXPECT_EQ(left(first), c.first_left) << c.what;
    EXPECT_EQ(left(second), c.second_left) << c.what;
    EXPECT_EQ(type(rocket).Score, c.rocket_score) << c.what;
    EXPECT_EQ(type(saucer).Score, c.saucer_score) << c.what;
    EXPECT_EQ(e().Flash_Request_Player, 1) << c.what;
    // A destroyed rocket leaves its explosion; a destroyed saucer has none.
    EXPECT_EQ(e().Count_Sprites_Of_Type(explosion), left(rocket) == -1000 ? 1 : 0) << c.what;
  }
}

TEST_F(Collisions, OnlyDamagePairsOfOppositeSidesAct) {
  const std::pair<std::uint16_t, std::uint16_t> quiet[] = {{rocket_bullet, saucer_bullet},
                                                           {rocket, rocket_bullet},
                                                           {saucer, saucer_bullet},
                                                           {rocket, explosion},
                                                           {saucer, explosion}};
  for (const auto& [a, b] : quiet) {
    e().Remove_All_Sprites_From_Screen();
    add_centred(a, 100, 100);
    add_centred(b, 100, 100);
    Detect_Collisions(e());
    EXPECT_EQ(e().Sprites_On_Screen_Count, 2) << a << " vs " << b;
    EXPECT_EQ(e().Flash_Request_Player + e().Flash_Request_Saucer, 0);
  }
  // Two rockets on the same side never meet; in a deathmatch player 2 is a saucer-side ship.
  const auto rocket_2 = rocket_type();
  e().Remove_All_Sprites_From_Screen();
  add_centred(rocket, 100, 100);
  add_centred(rocket_2, 100, 100);
  Detect_Collisions(e());
  EXPECT_EQ(e().Sprites_On_Screen_Count, 2);
  type(rocket_2).Sprite_Class = Class_Saucer_Ship;
  Detect_Collisions(e());
  EXPECT_EQ(e().Count_Sprites_Of_Type(rocket) + e().Count_Sprites_Of_Type(rocket_2), 0);
  EXPECT_EQ(type(rocket).Score, 1u);
  EXPECT_EQ(type(rocket_2).Score, 1u);
}

TEST_F(Collisions, SaucerSideHitsWithoutARocketFlashForTheSaucers) {
  add_centred(saucer, 100, 100);
  add_centred(rocket_bullet, 100, 100);
  Detect_Collisions(e());
  EXPECT_EQ(e().Flash_Request_Player, 0);
  EXPECT_EQ(e().Flash_Request_Saucer, 1);
}

TEST_F(Collisions, ABulletPassesThroughThreeSaucersInOneFrameFromEitherEnd) {
  for (bool bullet_first : {true, false}) {
    e().Remove_All_Sprites_From_Screen();
    e().Reset_All_Scores();
    if (bullet_first) add_centred(rocket_bullet, 100, 100);
    for (int i = 0; i < 3; ++i) add_centred(saucer, 96 + 4 * i, 100);
    if (!bullet_first) add_centred(rocket_bullet, 100, 100);
    Detect_Collisions(e());
    ASSERT_EQ(e().Sprites_On_Screen_Count, 1) << bullet_first;
    EXPECT_EQ(slot(1).Hit_Points_Left, 996);
    EXPECT_EQ(type(rocket_bullet).Score, 3u);
    EXPECT_EQ(type(saucer).Score, 0u);
  }
}

TEST_F(Collisions, ADestroyedSpriteTakesNoFurtherPartInTheFrame) {
  // Two saucer bullets on one rocket: the first destroys it, the second stays whole.
  add_centred(rocket, 100, 100);
  add_centred(saucer_bullet, 100, 100);
  add_centred(saucer_bullet, 100, 100);
  Detect_Collisions(e());
  EXPECT_EQ(e().Count_Sprites_Of_Type(rocket), 0);
  ASSERT_EQ(e().Count_Sprites_Of_Type(saucer_bullet), 2);
  EXPECT_EQ(slot(1).Hit_Points_Left, 998);
  EXPECT_EQ(slot(2).Hit_Points_Left, 999);
  EXPECT_EQ(type(saucer_bullet).Score, 1u);
}

TEST_F(Collisions, SwitchedOffNothingIsEverDestroyed) {
  e().Collision_Detection_Disabled = 1;
  add_centred(rocket, 100, 100);
  add_centred(saucer, 100, 100);
  Detect_Collisions(e());
  EXPECT_EQ(e().Sprites_On_Screen_Count, 2);
  EXPECT_EQ(type(rocket).Score + type(saucer).Score, 0u);
}

TEST_F(Collisions, CollideTwoSpritesIgnoresBadSlotsAndSameClass) {
  add_centred(rocket, 100, 100);
  add_centred(saucer, 300, 300);
  add_centred(saucer, 400, 300);
  const std::pair<int, int> refused[] = {{0, 1}, {1, 4}, {2, 2}, {2, 3}};
  for (const auto& [a, b] : refused) {
    Collide_Two_Sprites(e(), static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b));
    EXPECT_EQ(e().Sprites_On_Screen_Count, 3);
  }
  EXPECT_EQ(e().Flash_Request_Player + e().Flash_Request_Saucer, 0);
  // Far apart does not matter here: the caller decided they touch. The higher
  // slot goes first, so both the rocket and the saucer it named are removed.
  Collide_Two_Sprites(e(), 3, 1);
  EXPECT_EQ(e().Sprites_On_Screen_Count, 2);  // saucer in slot 2 and the rocket's explosion
  EXPECT_EQ(slot(1).Sprite_Type, saucer);
  EXPECT_EQ(slot(1).X, 300 - 16);
  EXPECT_EQ(slot(2).Sprite_Type, explosion);
}

}  // namespace
}  // namespace orbivar::test
