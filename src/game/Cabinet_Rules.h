// The cabinet's rules over the game as a value: the tick and its fixed order of
// steps, the modes, returns and formation, the one-second clock, pause and the
// question, the scanning lights and the switch's page, the switches' presses and
// holds. They change the Cabinet value and the engine, read the settings, and tell
// a Cabinet_View what to show; no widget, no event loop.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Game_Sprite_Types.h"
#include "game/Cabinet.h"
#include "game/Cabinet_View.h"
#include "game/Game_Settings.h"
#include "game/Game_State.h"
#include "game/Tick_Input.h"

namespace orbivar {

class Clock;
class Game_Clock;
class Scripted_Key_State;
class Switch_Aliases;
class TAnimation;

// Esc and Pause (by virtual-key code) pause and continue a game.
inline bool Is_Pause_Key(std::int32_t code) { return code == 27 || code == 19; }

// The pause panel's buttons in their scanning order, the question's, and the switch page's count.
enum Panel_Button : int {
  Panel_Continue,
  Panel_Demo,
  Panel_Start_1P,
  Panel_Start_Co_Op,
  Panel_Start_Deathmatch,
  Panel_Help,
  Panel_Settings,
  Panel_Exit,
  Panel_Switch_Settings,
  Panel_Button_Count
};
inline constexpr int Question_Button_Count = 2;  // No, Yes
inline constexpr int Switch_Page_Button_Count = 14;
// The page's second side ("More"): the sound and the voice, scanning and the flash.
inline constexpr int More_Page_Button_Count = 6;
inline constexpr int Switch_Page_More_Button = 10;  // the first side's button that turns to it

// The object names of the panel's, the question's and the switch page's buttons, in their order.
extern const char* const Panel_Button_Names[Panel_Button_Count];
extern const char* const Question_Button_Names[Question_Button_Count];
extern const char* const Switch_Page_Button_Names[Switch_Page_Button_Count];
extern const char* const More_Page_Button_Names[More_Page_Button_Count];

// What the settings the switch's page changes are called in the settings file, in the value's order.
extern const char* const Switch_Page_Keys[Switch_Page_Value_Count];

// Step scanning needs a switch to pick with besides the one that steps: player 2's
// switch (the key player 2 fires with), set and not player 1's.
bool Second_Switch_Set(const TAnimation& engine, const Sprite_Type_Numbers& types);

class Cabinet_Rules final {
 public:
  struct Parts {
    std::unique_ptr<TAnimation>& engine;  // made at start-up; null before
    Cabinet& cabinet;
    const Sprite_Type_Numbers& types;
    Game_Clock& game_clock;  // the rules' delays and the result hold
    Clock& clock;            // real milliseconds: the switches' holds and the lights
    Switch_Aliases& switch_keys;
  };
  Cabinet_Rules(Parts parts, Cabinet_View& view);

  void attach_settings(Game_Settings* settings);
  // For the whole of a re-simulated tick (its input too): the view hears and shows nothing.
  void set_resimulating(bool resimulating) { resimulating_ = resimulating; }
  Game_Settings* settings() const { return settings_; }

  // ---- The tick --------------------------------------------------------------------------
  // In order: switches -> paused (the lights) -> demo start -> long hold -> one-button
  // thrust -> time limit -> returns -> losses -> formation -> frame. Each step reads the
  // mode as it stands. Re-simulated, it tells the view nothing and draws nothing.
  void tick(Tick_Mode mode);
  // The once-a-second timer: the game clock's second and the frame counter.
  void second_passed();

  // ---- A game handed to another machine ------------------------------------------------------
  // Where `player`'s hold began, when the one kept belongs to its press that began at
  // `since`: the receiver of a game handed over mid-hold takes it back as this end would.
  bool kept_hold(int player, std::uint32_t since, Engine_Slot& engine, Cabinet& cabinet) const;
  void take_kept_hold(int player, std::uint32_t since, const Engine_Slot& engine, const Cabinet& cabinet);

  // ---- Modes and what the panel, the menu and the keys do -----------------------------------
  void start_game();
  void demo();
  void pause();
  void continue_game();
  void start_game_of_type(int item_index);
  void start_button();  // START: mid-game it asks first
  // Leaving a game (or, with Exit, the program) asks "Leave this game?" first, No lit first.
  void leave_after_asking(Leave_Choice choice);
  void answer_leaving(bool leave);
  void open_switch_settings();
  void switch_settings_back();
  void panel_pick(int button);
  // A button of the side shown; and of either side, as its own click picks it (0 first, 1 More).
  void switch_page_pick(int button);
  void page_side_pick(int side, int button);
  void settings_window();
  void help_window();
  // A key of the keyboard, by virtual-key code: Esc/Pause, the panel's keys, a fire key in the demo.
  void key_down(std::int32_t key);
  // Tab, the arrows, Enter on whichever light is up.
  void move_light(int step);
  void pick_lit();
  void draw_formation();
  // Sound on or off, as the switch page's button and M have it.
  void toggle_sound();

  // ---- Input --------------------------------------------------------------------------------
  // Held controls go into the keys the rules poll (`keys`, a driven run's; null: presses only);
  // presses reach the key handler as the keys that make them would, presses first.
  void apply_input(const Tick_Input& input, Scripted_Key_State* keys);
  // This tick's input as data: the held controls from the polled keys, the presses from key codes.
  Tick_Input read_input(const std::vector<std::int32_t>& key_presses);

  // ---- What the view reads --------------------------------------------------------------------
  std::int32_t fire_key(int player) const;
  Switch_Timing press_timing() const;
  // The cabinet's own light that is up, if any (the question, the page, the panel).
  const Scan_Light* cabinet_light() const;
  Stepped_Light cabinet_light_kind() const;
  // Milliseconds until the light that is up steps by itself, or -1.
  int light_wait_ms() const;
  bool running() const { return cab_.mode >= Mode_Demo && cab_.mode <= Mode_Deathmatch; }
  bool in_game() const { return Is_Game_Played(cab_.mode); }
  bool resimulating() const { return resimulating_; }
  // The cabinet's part of a saved game: the value, with the settings it shares with
  // the settings (the next game type, the switch page's); and put back.
  void save(Cabinet& slot) const;
  void restore(const Cabinet& slot);
  // The settings the switch's page changes, as they stand now.
  void save_switch_page(Cabinet& slot) const;
  // ... and put back (through the settings, as a player's change would).
  void restore_switch_page(const Cabinet& slot);

 private:
  TAnimation* engine() const { return engine_.get(); }
  bool paused() const { return cab_.paused != 0; }
  void set_paused(bool paused) { cab_.paused = paused ? 1 : 0; }
  bool pressed_by(int player) const { return cab_.switch_of(player).pressed != 0; }
  void refresh_switch_aliases();
  void read_switches();
  bool pressed_by_one_button_player() const;
  // Step scanning as chosen, and only while a second switch is there to pick with.
  bool step_scanning() const;
  void step_toggle_steering();
  void set_steering_commands(int player);
  void forget_steering();
  // A hold that becomes a pause takes back the steering it caused (held or toggled): the
  // game as it stood when the hold began is kept, and put back when the pause comes.
  void keep_hold_start(int player);
  void take_back_hold(int player);
  void note_lit_at_press(Cabinet::Switch& edge);
  // The light the switch works now: a window over the cabinet, else the question, the page, the panel.
  Scan_Light* active_light(Window_Light** window);
  void step_lights();
  void press_light(Scan_Light& light, Window_Light* window, Stepped_Light kind);
  bool route_press_to_window();
  bool step_long_hold();
  void step_demo_switches();
  void end_game_by_time();
  void hide_game_over();
  void hide_panels();
  bool pause_panel_key(std::int32_t code);
  bool desktop_key(std::int32_t key);
  bool times_presses() const { return press_timing().any(); }
  void leave_now(Leave_Choice choice);
  void open_switch_settings_from_demo();
  void bring_back_player(int player);
  void notice_lost_player(int player);
  void run_formation_step();
  void show_box(std::uint8_t& box, bool shown) { box = shown ? 1 : 0; }
  void changed() {
    if (!resimulating_) view_.cabinet_changed();
  }
  void cue_light(bool again = false) {
    if (!resimulating_) view_.cue_light(again);
  }
  void cue_pick() {
    if (!resimulating_) view_.cue_pick();
  }
  bool picked_by_window_player() const;
  void turn_page_side(int side);
  // One step of the setting's control, up or down, within its range (`keep_on`: never its lowest, the off).
  void step_setting(const char* key, bool raise, bool keep_on);

  std::unique_ptr<TAnimation>& engine_;
  Cabinet& cab_;
  const Sprite_Type_Numbers& types_;
  Game_Clock& game_clock_;
  Clock& clock_;
  Switch_Aliases& switch_keys_;
  Cabinet_View& view_;
  Game_Settings* settings_ = nullptr;
  // Where the switch page's settings are kept, read on every save and restore.
  std::array<int, Switch_Page_Value_Count> switch_page_places_{};
  bool resimulating_ = false;
  int keys_player_ = 0;  // the player whose input keys are being applied (0: keys at this window)
  // Which window's light the last tick worked, when it was one over the cabinet: that
  // window lies outside the game, so the value only knows that it was one.
  const Window_Light* stepped_window_ = nullptr;
  // Where each player's hold began. Outside the value, and it need not be in it: a run
  // put back to a tick within the hold finds it as that hold left it, and one put back
  // before the hold keeps it again.
  struct Hold_Start {
    std::unique_ptr<Engine_Slot> engine = std::make_unique<Engine_Slot>();
    Cabinet cabinet;
    bool kept = false;
    std::uint32_t since = 0;  // the press's down_since it belongs to
  };
  std::array<Hold_Start, 2> hold_starts_;
  friend class Cabinet_Rules_Access;
};

}  // namespace orbivar
