// The cabinet's rules: the tick's steps in their fixed order, the modes, pause and
// the question, the lights, the switch's page and the switches themselves.
#include "game/Cabinet_Rules.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/Animation_Unit.h"
#include "game/Formation.h"
#include "platform/Clock.h"
#include "platform/Game_Clock.h"
#include "platform/Gamepad_Codes.h"
#include "platform/Scripted_Key_State.h"
#include "platform/Switch_Aliases.h"

namespace orbivar {

const char* const Switch_Page_Keys[Switch_Page_Value_Count] = {
    "Game_Speed_Percent",         "Switch_Scan_Millisec",          "Switch_Pause_Hold_Millisec",
    "Game_Over_Hold_Millisec",    "Enable_Sound_Effects_CheckBox", "Effects_Volume_Percent",
    "Switch_Scan_Mode_RadioGroup"};

const char* const Panel_Button_Names[Panel_Button_Count] = {"Continue_BitBtn",
                                                            "Demo_BitBtn",
                                                            "Start_1P_Vs_Saucers_Game_BitBtn",
                                                            "Start_2P_Vs_Saucers_Game_BitBtn",
                                                            "Start_P_Vs_P_Deathmatch_Game_BitBtn",
                                                            "Help_BitBtn",
                                                            "Settings_Screen_BitBtn",
                                                            "Exit_Program_BitBtn",
                                                            "Switch_Settings_BitBtn"};
const char* const Question_Button_Names[Question_Button_Count] = {"Confirm_No_BitBtn", "Confirm_Yes_BitBtn"};
const char* const Switch_Page_Button_Names[Switch_Page_Button_Count] = {
    "Switch_Back_BitBtn",          "Switch_Game_Type_BitBtn",   "Switch_Speed_Slower_BitBtn",
    "Switch_Speed_Faster_BitBtn",  "Switch_Scan_Slower_BitBtn", "Switch_Scan_Faster_BitBtn",
    "Switch_Hold_Shorter_BitBtn",  "Switch_Hold_Longer_BitBtn", "Switch_Result_Shorter_BitBtn",
    "Switch_Result_Longer_BitBtn", "Switch_More_BitBtn",        "Switch_Full_Screen_BitBtn",
    "Switch_Volume_Down_BitBtn",   "Switch_Volume_Up_BitBtn"};
const char* const More_Page_Button_Names[More_Page_Button_Count] = {
    "Switch_More_Back_BitBtn", "Switch_Sound_BitBtn",       "Switch_Scan_Mode_BitBtn",
    "Switch_Flash_BitBtn",     "Switch_Speech_Down_BitBtn", "Switch_Speech_Up_BitBtn"};

namespace {

constexpr std::int32_t Key_Tab = 9, Key_Enter = 13, Key_Shift = 16, Key_Esc = 27, Key_Space = 32, Key_Left = 37,
                       Key_Up = 38, Key_Right = 39, Key_Down = 40, Key_F11 = 122, Key_F1 = 112, Key_Control = 17,
                       Key_M = 77, Key_Q = 81;

// The held bits and the controls that give them, in the order the rules read them.
constexpr std::array<std::pair<std::uint16_t, std::uint8_t>, 4> Held_Controls = {{
    {Input_Fire, Control_Fire},
    {Input_Rotate_Left, Control_Rotate_Anticlockwise},
    {Input_Rotate_Right, Control_Rotate_Clockwise},
    {Input_Thrust, Control_Thrust},
}};

// What each button of the switch's page does, in its scanning order: Back first.
enum class Page_Action {
  Back,
  More,
  Back_To_First_Side,
  Game_Type,
  Lower,
  Raise,
  Sound,
  Full_Screen,
  Scan_Mode,
  // The picture's and the voice's: no part of a game, so a tick run again leaves them be.
  Flash,
  Speech_Lower,
  Speech_Raise
};
struct Page_Step {
  Page_Action action;
  std::size_t value;  // which of the page's settings a Lower or Raise steps
};
constexpr std::array<Page_Step, Switch_Page_Button_Count> Page_Steps = {{
    {Page_Action::Back, 0},
    {Page_Action::Game_Type, 0},
    {Page_Action::Lower, 0},
    {Page_Action::Raise, 0},
    {Page_Action::Raise, 1},
    {Page_Action::Lower, 1},
    {Page_Action::Lower, 2},
    {Page_Action::Raise, 2},
    {Page_Action::Lower, 3},
    {Page_Action::Raise, 3},
    {Page_Action::More, 0},
    {Page_Action::Full_Screen, 0},
    {Page_Action::Lower, 5},
    {Page_Action::Raise, 5},
}};
// The second side has its own light round: the first side keeps its count, so a game
// recorded on it scans as it did.
constexpr std::array<Page_Step, More_Page_Button_Count> More_Steps = {{
    {Page_Action::Back_To_First_Side, 0},
    {Page_Action::Sound, 4},
    {Page_Action::Scan_Mode, 6},
    {Page_Action::Flash, 0},
    {Page_Action::Speech_Lower, 0},
    {Page_Action::Speech_Raise, 0},
}};

constexpr const char* Flash_Key = "Screen_Flash";
constexpr const char* Speech_Volume_Key = "Speech_Volume";

// The page steps each of its settings by the step and within the range of its row in
// the settings table. It never turns scanning or the long hold off: a player with only
// the switch could not turn them on again, so for those the lowest is one step up.
constexpr std::array<bool, Switch_Page_Value_Count> Page_Keeps_On = {false, true, true, false, false, false, false};

// While steering toggles, the engine must not read the switch's own key: the press
// only flips the toggle, and the held key would turn and fire besides. The keys are
// settings, not part of the game, so taking them for one frame changes nothing saved.
class Switch_Keys_Withheld {
 public:
  Switch_Keys_Withheld(TAnimation& engine, std::uint16_t type, bool withhold) : engine_(engine), type_(type) {
    if (!withhold || type == 0) return;
    auto& keys = engine_.Sprite_Types[type].Control_Keys;
    kept_ = keys;
    const std::int32_t switch_key = keys[Control_Fire];
    for (std::int32_t& key : keys)
      if (key == switch_key) key = 0;
    withheld_ = true;
  }
  ~Switch_Keys_Withheld() {
    if (withheld_) engine_.Sprite_Types[type_].Control_Keys = kept_;
  }
  Switch_Keys_Withheld(const Switch_Keys_Withheld&) = delete;
  Switch_Keys_Withheld& operator=(const Switch_Keys_Withheld&) = delete;

 private:
  TAnimation& engine_;
  std::uint16_t type_;
  std::array<std::int32_t, 9> kept_{};
  bool withheld_ = false;
};

}  // namespace

bool Second_Switch_Set(const TAnimation& engine, const Sprite_Type_Numbers& types) {
  const std::int32_t second = engine.Get_Control_Key(types.Player_2_Ship_Type, Control_Fire);
  return second > 0 && second != engine.Get_Control_Key(types.Player_1_Ship_Type, Control_Fire);
}

Cabinet_Rules::Cabinet_Rules(Parts parts, Cabinet_View& view)
    : engine_(parts.engine),
      cab_(parts.cabinet),
      types_(parts.types),
      game_clock_(parts.game_clock),
      clock_(parts.clock),
      switch_keys_(parts.switch_keys),
      view_(view) {}

// ---- The tick ------------------------------------------------------------------------------

void Cabinet_Rules::tick(Tick_Mode mode) {
  if (!engine() || !settings_) return;
  struct Mode_Kept {
    bool& flag;
    bool before;
    ~Mode_Kept() { flag = before; }
  } kept{resimulating_, resimulating_};
  resimulating_ = resimulating_ || mode == Tick_Mode::Resimulate;
  read_switches();
  TAnimation& engine = *engine_;
  if (running() && paused()) {
    step_lights();
    return;
  }
  if (cab_.mode == Mode_Demo) step_demo_switches();
  if ((in_game() || cab_.mode == Mode_Demo) && step_long_hold()) return;
  const bool toggles = in_game() && settings_->Switch_Steering_Toggles();
  if (in_game()) {
    if (toggles) step_toggle_steering();
    set_steering_commands(1);
    set_steering_commands(2);
    const int seconds = cab_.seconds_elapsed;
    if (seconds >= settings_->Game_Time_Limit() && seconds > 0) end_game_by_time();
  }
  if (in_game()) {
    bring_back_player(1);
    if (cab_.mode >= Mode_Co_Op) bring_back_player(2);
    notice_lost_player(1);
    if (cab_.mode >= Mode_Co_Op)
      notice_lost_player(2);
    else
      cab_.awaiting_respawn[1] = 1;
  }
  if (cab_.mode == Mode_One_Player || cab_.mode == Mode_Co_Op) run_formation_step();
  if (!running()) return;
  const Switch_Keys_Withheld withheld_1(engine, types_.Player_1_Ship_Type, toggles && settings_->One_Button(1));
  const Switch_Keys_Withheld withheld_2(engine, types_.Player_2_Ship_Type, toggles && settings_->One_Button(2));
  Frame_Target* target = resimulating_ ? nullptr : view_.frame_target();
  if (target == nullptr) {
    engine.Animate_Frame_Unseen();
    return;
  }
  engine.Animate_Frame(target, cab_.seconds_elapsed);
  view_.frame_shown();
}

void Cabinet_Rules::second_passed() {
  if (!running() || !engine()) return;
  if (!resimulating_) view_.frame_rate_counted();
  engine_->Reset_Frame_Counter();
  if (!settings_) return;
  if (cab_.seconds_elapsed < settings_->Game_Time_Limit()) ++cab_.seconds_elapsed;
  changed();
}

void Cabinet_Rules::bring_back_player(int player) {
  const std::size_t p = static_cast<std::size_t>(player - 1);
  const std::uint16_t type = player == 1 ? types_.Player_1_Ship_Type : types_.Player_2_Ship_Type;
  TAnimation& engine = *engine_;
  const std::uint32_t delay = static_cast<std::uint32_t>(settings_->Player_Death_Delay());
  // A ship whose picture was refused at start-up was reported then; it never comes.
  if (type == 0 || cab_.awaiting_respawn[p] != 1 || engine.Now() - cab_.death_tick[p] <= delay || cab_.lives[p] <= 0)
    return;
  const double x = engine.Random.below(engine.Playfield_Width);
  const double y = engine.Random.below(engine.Playfield_Height);
  engine.Add_Sprite_To_Screen(type, 1, x, y, 3.0, 3.0, 1, Edge_Wrap, 0, Control_Rotate_And_Thrust, 0.0, 0);
  cab_.awaiting_respawn[p] = 0;
}

void Cabinet_Rules::notice_lost_player(int player) {
  const std::size_t p = static_cast<std::size_t>(player - 1);
  const std::uint16_t type = player == 1 ? types_.Player_1_Ship_Type : types_.Player_2_Ship_Type;
  TAnimation& engine = *engine_;
  if (type == 0 || cab_.awaiting_respawn[p] != 0 || engine.Count_Sprites_Of_Type(type) != 0) return;
  cab_.lives[p] -= 1;
  cab_.awaiting_respawn[p] = 1;
  cab_.death_tick[p] = engine.Now();
  engine.Stop_Sounds_Of_Sprite_Class(Class_Rocket_Bullet);
  engine.Stop_Sounds_Of_Sprite_Class(Class_Saucer_Bullet);
}

void Cabinet_Rules::run_formation_step() {
  TAnimation& engine = *engine_;
  if (cab_.saucers_reforming == 0 &&
      engine.Count_Sprites_Of_Class(Class_Saucer_Ship) <= settings_->Saucer_Reinstate_Threshold()) {
    engine.Remove_Sprites_Of_Class(Class_Saucer_Ship);
    cab_.saucers_cleared_tick = engine.Now();
    cab_.saucers_reforming = 1;
    engine.Stop_Sounds_Of_Sprite_Class(Class_Rocket_Bullet);
    engine.Stop_Sounds_Of_Sprite_Class(Class_Saucer_Bullet);
  }
  if (cab_.saucers_reforming == 1 &&
      engine.Now() - cab_.saucers_cleared_tick > static_cast<std::uint32_t>(settings_->Saucer_Death_Delay())) {
    draw_formation();
    cab_.saucers_reforming = 0;
  }
}

void Cabinet_Rules::draw_formation() {
  if (!running() || !engine() || !settings_) return;
  TAnimation& engine = *engine_;
  engine.Remove_Sprites_Of_Class(Class_Saucer_Ship);
  const Formation_Request request{settings_->Number_Of_Saucers(), settings_->Saucer_Alignment(),
                                  settings_->Initial_Saucer_Positioning(), engine.Playfield_Width,
                                  engine.Playfield_Height};
  for (const Formation_Point& p : Formation_Positions(
           request, [this] { return settings_->Distance_Between_Saucers(); }, engine.Random)) {
    const bool full = engine.Sprites_On_Screen_Count >= Max_Sprites_On_Screen;
    engine.Add_Sprite_To_Screen(types_.Saucer_Type, 1, p.x, p.y, 0.0, 0.0, 0, Edge_Wrap, 0, Control_Automatic, 0.0, 0);
    // The first refusal says the table is full; the rest would only repeat it, one
    // modal box each, hundreds of times over.
    if (full) break;
  }
}

// ---- Modes ---------------------------------------------------------------------------------

void Cabinet_Rules::start_game() {
  if (!engine() || !settings_ || cab_.mode == Mode_Exiting) return;
  TAnimation& engine = *engine_;
  cab_.tick_timer_running = 0;
  // A switch pressed for this start may go on into the long hold that opens the switch's settings.
  if (cab_.mode == Mode_Demo) cab_.game_fresh_from_demo = 1;
  // The file may leave no game type chosen (-1): the first one is what a player expects.
  if (settings_->Next_Game_Type() < 0 || settings_->Next_Game_Type() > 2) settings_->Set_Next_Game_Type(0);
  cab_.mode = Mode_Of_Game_Type(settings_->Next_Game_Type());
  hide_panels();
  hide_game_over();
  cab_.second_timer_running = 1;
  set_paused(false);
  if (!resimulating_) view_.game_started();
  if (cab_.mode == Mode_Co_Op) {
    engine.Set_Sprite_Class(types_.Player_2_Ship_Type, Class_Rocket_Ship);
    engine.Set_Sprite_Class(types_.Player_2_Bullet_Type, Class_Rocket_Bullet);
  } else if (cab_.mode == Mode_Deathmatch) {
    engine.Set_Sprite_Class(types_.Player_2_Ship_Type, Class_Saucer_Ship);
    engine.Set_Sprite_Class(types_.Player_2_Bullet_Type, Class_Saucer_Bullet);
  }
  forget_steering();
  cab_.death_tick = {0, 0};
  cab_.awaiting_respawn = {1, 1};
  cab_.saucers_cleared_tick = 0;
  cab_.saucers_reforming = 0;
  cab_.lives = {99999, 99999};
  engine.Remove_All_Sprites_From_Screen();
  engine.Reset_All_Scores();
  engine.Link_Bullet_Type(types_.Saucer_Type, types_.Saucer_Bullet_Type);
  cab_.seconds_elapsed = 0;
  engine.Set_Sound_Effects_Enabled(settings_->Sound_Effects_Enabled() ? 1 : 0);
  engine.Start_Background_Sound();
  cab_.tick_timer_running = 1;
  changed();
}

void Cabinet_Rules::demo() {
  if (!engine() || !settings_ || cab_.mode == Mode_Exiting) return;
  TAnimation& engine = *engine_;
  cab_.tick_timer_running = 0;
  cab_.mode = Mode_Demo;
  forget_steering();
  hide_panels();
  hide_game_over();
  cab_.second_timer_running = 1;
  set_paused(false);
  engine.Remove_All_Sprites_From_Screen();
  engine.Link_Bullet_Type(types_.Saucer_Type, 0);
  draw_formation();
  cab_.seconds_elapsed = settings_->Game_Time_Limit();
  engine.Set_Sound_Effects_Enabled(0);
  engine.Stop_Background_Sound();
  cab_.tick_timer_running = 1;
  changed();
}

// ---- Pause, the question, the panel ------------------------------------------------------------

void Cabinet_Rules::pause() {
  if (!running() || !settings_ || !engine()) return;
  set_paused(true);
  engine_->Set_Sound_Effects_Enabled(0);
  // The game clock stops; the tick goes on, idle, so a switch can work the panel.
  cab_.second_timer_running = 0;
  cab_.tick_timer_running = 1;
  cab_.pause_light.restart(clock_.now_ms());
  show_box(cab_.confirm_shown, false);
  show_box(cab_.switch_page_shown, false);
  show_box(cab_.panel_shown, true);
  changed();
}

// The pause panel, the question and the switch's page: none stays over a game that goes on.
void Cabinet_Rules::hide_panels() {
  show_box(cab_.panel_shown, false);
  show_box(cab_.confirm_shown, false);
  show_box(cab_.switch_page_shown, false);
}

void Cabinet_Rules::continue_game() {
  if (!settings_ || !engine()) return;
  if (in_game()) engine_->Set_Sound_Effects_Enabled(settings_->Sound_Effects_Enabled() ? 1 : 0);
  hide_panels();
  cab_.second_timer_running = 1;
  cab_.tick_timer_running = 1;
  set_paused(false);
  changed();
}

void Cabinet_Rules::start_game_of_type(int item_index) {
  if (!settings_) return;
  leave_after_asking(
      static_cast<Leave_Choice>(static_cast<int>(Leave_Choice::Start_Type_0) + std::clamp(item_index, 0, 2)));
}

// START would end the game running: mid-game a click on it asks first, as the panel does.
void Cabinet_Rules::start_button() {
  if (settings_ && in_game()) {
    start_game_of_type(settings_->Next_Game_Type());
    return;
  }
  start_game();
}

void Cabinet_Rules::leave_now(Leave_Choice choice) {
  switch (choice) {
    case Leave_Choice::None: return;
    case Leave_Choice::Demo: demo(); return;
    case Leave_Choice::Exit: view_.close_program(); return;
    case Leave_Choice::Start_Type_0:
    case Leave_Choice::Start_Type_1:
    case Leave_Choice::Start_Type_2:
      if (!settings_) return;
      settings_->Set_Next_Game_Type(static_cast<int>(choice) - static_cast<int>(Leave_Choice::Start_Type_0));
      start_game();
      return;
  }
}

void Cabinet_Rules::leave_after_asking(Leave_Choice choice) {
  // Leaving the program asks from the demo too; a new game or the demo only from a game.
  const bool from_demo = choice == Leave_Choice::Exit;
  const bool ask = settings_ && engine() && (in_game() || (from_demo && cab_.mode == Mode_Demo));
  if (!ask) {
    leave_now(choice);
    return;
  }
  // The question stands where the panel stood; a game goes on standing still meanwhile.
  if (!paused()) pause();
  cab_.leave_choice = choice;
  show_box(cab_.panel_shown, false);
  cab_.confirm_light.restart(clock_.now_ms());
  show_box(cab_.confirm_shown, true);
  changed();
}

// No goes back to the panel, its light on Continue again.
void Cabinet_Rules::answer_leaving(bool leave) {
  show_box(cab_.confirm_shown, false);
  const Leave_Choice choice = std::exchange(cab_.leave_choice, Leave_Choice::None);
  if (leave && choice != Leave_Choice::None) {
    leave_now(choice);
    return;
  }
  if (running()) {
    cab_.pause_light.restart(clock_.now_ms());
    show_box(cab_.panel_shown, true);
  }
  changed();
}

void Cabinet_Rules::panel_pick(int button) {
  switch (button) {
    case Panel_Continue: continue_game(); return;
    case Panel_Demo: leave_after_asking(Leave_Choice::Demo); return;
    case Panel_Start_1P:
    case Panel_Start_Co_Op:
    case Panel_Start_Deathmatch: start_game_of_type(button - Panel_Start_1P); return;
    case Panel_Help: help_window(); return;
    case Panel_Settings: settings_window(); return;
    case Panel_Exit: leave_after_asking(Leave_Choice::Exit); return;
    case Panel_Switch_Settings: open_switch_settings(); return;
    default: return;
  }
}

// A game stands still while the player is in another window of it: the switch works that window.
void Cabinet_Rules::settings_window() {
  if (!settings_) return;
  if (in_game() && !paused()) pause();
  view_.open_settings();
}

void Cabinet_Rules::help_window() {
  if (!settings_) return;
  if (in_game() && !paused()) pause();
  view_.open_help();
}

// A key no player's control uses, which desktop games give these meanings.
bool Cabinet_Rules::desktop_key(std::int32_t key) {
  if (!settings_ || !engine()) return false;
  for (const std::uint16_t type : {types_.Player_1_Ship_Type, types_.Player_2_Ship_Type})
    for (const std::uint8_t control :
         {Control_Rotate_Anticlockwise, Control_Rotate_Clockwise, Control_Thrust, Control_Fire})
      if (type != 0 && engine_->Get_Control_Key(type, control) == key) return false;
  if (key == Key_F1) {
    help_window();
  } else if (key == Key_Q && switch_keys_.is_down(Key_Control)) {
    leave_after_asking(Leave_Choice::Exit);
  } else if (key == Key_M && !switch_keys_.is_down(Key_Control)) {
    toggle_sound();
  } else {
    return false;
  }
  return true;
}

void Cabinet_Rules::toggle_sound() {
  settings_->Set_Value(Switch_Page_Keys[4], settings_->Sound_Effects_Enabled() ? 0 : 1);
  // The box's own handler lets effects sound at once; paused, the cabinet stays silent.
  if (paused()) engine_->Set_Sound_Effects_Enabled(0);
  if (!resimulating_) view_.switch_page_changed();
  changed();
}

void Cabinet_Rules::key_down(std::int32_t key) {
  if (key == Key_F11) {
    view_.toggle_full_screen();
  } else if (desktop_key(key)) {
    return;
  } else if (running() && engine() && pause_panel_key(key)) {
    return;
  } else if (running() && engine()) {
    if (Is_Pause_Key(key)) {
      if (cab_.confirm_shown != 0)
        answer_leaving(false);
      else if (cab_.switch_page_shown != 0)
        switch_settings_back();
      else if (cab_.panel_shown != 0)
        continue_game();
      else
        pause();
    } else if (cab_.mode == Mode_Demo && key > 0 && cab_.game_over_holding == 0 && !view_.window_light() &&
               !times_presses() &&
               (key == engine_->Get_Control_Key(types_.Player_1_Ship_Type, Control_Fire) ||
                key == engine_->Get_Control_Key(types_.Player_2_Ship_Type, Control_Fire))) {
      start_game();
    }
  }
}

// By virtual-key code, so a recorded or scripted run works the panel with the
// same presses a player's keyboard gives.
bool Cabinet_Rules::pause_panel_key(std::int32_t code) {
  Window_Light* window = nullptr;
  if (!settings_ || !active_light(&window)) return false;
  switch (code) {
    case Key_Tab: move_light(switch_keys_.is_down(Key_Shift) ? -1 : 1); return true;
    case Key_Right:
    case Key_Down: move_light(1); return true;
    case Key_Left:
    case Key_Up: move_light(-1); return true;
    case Key_Enter: pick_lit(); return true;
    case Key_Space:
      // A one-button player's space bar is their switch: the tick sees its press.
      for (int player = 1; player <= 2; ++player)
        if (settings_->One_Button(player) && fire_key(player) == Key_Space) return true;
      pick_lit();
      return true;
    default: return false;
  }
}

// ---- The lights ------------------------------------------------------------------------------

Scan_Light* Cabinet_Rules::active_light(Window_Light** window) {
  *window = view_.window_light();
  if (*window) return &(*window)->value();
  if (cab_.confirm_shown != 0) return &cab_.confirm_light;
  if (cab_.switch_page_shown != 0) return &cab_.switch_page_light;
  if (cab_.panel_shown != 0) return &cab_.pause_light;
  return nullptr;
}

Stepped_Light Cabinet_Rules::cabinet_light_kind() const {
  if (cab_.confirm_shown != 0) return Stepped_Light::Question;
  if (cab_.switch_page_shown != 0) return Stepped_Light::Switch_Page;
  if (cab_.panel_shown != 0) return Stepped_Light::Panel;
  return Stepped_Light::None;
}

const Scan_Light* Cabinet_Rules::cabinet_light() const {
  switch (cabinet_light_kind()) {
    case Stepped_Light::Question: return &cab_.confirm_light;
    case Stepped_Light::Switch_Page: return &cab_.switch_page_light;
    case Stepped_Light::Panel: return &cab_.pause_light;
    default: return nullptr;
  }
}

int Cabinet_Rules::light_wait_ms() const {
  if (!settings_ || step_scanning()) return -1;
  Window_Light* window = view_.window_light();
  const Scan_Light* light = window ? &window->value() : cabinet_light();
  return light ? light->wait_ms(clock_.now_ms(), settings_->Switch_Scan_Step()) : -1;
}

// The press is taken before the light moves on: it meant the button the player saw.
void Cabinet_Rules::step_lights() {
  Window_Light* window = nullptr;
  Scan_Light* light = active_light(&window);
  const std::uint32_t now = clock_.now_ms();
  const Stepped_Light kind = window ? Stepped_Light::Window : cabinet_light_kind();
  // A window that has just come up starts its light on its first button, and so does
  // the panel when such a window has gone (the panel and the question light up as they show).
  const bool other_window = window && window != stepped_window_;
  if (light && (kind != cab_.stepped_light || other_window) &&
      (kind == Stepped_Light::Window || cab_.stepped_light == Stepped_Light::Window)) {
    light->restart(now);
    if (window) window->show_light();
  }
  cab_.stepped_light = kind;
  stepped_window_ = window;
  if (!light) {
    cue_light();
    return;
  }
  // Step scanning: player 1's switch moves the light, player 2's picks; it never moves by itself.
  const bool stepping = step_scanning();
  if (stepping ? pressed_by(2) : pressed_by_one_button_player()) {
    // With an acceptance time the light may have moved on while the press was held.
    const Cabinet::Switch& edge = cab_.switch_of(stepping ? 2 : (pressed_by(1) && settings_->One_Button(1) ? 1 : 2));
    if (press_timing().accept_ms > 0 && edge.light_at_press == kind && !(kind == Stepped_Light::Window && other_window))
      light->light(edge.lit_at_press);
    const bool resting = light->resting != 0;
    if (!resting) cue_pick();
    press_light(*light, window, kind);
    cue_light(resting);
    return;
  }
  bool moved = false;
  if (stepping) {
    if (pressed_by(1)) {
      light->move(1, now);
      moved = true;
    }
  } else {
    moved = light->step(now, settings_->Switch_Scan_Step(), settings_->Switch_Scan_Rounds());
  }
  if (moved && window) window->show_light();
  cue_light();
}

// A press picks the lit button, or only sets a resting light going again.
void Cabinet_Rules::press_light(Scan_Light& light, Window_Light* window, Stepped_Light kind) {
  if (!light.press(clock_.now_ms())) {
    if (window) window->show_light();
    changed();
    return;
  }
  switch (kind) {
    case Stepped_Light::Window: window->pick_lit(); return;
    case Stepped_Light::Panel: panel_pick(light.lit); return;
    case Stepped_Light::Question: answer_leaving(light.lit == 1); return;
    case Stepped_Light::Switch_Page: switch_page_pick(light.lit); return;
    case Stepped_Light::None: return;
  }
}

void Cabinet_Rules::move_light(int step) {
  Window_Light* window = nullptr;
  if (Scan_Light* light = active_light(&window)) {
    light->move(step, clock_.now_ms());
    if (window) window->show_light();
  }
  changed();
  cue_light();
}

void Cabinet_Rules::pick_lit() {
  Window_Light* window = nullptr;
  Scan_Light* light = active_light(&window);
  if (!light || light->lit < 0 || light->lit >= light->count) return;
  const Stepped_Light kind = window ? Stepped_Light::Window : cabinet_light_kind();
  cue_pick();
  switch (kind) {
    case Stepped_Light::Window: window->pick_lit(); break;
    case Stepped_Light::Panel: panel_pick(light->lit); break;
    case Stepped_Light::Question: answer_leaving(light->lit == 1); break;
    case Stepped_Light::Switch_Page: switch_page_pick(light->lit); break;
    case Stepped_Light::None: break;
  }
  cue_light();
}

// A window of the game over the cabinet (help, settings) takes the switch's
// presses while it is up: nothing behind it is activated. True when one is up.
bool Cabinet_Rules::route_press_to_window() {
  if (!view_.window_light()) return false;
  step_lights();
  // The hold goes on being the window's after its press closed it: no long hold of the cabinet's.
  for (Cabinet::Switch& edge : cab_.switches)
    if (edge.press.down) edge.hold_paused = 1;
  return true;
}

// ---- The switches ------------------------------------------------------------------------------

std::int32_t Cabinet_Rules::fire_key(int player) const {
  const std::uint16_t type = player == 1 ? types_.Player_1_Ship_Type : types_.Player_2_Ship_Type;
  return engine_ ? engine_->Get_Control_Key(type, Control_Fire) : 0;
}

Switch_Timing Cabinet_Rules::press_timing() const {
  return settings_ ? settings_->Switch_Press_Timing() : Switch_Timing{};
}

void Cabinet_Rules::refresh_switch_aliases() {
  for (int player = 1; player <= 2; ++player) {
    const bool aliased = settings_->One_Button(player) && settings_->Switch_Mouse_And_Gamepad(player);
    // The right button opens the popup menu unless player 2 is in the game and needs it.
    const bool two_players = cab_.mode == Mode_Co_Op || cab_.mode == Mode_Deathmatch;
    const std::int32_t mouse = player == 1 ? 1 : (two_players ? 2 : 0);
    switch_keys_.set(player, aliased ? fire_key(player) : 0, mouse, Gamepad_Key_Code(player, Pad_A));
  }
}

// Only presses count: a release never activates anything, so the release that
// ends a long hold is harmless. A press counts once held for the acceptance time
// and not when it comes within the release time. A key typed into another window
// is that window's, and while a message box is up its presses are the box's.
void Cabinet_Rules::read_switches() {
  refresh_switch_aliases();
  const std::uint32_t now = clock_.now_ms();
  const bool box_up = switch_keys_.gate(Message_Up_Code);
  for (int player = 1; player <= 2; ++player) {
    Cabinet::Switch& edge = cab_.switch_of(player);
    const std::int32_t key = fire_key(player);
    const bool down = key > 0 && switch_keys_.switch_is_down(key);
    // The times matter only at a press, a release or while a press waits: the idle tick reads no setting.
    const bool timed = down != edge.press.down || edge.press.waiting;
    const bool began = down && !edge.press.down;
    if (began) note_lit_at_press(edge);
    edge.pressed = Press_Counts(edge.press, down, now, timed ? press_timing() : Switch_Timing{}) && !box_up;
    if (began) keep_hold_start(player);
    // A press the box saw is the box's, however long it is held after.
    if (box_up) edge.press.waiting = false;
    if (edge.pressed) edge.from_demo = cab_.mode == Mode_Demo || cab_.game_fresh_from_demo != 0;
    if (!down) edge.from_demo = 0;
    // A hold that a box saw is over: it must not pause the game once the box is gone.
    if (!down) edge.hold_paused = 0;
    if (down && box_up) edge.hold_paused = 1;
  }
  cab_.game_fresh_from_demo = 0;
}

void Cabinet_Rules::note_lit_at_press(Cabinet::Switch& edge) {
  Window_Light* window = nullptr;
  const Scan_Light* light = active_light(&window);
  edge.light_at_press = light ? (window ? Stepped_Light::Window : cabinet_light_kind()) : Stepped_Light::None;
  edge.lit_at_press = light ? light->lit : -1;
}

bool Cabinet_Rules::step_scanning() const {
  return settings_->Switch_Step_Scanning() && engine() && Second_Switch_Set(*engine(), types_);
}

void Cabinet_Rules::keep_hold_start(int player) {
  Hold_Start& start = hold_starts_[static_cast<std::size_t>(player - 1)];
  start.kept = false;
  if (!in_game() || paused() || !engine() || !settings_->One_Button(player) || settings_->Switch_Pause_Hold() <= 0)
    return;
  Save_Engine(*engine_, *start.engine);
  start.cabinet = cab_;
  start.since = cab_.switch_of(player).press.down_since;
  start.kept = true;
}

bool Cabinet_Rules::kept_hold(int player, std::uint32_t since, Engine_Slot& engine, Cabinet& cabinet) const {
  const Hold_Start& start = hold_starts_[static_cast<std::size_t>(player - 1)];
  if (!start.kept || start.since != since) return false;
  engine = *start.engine;
  cabinet = start.cabinet;
  return true;
}

void Cabinet_Rules::take_kept_hold(int player, std::uint32_t since, const Engine_Slot& engine, const Cabinet& cabinet) {
  Hold_Start& start = hold_starts_[static_cast<std::size_t>(player - 1)];
  *start.engine = engine;
  start.cabinet = cabinet;
  start.since = since;
  start.kept = true;
}

// The switches, the settings and the lights stay as they are now: only the game goes back.
void Cabinet_Rules::take_back_hold(int player) {
  Hold_Start& start = hold_starts_[static_cast<std::size_t>(player - 1)];
  const Cabinet::Switch& edge = cab_.switch_of(player);
  // Kept after use: a run put back to before this pause takes the same hold back again.
  if (!start.kept || start.since != edge.press.down_since || start.cabinet.mode != cab_.mode) return;
  const Cabinet now = cab_;
  Restore_Engine(*engine_, *start.engine);
  cab_ = start.cabinet;
  cab_.switches = now.switches;
  cab_.stepped_light = now.stepped_light;
  cab_.next_game_type = now.next_game_type;
  cab_.switch_page_values = now.switch_page_values;
  cab_.game_fresh_from_demo = now.game_fresh_from_demo;
}

// A press that started the game from the demo is spent on the start.
void Cabinet_Rules::step_toggle_steering() {
  for (int player = 1; player <= 2; ++player) {
    Cabinet::Switch& edge = cab_.switch_of(player);
    if (!edge.press.down) edge.press_toggled = 0;
    if (!settings_->One_Button(player) || !pressed_by(player) || edge.from_demo != 0) continue;
    edge.steering ^= 1;
    edge.press_toggled = 1;
  }
}

// The rocket thrusts by itself; toggled on, it also turns clockwise and fires, as a held switch does.
void Cabinet_Rules::set_steering_commands(int player) {
  if (!settings_->One_Button(player)) return;
  const std::uint16_t type = player == 1 ? types_.Player_1_Ship_Type : types_.Player_2_Ship_Type;
  const bool on = settings_->Switch_Steering_Toggles() && cab_.switch_of(player).steering != 0;
  engine_->Set_Sprite_Commands(type, on ? 1 : 0, on ? 2 : 0, 1);
}

void Cabinet_Rules::forget_steering() {
  for (Cabinet::Switch& edge : cab_.switches) {
    edge.steering = 0;
    edge.press_toggled = 0;
  }
}

bool Cabinet_Rules::pressed_by_one_button_player() const {
  for (int player = 1; player <= 2; ++player)
    if (settings_->One_Button(player) && pressed_by(player)) return true;
  return false;
}

// In a game the long hold pauses it; a hold that began in the demo (whose press
// started a game at once) opens the switch's settings over the demo instead.
bool Cabinet_Rules::step_long_hold() {
  // Most ticks no switch is down: the demo's tick stays as cheap as before it watched holds.
  if (!cab_.switches[0].press.down && !cab_.switches[1].press.down) return false;
  const int hold = settings_->Switch_Pause_Hold();
  if (hold <= 0) return false;
  const std::uint32_t now = clock_.now_ms();
  // A hold that a window of the game over the cabinet took is that window's, to its end.
  const bool window_up = view_.window_light() != nullptr;
  for (int player = 1; player <= 2; ++player) {
    Cabinet::Switch& edge = cab_.switch_of(player);
    if (window_up && edge.press.down) edge.hold_paused = 1;
    if (player == 2 && cab_.mode == Mode_One_Player && edge.from_demo == 0) continue;
    if (!settings_->One_Button(player) || !edge.press.down || edge.hold_paused != 0) continue;
    if (cab_.mode == Mode_Demo && edge.from_demo == 0) continue;
    if (now - edge.press.down_since < static_cast<std::uint32_t>(hold)) continue;
    edge.hold_paused = 1;
    // The press meant the pause, not a flip of the toggle: the game comes back steering as before it.
    if (edge.press_toggled != 0) edge.steering ^= 1;
    edge.press_toggled = 0;
    if (edge.from_demo != 0) {
      open_switch_settings_from_demo();
    } else {
      take_back_hold(player);
      pause();
    }
    return true;
  }
  return false;
}

void Cabinet_Rules::step_demo_switches() {
  if (cab_.game_over_holding != 0) {
    const auto hold = static_cast<std::uint32_t>(std::max(0, settings_->Game_Over_Hold()));
    // Presses during the hold are spent: the next game needs a fresh one, and a
    // press begun then and still held is no long hold either.
    if (game_clock_.now_ms() - cab_.game_over_tick < hold) return;
    for (Cabinet::Switch& edge : cab_.switches)
      if (edge.press.down) {
        edge.hold_paused = 1;
        edge.from_demo = 0;
      }
    hide_game_over();
  }
  if (route_press_to_window()) return;
  if (!pressed_by(1) && !pressed_by(2)) return;
  cue_pick();
  start_game();
}

void Cabinet_Rules::end_game_by_time() {
  TAnimation& engine = *engine_;
  const int rocket_side =
      engine.Total_Score_Of_Class(Class_Rocket_Ship) + engine.Total_Score_Of_Class(Class_Rocket_Bullet);
  const int saucer_side =
      engine.Total_Score_Of_Class(Class_Saucer_Ship) + engine.Total_Score_Of_Class(Class_Saucer_Bullet);
  const std::uint16_t mode = cab_.mode;
  demo();
  if (settings_->Game_Over_Hold() <= 0) return;
  cab_.game_over_holding = 1;
  cab_.game_over_tick = game_clock_.now_ms();
  view_.show_result(mode, rocket_side, saucer_side);
}

void Cabinet_Rules::hide_game_over() {
  cab_.game_over_holding = 0;
  view_.hide_result();
}

// ---- The switch's page ---------------------------------------------------------------------------

void Cabinet_Rules::open_switch_settings() {
  if (!running() || !settings_ || !engine()) return;
  if (!paused()) pause();
  show_box(cab_.panel_shown, false);
  show_box(cab_.confirm_shown, false);
  cab_.switch_page_more = 0;
  cab_.switch_page_light.count = Switch_Page_Button_Count;
  if (!resimulating_) view_.switch_page_changed();
  cab_.switch_page_light.restart(clock_.now_ms());
  show_box(cab_.switch_page_shown, true);
  changed();
}

// Back goes to the panel, its light on Continue, as the question's No does.
void Cabinet_Rules::switch_settings_back() {
  show_box(cab_.switch_page_shown, false);
  cab_.switch_page_more = 0;
  if (running()) {
    cab_.pause_light.restart(clock_.now_ms());
    show_box(cab_.panel_shown, true);
  }
  changed();
}

// The demo has no panel of its own to reach the page from: a long hold there opens it.
// The press that began the hold has started a game by then; the page comes over the
// demo again, where a start from the panel needs no question.
void Cabinet_Rules::open_switch_settings_from_demo() {
  if (in_game()) demo();
  pause();
  open_switch_settings();
}

void Cabinet_Rules::switch_page_pick(int button) { page_side_pick(cab_.switch_page_more != 0 ? 1 : 0, button); }

void Cabinet_Rules::turn_page_side(int side) {
  cab_.switch_page_more = side != 0 ? 1 : 0;
  cab_.switch_page_light.count = side != 0 ? More_Page_Button_Count : Switch_Page_Button_Count;
  cab_.switch_page_light.restart(clock_.now_ms());
  // Back from the second side, the light stands on the button that led there.
  if (side == 0) cab_.switch_page_light.light(Switch_Page_More_Button);
  if (!resimulating_) view_.switch_page_changed();
  changed();
}

void Cabinet_Rules::page_side_pick(int side, int button) {
  const int count = side != 0 ? More_Page_Button_Count : Switch_Page_Button_Count;
  if (!settings_ || !engine() || button < 0 || button >= count) return;
  const Page_Step& b =
      side != 0 ? More_Steps[static_cast<std::size_t>(button)] : Page_Steps[static_cast<std::size_t>(button)];
  switch (b.action) {
    case Page_Action::Back: switch_settings_back(); return;
    case Page_Action::More: turn_page_side(1); return;
    case Page_Action::Back_To_First_Side: turn_page_side(0); return;
    case Page_Action::Game_Type:
      settings_->Set_Next_Game_Type((std::clamp(settings_->Next_Game_Type(), 0, 2) + 1) % 3);
      break;
    case Page_Action::Lower:
    case Page_Action::Raise:
      step_setting(Switch_Page_Keys[b.value], b.action == Page_Action::Raise, Page_Keeps_On[b.value]);
      break;
    case Page_Action::Sound: toggle_sound(); break;
    case Page_Action::Full_Screen:
      if (!resimulating_ && view_.window_is_players(keys_player_)) view_.toggle_full_screen();
      break;
    case Page_Action::Scan_Mode:
      // With one switch step scanning could step but never pick: the page's caption says
      // why, and the light goes on by itself.
      if (settings_->Switch_Step_Scanning())
        settings_->Set_Value(Switch_Page_Keys[b.value], 0);
      else if (Second_Switch_Set(*engine(), types_))
        settings_->Set_Value(Switch_Page_Keys[b.value], 1);
      break;
    case Page_Action::Flash:
      // On, soft, off and round again: the choices' order is the settings window's. Like
      // full screen, it is this window's player's own: the other end's press leaves it be.
      if (!resimulating_ && view_.window_is_players(keys_player_))
        settings_->Set_Value(Flash_Key, (std::max(0, settings_->Value(Flash_Key)) + 1) %
                                            (std::max(0, settings_->Range_Of(Flash_Key).maximum) + 1));
      break;
    case Page_Action::Speech_Lower:
    case Page_Action::Speech_Raise:
      if (!resimulating_ && view_.window_is_players(keys_player_))
        step_setting(Speech_Volume_Key, b.action == Page_Action::Speech_Raise, false);
      break;
  }
  if (!resimulating_) view_.switch_page_changed();
  // The light stays a whole step on the button just pressed, so it can be pressed again.
  cab_.switch_page_light.move(0, clock_.now_ms());
  changed();
}

void Cabinet_Rules::step_setting(const char* key, bool raise, bool keep_on) {
  const Game_Settings::Range range = settings_->Range_Of(key);
  const int lowest = keep_on ? range.minimum + range.step : range.minimum;
  const int change = raise ? range.step : -range.step;
  settings_->Set_Value(key, std::clamp(settings_->Value(key) + change, lowest, std::max(lowest, range.maximum)));
}

void Cabinet_Rules::save(Cabinet& slot) const {
  slot = cab_;
  slot.next_game_type = settings_ ? settings_->Next_Game_Type() : 0;
  save_switch_page(slot);
}

void Cabinet_Rules::restore(const Cabinet& slot) {
  cab_ = slot;
  // A light's buttons are its window's, not the game's.
  cab_.pause_light.count = Panel_Button_Count;
  cab_.confirm_light.count = Question_Button_Count;
  cab_.switch_page_light.count = cab_.switch_page_more != 0 ? More_Page_Button_Count : Switch_Page_Button_Count;
  for (Scan_Light* light : {&cab_.pause_light, &cab_.confirm_light, &cab_.switch_page_light}) light->light(light->lit);
  cab_.leave_choice = static_cast<Leave_Choice>(
      std::min<int>(static_cast<int>(slot.leave_choice), static_cast<int>(Leave_Choice::Start_Type_2)));
  if (settings_ && settings_->Next_Game_Type() != slot.next_game_type)
    settings_->Set_Next_Game_Type(slot.next_game_type);
  restore_switch_page(slot);
}

void Cabinet_Rules::attach_settings(Game_Settings* settings) {
  settings_ = settings;
  for (std::size_t v = 0; v < Switch_Page_Value_Count; ++v)
    switch_page_places_[v] = settings_ ? settings_->Place_Of(Switch_Page_Keys[v]) : -1;
}

void Cabinet_Rules::save_switch_page(Cabinet& slot) const {
  for (std::size_t v = 0; v < Switch_Page_Value_Count; ++v)
    slot.switch_page_values[v] = settings_ ? settings_->Value_At(switch_page_places_[v], Switch_Page_Keys[v]) : 0;
}

// The settings go back through their controls; what their handlers would also
// reset (the game clock's bases, the engine's sound flag) is already restored.
void Cabinet_Rules::restore_switch_page(const Cabinet& slot) {
  if (!settings_) return;
  const Game_Clock::Bases bases = game_clock_.bases();
  const std::uint8_t sound = engine_ ? engine_->Sound_Effects_Enabled : 0;
  for (std::size_t v = 0; v < Switch_Page_Value_Count; ++v)
    if (settings_->Value_At(switch_page_places_[v], Switch_Page_Keys[v]) != slot.switch_page_values[v])
      settings_->Set_Value(Switch_Page_Keys[v], slot.switch_page_values[v]);
  game_clock_.set_bases(bases);
  if (engine_) engine_->Sound_Effects_Enabled = sound;
}

// ---- Input ---------------------------------------------------------------------------------------

// Held controls go into the keys the rules poll; presses reach the key handler
// as the keys that make them would, presses first, in a fixed order.
void Cabinet_Rules::apply_input(const Tick_Input& input, Scripted_Key_State* keys) {
  if (!engine()) return;
  for (int player = 1; player <= 2; ++player) {
    const std::uint16_t type = player == 1 ? types_.Player_1_Ship_Type : types_.Player_2_Ship_Type;
    if (keys && type != 0) {
      // One key may serve two controls (a one-button player's): it is down if either is.
      std::array<std::pair<std::int32_t, bool>, 4> held{};
      for (std::size_t i = 0; i < Held_Controls.size(); ++i)
        held[i] = {engine_->Get_Control_Key(type, Held_Controls[i].second), input.has(player, Held_Controls[i].first)};
      for (std::size_t i = 0; i < held.size(); ++i) {
        if (held[i].first <= 0) continue;
        bool down = false;
        for (const auto& [code, is_held] : held)
          if (code == held[i].first) down = down || is_held;
        keys->set(held[i].first, down);
      }
    }
    keys_player_ = player;
    if (input.has(player, Input_Start_Pressed) && fire_key(player) > 0) key_down(fire_key(player));
    if (input.has(player, Input_Pause_Pressed)) key_down(Key_Esc);
    if (input.has(player, Input_Panel_Next)) key_down(Key_Right);
    if (input.has(player, Input_Panel_Previous)) key_down(Key_Left);
    if (input.has(player, Input_Panel_Press)) key_down(Key_Enter);
    keys_player_ = 0;
  }
}

Tick_Input Cabinet_Rules::read_input(const std::vector<std::int32_t>& key_presses) {
  Tick_Input input;
  if (!engine() || !settings_) return input;
  refresh_switch_aliases();
  for (int player = 1; player <= 2; ++player) {
    const std::uint16_t type = player == 1 ? types_.Player_1_Ship_Type : types_.Player_2_Ship_Type;
    if (type == 0) continue;
    for (const auto& [bit, control] : Held_Controls) {
      const std::int32_t code = engine_->Get_Control_Key(type, control);
      if (code > 0 && switch_keys_.is_down(code)) input.set(player, bit);
    }
    for (std::int32_t code : key_presses)
      if (code > 0 && code == fire_key(player)) input.set(player, Input_Start_Pressed);
  }
  // The cabinet's own keys belong to no player; they travel as player 1's.
  for (std::int32_t code : key_presses) {
    if (Is_Pause_Key(code)) input.set(1, Input_Pause_Pressed);
    if (code == Key_Tab || code == Key_Right || code == Key_Down) input.set(1, Input_Panel_Next);
    if (code == Key_Left || code == Key_Up) input.set(1, Input_Panel_Previous);
    if (code == Key_Enter) input.set(1, Input_Panel_Press);
  }
  return input;
}

}  // namespace orbivar
