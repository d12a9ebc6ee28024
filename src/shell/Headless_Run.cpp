// The game with no window: what the cabinet window and the settings window do for a
// timed run of a file, done over plain values. The settings are loaded by the rules
// the settings window loads them by, so both runs play the very same game.
#include "shell/Headless_Run.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <optional>

#include "engine/Animation_Unit.h"
#include "engine/Game_Sprite_Types.h"
#include "game/Cabinet_Rules.h"
#include "game/Game_Tick.h"
#include "game/Scripted_Ticks.h"
#include "game/Sync_Test.h"
#include "platform/Data_Files.h"
#include "platform/Gamepad_Codes.h"
#include "platform/Ini_File.h"
#include "platform/Messages.h"
#include "platform/Scripted_Key_State.h"
#include "platform/Switch_Aliases.h"
#include "platform/Virtual_Clock.h"
#include "platform/widgets/Virtual_Keys.h"
#include "settings/Orbivar_Settings_Formp.h"
#include "settings/Settings_Table.h"
#include "shell/Timed_Demo.h"
#include "shell/Window_Placement.h"

#include <QRect>
#include <QSize>
#include <cmath>

namespace orbivar {

namespace {

// The design's window inside, and the playfield in it with the artwork shown (where
// the window's two hidden marker buttons stand).
constexpr int Design_Width = 705, Design_Height = 529;
constexpr int Field_Left = 76, Field_Top = 44, Field_Width = 484, Field_Height = 316;

constexpr std::uint8_t Key_Indices[4] = {Control_Rotate_Anticlockwise, Control_Rotate_Clockwise, Control_Thrust,
                                         Control_Fire};

class No_Pump final : public Message_Pump {
 public:
  void process_pending() override {}
};

// The frame is composed as with a window (the digits are the picture's), then dropped.
class Unseen_Target final : public Frame_Target {
 public:
  void present(const Bitmap&, int, int, const std::vector<Rect>&) override { ++pictures; }
  std::uint64_t pictures = 0;
};

bool is_one_button_row(const Setting_Row& row) {
  return row.check_box == &TSettings_Form::P1_One_Button_Game_CheckBox ||
         row.check_box == &TSettings_Form::P2_One_Button_Game_CheckBox;
}

// The settings as the settings window holds them: each row's value, clamped as its
// control clamps, and on a change what the control's handler does.
class Table_Settings final : public Game_Settings {
 public:
  Table_Settings(std::unique_ptr<TAnimation>& engine, const Sprite_Type_Numbers& types, Game_Clock& game_clock,
                 Cabinet_Rules& rules, const Cabinet& cabinet)
      : engine_(engine), types_(types), game_clock_(game_clock), rules_(rules), cabinet_(cabinet) {
    for (const Setting_Row& row : Settings_Rows())
      values_.push_back(row.kind == Setting_Kind::Radio_Group ? std::clamp(row.factory, -1, row.maximum) : row.factory);
  }

  int Value(std::string_view setting) const override {
    const Setting_Row* row = Find_Setting(setting);
    return row ? value_of(*row) : 0;
  }
  void Set_Value(std::string_view setting, int value) override {
    if (const Setting_Row* row = Find_Setting(setting)) set(*row, value);
  }
  int Place_Of(std::string_view setting) const override {
    const Setting_Row* row = Find_Setting(setting);
    return row ? static_cast<int>(index(*row)) : -1;
  }
  int Value_At(int place, std::string_view setting) const override {
    const std::span<const Setting_Row> rows = Settings_Rows();
    if (place < 0 || static_cast<std::size_t>(place) >= rows.size()) return Value(setting);
    return value_of(rows[static_cast<std::size_t>(place)]);
  }
  Range Range_Of(std::string_view setting) const override {
    const Setting_Row* row = Find_Setting(setting);
    return row ? Range{row->minimum, row->maximum, row->step} : Range{};
  }

  // In the settings window's order: the keys and the one-button boxes together, each
  // other row through its control, the boxes clicked after loading, then every push.
  void load(const Ini_File& file) {
    bool keys_loaded = false;
    for (const Setting_Row& row : Settings_Rows()) {
      if (row.kind == Setting_Kind::Text) continue;  // no number, and nothing the game reads
      const std::int32_t value = file.read_integer(Settings_Section, row.name, row.factory);
      if (row.kind == Setting_Kind::Key || is_one_button_row(row)) {
        if (!keys_loaded) load_keys(file);
        keys_loaded = true;
        continue;
      }
      set(row, value);
      if (row.kind == Setting_Kind::Check_Box && row.click_after_load) handle(row);
    }
    push_all();
  }

  int tick_design_interval() const { return tick_design_interval_; }
  // The window's inside, as a resize leaves it; the playfield follows it as the window lays itself out.
  void set_window(int width, int height, bool full_screen = false) {
    window_ = Fit_Window_Size(width, height, QSize(Design_Width, Design_Height), {});
    full_screen_ = full_screen;
    lay_out();
  }
  // Where the window puts the playfield and what size the engine composes: the marker
  // buttons scaled from the design with the artwork, else the whole inside (or the
  // cabinet's shape in it); whole-picture scaling composes at the design's size.
  void lay_out() {
    if (!engine_) return;
    const int w = window_.width(), h = window_.height();
    const bool whole_picture = Value("Picture_Scaling_RadioGroup") == 1;
    const bool keep_aspect =
        Value("Keep_Aspect_CheckBox") != 0 || (full_screen_ && Value("Keep_Aspect_Full_Screen") != 0);
    QRect area;
    QSize composed;
    if (Value("Show_Attraction_Panel_Start_Button_etc_CheckBox") != 0) {
      double r_w = static_cast<double>(w) / Design_Width, r_h = static_cast<double>(h) / Design_Height;
      const double r_f = std::min(r_w, r_h);
      int bar_left = 0, bar_top = 0;
      const auto scaled = [](int value, double ratio) { return static_cast<int>(std::trunc(value * ratio)); };
      if (keep_aspect) {
        r_w = r_h = r_f;
        bar_left = (w - scaled(Design_Width, r_f)) / 2;
        bar_top = (h - scaled(Design_Height, r_f)) / 2;
      }
      const int left = scaled(Field_Left, r_w) + bar_left, top = scaled(Field_Top, r_h) + bar_top;
      const int right = scaled(Field_Left + Field_Width, r_w) + bar_left;
      const int bottom = scaled(Field_Top + Field_Height, r_h) + bar_top;
      area = QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
      composed = whole_picture ? QSize(Field_Width, Field_Height) : area.size();
    } else {
      if (keep_aspect) {
        const QSize kept = QSize(Design_Width, Design_Height).scaled(window_, Qt::KeepAspectRatio);
        area = QRect(QPoint((w - kept.width()) / 2, (h - kept.height()) / 2), kept);
      } else {
        area = QRect(1, 1, w, h);
      }
      composed = whole_picture ? QSize(Design_Width, Design_Height) : area.size();
    }
    engine_->Set_Playfield(static_cast<std::uint16_t>(std::max(0, area.y())),
                           static_cast<std::uint16_t>(std::max(0, area.x())),
                           static_cast<std::uint16_t>(std::max(0, composed.width())),
                           static_cast<std::uint16_t>(std::max(0, composed.height())));
  }

 private:
  std::size_t index(const Setting_Row& row) const { return static_cast<std::size_t>(&row - Settings_Rows().data()); }
  std::uint16_t ship_of(int player) const {
    return player == 1 ? types_.Player_1_Ship_Type : types_.Player_2_Ship_Type;
  }
  int value_of(const Setting_Row& row) const {
    if (row.kind != Setting_Kind::Key) return values_[index(row)];
    return engine_ ? engine_->Get_Control_Key(ship_of(row.player), row.control_index) : row.factory;
  }

  void set(const Setting_Row& row, int value) {
    if (row.kind == Setting_Kind::Key) {
      if (engine_ && ship_of(row.player) != 0) {
        std::string name;
        engine_->Update_A_Control_For_A_Sprite(ship_of(row.player), row.control_index, name, 0, value);
      }
      return;
    }
    int clamped = value;
    switch (row.kind) {
      case Setting_Kind::Spin_Edit: clamped = std::clamp(value, row.minimum, row.maximum); break;
      case Setting_Kind::Check_Box: clamped = value != 0 ? 1 : 0; break;
      case Setting_Kind::Radio_Group: clamped = std::clamp(value, -1, row.maximum); break;
      default: break;
    }
    int& held = values_[index(row)];
    const bool changed = clamped != held;
    held = clamped;
    if (!changed || (row.kind == Setting_Kind::Radio_Group && clamped < 0)) return;
    handle(row);
  }

  void handle(const Setting_Row& row) {
    using F = TSettings_Form;
    const auto h = row.handler;
    const int value = values_[index(row)];
    TAnimation* engine = engine_.get();
    if (h == &F::Air_Resistance_Friction_SpinEditChange || h == &F::Player_Bullet_Type_RadioGroupClick) {
      push_all();
    } else if (h == &F::Switch_Scan_Millisec_SpinEditChange) {
      if (value > 0 && value < 250) set(row, 250);
    } else if (h == &F::Switch_Pause_Hold_Millisec_SpinEditChange) {
      if (value > 0 && value < 1000) set(row, 1000);
    } else if (h == &F::Game_Speed_Percent_SpinEditChange) {
      game_clock_.set_percent(value);
    } else if (h == &F::FPS_Limit_CheckBoxClick) {
      tick_design_interval_ = value != 0 ? 30 : 5;
    } else if (h == &F::Number_Of_Saucers_On_Screen_At_Once_SpinEditChange) {
      rules_.draw_formation();
      const int saucers = Value("Number_Of_Saucers_On_Screen_At_Once_SpinEdit");
      if (Value("Saucer_Reinstate_All_When_Number_Equals_SpinEdit") >= saucers)
        Set_Value("Saucer_Reinstate_All_When_Number_Equals_SpinEdit", saucers - 1);
    } else if (h == &F::Saucer_Reinstate_All_When_Number_Equals_SpinEditChange) {
      const int reinstate = Value("Saucer_Reinstate_All_When_Number_Equals_SpinEdit");
      if (reinstate >= Value("Number_Of_Saucers_On_Screen_At_Once_SpinEdit"))
        Set_Value("Number_Of_Saucers_On_Screen_At_Once_SpinEdit", reinstate + 1);
    } else if (h == &F::Enable_Sound_Effects_CheckBoxClick) {
      if (!engine) return;
      engine->Set_Sound_Effects_Enabled(value != 0 ? 1 : 0);
      // Between games the cabinet is silent; the box takes effect when a game starts.
      if (value != 0 && !Is_Game_Played(cabinet_.mode)) engine->Set_Sound_Effects_Enabled(0);
    } else if (h == &F::Player_Scores_for_Rocket_Saucer_collission_CheckBoxClick) {
      if (engine) engine->Set_Collision_Points(types_.Player_1_Ship_Type, value != 0 ? 1 : 0);
    } else if (h == &F::Saucer_Scores_for_Rocket_Saucer_collission_CheckBoxClick) {
      if (engine) engine->Set_Collision_Points(types_.Saucer_Type, value != 0 ? 1 : 0);
    } else if (h == &F::Disable_Collission_Detection_CheckBoxClick) {
      if (engine) engine->Set_Collision_Detection_Disabled(value != 0 ? 1 : 0);
    } else if (h == &F::Show_Attraction_Panel_Start_Button_etc_CheckBoxClick ||
               h == &F::Picture_Scaling_RadioGroupClick) {
      lay_out();
    }
    // The rest change only what a window shows (the read-outs' boxes).
  }

  void push_all() {
    if (!engine_) return;
    for (const Setting_Row& row : Settings_Rows())
      if (row.push != nullptr) row.push(*engine_, types_, value_of(row));
  }

  void load_keys(const Ini_File& file) {
    if (!engine_) return;
    std::string name;
    for (const Setting_Row& row : Settings_Rows()) {
      if (row.kind != Setting_Kind::Key || ship_of(row.player) == 0) continue;
      engine_->Update_A_Control_For_A_Sprite(ship_of(row.player), row.control_index, name, 0,
                                             file.read_integer(Settings_Section, row.name, row.factory));
    }
    // Player 1 always turns clockwise with the space bar after a load: the one-switch key.
    if (types_.Player_1_Ship_Type != 0)
      engine_->Update_A_Control_For_A_Sprite(types_.Player_1_Ship_Type, Control_Rotate_Clockwise, name, 0, 32);
    for (const Setting_Row& row : Settings_Rows()) {
      if (!is_one_button_row(row)) continue;
      const bool on = file.read_bool(Settings_Section, row.name, true);
      values_[index(row)] = on ? 1 : 0;
      const int player = row.check_box == &TSettings_Form::P1_One_Button_Game_CheckBox ? 1 : 2;
      if (!on || ship_of(player) == 0) continue;
      // One key left: it turns clockwise and fires; the rocket thrusts by itself.
      std::int32_t own[4];
      for (int i = 0; i < 4; ++i) own[i] = engine_->Get_Control_Key(ship_of(player), Key_Indices[i]);
      const std::int32_t one_button[4] = {-1, own[1], -1, own[1]};
      for (int i = 0; i < 4; ++i)
        engine_->Update_A_Control_For_A_Sprite(ship_of(player), Key_Indices[i], name, 0, one_button[i]);
    }
  }

  std::unique_ptr<TAnimation>& engine_;
  const Sprite_Type_Numbers& types_;
  Game_Clock& game_clock_;
  Cabinet_Rules& rules_;
  const Cabinet& cabinet_;
  std::vector<int> values_;
  int tick_design_interval_ = 30;
  QSize window_{Design_Width, Design_Height};
  bool full_screen_ = false;  // the recording's window was a full screen
};

// The cabinet without its window: the value, its rules, the settings, the clocks and keys.
class Headless_Game final : public Game_Cabinet, public Cabinet_View, public Scripted_Ticks {
 public:
  explicit Headless_Game(const Headless_Options& options) : options_(options) {}

  // Start-up as the window runs it, up to the running demo: the picture of the
  // background, the sprite types and their rotations, the settings, the demo.
  bool start(const Input_Script& script) {
    engine_ = std::make_unique<TAnimation>(Data_Files(options_.program_folder).resolve("bitmaps\\background.bmp"),
                                           Field_Top, Field_Left, Field_Width, Field_Height,
                                           Engine_Services{game_clock_, messages_, pump_, switch_keys_, nullptr});
    engine_->Random.seed(script.seed.value_or(1));
    types_ = Define_Game_Sprite_Types(*engine_, Data_Files(options_.program_folder));
    engine_->Generate_Rotated_Sprites(nullptr);
    Ini_File file(options_.settings_file);
    if (!file.read_error().empty())
      messages_.show(Message_Kind::Error, "The settings file \"" + file.path() + "\" could not be read (" +
                                              file.read_error() +
                                              "). The factory settings are used and the file is left as it is.");
    Ini_File overridden = file;
    for (const auto& [key, value] : script.settings) overridden.write_string(Settings_Section, key, value);
    rules_.attach_settings(&settings_);
    settings_.load(overridden);
    cab_.pause_light.count = Panel_Button_Count;
    cab_.confirm_light.count = Question_Button_Count;
    cab_.switch_page_light.count = Switch_Page_Button_Count;
    cab_.seconds_elapsed = 0;
    // A replay starts on the recording's playfield: the window the file gives, else the design's.
    if (script.window)
      settings_.set_window(script.window->width, script.window->height);
    else
      settings_.lay_out();
    rules_.demo();
    state_ = std::make_unique<Game_State>(*engine_, *this, clock_, game_clock_);
    return true;
  }

  // ---- Scripted_Ticks ----------------------------------------------------------------------
  Game_State* state() override { return state_.get(); }
  void script_tick(const std::vector<Input_Event>& events, std::size_t& next, Tick_Mode mode) override {
    const std::uint32_t tick = state_->tick() + 1;
    const std::optional<std::uint32_t> reading = Clock_Reading(events, next, tick);
    const auto apply_lines = [&] {
      Take_Tick_Lines(events, next, tick, [this](const Input_Event& e) {
        if (e.kind == Input_Kind::Down || e.kind == Input_Kind::Up)
          key(static_cast<std::int32_t>(e.value), e.kind == Input_Kind::Down);
        else if (e.kind == Input_Kind::Click)
          click(e.control);
        else if (e.kind == Input_Kind::Window)
          settings_.set_window(static_cast<int>(e.value), e.height, e.control == "full");
        else if (e.kind == Input_Kind::Setting)
          settings_.Set_Value(e.control, static_cast<int>(e.value));
      });
    };
    Game_Tick(*state_, apply_lines, reading ? *reading - clock_.now_ms() : tick_interval_ms(), mode);
  }

  // ---- Game_Cabinet --------------------------------------------------------------------------
  void save_cabinet(Cabinet& slot) const override { rules_.save(slot); }
  void restore_cabinet(const Cabinet& slot) override { rules_.restore(slot); }
  void tick_mode(Tick_Mode mode) override { rules_.set_resimulating(mode == Tick_Mode::Resimulate); }
  void apply_input(const Tick_Input& input) override { rules_.apply_input(input, &keys_); }
  void run_tick(Tick_Mode mode) override {
    if (cab_.tick_timer_running == 0) return;
    switch_keys_.poll();
    rules_.tick(mode);
  }
  void second_passed() override { rules_.second_passed(); }
  bool tick_timer_running() const override { return cab_.tick_timer_running != 0; }
  bool second_timer_running() const override { return cab_.second_timer_running != 0; }
  std::uint32_t tick_interval_ms() const override {
    return static_cast<std::uint32_t>(std::max(1, settings_.tick_design_interval() * 100 / game_clock_.percent()));
  }
  std::uint32_t second_interval_ms() const override {
    return static_cast<std::uint32_t>(std::max(1, 1000 * 100 / game_clock_.percent()));
  }

  // ---- Cabinet_View: nothing is shown; what only a window has is told, once ---------------------
  Frame_Target* frame_target() override { return &target_; }
  void close_program() override { cab_.mode = Mode_Exiting; }
  void open_settings() override { window_wanted("the settings window"); }
  void open_help() override { window_wanted("the guide"); }

  std::string state_line() const {
    const auto name = [](const char* const* names, int count, const Scan_Light& light) {
      return light.lit >= 0 && light.lit < count ? std::string(names[light.lit]) : std::string("-");
    };
    std::string panel = "-";
    if (cab_.confirm_shown != 0)
      panel = name(Question_Button_Names, Question_Button_Count, cab_.confirm_light);
    else if (cab_.switch_page_shown != 0 && cab_.switch_page_more != 0)
      panel = name(More_Page_Button_Names, More_Page_Button_Count, cab_.switch_page_light);
    else if (cab_.switch_page_shown != 0)
      panel = name(Switch_Page_Button_Names, Switch_Page_Button_Count, cab_.switch_page_light);
    else if (cab_.panel_shown != 0)
      panel = name(Panel_Button_Names, Panel_Button_Count, cab_.pause_light);
    const std::array<std::int32_t, 3> digits = engine_->Drawn_Digits;
    return "state: mode " + std::to_string(cab_.mode) + ", paused " + (cab_.paused != 0 ? "1" : "0") + ", clock " +
           std::to_string(cab_.seconds_elapsed) + ", digits " + std::to_string(digits[0]) + " " +
           std::to_string(digits[1]) + " " + std::to_string(digits[2]) + ", panel " + panel;
  }
  bool exiting() const { return cab_.mode == Mode_Exiting; }
  const std::uint64_t& pictures() const { return target_.pictures; }
  Scripted_Key_State& keys() { return keys_; }
  Switch_Aliases& switch_keys() { return switch_keys_; }
  const std::string& window_problem() const { return window_problem_; }

 private:
  // As the window's key path does: the polled keys, and the key handler for a keyboard press.
  void key(std::int32_t code, bool down) {
    keys_.set(code, down);
    if (Is_Gate_Code(code))
      switch_keys_.set_gate(code, down);
    else
      switch_keys_.note_key(code, down);
    int pad = 0, button = 0;
    const bool keyboard = code > 6 && code < 256 && !Gamepad_Of_Code(code, pad, button);
    if (down && keyboard && code != 123) rules_.key_down(code);  // F12's picture is a window's
  }

  // A click on the cabinet's control of that name, as the window's buttons pass it on.
  void click(const std::string& control) {
    for (int i = 0; i < Panel_Button_Count; ++i)
      if (control == Panel_Button_Names[i]) return rules_.panel_pick(i);
    for (int i = 0; i < Question_Button_Count; ++i)
      if (control == Question_Button_Names[i]) return rules_.answer_leaving(i == 1);
    for (int i = 0; i < Switch_Page_Button_Count; ++i)
      if (control == Switch_Page_Button_Names[i]) return rules_.page_side_pick(0, i);
    for (int i = 0; i < More_Page_Button_Count; ++i)
      if (control == More_Page_Button_Names[i]) return rules_.page_side_pick(1, i);
    if (control == "Start_Button_Image") return rules_.start_button();
    if (control == "Pause_Game_Popup_Option") return rules_.pause();
    if (control == "Settings__Popup_Option") return rules_.settings_window();
    if (control == "Help_Popup_Option") return rules_.help_window();
    if (control == "Exit_Popup_Option") return rules_.leave_after_asking(Leave_Choice::Exit);
  }

  void window_wanted(const char* what) {
    if (window_problem_.empty())
      window_problem_ = std::string("the game opened ") + what + ", which a run without windows does not have";
  }

  const Headless_Options& options_;
  Virtual_Clock clock_;
  Game_Clock game_clock_{clock_};
  Scripted_Key_State keys_{Shared_Virtual_Key_Code};
  Switch_Aliases switch_keys_{keys_};
  Stderr_Messages messages_;
  No_Pump pump_;
  Unseen_Target target_;
  std::unique_ptr<TAnimation> engine_;
  Sprite_Type_Numbers types_;
  Cabinet cab_;
  Cabinet_Rules rules_{{engine_, cab_, types_, game_clock_, clock_, switch_keys_}, *this};
  Table_Settings settings_{engine_, types_, game_clock_, rules_, cab_};
  std::unique_ptr<Game_State> state_;
  std::string window_problem_;
};

void print_line(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

}  // namespace

int Run_Headless(const Input_Script& script, const Headless_Options& options) {
  Headless_Game game(options);
  game.start(script);
  Tick_Figures figures(game.pictures());
  std::unique_ptr<Sync_Test> sync;
  if (options.sync_rollback > 0)
    sync = std::make_unique<Sync_Test>(options.sync_rollback, game, game.keys(), game.switch_keys());
  std::size_t next = 0;
  for (int i = 0; i < options.ticks && !game.exiting(); ++i) {
    figures.tick();
    if (sync) sync->before_tick(next);
    game.script_tick(script.events, next, Tick_Mode::Live);
    if (sync) sync->after_tick(script.events);
  }
  figures.finish();
  print_line(figures.Report());
  print_line(game.state_line());
  print_line(Hash_Line(game.state()->hash()));
  if (!game.window_problem().empty())
    std::fprintf(stderr, "orbivar: %s; the lines above may differ from a run with a window.\n",
                 game.window_problem().c_str());
  if (!sync) return 0;
  for (const std::string& line : sync->Report()) print_line(line);
  return sync->mismatches() == 0 ? 0 : 1;
}

}  // namespace orbivar
