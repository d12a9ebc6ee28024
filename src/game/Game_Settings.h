// The settings as the game's rules read them, by the settings file's key names:
// the settings window's controls are one store of them, a table of values another.
#pragma once

#include <string_view>

#include "platform/Switch_Press.h"

namespace orbivar {

class Game_Settings {
 public:
  virtual ~Game_Settings() = default;

  // Any setting of the settings table by its key name; setting one does what a
  // player's change of it does.
  virtual int Value(std::string_view setting) const = 0;
  virtual void Set_Value(std::string_view setting, int value) = 0;
  // The values the setting takes, and the step its control moves by.
  struct Range {
    int minimum = 0, maximum = 0, step = 1;
  };
  virtual Range Range_Of(std::string_view setting) const = 0;
  // A setting's place in the store, for a value read on every save of the game (by name
  // it is looked up each time): -1 when the store keeps none.
  virtual int Place_Of(std::string_view setting) const {
    (void)setting;
    return -1;
  }
  // The value at a place Place_Of gave; by its name when the place is -1.
  virtual int Value_At(int place, std::string_view setting) const {
    (void)place;
    return Value(setting);
  }

  int Next_Game_Type() const { return Value("Next_Game_Type_RadioGroup"); }
  void Set_Next_Game_Type(int item_index) { Set_Value("Next_Game_Type_RadioGroup", item_index); }
  int Game_Time_Limit() const { return Value("Game_Time_Limit_In_Seconds_SpinEdit"); }
  int Player_Death_Delay() const { return Value("Player_Death_Delay_Millisec_SpinEdit"); }
  int Saucer_Death_Delay() const { return Value("Saucer_Death_Delay_Millisec_SpinEdit"); }
  int Saucer_Reinstate_Threshold() const { return Value("Saucer_Reinstate_All_When_Number_Equals_SpinEdit"); }
  bool One_Button(int player) const {
    return Value(player == 1 ? "P1_One_Button_Game_CheckBox" : "P2_One_Button_Game_CheckBox") != 0;
  }
  bool Sound_Effects_Enabled() const { return Value("Enable_Sound_Effects_CheckBox") != 0; }
  int Number_Of_Saucers() const { return Value("Number_Of_Saucers_On_Screen_At_Once_SpinEdit"); }
  int Distance_Between_Saucers() const { return Value("Distance_Between_Saucers_SpinEdit"); }
  int Saucer_Alignment() const { return Value("Saucer_Alignment_RadioGroup"); }
  int Initial_Saucer_Positioning() const { return Value("Initial_Saucer_Positioning_RadioGroup"); }
  int Game_Over_Hold() const { return Value("Game_Over_Hold_Millisec"); }
  int Switch_Scan_Step() const { return Value("Switch_Scan_Millisec"); }
  int Switch_Pause_Hold() const { return Value("Switch_Pause_Hold_Millisec"); }
  // Whole rounds the light makes before it rests on the first button (0: endless).
  int Switch_Scan_Rounds() const { return Value("Switch_Scan_Rounds"); }
  // When a press of a switch counts (acceptance time, release time).
  Switch_Timing Switch_Press_Timing() const {
    return {Value("Switch_Accept_Millisec"), Value("Switch_Ignore_Repeat_Millisec")};
  }
  // Player 1's switch steps the light and player 2's picks, instead of the light stepping by itself.
  bool Switch_Step_Scanning() const { return Value("Switch_Scan_Mode_RadioGroup") == 1; }
  // A one-button player's press starts turning and firing and the next stops it, instead of holding.
  bool Switch_Steering_Toggles() const { return Value("Switch_Steering") == 1; }
  bool Switch_Scan_Sound() const { return Value("Switch_Scan_Sound_CheckBox") != 0; }
  bool Switch_Scan_Speak() const { return Value("Switch_Scan_Speak_CheckBox") != 0; }
  int Speech_Volume_Percent() const { return Value("Speech_Volume"); }
  // Whether the player's switch also answers to a mouse button and a pad's button A.
  bool Switch_Mouse_And_Gamepad(int player) const {
    return Value(player == 1 ? "P1_Switch_Mouse_And_Gamepad_CheckBox" : "P2_Switch_Mouse_And_Gamepad_CheckBox") != 0;
  }
};

}  // namespace orbivar
