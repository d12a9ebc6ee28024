// The settings window: its controls are the one store of every setting, push each
// change into the engine, and are read from and written to the settings file.
#pragma once

#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/widgets/Scanning_Light.h"
#include "settings/Vcl_Controls.h"

class QTabWidget;

class QLineEdit;

namespace orbivar {

class Help_Window;
class Settings_Scan;
class Ini_File;
class Main_Window_Link;
class Message_Sink;
class TKeyboard_Controls_Form;
struct Setting_Row;

class TSettings_Form : public QWidget {
  Q_OBJECT
 public:
  TSettings_Form(Main_Window_Link& link, Message_Sink& messages, QWidget* parent = nullptr);
  ~TSettings_Form() override;

  // The dialog that captures keys; created by the program entry after this window.
  void Set_Keyboard_Controls_Form(TKeyboard_Controls_Form* form) { Keyboard_Controls_Form = form; }

  // ---- The settings file -----------------------------------------------------------
  // Fills every control from the settings section of the file (missing file,
  // key or number: the factory value) and gives the players their keys.
  void Load_Settings_Screen_Settings_ButtonClick(const std::string& file_name);
  void Load_Settings(const Ini_File& file);
  // Writes the settings section in one atomic write; false (after an error box
  // naming the file and the reason) when the file could not be written.
  bool Save_Settings_Screen_Settings_ButtonClick(const std::string& file_name);
  void Save_Settings(Ini_File& file);
  void Restore_Factory_Defaults_BitBtnClick();

  // The value a row's control holds (a key: the code the engine holds), and setting
  // it as a player would, handlers and all.
  int Setting_Value(const Setting_Row& row) const;
  void Set_Setting_Value(const Setting_Row& row, int value);

  // ---- Handlers of the settings -----------------------------------------------------------
  void Air_Resistance_Friction_SpinEditChange();  // the value push
  void FPS_Limit_CheckBoxClick();
  void Show_Speed_and_Status_Boxes_CheckBoxClick();
  void Number_Of_Saucers_On_Screen_At_Once_SpinEditChange();  // formation change
  void Saucer_Reinstate_All_When_Number_Equals_SpinEditChange();
  void Enable_Sound_Effects_CheckBoxClick();
  void Player_Scores_for_Rocket_Saucer_collission_CheckBoxClick();
  void Saucer_Scores_for_Rocket_Saucer_collission_CheckBoxClick();
  void Disable_Collission_Detection_CheckBoxClick();
  void Show_Attraction_Panel_Start_Button_etc_CheckBoxClick();
  void Picture_Scaling_RadioGroupClick();  // also the sharp, aspect and CRT boxes
  void Player_Bullet_Type_RadioGroupClick();
  void Switch_Scan_Millisec_SpinEditChange();
  void Switch_Pause_Hold_Millisec_SpinEditChange();
  void Game_Speed_Percent_SpinEditChange();

  // ---- The key page -----------------------------------------------------------------------
  void Update_Key_Control_Labels_ButtonClick();
  void Player_1_Rotate_Anti_Clockwise_StaticTextClick();
  void Player_1_Rotate_Clockwise_StaticTextClick();
  void Player_1_Thrust_Control_StaticTextClick();
  void Player_1_Fire_Control_StaticTextClick();
  void Player_2_Rotate_Anti_Clockwise_StaticTextClick();
  void Player_2_Rotate_Clockwise_StaticTextClick();
  void Player_2_Thrust_Control_StaticTextClick();
  void Player_2_Fire_Control_StaticTextClick();
  void Player_1_Arrow_Keys_ButtonClick();
  void Player_1_WASD_Keys_ButtonClick();
  void Player_1_ASDF_Keys_ButtonClick();
  void Player_2_Arrow_Keys_ButtonClick();
  void Player_2_IJKL_Keys_ButtonClick();
  void Player_2_HJKL_Keys_ButtonClick();
  void P1_One_Button_Game_CheckBoxClick();
  void P2_One_Button_Game_CheckBoxClick();
  // Step scanning with one switch could step the light but never pick: it is refused, and said why.
  void Switch_Scan_Mode_RadioGroupClick();

  // ---- The window's frame and buttons -----------------------------------------------------
  void Close_BitBtnClick();
  // The pages, Load, Defaults, Join and Host take no press while a network game runs;
  // the title says whose settings they are. OK, Help and Save still work.
  void Hold_For_Network_Game(bool held);
  bool Held_For_Network_Game() const { return held_for_network_; }
  // Asks for a network game: "--host PORT", or "--join ADDRESS:PORT" (the join window).
  // The buttons ask "Leave this game?" first and call these on Yes.
  void Net_Host_BitBtnClick();
  void Net_Join_BitBtnClick();
  // How the running program hosts or joins (tests look instead of starting one).
  std::function<void(const QStringList& arguments)> Restart_For_Network;
  void Stay_On_Top_Of_Other_Windows_RadioGroupClick();
  void Help_BitBtnClick();
  void Load_Settings_From_INI_File_BitBtnClick();
  void Save_Settings_To_INI_File_BitBtnClick();
  void Author_WEB_Site_Link_Label_StaticTextClick();
  void Orbivar_Fans_WEB_Link_Label_StaticTextClick();
  void PayPal_Donations_LabelClick();
  void PayPal_ImageClick();

  // The name a Save writes to: ".INI" is added unless the name already ends in
  // ".ini" in any letter case.
  static QString With_Ini_Extension(const QString& file_name);

  // Seams for the parts of the window that reach outside the program; tests
  // replace them. Each chooser returns an empty name when the user cancels.
  // Opening a document answers whether the desktop took it.
  std::function<bool(const QString& path)> Open_Document;
  // The game's own guide window, once Help has needed it (nullptr before).
  Help_Window* Help_Window_Shown() const { return help_window_.get(); }
  std::function<QString()> Choose_File_To_Load;
  std::function<QString()> Choose_File_To_Save;

  // ---- Controls (object names as below) -----------------------------------------------------
  QTabWidget* Settings_PageControl = nullptr;
  int Active_Page_Index() const;
  void Set_Active_Page_Index(int index);

  // Page "General".
  TSpinEdit* Air_Resistance_Friction_SpinEdit = nullptr;
  TSpinEdit* Game_Time_Limit_In_Seconds_SpinEdit = nullptr;
  TSpinEdit* Flash_Screen_For_Millisec_SpinEdit = nullptr;
  TCheckBox* FPS_Limit_CheckBox = nullptr;
  TCheckBox* Show_Speed_and_Status_Boxes_CheckBox = nullptr;
  TCheckBox* Enable_Sound_Effects_CheckBox = nullptr;
  TCheckBox* Player_Scores_for_Rocket_Saucer_collission_CheckBox = nullptr;
  TCheckBox* Saucer_Scores_for_Rocket_Saucer_collission_CheckBox = nullptr;
  TCheckBox* Disable_Collission_Detection_CheckBox = nullptr;
  TCheckBox* Show_Attraction_Panel_Start_Button_etc_CheckBox = nullptr;
  TRadioGroup* Initial_Saucer_Positioning_RadioGroup = nullptr;
  TRadioGroup* Next_Game_Type_RadioGroup = nullptr;
  TRadioGroup* Stay_On_Top_Of_Other_Windows_RadioGroup = nullptr;
  // Hidden run-time state of the game loop: the game clock and the pause flag.
  TSpinEdit* Game_Time_Elapsed_In_Seconds_SpinEdit = nullptr;
  TCheckBox* Pause_Game_CheckBox = nullptr;

  // Page "Accessibility".
  TSpinEdit* Game_Over_Hold_Millisec_SpinEdit = nullptr;
  TSpinEdit* Switch_Scan_Millisec_SpinEdit = nullptr;
  TSpinEdit* Switch_Pause_Hold_Millisec_SpinEdit = nullptr;
  TCheckBox* P1_Switch_Mouse_And_Gamepad_CheckBox = nullptr;
  TCheckBox* P2_Switch_Mouse_And_Gamepad_CheckBox = nullptr;
  TSpinEdit* Game_Speed_Percent_SpinEdit = nullptr;
  TSpinEdit* Switch_Scan_Rounds_SpinEdit = nullptr;
  TSpinEdit* Switch_Accept_Millisec_SpinEdit = nullptr;
  TSpinEdit* Switch_Ignore_Repeat_Millisec_SpinEdit = nullptr;
  TRadioGroup* Switch_Scan_Mode_RadioGroup = nullptr;
  TRadioGroup* Screen_Flash_RadioGroup = nullptr;
  TCheckBox* Pause_On_Focus_Loss_CheckBox = nullptr;
  TCheckBox* Switch_Steering_CheckBox = nullptr;
  TCheckBox* Show_Startup_Message_CheckBox = nullptr;
  TCheckBox* Switch_Scan_Sound_CheckBox = nullptr;
  TCheckBox* Switch_Scan_Speak_CheckBox = nullptr;
  TSpinEdit* Speech_Volume_SpinEdit = nullptr;

  // Page "Network".
  TSpinEdit* Net_Host_Port_SpinEdit = nullptr;
  TSpinEdit* Net_Input_Delay_Ticks_SpinEdit = nullptr;
  TCheckBox* Net_Input_Delay_Auto_CheckBox = nullptr;
  TSpinEdit* Net_Max_Rollback_Ticks_SpinEdit = nullptr;
  TCheckBox* Net_Require_Code_CheckBox = nullptr;
  TCheckBox* Net_Open_Port_CheckBox = nullptr;
  TSpinEdit* Net_Reconnect_Seconds_SpinEdit = nullptr;
  QLineEdit* Net_Join_Address_Edit = nullptr;
  QLineEdit* Net_Join_Code_Edit = nullptr;  // each game's own: never saved
  QLineEdit* Net_Relay_Edit = nullptr;
  // Goes to the desktop's secret store when the settings are saved, never to the file.
  QLineEdit* Net_Relay_Password_Edit = nullptr;
  // Where a typed relay password is kept (tests keep it in memory); false with the reason.
  std::function<bool(const std::string& relay, const std::string& password, std::string& error)> Keep_Relay_Password;

  // Page "Display".
  TRadioGroup* Picture_Scaling_RadioGroup = nullptr;
  TCheckBox* Sharp_Pixels_CheckBox = nullptr;
  TCheckBox* Keep_Aspect_CheckBox = nullptr;
  TCheckBox* Keep_Aspect_Full_Screen_CheckBox = nullptr;
  TCheckBox* CRT_Look_CheckBox = nullptr;
  TSpinEdit* Effects_Volume_Percent = nullptr;
  TCheckBox* Smooth_Motion_CheckBox = nullptr;
  // Page "Rocket".
  TSpinEdit* Player_Thrust_Power_SpinEdit = nullptr;
  TSpinEdit* Player_Max_Ship_Speed_SpinEdit = nullptr;
  TSpinEdit* Player_Ship_Turn_Rate_SpinEdit = nullptr;
  TSpinEdit* Player_Max_Bullets_On_Screen_Per_Ship_SpinEdit = nullptr;
  TSpinEdit* Player_Bullet_Speed_SpinEdit = nullptr;
  TSpinEdit* Player_Gun_Reload_Millisec_SpinEdit = nullptr;
  TSpinEdit* Bullet_Travel_Distance_In_Pixels_SpinEdit = nullptr;
  TSpinEdit* Player_Death_Delay_Millisec_SpinEdit = nullptr;
  TSpinEdit* Rocket_Hit_Points_SpinEdit = nullptr;
  TRadioGroup* Player_Bullet_Type_RadioGroup = nullptr;

  // Page "Saucer".
  TSpinEdit* Saucer_Speed_SpinEdit = nullptr;
  TSpinEdit* Saucer_Millisec_Between_Frames_of_Animation_SpinEdit = nullptr;
  TSpinEdit* Number_Of_Saucers_On_Screen_At_Once_SpinEdit = nullptr;
  TSpinEdit* Saucer_Reinstate_All_When_Number_Equals_SpinEdit = nullptr;
  TSpinEdit* Distance_Between_Saucers_SpinEdit = nullptr;
  TSpinEdit* Saucer_Change_Direction_Every_Millisec_SpinEdit = nullptr;
  TSpinEdit* Saucer_Change_Direction_Increment_SpinEdit = nullptr;
  TSpinEdit* Saucer_Gun_Reload_Millisec_SpinEdit = nullptr;
  TSpinEdit* Saucer_Max_Bullets_On_Screen_Per_Ship_SpinEdit = nullptr;
  TSpinEdit* Saucer_Bullet_Speed_SpinEdit = nullptr;
  TSpinEdit* Saucer_Bullet_Travel_Distance_In_Pixels_SpinEdit = nullptr;
  TSpinEdit* Saucer_Intentional_Bullet_Error_Degrees_SpinEdit = nullptr;
  TSpinEdit* Saucer_Death_Delay_Millisec_SpinEdit = nullptr;
  TSpinEdit* Saucer_Hit_Points_SpinEdit = nullptr;
  TRadioGroup* Saucer_Alignment_RadioGroup = nullptr;

  // Page "Rocket Controls".
  TStaticText* Player_1_Rotate_Anti_Clockwise_StaticText = nullptr;
  TStaticText* Player_1_Rotate_Clockwise_StaticText = nullptr;
  TStaticText* Player_1_Thrust_Control_StaticText = nullptr;
  TStaticText* Player_1_Fire_Control_StaticText = nullptr;
  TStaticText* Player_2_Rotate_Anti_Clockwise_StaticText = nullptr;
  TStaticText* Player_2_Rotate_Clockwise_StaticText = nullptr;
  TStaticText* Player_2_Thrust_Control_StaticText = nullptr;
  TStaticText* Player_2_Fire_Control_StaticText = nullptr;
  // The captions beside the key texts; clicking one captures like its key text.
  TStaticText* Label13 = nullptr;
  TStaticText* Label14 = nullptr;
  TStaticText* Label15 = nullptr;
  TStaticText* Label16 = nullptr;
  TStaticText* Label36 = nullptr;
  TStaticText* Label37 = nullptr;
  TStaticText* Label38 = nullptr;
  TStaticText* Label39 = nullptr;
  TBitBtn* Player_1_Arrow_Keys_Button = nullptr;
  TBitBtn* Player_1_WASD_Keys_Button = nullptr;
  TBitBtn* Player_1_ASDF_Keys_Button = nullptr;
  TBitBtn* Player_2_Arrow_Keys_Button = nullptr;
  TBitBtn* Player_2_IJKL_Keys_Button = nullptr;
  TBitBtn* Player_2_HJKL_Keys_Button = nullptr;
  TCheckBox* P1_One_Button_Game_CheckBox = nullptr;
  TCheckBox* P2_One_Button_Game_CheckBox = nullptr;
  // Hidden: each player's own keys, kept while one-button play is on.
  TSpinEdit* P1_Pre_One_Button_Rotate_Anti_Clockwise_SpinEdit = nullptr;
  TSpinEdit* P1_Pre_One_Button_Rotate_Clockwise_SpinEdit = nullptr;
  TSpinEdit* P1_Pre_One_Button_Thrust_SpinEdit = nullptr;
  TSpinEdit* P1_Pre_One_Button_Fire_SpinEdit = nullptr;
  TSpinEdit* P2_Pre_One_Button_Rotate_Anti_Clockwise_SpinEdit = nullptr;
  TSpinEdit* P2_Pre_One_Button_Rotate_Clockwise_SpinEdit = nullptr;
  TSpinEdit* P2_Pre_One_Button_Thrust_SpinEdit = nullptr;
  TSpinEdit* P2_Pre_One_Button_Fire_SpinEdit = nullptr;
  TBitBtn* Update_Key_Control_Labels_Button = nullptr;  // hidden

  // Page "Credits".
  TStaticText* Author_WEB_Site_Link_Label_StaticText = nullptr;
  TStaticText* Orbivar_Fans_WEB_Link_Label_StaticText = nullptr;
  TStaticText* PayPal_Donations_Label = nullptr;
  TStaticText* PayPal_Image = nullptr;
  TStaticText* PayPal_WEB_Address_Label = nullptr;  // hidden

  // The row of buttons under the pages.
  TBitBtn* Help_BitBtn = nullptr;
  TBitBtn* Load_Settings_From_INI_File_BitBtn = nullptr;
  TBitBtn* Save_Settings_To_INI_File_BitBtn = nullptr;
  TBitBtn* Restore_Factory_Defaults_BitBtn = nullptr;
  TBitBtn* Close_BitBtn = nullptr;
  TBitBtn* Net_Join_BitBtn = nullptr;
  TBitBtn* Net_Host_BitBtn = nullptr;

  TKeyboard_Controls_Form* Keyboard_Controls_Form = nullptr;
  // What a switch player works the window with, a group at a time (Scan()).
  Scanning_Light Light;
  Settings_Scan& Scan() { return *scan_; }

  // Which controls and rocket type belong to a player (defined with the key page).
  struct Player_Keys;

 private:
  const Player_Keys& player(int number) const;
  void build_pages();
  void build_key_page(QWidget* page);
  void build_credits_page(QWidget* page);
  void build_buttons();
  void bind_handlers();
  void capture_key(int player_number, std::uint8_t control_index);
  void set_keys(int player_number, const std::int32_t (&codes)[4], std::uint8_t check_for_duplicates);
  void one_button_switch(int player_number);
  void build_one_button_layout(int player_number);
  void load_keys(const Ini_File& file);
  // Saving passes a typed relay password to Keep_Relay_Password.
  void keep_relay_password();
  void open_help_document();
  void open_pdf_viewer(const std::string& path);
  bool show_guide_window();

  Main_Window_Link& link_;
  Message_Sink& messages_;
  std::unique_ptr<Help_Window> help_window_;  // made the first time the guide needs it
  std::unique_ptr<Settings_Scan> scan_;
  bool held_for_network_ = false;  // a network game runs on the host's settings
};

}  // namespace orbivar
