#include "shell/Settings_Form_Adapter.h"

#include "settings/Orbivar_Keyboard_Controlsp.h"
#include "platform/Ini_File.h"
#include "settings/Orbivar_Settings_Formp.h"
#include "settings/Settings_Table.h"

namespace orbivar {

QWidget* Settings_Form_Adapter::Window() { return &form_; }
QWidget* Settings_Form_Adapter::Keyboard_Controls_Window() { return keyboard_form_; }
int Settings_Form_Adapter::Next_Game_Type() const { return form_.Next_Game_Type_RadioGroup->ItemIndex(); }
void Settings_Form_Adapter::Set_Next_Game_Type(int item_index) {
  form_.Next_Game_Type_RadioGroup->Set_Item_Index(item_index);
}
int Settings_Form_Adapter::Game_Time_Limit() const { return form_.Game_Time_Limit_In_Seconds_SpinEdit->Value(); }
int Settings_Form_Adapter::Game_Time_Elapsed() const { return form_.Game_Time_Elapsed_In_Seconds_SpinEdit->Value(); }
void Settings_Form_Adapter::Set_Game_Time_Elapsed(int seconds) {
  form_.Game_Time_Elapsed_In_Seconds_SpinEdit->Set_Value(seconds);
}
bool Settings_Form_Adapter::Paused() const { return form_.Pause_Game_CheckBox->Checked(); }
void Settings_Form_Adapter::Set_Paused(bool paused) { form_.Pause_Game_CheckBox->Set_Checked(paused); }
int Settings_Form_Adapter::Player_Death_Delay() const { return form_.Player_Death_Delay_Millisec_SpinEdit->Value(); }
int Settings_Form_Adapter::Saucer_Death_Delay() const { return form_.Saucer_Death_Delay_Millisec_SpinEdit->Value(); }
int Settings_Form_Adapter::Saucer_Reinstate_Threshold() const {
  return form_.Saucer_Reinstate_All_When_Number_Equals_SpinEdit->Value();
}
bool Settings_Form_Adapter::One_Button(int player) const {
  return (player == 1 ? form_.P1_One_Button_Game_CheckBox : form_.P2_One_Button_Game_CheckBox)->Checked();
}
bool Settings_Form_Adapter::Sound_Effects_Enabled() const { return form_.Enable_Sound_Effects_CheckBox->Checked(); }
bool Settings_Form_Adapter::Show_Read_Outs() const { return form_.Show_Speed_and_Status_Boxes_CheckBox->Checked(); }
bool Settings_Form_Adapter::Show_Artwork() const {
  return form_.Show_Attraction_Panel_Start_Button_etc_CheckBox->Checked();
}
void Settings_Form_Adapter::Set_Show_Artwork(bool shown) {
  form_.Show_Attraction_Panel_Start_Button_etc_CheckBox->Set_Checked(shown);
}
int Settings_Form_Adapter::Number_Of_Saucers() const {
  return form_.Number_Of_Saucers_On_Screen_At_Once_SpinEdit->Value();
}
int Settings_Form_Adapter::Distance_Between_Saucers() const { return form_.Distance_Between_Saucers_SpinEdit->Value(); }
int Settings_Form_Adapter::Saucer_Alignment() const { return form_.Saucer_Alignment_RadioGroup->ItemIndex(); }
int Settings_Form_Adapter::Initial_Saucer_Positioning() const {
  return form_.Initial_Saucer_Positioning_RadioGroup->ItemIndex();
}
std::string Settings_Form_Adapter::Player_1_Rotate_Clockwise_Key_Text() const {
  return form_.Player_1_Rotate_Clockwise_StaticText->Caption().toStdString();
}
void Settings_Form_Adapter::Load_Settings(const std::string& file_name) {
  if (Overrides.empty()) {
    form_.Load_Settings_Screen_Settings_ButtonClick(file_name);
    return;
  }
  // Only in memory: the file on disk is never written from here.
  Ini_File file(file_name);
  for (const auto& [key, value] : Overrides) file.write_string(Settings_Section, key, value);
  form_.Load_Settings(file);
}
void Settings_Form_Adapter::Save_Settings(const std::string& file_name) {
  form_.Save_Settings_Screen_Settings_ButtonClick(file_name);
}
void Settings_Form_Adapter::Show_Settings_Window() {
  form_.show();
  form_.raise();
  form_.activateWindow();
}
void Settings_Form_Adapter::Help() { form_.Help_BitBtnClick(); }

}  // namespace orbivar
