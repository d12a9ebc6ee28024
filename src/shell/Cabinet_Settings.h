// What the cabinet reads from and writes to the settings window at the moment
// of use; the window's controls stay the one store of every setting.
#pragma once

#include <string>

class QWidget;

namespace orbivar {

class Cabinet_Settings {
 public:
  virtual ~Cabinet_Settings() = default;

  virtual QWidget* Window() = 0;
  virtual QWidget* Keyboard_Controls_Window() = 0;

  virtual int Next_Game_Type() const = 0;
  virtual void Set_Next_Game_Type(int item_index) = 0;
  virtual int Game_Time_Limit() const = 0;
  virtual int Game_Time_Elapsed() const = 0;
  virtual void Set_Game_Time_Elapsed(int seconds) = 0;
  virtual bool Paused() const = 0;
  virtual void Set_Paused(bool paused) = 0;
  virtual int Player_Death_Delay() const = 0;
  virtual int Saucer_Death_Delay() const = 0;
  virtual int Saucer_Reinstate_Threshold() const = 0;
  virtual bool One_Button(int player) const = 0;
  virtual bool Sound_Effects_Enabled() const = 0;
  virtual bool Show_Read_Outs() const = 0;
  virtual bool Show_Artwork() const = 0;
  // Runs the box's click handler (which re-lays the cabinet out) when the state changes.
  virtual void Set_Show_Artwork(bool shown) = 0;
  // 0: the playfield grows with the window; 1: the whole picture is scaled.
  virtual int Picture_Scaling() const = 0;
  virtual bool Sharp_Pixels() const = 0;
  virtual bool Keep_Aspect() const = 0;
  virtual bool CRT_Look() const = 0;
  virtual int Number_Of_Saucers() const = 0;
  virtual int Distance_Between_Saucers() const = 0;
  virtual int Saucer_Alignment() const = 0;
  virtual int Initial_Saucer_Positioning() const = 0;
  virtual std::string Player_1_Rotate_Clockwise_Key_Text() const = 0;

  virtual void Load_Settings(const std::string& file_name) = 0;
  virtual void Save_Settings(const std::string& file_name) = 0;
  virtual void Show_Settings_Window() = 0;
  virtual void Help() = 0;
};

}  // namespace orbivar
