// What the cabinet's rules ask of whoever shows the game: the window in play, nothing
// in a run without one. The rules decide; the view only shows, sounds and opens windows.
#pragma once

#include <cstdint>

#include "game/Scan_Light.h"

namespace orbivar {

class Frame_Target;

// The light of a window of the game over the cabinet (help, settings): it lies
// outside the game, but while it is up the switch works it.
class Window_Light {
 public:
  virtual ~Window_Light() = default;
  virtual Scan_Light& value() = 0;
  // Shows where the value stands now.
  virtual void show_light() = 0;
  // The lit button's own click.
  virtual void pick_lit() = 0;
};

class Cabinet_View {
 public:
  virtual ~Cabinet_View() = default;

  // The window over the cabinet whose light the switch works now, or null.
  virtual Window_Light* window_light() { return nullptr; }
  // Where the frame goes (null: composed unseen, as a re-simulated one).
  virtual Frame_Target* frame_target() { return nullptr; }
  // After a frame was composed and handed over: the read-outs, the pictures between ticks.
  virtual void frame_shown() {}
  // The cabinet's value changed what shows: the mode, a box, a light, the timers, the clock.
  virtual void cabinet_changed() {}
  // A game ended by time: who won, shown over the playfield for the result hold.
  virtual void show_result(std::uint16_t mode, int rocket_side, int saucer_side) {
    (void)mode, (void)rocket_side, (void)saucer_side;
  }
  virtual void hide_result() {}
  // A game began: the score labels of its type.
  virtual void game_started() {}
  // The once-a-second timer: the frame counter's text before it is reset.
  virtual void frame_rate_counted() {}
  // The scanning cues: the light stands where it now stands (`again`: set going after a rest), a pick.
  virtual void cue_light(bool again) { (void)again; }
  virtual void cue_pick() {}
  // The switch's page shows other values.
  virtual void switch_page_changed() {}
  // Leaving the program (the question's Yes to Exit).
  virtual void close_program() {}
  // F11, or the switch page's pick by this window's player.
  virtual void toggle_full_screen() {}
  // Whether a pick made by `player` (0: the window's own keys) changes this window (full screen).
  virtual bool window_is_players(int player) const { return player == 0; }
  // The game stands still; the settings window or the guide opens over it.
  virtual void open_settings() {}
  virtual void open_help() {}
};

}  // namespace orbivar
