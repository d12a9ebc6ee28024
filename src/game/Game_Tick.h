// The tick as a step: (state, this tick's inputs, the clock step) to the next
// state. The cabinet's driven runs, replays, the sync test and netplay call it.
//
// For a rollback session: build an Input_Driver (shell/Input_Driver.h) over the
// cabinet, a Virtual_Clock and a Scripted_Key_State, as the scripted runs do; it
// takes the timers over, sets TMainForm1::Tick_Input_Keys (where a Tick_Input's
// held bits go) and owns the Game_State (driver.state()). Then per tick:
// Game_Tick(*driver.state(), input, driver.tick_interval_ms(), mode). Gather the
// local player's input with TMainForm1::Read_Tick_Input(key codes the window got
// since the last tick) and keep the window's own key handler out of the way
// (TMainForm1::Window_Key_Handler), so every press reaches the game as input.
// The playfield size is part of the state, not of the input.
#pragma once

#include <cstdint>
#include <functional>

#include "game/Game_State.h"
#include "game/Tick_Input.h"

namespace orbivar {

// In order: the clock moves on by `step_ms` (a tick interval of the cabinet's
// timer when live), the once-a-second timer runs when its interval is over, the
// inputs arrive, the tick runs. Resimulate reaches no sound device, reads no file
// and draws nothing; the next Live tick first brings the sound device in line with
// the state (after a restore too), so what loops is what the game now says.
void Game_Tick(Game_State& state, const Tick_Input& input, std::uint32_t step_ms, Tick_Mode mode);

// The same step with inputs given as an input file's key lines (any key code,
// as a replay has them): `apply_keys` runs where a Tick_Input would be applied.
void Game_Tick(Game_State& state, const std::function<void()>& apply_keys, std::uint32_t step_ms, Tick_Mode mode);

}  // namespace orbivar
