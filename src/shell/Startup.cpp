// The cabinet's first showing (the start-up sequence up to the running demo),
// the window positions of the settings file, and closing down in order.
#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QPixmap>
#include <QScreen>

#include "platform/Data_Files.h"
#include "platform/Ini_File.h"
#include "platform/widgets/Translations.h"
#include "shell/Orbivar_Splash_Screenp.h"
#include "shell/Orbivarp.h"
#include "shell/Scan_Feedback.h"
#include "shell/Version.h"
#include "shell/Window_Placement.h"

namespace orbivar {

namespace {

// The window frame of the design (713 x 562 outside, 705 x 529 inside). The file
// keeps outer sizes; converting with this fixed frame makes a round trip exact
// whatever decorations the window manager draws.
constexpr int Frame_Width = 8;
constexpr int Frame_Height = 33;
// Below a quarter of the design on a side the cabinet's pictures and buttons
// are too small to play with: the settings file's size is then taken as unset.
constexpr int Smallest_Client_Width = Design_Client_Width / 4;
constexpr int Smallest_Client_Height = Design_Client_Height / 4;

// What a new player needs first: which switches work, how to pause without a
// keyboard, and that any switch closes this very message. A one-button player is
// told of their switch, not of keys and buttons.
std::string information_message(const std::string& key_text, const std::string& player_2_key, int hold_ms,
                                bool one_button) {
  const QString key = QCoreApplication::translate("Keys", key_text.c_str());
  const QString player_2 = QCoreApplication::translate("Keys", player_2_key.c_str());
  const QString pause = hold_ms > 0
                            ? QCoreApplication::translate(
                                  "Startup", "To pause a game, hold your switch down for %1 seconds (or press ESC). ")
                                  .arg(hold_ms / 1000)
                            : QCoreApplication::translate("Startup", "To pause a game, press ESC. ");
  const QString how =
      one_button
          ? QCoreApplication::translate(
                "Startup",
                "Your switch is the \"%1\" key, the left mouse button over the game or button A of the first gamepad "
                "(Player 2: the \"%2\" key, the right mouse button or the second gamepad's A).")
                    .arg(key, player_2) +
                "\r\n\r\n" +
                QCoreApplication::translate("Startup",
                                            "Press your switch to start a game; hold your switch to turn your rocket "
                                            "clockwise and fire (it thrusts by itself).")
          : QCoreApplication::translate(
                "Startup",
                "To start the game or turn Player 1's ship clockwise (and steer it's bullets) or fire, use the \"%1\" "
                "key, the left mouse button over the game or button A of the first gamepad (Player 2: the \"%2\" key, "
                "the right mouse button or the second gamepad's A).")
                .arg(key, player_2);
  const QString paragraphs[] = {
      QCoreApplication::translate(
          "Startup",
          "This \"special\" version of \"Orbivar Simulator\" initially defaults to One-Switch / One-Button gameplay "
          "for either or both players."),
      how,
      pause + QCoreApplication::translate(
                  "Startup",
                  "The pause panel's buttons then light up in turn and a press of your switch picks the lit one: "
                  "Continue, Demo, a new game, Help, Settings or Exit (leaving a game asks first)."),
      QCoreApplication::translate("Startup",
                                  "This program supports single player, co-operative 2 player, and deathmatch modes."),
      one_button ? QCoreApplication::translate(
                       "Startup",
                       "See \"Orbivar.PDF\" for further details, or pick \"Help\" on the pause panel. Press your "
                       "switch to close this message (or Enter, Space or ESC).")
                 : QCoreApplication::translate(
                       "Startup",
                       "See \"Orbivar.PDF\" for further details, or pick \"Help\" on the pause panel. A press of "
                       "any player's switch, Enter, Space or ESC closes this message.")};
  return QStringList(std::begin(paragraphs), std::end(paragraphs)).join("\r\n\r\n").toStdString();
}

}  // namespace

void TMainForm1::FormShow() {
  if (Game_Mode_RadioGroup->ItemIndex != Mode_None) return;
  Game_Mode_RadioGroup->ItemIndex = -1;  // a nested showing while start-up runs must not start it again
  cab_.mode = Mode_None;
  setWindowTitle(QCoreApplication::translate("Cabinet", "Orbivar - v%1 - One Switch version").arg(Orbivar_Version));
  if (splash_) splash_->Begin_Progress();
  Pause_Game_GroupBox->hide();
  Load_Image_From_File(TV_Screen_Image, "Bitmaps\\tv_screen.bmp");
  Load_Image_From_File(Attraction_Panel_Image, "Bitmaps\\Attraction_Panel.bmp");
  load_time_labels();
  Load_Image_From_File(Start_Button_Image, "Bitmaps\\Start_Game_Button.bmp");
  Playfield_Height_Pixels = static_cast<std::uint16_t>(Button2->y() - Button1->y());
  Playfield_Width_Pixels = static_cast<std::uint16_t>(Button2->x() - Button1->x());
  The_Animation = std::make_unique<TAnimation>(
      data_file("bitmaps\\background.bmp"), static_cast<std::uint16_t>(Button1->y()),
      static_cast<std::uint16_t>(Button1->x()), Playfield_Width_Pixels, Playfield_Height_Pixels,
      Engine_Services{game_clock_, services_.messages, services_.pump, switch_keys_,
                      services_.make_sound_device ? services_.make_sound_device() : nullptr});
  if (Random_Seed) The_Animation->Random.seed(*Random_Seed);
  Record_Design_Layout();
  // Read once, before anything can ask for a save: a close that arrives while the
  // sprite types are made (messages run there) must find the player's settings.
  const Ini_File settings_file(settings_source());
  if (!settings_file.read_error().empty()) {
    settings_refused_ = true;
    services_.messages.show(
        Message_Kind::Error,
        QCoreApplication::translate("Startup",
                                    "The settings file \"%1\" could not be read (%2). The factory "
                                    "settings are used and the file is left as it is.")
            .arg(QString::fromStdString(settings_file.path()), QString::fromStdString(settings_file.read_error()))
            .toStdString());
  }
  Read_Window_Positions(settings_file);
  if (Start_Client_Size) Resize_Within_Screens(Start_Client_Size->width(), Start_Client_Size->height());
  Register_Sprite_Types();
  if (settings_) settings_->Load_Settings(settings_file);
  settings_loaded_ = true;
  // A replay starts on the recording's playfield, never maximised or full screen.
  if (Maximise_On_Start && !Start_Client_Size) showMaximized();
  if (Full_Screen_On_Start && !Start_Client_Size) {
    Full_Screen_Popup_OptionClick();
    // The window manager may not have maximised the window yet; leaving full screen must.
    maximised_before_full_screen_ = Maximise_On_Start;
  }
  if (settings_) set_elapsed(0);
  Frames_Per_Second_StaticText->setText(QString::fromStdString(The_Animation->Frames_Per_Second_Text()));
  Update_Frames_Per_Second_ButtonClick();
  if (splash_) splash_->End_Progress();
  Update_Status_Read_Outs();
  Help_File = "Orbivar.PDF";
  Game_Mode_RadioGroup->ItemIndex = Mode_None;
  FormResize();
  Demo_ButtonClick();
  if (Started) Started();
  // Shown unless the player has said otherwise, in the box or on the settings window, or
  // the game has welcomed them in this run already (a window built again for a network game).
  if (!Welcomed_Before && !(settings_ && settings_->Value("Show_Startup_Message") == 0)) {
    bool show_again = true;
    services_.messages.show_with_check(
        Message_Kind::Information,
        information_message(settings_ ? settings_->Player_1_Rotate_Clockwise_Key_Text() : "",
                            Key_Code_To_Name(fire_key(2)), settings_ ? settings_->Switch_Pause_Hold() : 0,
                            settings_ && (settings_->One_Button(1) || settings_->One_Button(2))),
        QCoreApplication::translate("Startup", "Show this message at start-up").toStdString(), show_again);
    if (settings_ && !show_again) settings_->Set_Value("Show_Startup_Message", 0);
  }
  started_up_ = true;
}

bool TMainForm1::Load_Image_From_File(QLabel* image, const std::string& file_name) {
  QPixmap picture;
  if (!Load_Picture_From_File(file_name, picture)) return false;
  image->setPixmap(picture);
  return true;
}

bool TMainForm1::Load_Picture_From_File(const std::string& file_name, QPixmap& picture) {
  // The cabinet's words are painted in the language the game speaks, where drawn for it.
  const std::string path = Picture_In_Spoken_Language(Data_Files(services_.program_folder), file_name);
  if (Data_File_Missing(path)) {
    services_.messages.show(Message_Kind::Error,
                            "Load_Image_From_File - Error: The following file does NOT exist : " + path);
    return false;
  }
  // The sprites' loader, so that a cut-off or damaged picture is refused with the
  // same reason wherever it is used.
  Bitmap read;
  std::string reason;
  if (!read.load_file(path, reason)) {
    services_.messages.show(
        Message_Kind::Error,
        "Load_Image_From_File - Error: The following file could not be loaded (" + reason + ") : " + path);
    return false;
  }
  picture = QPixmap::fromImage(read.to_image());
  return true;
}

// A refused picture is said once, here, and its game type keeps the labels shown before.
void TMainForm1::load_time_labels() {
  static constexpr const char* Files[] = {"Bitmaps\\Rocket_Saucer_Time_Labels_1pVsS.bmp",
                                          "Bitmaps\\Rocket_Saucer_Time_Labels_2pVsS.bmp",
                                          "Bitmaps\\Rocket_Saucer_Time_Labels_pVsp.bmp"};
  for (std::size_t i = 0; i < time_labels_.size(); ++i) Load_Picture_From_File(Files[i], time_labels_[i]);
  if (!time_labels_[0].isNull()) Rocket_Saucer_Time_Image->setPixmap(time_labels_[0]);
}

void TMainForm1::show_time_labels() {
  const int index = cab_.mode == Mode_One_Player   ? 0
                    : cab_.mode == Mode_Co_Op      ? 1
                    : cab_.mode == Mode_Deathmatch ? 2
                                                   : -1;
  if (index >= 0 && !time_labels_[static_cast<std::size_t>(index)].isNull())
    Rocket_Saucer_Time_Image->setPixmap(time_labels_[static_cast<std::size_t>(index)]);
}

void TMainForm1::Register_Sprite_Types() {
  if (!The_Animation) return;
  types_ = Define_Game_Sprite_Types(*The_Animation, Data_Files(services_.program_folder));
  The_Animation->Generate_Rotated_Sprites(splash_ ? splash_->Progress() : nullptr);
}

void TMainForm1::apply_window_bounds(int top, int left, int height, int width) {
  move(left, top);
  resize(std::max(1, width - Frame_Width), std::max(1, height - Frame_Height));
}

void TMainForm1::Resize_Within_Screens(int width, int height) {
  const QSize wanted = Fit_Window_Size(width, height, QSize(Design_Client_Width, Design_Client_Height), Screen_Areas());
  // A game put back to before the resize has its old playfield in a window that already has the
  // new size: no resize comes then, so the playfield is laid out again here, as the resize would.
  if (wanted == size())
    FormResize();
  else
    resize(wanted);
}

void TMainForm1::Read_Window_Positions(const Ini_File& file) {
  const char* s = "Orbivar";
  const int top = file.read_integer(s, "MainForm1_Top", 20);
  const int left = file.read_integer(s, "MainForm1_Left", 20);
  const int height = file.read_integer(s, "MainForm1_Height", 571);
  const int width = file.read_integer(s, "MainForm1_Width", 713);
  Maximise_On_Start = file.read_bool(s, "WindowState_wsMaximized", false);
  Full_Screen_On_Start = file.read_bool(s, "WindowState_Fullscreen", false);
  const int settings_top = file.read_integer(s, "Settings_Form_Top", 20);
  const int settings_left = file.read_integer(s, "Settings_Form_Left", 20);
  const int keys_top = file.read_integer(s, "Keyboard_Controls_Form_Top", 20);
  const int keys_left = file.read_integer(s, "Keyboard_Controls_Form_Left", 20);
  const std::vector<QRect> screens = Screen_Areas();
  const QSize outer =
      Fit_Window_Size(width, height, QSize(713, 571), screens,
                      QSize(Smallest_Client_Width + Frame_Width, Smallest_Client_Height + Frame_Height));
  const QPoint main_at = Place_On_Nearest_Screen(left, top, outer, screens);
  apply_window_bounds(main_at.y(), main_at.x(), outer.height(), outer.width());
  const auto place = [&](QWidget* window, int at_left, int at_top) {
    if (window == nullptr) return;
    window->move(Place_On_Nearest_Screen(at_left, at_top, window->frameGeometry().size(), screens));
  };
  if (settings_) place(settings_->Window(), settings_left, settings_top);
  if (settings_) place(settings_->Keyboard_Controls_Window(), keys_left, keys_top);
}

std::string TMainForm1::settings_source() const {
  // Once saved, the settings are wherever the save put them.
  return settings_saved_ || services_.settings_read_path.empty() ? services_.settings_file_path
                                                                 : services_.settings_read_path;
}

void TMainForm1::write_window_positions(Ini_File& file) {
  const char* s = "Orbivar";
  const bool full_screen = isFullScreen();
  const bool maximised = isMaximized() || (full_screen && maximised_before_full_screen_);
  file.write_bool(s, "WindowState_wsMaximized", maximised);
  // The normal bounds are the ones worth keeping, whatever the state now. Qt's
  // normal geometry is the inside of the frame, but positions are read back as the
  // frame's: take off the frame's offset, or each maximised close moves the window
  // down by a title bar.
  const QPoint inner_offset = geometry().topLeft() - pos();
  const QRect normal = maximised || full_screen ? normalGeometry().translated(-inner_offset) : QRect(pos(), size());
  file.write_integer(s, "MainForm1_Top", normal.top());
  file.write_integer(s, "MainForm1_Left", normal.left());
  file.write_integer(s, "MainForm1_Height", normal.height() + Frame_Height);
  file.write_integer(s, "MainForm1_Width", normal.width() + Frame_Width);
  const QWidget* settings_window = settings_ ? settings_->Window() : nullptr;
  const QWidget* keys_window = settings_ ? settings_->Keyboard_Controls_Window() : nullptr;
  file.write_integer(s, "Settings_Form_Top", settings_window ? settings_window->y() : 20);
  file.write_integer(s, "Settings_Form_Left", settings_window ? settings_window->x() : 20);
  file.write_integer(s, "Keyboard_Controls_Form_Top", keys_window ? keys_window->y() : 20);
  file.write_integer(s, "Keyboard_Controls_Form_Left", keys_window ? keys_window->x() : 20);
  file.write_bool(s, "WindowState_Fullscreen", full_screen);
}

bool TMainForm1::save_settings_file(Ini_File& file, const std::string& failure_prefix) {
  const bool moving = file.path() != services_.settings_file_path;
  // The backup is the file as it was before this run first wrote it.
  const Ini_Write_Result written =
      file.save_as(services_.settings_file_path, settings_saved_ ? Ini_Backup::None : Ini_Backup::Keep_Previous);
  if (!written.ok) {
    Last_Save_Failed = true;
    services_.messages.show(Message_Kind::Error, failure_prefix + "The settings file : \"" +
                                                     services_.settings_file_path + "\" could not be written (" +
                                                     written.reason + ").");
    return false;
  }
  Last_Save_Failed = false;
  settings_saved_ = true;
  if (moving)
    services_.messages.show(
        Message_Kind::Information,
        QCoreApplication::translate("Startup",
                                    "Your settings could not be saved in \"%1\", so they are now kept in \"%2\".")
            .arg(QString::fromStdString(file.path()), QString::fromStdString(services_.settings_file_path))
            .toStdString());
  return true;
}

void TMainForm1::Save_Window_Positions() {
  // Asked for after the settings file was erased: what is left is a factory file.
  Ini_File file(services_.settings_file_path);
  write_window_positions(file);
  save_settings_file(file, "Save_Window_Positions - Error: ");
}

void TMainForm1::Save_All_Settings() {
  // Nothing is written before the file was read: it would put factory values
  // over the player's own. A file refused at start-up is never written over, nor
  // one a replay or a scripted run was told to keep.
  if (!settings_loaded_ || settings_refused_ || Keep_Settings_File) return;
  Ini_File file(settings_source());
  if (!file.read_error().empty()) {
    Last_Save_Failed = true;
    services_.messages.show(Message_Kind::Error,
                            "Save_Settings_Screen_Settings_ButtonClick - Error: The settings file : \"" + file.path() +
                                "\" could not be written (" + file.read_error() + ").");
    return;
  }
  write_window_positions(file);
  if (settings_) settings_->Write_Settings(file);
  save_settings_file(file, "Save_Settings_Screen_Settings_ButtonClick - Error: ");
}

bool TMainForm1::FormCloseQuery() {
  if (cab_.mode == Mode_Exiting) return true;
  Set_Mode(Mode_Exiting);
  Save_All_Settings();
  return true;
}

void TMainForm1::FormDestroy() {
  Set_Mode(Mode_Exiting);
  cab_.tick_timer_running = cab_.second_timer_running = 0;
  cab_.panel_shown = 0;
  if (Game_Animation_Timer) Game_Animation_Timer->stop();
  if (Frames_Per_Second_Timer) Frames_Per_Second_Timer->stop();
  if (Pause_Game_GroupBox) Pause_Game_GroupBox->hide();
  if (!The_Animation) return;
  services_.pump.process_pending();
  Playfield->show_buffer(nullptr, QRect(), Look);  // it must not paint from a freed engine
  scan_feedback_->release(*The_Animation);
  live_state_.reset();
  The_Animation.reset();
  services_.pump.process_pending();
}

}  // namespace orbivar
