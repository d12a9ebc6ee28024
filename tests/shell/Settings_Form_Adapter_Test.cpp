// The cabinet's named reads and writes of the settings land on the controls the
// settings table names: a misspelt key would read the factory's zero.
#include <functional>

#include "shell/Cabinet_Fixture.h"

namespace orbivar::testing {

namespace {

// One row ties a control to the named read that should reflect it. The control is set directly on
// the form and read back through Cabinet_Settings, so the two sides share only the name under
// test. Check boxes are read as int, 0 or 1, so that one type of expectation serves every row.
struct Read_Case {
  const char* what;
  std::function<void(TSettings_Form&)> set_control;
  std::function<int(const Cabinet_Settings&)> read;
  int expected;
};

}  // namespace

// The cabinet is not started: the reads need only the form and its controls. The spin edits get
// values that all differ (41, 1230, 1450, 7, 3, 97), so a read wired to a neighbouring control,
// such as the rocket's delay for the saucer's, gives the wrong number instead of passing by
// chance.
TEST_F(Cabinet_Test, EachNamedReadGivesItsOwnControlsValue) {
  const Read_Case cases[] = {
      {"next game type", [](auto& f) { f.Next_Game_Type_RadioGroup->Set_Item_Index(2); },
       [](auto& s) { return s.Next_Game_Type(); }, 2},
      {"time limit", [](auto& f) { f.Game_Time_Limit_In_Seconds_SpinEdit->Set_Value(41); },
       [](auto& s) { return s.Game_Time_Limit(); }, 41},
      {"rocket death delay", [](auto& f) { f.Player_Death_Delay_Millisec_SpinEdit->Set_Value(1230); },
       [](auto& s) { return s.Player_Death_Delay(); }, 1230},
      {"saucer death delay", [](auto& f) { f.Saucer_Death_Delay_Millisec_SpinEdit->Set_Value(1450); },
       [](auto& s) { return s.Saucer_Death_Delay(); }, 1450},
      {"saucer count", [](auto& f) { f.Number_Of_Saucers_On_Screen_At_Once_SpinEdit->Set_Value(7); },
       [](auto& s) { return s.Number_Of_Saucers(); }, 7},
      {"reinstate threshold", [](auto& f) { f.Saucer_Reinstate_All_When_Number_Equals_SpinEdit->Set_Value(3); },
       [](auto& s) { return s.Saucer_Reinstate_Threshold(); }, 3},
      {"saucer distance", [](auto& f) { f.Distance_Between_Saucers_SpinEdit->Set_Value(97); },
       [](auto& s) { return s.Distance_Between_Saucers(); }, 97},
      {"alignment", [](auto& f) { f.Saucer_Alignment_RadioGroup->Set_Item_Index(2); },
       [](auto& s) { return s.Saucer_Alignment(); }, 2},
      {"positioning", [](auto& f) { f.Initial_Saucer_Positioning_RadioGroup->Set_Item_Index(1); },
       [](auto& s) { return s.Initial_Saucer_Positioning(); }, 1},
      {"player 1 one button", [](auto& f) { f.P1_One_Button_Game_CheckBox->Set_Checked_Quietly(false); },
       [](auto& s) { return int{s.One_Button(1)}; }, 0},
      {"player 2 one button", [](auto& f) { f.P2_One_Button_Game_CheckBox->Set_Checked_Quietly(false); },
       [](auto& s) { return int{s.One_Button(2)}; }, 0},
      {"sound", [](auto& f) { f.Enable_Sound_Effects_CheckBox->Set_Checked(false); },
       [](auto& s) { return int{s.Sound_Effects_Enabled()}; }, 0},
      {"read-outs", [](auto& f) { f.Show_Speed_and_Status_Boxes_CheckBox->Set_Checked(true); },
       [](auto& s) { return int{s.Show_Read_Outs()}; }, 1},
      {"artwork", [](auto& f) { f.Show_Attraction_Panel_Start_Button_etc_CheckBox->Set_Checked(false); },
       [](auto& s) { return int{s.Show_Artwork()}; }, 0},
  };
  // The rows share one form, and what a row sets stays set for those after it. A new row should
  // therefore not count on a control still having its starting value.
  for (const Read_Case& c : cases) {
    c.set_control(*settings_form);
    EXPECT_EQ(c.read(*settings), c.expected) << c.what;
  }
}

// This is the opposite direction to the reads above: values go in by name and are looked for on
// the control and in the engine.
TEST_F(Cabinet_Test, WritesByNameReachTheControlsAndRunTheirHandlers) {
  start();
  settings->Set_Next_Game_Type(1);
  EXPECT_EQ(settings_form->Next_Game_Type_RadioGroup->ItemIndex(), 1);
  // A value the engine holds goes through the value push, as a player's change would.
  settings->Set_Value("Player_Thrust_Power_SpinEdit", 9);
  // Reading the setting back shows only that it was stored. The check on the ship type's
  // Thrust_Power shows that the change was also passed on to the engine, where the integer 9
  // becomes 9.0.
  EXPECT_EQ(settings->Value("Player_Thrust_Power_SpinEdit"), 9);
  EXPECT_DOUBLE_EQ(engine().Sprite_Types[types().Player_2_Ship_Type].Thrust_Power, 9.0);
  // A key row reads and writes the engine's key.
  settings->Set_Value("Player_2_TCT_Thrust", 40);
  // The key is checked in the engine first and by name second, so a write that only changed what
  // Value returns would not pass.
  EXPECT_EQ(engine().Get_Control_Key(types().Player_2_Ship_Type, Control_Thrust), 40);
  EXPECT_EQ(settings->Value("Player_2_TCT_Thrust"), 40);
}

}  // namespace orbivar::testing
