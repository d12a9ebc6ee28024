// Loading, saving and restoring the settings section, in the order the rest of
// the game relies on: keys before one-button play, handlers after their boxes.
#include <QCoreApplication>
#include <QLineEdit>

#include "engine/Animation_Unit.h"
#include "platform/Data_Files.h"
#include "platform/File_Status.h"
#include "platform/Ini_File.h"
#include "platform/Messages.h"
#include "settings/Main_Window_Link.h"
#include "settings/Orbivar_Settings_Formp.h"
#include "settings/Settings_Table.h"

namespace orbivar {

namespace {

bool is_one_button_row(const Setting_Row& row) {
  return row.check_box == &TSettings_Form::P1_One_Button_Game_CheckBox ||
         row.check_box == &TSettings_Form::P2_One_Button_Game_CheckBox;
}

}  // namespace

std::int32_t Setting_In_File(const Ini_File& file, const Setting_Row& row) {
  if (is_one_button_row(row)) return file.read_bool(Settings_Section, row.name, true) ? 1 : 0;
  return file.read_integer(Settings_Section, row.name, row.factory);
}

void TSettings_Form::Load_Settings_Screen_Settings_ButtonClick(const std::string& file_name) {
  const Ini_File file(file_name);
  // Loading what could not be read would quietly put every setting back to its factory value.
  if (!file.read_error().empty()) {
    messages_.show(Message_Kind::Error, "Load_Settings_Screen_Settings_ButtonClick - Error: The settings file : \"" +
                                            file_name + "\" could not be read (" + file.read_error() + ").");
    return;
  }
  Load_Settings(file);
}

void TSettings_Form::Load_Settings(const Ini_File& file) {
  bool keys_loaded = false;
  for (const Setting_Row& row : Settings_Rows()) {
    if (row.kind == Setting_Kind::Text) {
      const std::string text = file.read_string(Settings_Section, row.name).value_or("");
      (this->*(row.line_edit))->setText(QString::fromStdString(text.substr(0, static_cast<std::size_t>(row.maximum))));
      continue;
    }
    const std::int32_t value = file.read_integer(Settings_Section, row.name, row.factory);
    if (row.kind == Setting_Kind::Key || is_one_button_row(row)) {
      // The keys and the one-button boxes go in together, after the rocket page.
      if (!keys_loaded) load_keys(file);
      keys_loaded = true;
      continue;
    }
    Set_Setting_Value(row, value);
    if (row.kind == Setting_Kind::Check_Box && row.click_after_load) (this->*(row.check_box))->Click();
  }
  link_.Set_Hide_Attraction_Panel_Option_Checked(!Show_Attraction_Panel_Start_Button_etc_CheckBox->Checked());
  Air_Resistance_Friction_SpinEditChange();
  // Shown as it was written; Join checks it before it is used.
  const std::string address =
      file.read_string(Settings_Section, Net_Join_Address_Key).value_or(Net_Join_Address_Factory);
  Net_Join_Address_Edit->setText(QString::fromStdString(address.substr(0, 255)));
}

void TSettings_Form::load_keys(const Ini_File& file) {
  TAnimation* engine = link_.Engine();
  const Sprite_Type_Numbers& types = link_.Types();
  std::string name;
  for (const Setting_Row& row : Settings_Rows()) {
    if (row.kind != Setting_Kind::Key || engine == nullptr) continue;
    const std::uint16_t type = row.player == 1 ? types.Player_1_Ship_Type : types.Player_2_Ship_Type;
    // A ship whose picture was refused has no keys to give; start-up said so once.
    if (type == 0) continue;
    engine->Update_A_Control_For_A_Sprite(type, row.control_index, name, 0,
                                          file.read_integer(Settings_Section, row.name, row.factory));
  }
  // Player 1 always turns clockwise with the space bar after a load: it is the
  // one-switch key the game announces at start-up.
  if (engine != nullptr && types.Player_1_Ship_Type != 0)
    engine->Update_A_Control_For_A_Sprite(types.Player_1_Ship_Type, Control_Rotate_Clockwise, name, 0, 32);
  // The boxes are set without their handlers: a box that goes off must not put
  // back the keys of an earlier session over the ones just read.
  for (int p = 1; p <= 2; ++p) {
    TCheckBox* box = p == 1 ? P1_One_Button_Game_CheckBox : P2_One_Button_Game_CheckBox;
    box->Set_Checked_Quietly(file.read_bool(Settings_Section, box->objectName().toStdString(), true));
    if (box->Checked()) build_one_button_layout(p);
  }
  Update_Key_Control_Labels_ButtonClick();
}

void TSettings_Form::Save_Settings(Ini_File& file) {
  // The file keeps the players' own layouts; the players keep their switch.
  const bool one_button[2] = {P1_One_Button_Game_CheckBox->Checked(), P2_One_Button_Game_CheckBox->Checked()};
  bool own_keys_back = false;
  for (const Setting_Row& row : Settings_Rows()) {
    if (row.kind == Setting_Kind::Key && !own_keys_back) {
      // The file keeps the players' own layouts, never the one-button one.
      P1_One_Button_Game_CheckBox->Set_Checked(false);
      P2_One_Button_Game_CheckBox->Set_Checked(false);
      own_keys_back = true;
    }
    if (row.kind == Setting_Kind::Check_Box) {
      file.write_bool(Settings_Section, row.name, Setting_Value(row) != 0);
    } else if (row.kind == Setting_Kind::Text) {
      file.write_string(Settings_Section, row.name, (this->*(row.line_edit))->text().trimmed().toStdString());
    } else {
      file.write_integer(Settings_Section, row.name, Setting_Value(row));
    }
  }
  file.write_string(Settings_Section, Net_Join_Address_Key, Net_Join_Address_Edit->text().trimmed().toStdString());
  if (one_button[0]) P1_One_Button_Game_CheckBox->Set_Checked(true);
  if (one_button[1]) P2_One_Button_Game_CheckBox->Set_Checked(true);
  keep_relay_password();
}

// A typed password leaves the window for the secret store as the settings are saved; the
// field is emptied either way, so nothing holds it longer than it must.
void TSettings_Form::keep_relay_password() {
  const std::string password = Net_Relay_Password_Edit->text().toStdString();
  if (password.empty()) return;
  Net_Relay_Password_Edit->clear();
  const std::string relay = Net_Relay_Edit->text().trimmed().toStdString();
  std::string error;
  if (relay.empty()) {
    error = QCoreApplication::translate("Settings",
                                        "there is no relay to keep it for: give the relay as USER@HOST:PORT first")
                .toStdString();
  } else if (Keep_Relay_Password) {
    if (Keep_Relay_Password(relay, password, error)) return;
  } else {
    error = QCoreApplication::translate("Settings", "there is no secret store").toStdString();
  }
  messages_.show(Message_Kind::Error, QCoreApplication::translate("Settings", "The relay password was not kept: %1.")
                                          .arg(QString::fromStdString(error))
                                          .toStdString());
}

bool TSettings_Form::Save_Settings_Screen_Settings_ButtonClick(const std::string& file_name) {
  Ini_File file(file_name);
  Save_Settings(file);
  const Ini_Write_Result result = file.save();
  if (!result.ok)
    messages_.show(Message_Kind::Error, "Save_Settings_Screen_Settings_ButtonClick - Error: The settings file : \"" +
                                            file_name + "\" could not be written (" + result.reason + ").");
  return result.ok;
}

void TSettings_Form::Restore_Factory_Defaults_BitBtnClick() {
  if (messages_.show(
          Message_Kind::Question,
          QCoreApplication::translate("Settings", "Restore the \"Factory Default\" settings ?  Are you sure ?")
              .toStdString()) != Message_Answer::Yes)
    return;
  const std::string file_name = link_.Settings_File_Path();
  // A file that is not there is as good as erased (a first run has none yet).
  if (file_exists(file_name) && !Erase_File(file_name)) {
    messages_.show(Message_Kind::Error,
                   QCoreApplication::translate("Settings", "Error: The settings file : \"%1\" could not be erased.")
                       .arg(QString::fromStdString(file_name))
                       .toStdString());
    // Reloading the old file would only bring the old settings back: nothing was restored.
    return;
  }
  link_.Save_Window_Positions();
  Load_Settings_Screen_Settings_ButtonClick(file_name);
  messages_.show(
      Message_Kind::Information,
      QCoreApplication::translate("Settings", "The \"Factory Default\" settings have been restored.").toStdString());
}

}  // namespace orbivar
