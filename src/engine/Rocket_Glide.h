// A rollback that corrects where the other player's rocket is would show as a jump;
// the glide shows it over a few frames instead. It belongs to the picture alone: it
// reads the game and moves nothing in it, so the game and its hash are the same with
// it or without it.
#pragma once

#include <cstdint>

#include "engine/Animation_Unit.h"

namespace orbivar {

class Rocket_Glide {
 public:
  // Drawn frames until a correction has faded out and the rocket is drawn where it is.
  static constexpr int Frames = 5;
  // A correction, or a step within a tick, longer than this is no drift but a jump (in
  // over an edge, a rocket born again): shown at once where it lands.
  static constexpr double Longest_Glide_Pixels = 48.0;

  // The rocket type whose corrections glide (the other player's); 0: none.
  void follow(std::uint16_t rocket_type);
  // Off, every sprite is drawn where the game has it; the glide still keeps count.
  void set_enabled(bool on) { enabled_ = on; }

  // Before a rollback loads an earlier tick: where the rocket is drawn now. Of several
  // rollbacks between two drawn ticks the first saw the picture that is on the screen.
  void before_rollback(const TAnimation& engine);
  // Before each tick that is drawn: a correction since the last one starts a glide from
  // where the rocket was drawn, and a running glide moves a frame on.
  void before_drawn_tick(const TAnimation& engine);
  // Frame_Target::sprite_nudge for the view to answer with.
  bool nudge(const TSprite_On_Screen_Record& sprite, double& dx, double& dy) const;

  bool gliding() const { return frame_ < Frames; }

 private:
  struct Seen {
    bool present = false;
    double x = 0.0, y = 0.0;
    std::uint32_t born = 0;  // tells a rocket born again at the same place from the one before
  };
  Seen find(const TAnimation& engine) const;
  double weight() const;
  void stop() { frame_ = Frames; }

  std::uint16_t type_ = 0;
  bool enabled_ = true;
  bool rolled_back_ = false;
  Seen before_rollback_;
  Seen tick_start_;  // the rocket before the tick being drawn: a longer step in it is a jump
  double full_dx_ = 0.0, full_dy_ = 0.0;
  int frame_ = Frames;
};

}  // namespace orbivar
