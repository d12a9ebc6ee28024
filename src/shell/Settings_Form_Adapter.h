// The cabinet's view of the real settings window: each read or write goes
// straight to the control that stores the setting.
#pragma once

#include <functional>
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
  QWidget* Help_Window() override;
  Scanning_Light* Scanned_Window_Light() override;
  int Value(std::string_view setting) const override;
  void Set_Value(std::string_view setting, int value) override;
  Range Range_Of(std::string_view setting) const override;
  int Place_Of(std::string_view setting) const override;
  int Value_At(int place, std::string_view setting) const override;
  int Game_Time_Elapsed() const override;
  void Set_Game_Time_Elapsed(int seconds) override;
  bool Paused() const override;
  void Set_Paused(bool paused) override;
  std::string Player_1_Rotate_Clockwise_Key_Text() const override;
  void Load_Settings(const Ini_File& file) override;
  void Write_Settings(Ini_File& file) override;
  void Show_Settings_Window() override;
  void Help() override;
  void Hold_For_Network_Game(bool held) override;

  // The game's other scanned window, lit before the settings window while it shows.
  std::function<Scanning_Light*()> Other_Window_Light;

  // Values that a recorded or scripted run puts over the settings file's, by key
  // of the settings section; read by the file's own rules.
  std::vector<std::pair<std::string, std::string>> Overrides;

 private:
  TSettings_Form& form_;
  TKeyboard_Controls_Form* keyboard_form_;
};

}  // namespace orbivar
