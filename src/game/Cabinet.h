// The cabinet as a value: everything it decides besides the engine's sprites and
// scores (modes, lives, returns, formation, the result hold, pause, which panel or
// question is up and its light, the switch's page, each switch's hold, the game
// clock, the next game type, whether the tick and one-second timers run). The
// window shows it; a saved game is a copy of it.
#pragma once

#include <array>
#include <cstdint>

#include "game/Scan_Light.h"
#include "platform/Switch_Press.h"

namespace orbivar {

// The mode the cabinet is in.
enum Cabinet_Mode : std::uint16_t {
  Mode_None = 0,
  Mode_Demo = 1,
  Mode_One_Player = 2,
  Mode_Co_Op = 3,
  Mode_Deathmatch = 4,
  Mode_Exiting = 5,
};

// One of the three game types is being played (not the demo, start-up or exit).
constexpr bool Is_Game_Played(std::uint16_t mode) { return mode >= Mode_One_Player && mode <= Mode_Deathmatch; }

// The mode a game of the chosen type runs in: the game-type items follow the modes' order.
constexpr std::uint16_t Mode_Of_Game_Type(int item_index) {
  return static_cast<std::uint16_t>(Mode_One_Player + item_index);
}

// What the question's Yes does.
enum class Leave_Choice : std::uint8_t { None, Demo, Exit, Start_Type_0, Start_Type_1, Start_Type_2 };

// The light a tick worked last: none, the panel, the question, a window of the game
// over the cabinet (help, settings), the switch's page.
enum class Stepped_Light : std::uint8_t { None = 0, Panel = 1, Question = 2, Window = 3, Switch_Page = 4 };

// The settings the switch's own page changes mid-game that the rules read, in the page's
// order (the picture's and the voice's it changes are no part of a game).
inline constexpr std::size_t Switch_Page_Value_Count = 7;

struct Cabinet {
  struct Switch {
    Switch_Press press;            // down, since when (real milliseconds), acceptance and release time
    std::uint8_t pressed = 0;      // a press counted this tick
    std::uint8_t hold_paused = 0;  // this hold already paused the game; wait for the release
    std::uint8_t from_demo = 0;    // pressed in the demo, or the press that started this game
    // The button lit, and on which light, when this press began: with an acceptance
    // time the press counts later, but it meant what the player saw.
    std::int32_t lit_at_press = -1;
    Stepped_Light light_at_press = Stepped_Light::None;
    // Toggle steering: the rocket turns and fires from one press to the next. The press
    // that flipped it is remembered while held, so a press that becomes the long hold's
    // pause can flip it back.
    std::uint8_t steering = 0;
    std::uint8_t press_toggled = 0;
  };
  std::uint16_t mode = 0;
  std::array<std::uint8_t, 2> awaiting_respawn{};
  std::array<std::uint32_t, 2> death_tick{};
  std::array<std::int32_t, 2> lives{};
  std::uint8_t saucers_reforming = 0;
  std::uint32_t saucers_cleared_tick = 0;
  std::uint8_t game_over_holding = 0;
  std::uint32_t game_over_tick = 0;
  std::uint8_t paused = 0;
  std::uint8_t panel_shown = 0;
  Scan_Light pause_light, confirm_light;
  std::uint8_t confirm_shown = 0;  // "Leave this game?" is up
  Leave_Choice leave_choice = Leave_Choice::None;
  Stepped_Light stepped_light = Stepped_Light::None;
  std::array<Switch, 2> switches{};
  std::int32_t seconds_elapsed = 0;  // the game clock the digits show
  std::int32_t next_game_type = 0;
  std::uint8_t tick_timer_running = 0;
  std::uint8_t second_timer_running = 0;
  std::uint8_t game_fresh_from_demo = 0;  // a game began since the last tick, from the demo
  std::uint8_t switch_page_shown = 0;
  Scan_Light switch_page_light;
  std::array<std::int32_t, Switch_Page_Value_Count> switch_page_values{};
  std::uint8_t switch_page_more = 0;  // the page shows its second side

  Switch& switch_of(int player) { return switches[static_cast<std::size_t>(player - 1)]; }
  const Switch& switch_of(int player) const { return switches[static_cast<std::size_t>(player - 1)]; }
};

}  // namespace orbivar
