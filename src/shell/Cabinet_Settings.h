// What the cabinet reads from and writes to the settings window at the moment
// of use; the window's controls stay the one store of every setting.
#pragma once

#include <string>
#include <string_view>

#include "platform/Switch_Press.h"

class QWidget;

namespace orbivar {

class Ini_File;
class Scanning_Light;

class Cabinet_Settings {
 public:
  virtual ~Cabinet_Settings() = default;

  virtual QWidget* Window() = 0;
  virtual QWidget* Keyboard_Controls_Window() = 0;
  // The game's own guide window, once Help has needed it (null before).
  virtual QWidget* Help_Window() = 0;
  // The light of the window of the game the switch works now (help over settings), or null.
  virtual Scanning_Light* Scanned_Window_Light() = 0;

  // Any setting of the settings table by its key name; setting one runs its
  // control's handler as a player's change would.
  virtual int Value(std::string_view setting) const = 0;
  virtual void Set_Value(std::string_view setting, int value) = 0;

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
  bool Show_Read_Outs() const { return Value("Show_Speed_and_Status_Boxes_CheckBox") != 0; }
  bool Show_Artwork() const { return Value("Show_Attraction_Panel_Start_Button_etc_CheckBox") != 0; }
  // Runs the box's click handler (which re-lays the cabinet out) when the state changes.
  void Set_Show_Artwork(bool shown) { Set_Value("Show_Attraction_Panel_Start_Button_etc_CheckBox", shown ? 1 : 0); }
  // 0: the playfield grows with the window; 1: the whole picture is scaled.
  int Picture_Scaling() const { return Value("Picture_Scaling_RadioGroup"); }
  bool Sharp_Pixels() const { return Value("Sharp_Pixels_CheckBox") != 0; }
  bool Keep_Aspect() const { return Value("Keep_Aspect_CheckBox") != 0; }
  bool CRT_Look() const { return Value("CRT_Look_CheckBox") != 0; }
  bool Smooth_Motion() const { return Value("Smooth_Motion_CheckBox") != 0; }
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
  bool Switch_Scan_Sound() const { return Value("Switch_Scan_Sound_CheckBox") != 0; }
  bool Switch_Scan_Speak() const { return Value("Switch_Scan_Speak_CheckBox") != 0; }
  // Whether the player's switch also answers to a mouse button and a pad's button A.
  bool Switch_Mouse_And_Gamepad(int player) const {
    return Value(player == 1 ? "P1_Switch_Mouse_And_Gamepad_CheckBox" : "P2_Switch_Mouse_And_Gamepad_CheckBox") != 0;
  }

  // The game clock and the pause flag: run-time state, kept beside the settings but never saved.
  virtual int Game_Time_Elapsed() const = 0;
  virtual void Set_Game_Time_Elapsed(int seconds) = 0;
  virtual bool Paused() const = 0;
  virtual void Set_Paused(bool paused) = 0;
  virtual std::string Player_1_Rotate_Clockwise_Key_Text() const = 0;

  // The settings section of a file already read; the caller saves it, so that a
  // close writes the window positions and the settings in one save.
  virtual void Load_Settings(const Ini_File& file) = 0;
  virtual void Write_Settings(Ini_File& file) = 0;
  virtual void Show_Settings_Window() = 0;
  virtual void Help() = 0;
  // While a network game runs the host's settings decide it on both ends: the window
  // shows them and takes no change (one would alter this end's game alone).
  virtual void Hold_For_Network_Game(bool held) = 0;
};

}  // namespace orbivar
