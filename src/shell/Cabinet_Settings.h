// What the cabinet reads from and writes to the settings window at the moment
// of use; the window's controls are the store of the settings the rules read.
#pragma once

#include <string>
#include <string_view>

#include "game/Game_Settings.h"

class QWidget;

namespace orbivar {

class Ini_File;
class Scanning_Light;

class Cabinet_Settings : public Game_Settings {
 public:
  virtual QWidget* Window() = 0;
  virtual QWidget* Keyboard_Controls_Window() = 0;
  // The game's own guide window, once Help has needed it (null before).
  virtual QWidget* Help_Window() = 0;
  // The light of the window of the game the switch works now (help over settings), or null.
  virtual Scanning_Light* Scanned_Window_Light() = 0;

  bool Show_Read_Outs() const { return Value("Show_Speed_and_Status_Boxes_CheckBox") != 0; }
  bool Show_Artwork() const { return Value("Show_Attraction_Panel_Start_Button_etc_CheckBox") != 0; }
  // Runs the box's click handler (which re-lays the cabinet out) when the state changes.
  void Set_Show_Artwork(bool shown) { Set_Value("Show_Attraction_Panel_Start_Button_etc_CheckBox", shown ? 1 : 0); }
  // 0: the playfield grows with the window; 1: the whole picture is scaled.
  int Picture_Scaling() const { return Value("Picture_Scaling_RadioGroup"); }
  bool Sharp_Pixels() const { return Value("Sharp_Pixels_CheckBox") != 0; }
  // In a window as the box says; in full screen also as its own box says (on unless unticked).
  bool Keep_Aspect(bool full_screen) const {
    return Value("Keep_Aspect_CheckBox") != 0 || (full_screen && Value("Keep_Aspect_Full_Screen") != 0);
  }
  bool CRT_Look() const { return Value("CRT_Look_CheckBox") != 0; }
  bool Smooth_Motion() const { return Value("Smooth_Motion_CheckBox") != 0; }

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
