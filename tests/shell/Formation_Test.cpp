// Where a new saucer formation goes for each alignment and positioning, and
// that the cabinet places it only while a demo or game runs.
#include "game/Formation.h"
#include "Cabinet_Fixture.h"

namespace orbivar::testing {
namespace {

std::vector<Formation_Point> place(int count, int alignment, int positioning, int width, int height,
                                   int distance = 150) {
  Random_Generator random(7);
  return Formation_Positions(
      {count, alignment, positioning, width, height}, [distance] { return distance; }, random);
}

TEST(Formation_Test, LinesStartOneStepInWhenAuthentic) {
  const auto vertical = place(3, 0, 1, 484, 316);
  ASSERT_EQ(vertical.size(), 3u);
  EXPECT_EQ(vertical[0].y, 150);
  EXPECT_EQ(vertical[2].y, 450);
  EXPECT_EQ(vertical[1].x, vertical[0].x);
  const auto horizontal = place(3, 1, 1, 484, 316);
  EXPECT_EQ(horizontal[0].x, 150);
  EXPECT_EQ(horizontal[2].x, 450);
  EXPECT_EQ(horizontal[2].y, horizontal[0].y);
  EXPECT_EQ(place(2, 0, -1, 484, 316)[0].y, 150) << "no positioning chosen behaves as authentic";
}

TEST(Formation_Test, LenientLinesKeepAwayFromTheMiddle) {
  const auto vertical = place(2, 0, 0, 484, 316);
  EXPECT_EQ(vertical[0].y, 316 / 3);
  EXPECT_EQ(vertical[1].y, 316 / 3 + 150);
  EXPECT_TRUE(vertical[0].x < 484 / 3 || vertical[0].x > 2 * 484 / 3) << vertical[0].x;
  // The lenient "horizontal" line grows downward from a quarter across, starting in the top third.
  const auto horizontal = place(3, 1, 0, 484, 316);
  for (const auto& p : horizontal) EXPECT_EQ(p.x, 484 / 4);
  EXPECT_LT(horizontal[0].y, 316 / 3);
  EXPECT_EQ(horizontal[2].y, horizontal[0].y + 300);
}

TEST(Formation_Test, LenientScatterNeverLandsInTheMiddleThird) {
  for (const auto& p : place(200, 2, 0, 484, 316)) {
    EXPECT_FALSE(p.x >= 484 / 3 && p.x <= 2 * 484 / 3) << p.x;
    EXPECT_FALSE(p.y >= 316 / 3 && p.y <= 2 * 316 / 3) << p.y;
  }
}

TEST(Formation_Test, EdgeCases) {
  EXPECT_TRUE(place(0, 0, 0, 484, 316).empty());
  for (const auto& p : place(3, -1, 1, 484, 316)) EXPECT_EQ(p.x + p.y, 0) << "no alignment: everything at (0, 0)";
  // A playfield under three pixels high has no top third; placement must still end.
  const auto flat = place(2, 1, 0, 484, 2);
  ASSERT_EQ(flat.size(), 2u);
  EXPECT_EQ(flat[0].y, 0);
  Random_Generator random(1);
  EXPECT_EQ(Outside_Middle_Third(4, random), 3) << "small n: the start value itself";
}

using Formation_Cabinet_Test = Cabinet_Test;

TEST_F(Formation_Cabinet_Test, PlacesInEveryRunningModeAndNeverBeforeStartUpOrWhileClosing) {
  start();
  settings_form->Number_Of_Saucers_On_Screen_At_Once_SpinEdit->Set_Value(4);  // places a formation at once
  EXPECT_EQ(engine().Count_Sprites_Of_Type(types().Saucer_Type), 4);
  settings_form->Next_Game_Type_RadioGroup->Set_Item_Index(2);
  main->Start_Game_BitBtnClick();
  tick(200);
  EXPECT_EQ(engine().Count_Sprites_Of_Type(types().Saucer_Type), 0) << "the deathmatch tick places no saucers";
  main->Draw_Enemy_Ships_On_Screen_ButtonClick();
  EXPECT_EQ(engine().Count_Sprites_Of_Type(types().Saucer_Type), 4) << "but a settings change still does";
  main->Set_Mode(Mode_Exiting);
  main->Draw_Enemy_Ships_On_Screen_ButtonClick();
  settings_form->Number_Of_Saucers_On_Screen_At_Once_SpinEdit->Set_Value(1);
  EXPECT_EQ(engine().Count_Sprites_Of_Type(types().Saucer_Type), 4);
}

}  // namespace
}  // namespace orbivar::testing
