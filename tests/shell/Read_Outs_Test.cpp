// The read-out texts: the number format with the system's separators, the demo's
// zeros, the saucer boxes' signed values, and the 30 ms tick while they show.
#include <QLocale>
#include <QPushButton>

#include "Cabinet_Fixture.h"

namespace orbivar::testing {
namespace {

using Read_Outs_Test = Cabinet_Test;

// The name must be the object name of a QLabel below the form, since the search result is used
// without a null check.
QString box_text(TMainForm1& main, const char* name) { return main.findChild<QLabel*>(name)->text(); }

// No game is started, so the boxes are read while the demo runs. Angle and speed are printed with
// three decimals, position and sprite count as whole numbers.
TEST_F(Read_Outs_Test, TheDemoShowsPlayerOnesBoxesWithZeros) {
  start();
  settings_form->Show_Speed_and_Status_Boxes_CheckBox->Set_Checked(true);
  tick();
  // Built from the system locale, because the decimal separator differs between machines: "0.000"
  // on one, "0,000" on another.
  const QString zero = QLocale::system().toString(0.0, 'f', 3);
  EXPECT_EQ(box_text(*main, "Angle_StaticText"), " Angle: " + zero);
  EXPECT_EQ(box_text(*main, "Thrust_StaticText"), " Thrust: N");
  EXPECT_EQ(box_text(*main, "Current_Speed_StaticText"), " Curr Speed: " + zero);
  EXPECT_EQ(box_text(*main, "Ship_Position_X_Y_StaticText"), " Posn X,Y: 0, 0");
  EXPECT_EQ(box_text(*main, "Hit_Points_StaticText"),
            QString(" Hit Points : 0 / %1").arg(engine().Get_Type_Hit_Points(types().Player_1_Ship_Type)));
  EXPECT_EQ(box_text(*main, "Number_Of_Sprites_On_Screen_StaticText"), " Sprites: 2");
  EXPECT_FALSE(main->Read_Outs[0]->isHidden());
  save_window_png(*main, "read_outs.png");
}

// A value is first cut to six significant digits, then padded to three decimals: 1234.5678 becomes
// 1234.57 and shows as 1,234.570 where the locale groups with a comma.
TEST_F(Read_Outs_Test, NumbersHaveThreeDecimalsGroupingAndSixSignificantDigits) {
  start();
  main->Start_Game_BitBtnClick();
  tick_until_rocket();
  auto& rocket = const_cast<TSprite_On_Screen_Record&>(*engine().First_Sprite_Of_Type(types().Player_1_Ship_Type));
  const QLocale locale = QLocale::system();
  const QString point = locale.decimalPoint();
  const QString group = locale.groupSeparator();
  struct Case {
    double value;
    QString expected;
  };
  // The last value rounds to zero and must lose its minus sign, while -0.5 keeps it.
  const Case cases[] = {
      {90.0, "90" + point + "000"}, {2.71828, "2" + point + "718"}, {1234.5678, "1" + group + "234" + point + "570"},
      {-0.5, "-0" + point + "500"}, {-0.0001, "0" + point + "000"},
  };
  // No tick runs between setting the speed and reading the text, so the game's own motion cannot
  // change the value.
  for (const Case& c : cases) {
    rocket.Current_Speed = c.value;
    EXPECT_EQ(QString::fromStdString(engine().Current_Speed_Text(types().Player_1_Ship_Type)),
              " Curr Speed: " + c.expected)
        << c.value;
  }
  // Positions are cut toward zero: rounding down would give -4 for -3.7, and rounding to nearest
  // would give 13 for 12.9.
  rocket.X = -3.7;
  rocket.Y = 12.9;
  EXPECT_EQ(engine().Position_Text(types().Player_1_Ship_Type), " Posn X,Y: -3, 12");
}

TEST_F(Read_Outs_Test, SaucerBoxesShowSignedValues) {
  start();
  settings_form->Show_Speed_and_Status_Boxes_CheckBox->Set_Checked(true);
  auto& saucer = const_cast<TSprite_On_Screen_Record&>(*engine().First_Sprite_Of_Type(types().Saucer_Type));
  saucer.Frame_Increment = -1;
  // As an unsigned number this is 2147483648; the box must show the same 32 bits read as signed,
  // -2147483648.
  saucer.Last_Frame_Delay_Change_Tick = 0x80000000u;
  main->Update_Status_Read_Outs();
  EXPECT_EQ(box_text(*main, "Frame_Index_StaticText"), "Saucer Frame Inc: -1");
  EXPECT_EQ(box_text(*main, "SR_Last_Change_Frame_Delay_Every_Millisec_StaticText"), "Saucer Last Chg: -2147483648");
}

TEST_F(Read_Outs_Test, ShowingTheBoxesHoldsTheTickAt30MillisecondsAndTheFrameRateBoxCountsASecond) {
  start();
  settings_form->FPS_Limit_CheckBox->Set_Checked(false);
  EXPECT_EQ(main->Game_Animation_Timer->interval(), 5);
  tick(3);
  EXPECT_EQ(main->Game_Animation_Timer->interval(), 5) << "hidden boxes leave the frame limit alone";
  settings_form->Show_Speed_and_Status_Boxes_CheckBox->Set_Checked(true);
  tick();
  EXPECT_EQ(main->Game_Animation_Timer->interval(), 30);
  // Counting starts from zero here, so the seven ticks below give 7 fps. The click handler is
  // called by hand instead of waiting a second, and it also sets the count back to 0.
  engine().Reset_Frame_Counter();
  tick(7);
  main->Update_Frames_Per_Second_ButtonClick();
  EXPECT_EQ(main->Frames_Per_Second_StaticText->text(), " Speed: 7 fps");
  EXPECT_EQ(engine().Frames_Drawn_Count, 0);
}

TEST_F(Read_Outs_Test, TheHiddenDeveloperButtonWritesTheRocketsRotationSheet) {
  start();
  auto* button = main->findChild<QPushButton*>("Generate_Explosion_Bitmaps_Button");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isHidden());
  // QPushButton::click works on a hidden button as long as it is enabled.
  button->click();
  const QImage sheet(scratch.filePath("Rocket_1_frames.bmp"));
  ASSERT_FALSE(sheet.isNull());
  const auto& rocket = engine().Sprite_Types[types().Player_1_Ship_Type];
  // The sheet has one column per animation frame and 73 rows, each one frame high.
  EXPECT_EQ(sheet.width(), rocket.Frame_Width * rocket.Number_Of_Frames);
  EXPECT_EQ(sheet.height(), 73 * rocket.Frame_Height);
}

}  // namespace
}  // namespace orbivar::testing
