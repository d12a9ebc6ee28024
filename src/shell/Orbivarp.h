// The cabinet: the main window with its artwork, playfield, read-outs and pause
// panel, the two timers and the game tick, modes, formation and layout scaling.
#pragma once

#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPointF>
#include <QPointer>
#include <QPushButton>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Animation_Unit.h"
#include "engine/Game_Sprite_Types.h"
#include "engine/Playfield_Picture.h"
#include "engine/Rocket_Glide.h"
#include "game/Cabinet_Rules.h"
#include "game/Cabinet_View.h"
#include "game/Game_State.h"
#include "platform/Game_Clock.h"
#include "platform/Switch_Aliases.h"
#include "platform/Switch_Press.h"
#include "platform/widgets/Scanning_Light.h"
#include "settings/Main_Window_Link.h"
#include "shell/Cabinet_Settings.h"
#include "shell/Screensaver_Inhibitor.h"
#include "shell/Shell_Services.h"

class QGroupBox;
class QListWidget;

namespace orbivar {
class Scripted_Key_State;
}

namespace orbivar {

class TOrbivar_Splash_Screen_Form;
class Game_Over_Overlay;
class Scan_Feedback;

// The client area the layout was designed for (a 713 x 562 window with its frame).
inline constexpr int Design_Client_Width = 705;
inline constexpr int Design_Client_Height = 529;
// What the switch's page captions show: its settings, the next game's type, full
// screen, whether a second switch is set, the flash and the speech volume.
inline constexpr std::size_t Switch_Page_Shown_Count = Switch_Page_Value_Count + 5;

// A hidden, disabled list of the modes; every change of mode goes through it.
class Mode_Radio_Group final : public QWidget {
 public:
  explicit Mode_Radio_Group(QWidget* parent);
  int ItemIndex = -1;
};

// The picture the engine composed, painted at the playfield's corner or scaled
// onto the playfield area. It reads the back buffer in place: no copy, and
// nothing allocated while frames run.
class Playfield_Surface final : public QWidget {
 public:
  explicit Playfield_Surface(QWidget* parent);
  // `area` is where the picture goes in the cabinet window; drawn pixel for
  // pixel, only its corner counts. With `changed` (the parts of the buffer
  // that differ from the last one shown) only those are painted again.
  void show_buffer(const Bitmap* buffer, const QRect& area, const Picture_Look& look,
                   const std::vector<Rect>* changed = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Bitmap* buffer_ = nullptr;
  Playfield_Picture picture_;
  Picture_Look look_;
};

// A cabinet picture that stretches its bitmap to its bounds; clickable for the start button.
class Cabinet_Image final : public QLabel {
  Q_OBJECT
 public:
  explicit Cabinet_Image(const QString& name, QWidget* parent);
 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

// A window's light as the rules work it: its value, its look, its lit button's click.
class Light_Of_Window final : public Window_Light {
 public:
  Scanning_Light* light = nullptr;
  Scan_Light& value() override { return light->value(); }
  void show_light() override { light->show(); }
  void pick_lit() override { light->pick_lit(); }
};

// The cabinet window: a view of the game. Its rules are Cabinet_Rules (src/game); the
// window shows the Cabinet value after each tick and turns clicks and keys into the rules' input.
class TMainForm1 final : public QWidget,
                         public Frame_Target,
                         public Main_Window_Link,
                         public Game_Cabinet,
                         public Cabinet_View {
  Q_OBJECT
 public:
  explicit TMainForm1(Shell_Services services);
  ~TMainForm1() override;

  // The other windows, created after this one by the program entry.
  void Attach(Cabinet_Settings* settings, TOrbivar_Splash_Screen_Form* splash);

  // ---- Start-up and shut-down ------------------------------------------------------
  void FormCreate();
  void FormShow();
  bool FormCloseQuery();
  void FormDestroy();
  bool Load_Image_From_File(QLabel* image, const std::string& file_name);
  // The picture alone, with the same messages; false leaves `picture` as it was.
  bool Load_Picture_From_File(const std::string& file_name, QPixmap& picture);
  void Register_Sprite_Types();
  void Read_Window_Positions(const Ini_File& file);
  // A size an input file asks for, brought within the screens first.
  void Resize_Within_Screens(int width, int height);
  // The close's save: window positions and settings together, in one write.
  void Save_All_Settings();

  // ---- Tick, clock and modes --------------------------------------------------------
  void Game_Animation_TimerTimer() { Game_Loop_ButtonClick(); }
  // A tick of the real-time game, as the tick timer runs it: through Game_Tick on the
  // game as a value, so the one-second timer keeps its phase on the game clock.
  void Run_Live_Tick();
  // The real-time game's value (null before the first live tick or without an engine).
  const Game_State* Live_State() const { return live_state_.get(); }
  // A driven run hands the game to real time: the live ticks go on from its count and phase.
  void Continue_Live_Ticks_From(const Game_State& driven);
  void Game_Loop_ButtonClick();
  void Frames_Per_Second_TimerTimer() { Update_Frames_Per_Second_ButtonClick(); }
  void Update_Frames_Per_Second_ButtonClick();
  void Start_Game_BitBtnClick();
  void Start_Button_ImageClick();
  void Demo_ButtonClick();
  void Set_Mode(std::uint16_t mode);

  // ---- Formation ---------------------------------------------------------------------
  void Draw_Enemy_Ships_On_Screen_ButtonClick() override;

  // ---- Layout ------------------------------------------------------------------------
  void Record_Design_Layout();
  void Apply_Layout_Scaling();
  void FormResize() override;
  void Hide_AttractionPanel_StartButton_etc_OptionClick();
  void Hide_Window_Titlebar_Popup_OptionClick();
  void Full_Screen_Popup_OptionClick();

  // ---- Read-outs ---------------------------------------------------------------------
  void Update_Status_Read_Outs();
  void Generate_Explosion_Bitmaps_ButtonClick();

  // ---- Pause, keys and menus -------------------------------------------------------------
  void Pause_Game_ButtonClick();
  void Continue_BitBtnClick();
  void Demo_BitBtnClick();
  void Start_Game_Of_Type(int item_index);
  void FormKeyDown(std::int32_t key);
  // F12: the cabinet as it shows, as PNG in the desktop's pictures folder (the name, or empty).
  std::string Save_Screenshot();
  QLabel* Screenshot_Note = nullptr;
  void Settings__Popup_OptionClick();
  void Help_Popup_OptionClick();
  void Exit_Popup_OptionClick();
  // Leaving a game (or, with `from_demo`, the program) on one stray press is too easy:
  // mid-game the panel asks "Leave this game?" first, No lit first.
  using Leave_Choice = orbivar::Leave_Choice;
  void Leave_After_Asking(Leave_Choice choice);

  // ---- One switch: the game-over hold, the scanning panel, the long hold, the pace ----------
  void Set_Game_Speed_Percent(int percent) override;
  Game_Clock& Game_Time() { return game_clock_; }
  Switch_Aliases& Switch_Keys() { return switch_keys_; }
  bool Game_Over_Holding() const { return cab_.game_over_holding != 0; }
  // The highlighted button of the pause panel, 0 ("Continue") to 8 ("Switch Settings").
  int Pause_Highlight() const { return pause_light_.lit(); }
  void Move_Pause_Highlight(int step);
  void Activate_Pause_Highlight();
  // The light the switch works now: a window of the game over the cabinet (help,
  // settings), else the question, else the pause panel; null when none is up.
  Scanning_Light* Active_Light();
  const Scanning_Light& Confirm_Light() const { return confirm_light_; }
  const Scanning_Light& Pause_Light() const { return pause_light_; }
  // A message box is up (or gone): it takes the switch's presses meanwhile.
  void Message_Showing(bool up);
  // True while any player's switch is down (keys, mouse buttons, pads' A): message boxes close on its press.
  bool Any_Switch_Down();
  // A switch picked something outside the cabinet's own lights (a message box's button).
  void Cue_Switch_Pick() { cue_pick(); }
  // A replay's window stands for the full screen the game was recorded in: laid out as full screen is.
  bool Replay_Full_Screen = false;
  // Words that belong to no button (a message, a result), said when captions are spoken.
  void Speak_Words(const QString& words);
  // The rules of the game this window shows.
  Cabinet_Rules& Rules() { return *rules_; }
  // When a press counts, for the message boxes as for the cabinet.
  Switch_Timing Switch_Press_Timing() const;
  // The ticks and spoken captions of scanning.
  Scan_Feedback& Scan_Cues() { return *scan_feedback_; }
  // Where a window of the game may open without hiding the panel (global coordinates).
  QRect Panel_Area() const;
  void Place_Clear_Of_Panel(QWidget* window) const override;
  Game_Over_Overlay* Game_Over_Panel = nullptr;
  std::array<QPushButton*, Panel_Button_Count> Pause_Buttons{};
  QGroupBox* Confirm_Leave_GroupBox = nullptr;
  std::array<QPushButton*, Question_Button_Count> Confirm_Buttons{};  // No, Yes
  // "Settings for the Switch": the settings a switch player needs, worked by the
  // same light (Switch_Settings_Page.cpp). Back is the first button.
  QGroupBox* Switch_Settings_GroupBox = nullptr;
  QGroupBox* Switch_More_GroupBox = nullptr;  // the page's second side
  std::array<QPushButton*, More_Page_Button_Count> Switch_More_Buttons{};
  std::array<QPushButton*, Switch_Page_Button_Count> Switch_Settings_Buttons{};
  const Scanning_Light& Switch_Page_Light() const { return switch_page_light_; }
  const Scanning_Light& Switch_More_Light() const { return switch_more_light_; }
  void Open_Switch_Settings();
  void Switch_Settings_Back();

  // ---- Main_Window_Link ----------------------------------------------------------------
  TAnimation* Engine() override { return The_Animation.get(); }
  const Sprite_Type_Numbers& Types() const override { return types_; }
  std::uint16_t Game_Mode() const override { return cab_.mode; }
  void Set_Game_Timer_Interval(int milliseconds) override;
  void Set_Status_Read_Outs_Visible(bool visible) override;
  void Set_Hide_Attraction_Panel_Option_Checked(bool checked) override;
  void Save_Window_Positions() override;
  std::string Settings_File_Path() const override { return services_.settings_file_path; }
  std::string Program_Folder() const override { return services_.program_folder; }
  std::uint32_t Now_Ms() const override { return services_.clock.now_ms(); }

  // ---- Game_Cabinet: the cabinet's part of the game as a value (Cabinet_State.cpp) ----------
  void save_cabinet(Cabinet_Slot& slot) const override;
  void restore_cabinet(const Cabinet_Slot& slot) override;
  void apply_input(const Tick_Input& input) override;
  void second_passed() override { Frames_Per_Second_TimerTimer(); }
  void tick_mode(Tick_Mode mode) override;
  void run_tick(Tick_Mode mode) override;
  bool tick_timer_running() const override;
  bool second_timer_running() const override;
  std::uint32_t tick_interval_ms() const override;
  std::uint32_t second_interval_ms() const override;
  // The keys a Tick_Input is written into (a driven run's); without them apply_input sets only presses.
  Scripted_Key_State* Tick_Input_Keys = nullptr;
  // This tick's input as data: the held controls from the polled keys (switches
  // with their mouse and pad aliases), the presses from the key codes the window got.
  Tick_Input Read_Tick_Input(const std::vector<std::int32_t>& key_presses);

  // ---- Cabinet_View: what the rules ask of the window -------------------------------------------
  Window_Light* window_light() override;
  Frame_Target* frame_target() override;
  void frame_shown() override;
  void cabinet_changed() override;
  void show_result(std::uint16_t mode, int rocket_side, int saucer_side) override;
  void hide_result() override;
  void frame_rate_counted() override;
  void cue_light(bool again = false) override;
  void cue_pick() override;
  void switch_page_changed() override { caption_switch_page(); }
  void close_program() override { close(); }
  void toggle_full_screen() override { Full_Screen_Popup_OptionClick(); }
  bool window_is_players(int keys_player) const override;
  void open_settings() override;
  void open_help() override;
  void game_started() override;

  // ---- Frame_Target ------------------------------------------------------------------------
  void present(const Bitmap& back_buffer, int left, int top, const std::vector<Rect>& changed) override;
  bool sprite_nudge(const TSprite_On_Screen_Record& sprite, double& dx, double& dy) const override {
    return Remote_Rocket_Glide.nudge(sprite, dx, dy);
  }
  // In a network game, the other player's rocket: a rollback's correction of its place is
  // drawn over a few frames, never as a jump.
  Rocket_Glide Remote_Rocket_Glide;
  // The glide set to follow the rocket of the player who is not `local_player` (0 or 1).
  Rocket_Glide* Glide_Remote_Rocket(int local_player) {
    Remote_Rocket_Glide.follow(local_player == 0 ? types_.Player_2_Ship_Type : types_.Player_1_Ship_Type);
    return &Remote_Rocket_Glide;
  }
  // Pictures handed to the window so far: every tick's and every one between ticks.
  std::uint64_t Pictures_Presented = 0;

  // ---- Smooth motion: pictures between the ticks of a slowed game (Smooth_Motion.cpp) -------
  // The picture due now, the sprites as far on from their last places as the time since the
  // tick says; it changes nothing of the game. Picture_Timer calls it between ticks.
  void Present_Between_Ticks();
  QTimer* Picture_Timer = nullptr;

  // ---- State the tests and the timed demo look at -------------------------------------------
  std::unique_ptr<TAnimation> The_Animation;
  std::uint16_t Playfield_Left_Pixels = 0, Playfield_Top_Pixels = 0;
  std::uint16_t Playfield_Width_Pixels = 0, Playfield_Height_Pixels = 0;
  // The cabinet's part of the game: the one store of what it decides; the widgets show it.
  const Cabinet& Cabinet_Value() const { return cab_; }
  // The game clock the digits show, set from outside the rules (a network game left alone).
  void Set_Game_Time_Elapsed(int seconds) { set_elapsed(seconds); }
  bool Maximise_On_Start = false;
  bool Last_Save_Failed = false;  // the latest save of the settings file did not take
  bool Full_Screen_On_Start = false;
  // Where the playfield's picture goes in the window; with whole-picture scaling
  // it is larger than the engine's playfield, which keeps its design size.
  QRect Picture_Area;
  Picture_Look Look;
  std::string Help_File;
  std::uint64_t Ticks_Run = 0;          // ticks that got past the re-entry guard
  std::function<void()> Tick_Observer;  // told at the start of every tick that runs
  // Set while something other than the timers runs the ticks (a script, a replay).
  bool Ticks_Driven = false;
  // Whose picks change this window itself (full screen): 0 any player's, 1 or 2 that
  // player's alone (this end of a network game), -1 nobody's (a replay, a scripted run).
  int Window_Player = 0;
  // Driven ticks that come at the tick timer's own pace (a replay shown, a game recorded):
  // a slowed game gets its pictures between them as a live one does.
  bool Ticks_Paced = false;
  // While paused with nothing to watch, the tick rests (see rest_while_paused).
  bool Tick_Resting() const { return resting_; }
  // Kept off while a game runs unpaused; a test may hand in one on a bus of its own.
  Screensaver_Inhibitor& Screensaver() { return *screensaver_; }
  void Use_Screensaver(std::unique_ptr<Screensaver_Inhibitor> inhibitor) { screensaver_ = std::move(inhibitor); }

  // ---- What a recorded or scripted run changes --------------------------------------------
  // Seeds the engine's generator when it is created, in place of the clock.
  std::optional<std::uint32_t> Random_Seed;
  // The window's inside at start-up, in place of the settings file's size and maximised state:
  // the playfield follows the window, so a replay must start on the recording's playfield.
  std::optional<QSize> Start_Client_Size;
  // Closing writes nothing to the settings file.
  bool Keep_Settings_File = false;
  // When set, the window's key presses go here instead of FormKeyDown: a run that
  // feeds keys to the game between ticks decides what reaches it.
  std::function<void(std::int32_t)> Window_Key_Handler;
  // When set, a change of a gate (whether a mouse press counts as a switch, whether
  // keys go to another window, a message box) goes here instead of to the switches:
  // a recording keeps it with the keys, a replay takes it from the file.
  std::function<void(std::int32_t code, bool open)> Gate_Handler;
  // When set, a person's click on one of the cabinet's own controls (START, the panel's
  // buttons, the question's, the switch's page, the menu's choices) goes here by the
  // control's name instead of acting: a recording keeps it as the game's input and a
  // replay brings it back through Click_Control; a run that plays a file ignores the viewer's.
  std::function<void(const std::string& control)> Click_Handler;
  // What a click on the control of that name does (false when the cabinet has none of that name).
  bool Click_Control(const std::string& name);
  // Called once, when start-up has started the demo (before the welcome message).
  std::function<void()> Started;
  // The program built this window again for its next game: its player has had the welcome.
  bool Welcomed_Before = false;
  // Start-up is over and its welcome message (if any) closed.
  bool Started_Up() const { return started_up_; }

  QTimer* Game_Animation_Timer = nullptr;
  QTimer* Frames_Per_Second_Timer = nullptr;
  QTimer* Paused_Wake_Timer = nullptr;  // ends a resting pause when a scanning step is due
  Mode_Radio_Group* Game_Mode_RadioGroup = nullptr;
  Cabinet_Image* TV_Screen_Image = nullptr;
  Cabinet_Image* Attraction_Panel_Image = nullptr;
  Cabinet_Image* Rocket_Saucer_Time_Image = nullptr;
  Cabinet_Image* Start_Button_Image = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QListWidget* Scaling_ListBox = nullptr;
  QGroupBox* Pause_Game_GroupBox = nullptr;
  Playfield_Surface* Playfield = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* Hide_AttractionPanel_StartButton_etc_Option = nullptr;
  QAction* Hide_Window_Titlebar_Popup_Option = nullptr;
  QAction* Full_Screen_Popup_Option = nullptr;
  // The sixteen read-outs, in the order of their table.
  std::array<QLabel*, 16> Read_Outs{};
  QLabel* Frames_Per_Second_StaticText = nullptr;

  const std::vector<QObject*>& Components() const { return components_; }
  Cabinet_Settings* Settings() const { return settings_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  template <typename T, typename... Args>
  T* add_component(Args&&... args);
  QPushButton* add_hidden_button(const char* name, void (TMainForm1::*handler)());
  // A click on one of the cabinet's controls: the rules' own picks (the light's press, a
  // replayed click) act at once; a person's goes to Click_Handler when one is set.
  void take_click(const QObject* control, const std::function<void()>& act);
  struct Rules_Click {
    explicit Rules_Click(int& depth) : depth_(depth) { ++depth_; }
    ~Rules_Click() { --depth_; }
    Rules_Click(const Rules_Click&) = delete;
    Rules_Click& operator=(const Rules_Click&) = delete;
    int& depth_;
  };
  int clicking_ = 0;
  void create_cabinet_pictures();
  void create_read_outs();
  void create_pause_panel();
  void create_confirm_panel();
  void create_switch_settings_page();
  void caption_switch_page();
  void fit_caption(QPushButton* button) const;
  // The score labels of each game type are read once, at start-up, and shown from
  // memory when the game type changes (a rollback may change it every tick).
  void load_time_labels();
  void show_time_labels();
  void show_switch_page();
  std::array<std::int32_t, Switch_Page_Shown_Count> switch_page_values() const;
  QGroupBox* create_switch_page_side(const char* name, const char* title, const char* said, int side);
  void note_window_key(QObject* watched, QEvent* event);
  void focus_left_the_game();
  bool mouse_switch_press(QObject* watched, QEvent* event);
  bool switch_window(const QWidget* window) const;
  void create_popup_menu();
  void create_timers();
  QLabel* read_out(const char* name);
  bool in_game() const { return Is_Game_Played(cab_.mode); }
  bool running() const { return cab_.mode >= Mode_Demo && cab_.mode <= Mode_Deathmatch; }
  bool paused() const { return cab_.paused != 0; }
  int elapsed() const { return cab_.seconds_elapsed; }
  void set_elapsed(int seconds) {
    cab_.seconds_elapsed = seconds;
    cabinet_changed();
  }
  // The QTimers follow the value's timers (a driven run keeps them from firing).
  void follow_timers();
  std::int32_t fire_key(int player) const { return rules_->fire_key(player); }
  void apply_window_bounds(int top, int left, int height, int width);
  void rest_while_paused();
  void wake_from_rest();
  Game_State& live_state();
  void end_rest() {
    resting_ = false;
    Paused_Wake_Timer->stop();
  }
  void set_gate(std::int32_t code, bool open);
  void apply_timer_intervals();
  void follow_smooth_motion_setting();
  // Between ticks only where the real clock paces them; a file's or a replay's ticks need none.
  bool smooth_motion_due() const { return smooth_motion_wanted_ && (!Ticks_Driven || Ticks_Paced); }
  // When pictures go out: the game's clock stands still between driven ticks, real time does not.
  std::uint32_t picture_now() { return Ticks_Driven ? picture_clock_.now_ms() : services_.clock.now_ms(); }
  void schedule_picture();
  void style_pause_panel();
  std::string data_file(const std::string& relative_name) const;
  QRect design_bounds(const QObject* component) const;
  void place_playfield(bool artwork);
  void tell_screensaver() { screensaver_->Set_Game_Running(in_game() && settings_ && !paused()); }
  std::string settings_source() const;
  void write_window_positions(Ini_File& file);
  bool save_settings_file(Ini_File& file, const std::string& failure_prefix);

  bool maximised_before_full_screen_ = false;
  Shell_Services services_;
  Sprite_Type_Numbers types_;
  Cabinet cab_;
  bool started_up_ = false;
  Cabinet_Settings* settings_ = nullptr;
  QPointer<TOrbivar_Splash_Screen_Form> splash_;
  std::vector<QObject*> components_;
  bool in_tick_ = false;
  Tick_Mode tick_mode_ = Tick_Mode::Live;  // of the tick running (a re-simulated one shows nothing)
  std::array<QPixmap, 3> time_labels_;     // one player, co-op, deathmatch; null where refused
  std::unique_ptr<Screensaver_Inhibitor> screensaver_ = std::make_unique<Screensaver_Inhibitor>();

  // Game time runs at the chosen pace; the rules, the delays and the game-over hold read it.
  Game_Clock game_clock_{services_.clock};
  Switch_Aliases switch_keys_{services_.keys};
  bool resting_ = false;
  std::unique_ptr<Game_State> live_state_;  // made at the first live tick, bound to the engine
  Scanning_Light pause_light_, confirm_light_, switch_page_light_, switch_more_light_;
  std::unique_ptr<Scan_Feedback> scan_feedback_;
  std::unique_ptr<Cabinet_Rules> rules_;
  Light_Of_Window window_light_;
  std::uint16_t labels_mode_ = Mode_None;  // the game type the score labels show
  // A rule ran outside a tick (a click, a key): the window shows what it changed.
  template <typename F>
  void act(F&& rule) {
    rule();
    if (tick_mode_ == Tick_Mode::Live) cabinet_changed();
  }
  void leave_now(Leave_Choice choice);
  std::optional<QPointF> last_mouse_press_;  // global position: a pointer that moved is a person's click
  std::uint64_t mouse_stamp_ = 0;            // the press being decided, while it climbs to the window
  QPointer<QWidget> mouse_first_widget_;
  bool mouse_taken_ = false;
  int tick_design_interval_ = 30;
  bool settings_loaded_ = false;   // start-up has read the settings file
  bool settings_refused_ = false;  // ... and refused it (not a file, too large)
  bool settings_saved_ = false;    // this run has written it

  bool smooth_motion_wanted_ = false;  // the setting, and a tick slower than the picture's pace
  std::uint32_t tick_shown_at_ = 0;    // real milliseconds when the last tick's picture went out
  Steady_Clock picture_clock_;

  // The values the switch page's captions show, to caption it again only when one changed.
  std::array<std::int32_t, Switch_Page_Shown_Count> switch_page_captioned_{};
};

}  // namespace orbivar
