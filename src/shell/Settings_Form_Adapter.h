// The cabinet's view of the real settings window: each read or write goes
// straight to the control that stores the setting.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "shell/Cabinet_Settings.h"

namespace orbivar {

class TSettings_Form;
class TKeyboard_Controls_Form;

class Settings_Form_Adapter final : public Cabinet_Settings {
 public:
  Settings_Form_Adapter(TSettings_Form& form, TKeyboard_Controls_Form* keyboard_form)
      : form_(form), keyboard_form_(keyboard_form) {}

  QWidget* Window() override;
  QWidget* Keyboard_Controls_Window() override;
  int Next_Game_Type() const override;
  void Set_Next_Game_Type(int item_index) override;
  int Game_Time_Limit() const override;
  int Game_Time_Elapsed() const override;
  void Set_Game_Time_Elapsed(int seconds) override;
  bool Paused() const override;
  void Set_Paused(bool paused) override;
  int Player_Death_Delay() const override;
  int Saucer_Death_Delay() const override;
  int Saucer_Reinstate_Threshold() const override;
  bool One_Button(int player) const override;
  bool Sound_Effects_Enabled() const override;
  bool Show_Read_Outs() const override;
  bool Show_Artwork() const override;
  void Set_Show_Artwork(bool shown) override;
  int Number_Of_Saucers() const override;
  int Distance_Between_Saucers() const override;
  int Saucer_Alignment() const override;
  int Initial_Saucer_Positioning() const override;
  std::string Player_1_Rotate_Clockwise_Key_Text() const override;
  void Load_Settings(const std::string& file_name) override;
  void Save_Settings(const std::string& file_name) override;
  void Show_Settings_Window() override;
  void Help() override;

  // Values that a recorded or scripted run puts over the settings file's, by key
  // of the settings section; read by the file's own rules.
  std::vector<std::pair<std::string, std::string>> Overrides;

 private:
  TSettings_Form& form_;
  TKeyboard_Controls_Form* keyboard_form_;
};

}  // namespace orbivar
