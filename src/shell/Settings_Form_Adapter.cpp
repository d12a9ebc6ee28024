// The cabinet's reads and writes of the settings, answered by the controls the
// settings table names, plus the window's run-time state and buttons.
#include "shell/Settings_Form_Adapter.h"

#include <cassert>

#include "platform/Ini_File.h"
#include "settings/Help_Window.h"
#include "settings/Orbivar_Keyboard_Controlsp.h"
#include "settings/Orbivar_Settings_Formp.h"
#include "settings/Settings_Table.h"

namespace orbivar {

QWidget* Settings_Form_Adapter::Window() { return &form_; }
QWidget* Settings_Form_Adapter::Keyboard_Controls_Window() { return keyboard_form_; }
QWidget* Settings_Form_Adapter::Help_Window() { return form_.Help_Window_Shown(); }
Scanning_Light* Settings_Form_Adapter::Scanned_Window_Light() {
  if (Scanning_Light* other = Other_Window_Light ? Other_Window_Light() : nullptr) return other;
  if (orbivar::Help_Window* help = form_.Help_Window_Shown(); help && help->isVisible()) return &help->Light;
  return form_.isVisible() ? &form_.Light : nullptr;
}
// A name that is no key of the table is a slip in the cabinet's code: loud in a
// debug build, the factory's zero otherwise.
int Settings_Form_Adapter::Value(std::string_view setting) const {
  const Setting_Row* row = Find_Setting(setting);
  assert(row != nullptr);
  return row != nullptr ? form_.Setting_Value(*row) : 0;
}
Game_Settings::Range Settings_Form_Adapter::Range_Of(std::string_view setting) const {
  const Setting_Row* row = Find_Setting(setting);
  return row != nullptr ? Range{row->minimum, row->maximum, row->step} : Range{};
}
int Settings_Form_Adapter::Place_Of(std::string_view setting) const {
  const Setting_Row* row = Find_Setting(setting);
  return row != nullptr ? static_cast<int>(row - Settings_Rows().data()) : -1;
}
int Settings_Form_Adapter::Value_At(int place, std::string_view setting) const {
  const std::span<const Setting_Row> rows = Settings_Rows();
  if (place < 0 || static_cast<std::size_t>(place) >= rows.size()) return Value(setting);
  return form_.Setting_Value(rows[static_cast<std::size_t>(place)]);
}
void Settings_Form_Adapter::Set_Value(std::string_view setting, int value) {
  const Setting_Row* row = Find_Setting(setting);
  assert(row != nullptr);
  if (row != nullptr) form_.Set_Setting_Value(*row, value);
}
int Settings_Form_Adapter::Game_Time_Elapsed() const { return form_.Game_Time_Elapsed_In_Seconds_SpinEdit->Value(); }
void Settings_Form_Adapter::Set_Game_Time_Elapsed(int seconds) {
  form_.Game_Time_Elapsed_In_Seconds_SpinEdit->Set_Value(seconds);
}
bool Settings_Form_Adapter::Paused() const { return form_.Pause_Game_CheckBox->Checked(); }
void Settings_Form_Adapter::Set_Paused(bool paused) { form_.Pause_Game_CheckBox->Set_Checked(paused); }
std::string Settings_Form_Adapter::Player_1_Rotate_Clockwise_Key_Text() const {
  return form_.Player_1_Rotate_Clockwise_StaticText->Caption().toStdString();
}
void Settings_Form_Adapter::Load_Settings(const Ini_File& file) {
  if (Overrides.empty()) {
    form_.Load_Settings(file);
    return;
  }
  // Only in memory: the file on disk is never written from here.
  Ini_File overridden = file;
  for (const auto& [key, value] : Overrides) overridden.write_string(Settings_Section, key, value);
  form_.Load_Settings(overridden);
}
void Settings_Form_Adapter::Write_Settings(Ini_File& file) { form_.Save_Settings(file); }
void Settings_Form_Adapter::Show_Settings_Window() {
  // The keys stay with the cabinet, whose switch works the window's OK; a click in
  // the window gives a helper its keys.
  form_.setAttribute(Qt::WA_ShowWithoutActivating, true);
  form_.show();
  form_.raise();
}
void Settings_Form_Adapter::Help() { form_.Help_BitBtnClick(); }
void Settings_Form_Adapter::Hold_For_Network_Game(bool held) { form_.Hold_For_Network_Game(held); }

}  // namespace orbivar
