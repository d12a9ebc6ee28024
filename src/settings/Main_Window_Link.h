// What the settings window needs of the main window, kept to a small interface
// so the settings can be built and tested without the cabinet window.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Game_Sprite_Types.h"
#include "game/Cabinet.h"

class QWidget;

namespace orbivar {

class TAnimation;

class Main_Window_Link {
 public:
  virtual ~Main_Window_Link() = default;

  // The engine, or null before start-up has created it.
  virtual TAnimation* Engine() = 0;
  virtual const Sprite_Type_Numbers& Types() const = 0;
  virtual std::uint16_t Game_Mode() const = 0;

  // Re-lay the cabinet out (the artwork switch changed).
  virtual void FormResize() = 0;
  // Remove the saucers and place a new formation.
  virtual void Draw_Enemy_Ships_On_Screen_ButtonClick() = 0;
  virtual void Set_Game_Timer_Interval(int milliseconds) = 0;
  // 100 is full speed; below it the ticks, the game clock and every delay stretch alike.
  virtual void Set_Game_Speed_Percent(int percent) = 0;
  virtual void Set_Status_Read_Outs_Visible(bool visible) = 0;
  // The check mark of the popup item "Hide Attraction Panel, Start Button, etc".
  virtual void Set_Hide_Attraction_Panel_Option_Checked(bool checked) = 0;
  // Writes the window section of the settings file (after the factory-defaults erase).
  virtual void Save_Window_Positions() = 0;

  // "Orbivar.INI" beside the program, or in the user's configuration folder when
  // the program's folder cannot be written.
  virtual std::string Settings_File_Path() const = 0;
  // The folder the program and its data live in.
  virtual std::string Program_Folder() const = 0;
  // Moves a window of the game (settings, the guide) where it does not hide the cabinet's panel.
  virtual void Place_Clear_Of_Panel(QWidget* window) const { (void)window; }
  // The real milliseconds the switch's light is timed by (the cabinet's clock).
  virtual std::uint32_t Now_Ms() const { return 0; }
};

}  // namespace orbivar
