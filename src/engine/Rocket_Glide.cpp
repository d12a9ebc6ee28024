// The glide fades fast at first and gently at the end, so the rocket leaves the wrong
// place at once and settles on the right one without a last visible step.
#include "engine/Rocket_Glide.h"

#include <cmath>

namespace orbivar {

namespace {

bool near(double a, double b) { return std::abs(a - b) <= Rocket_Glide::Longest_Glide_Pixels; }

}  // namespace

void Rocket_Glide::follow(std::uint16_t rocket_type) {
  type_ = rocket_type;
  rolled_back_ = false;
  stop();
}

Rocket_Glide::Seen Rocket_Glide::find(const TAnimation& engine) const {
  const TSprite_On_Screen_Record* rocket = type_ != 0 ? engine.First_Sprite_Of_Type(type_) : nullptr;
  if (rocket == nullptr) return {};
  return {true, rocket->X, rocket->Y, rocket->Created_Tick};
}

double Rocket_Glide::weight() const {
  if (!gliding()) return 0.0;
  const double left = static_cast<double>(Frames - frame_) / Frames;
  return left * left;
}

void Rocket_Glide::before_rollback(const TAnimation& engine) {
  if (rolled_back_) return;
  rolled_back_ = true;
  before_rollback_ = find(engine);
}

void Rocket_Glide::before_drawn_tick(const TAnimation& engine) {
  const Seen now = find(engine);
  if (rolled_back_) {
    rolled_back_ = false;
    const Seen& was = before_rollback_;
    if (was.present && now.present && was.born == now.born && near(was.x, now.x) && near(was.y, now.y)) {
      // From where it was drawn, which may itself have been part of the way along a glide.
      const double w = weight();
      const double dx = was.x + full_dx_ * w - now.x, dy = was.y + full_dy_ * w - now.y;
      if (dx != 0.0 || dy != 0.0) {
        full_dx_ = dx;
        full_dy_ = dy;
        frame_ = 0;
      }
    } else {
      stop();
    }
  } else if (gliding() && !(now.present && now.born == tick_start_.born && near(now.x, tick_start_.x) &&
                            near(now.y, tick_start_.y))) {
    stop();
  }
  tick_start_ = now;
  if (gliding()) ++frame_;
}

bool Rocket_Glide::nudge(const TSprite_On_Screen_Record& sprite, double& dx, double& dy) const {
  if (!enabled_ || !gliding() || sprite.Sprite_Type != type_ || !tick_start_.present) return false;
  // The tick being drawn took the rocket over an edge or gave it a new life: no glide.
  if (sprite.Created_Tick != tick_start_.born || !near(sprite.X, tick_start_.x) || !near(sprite.Y, tick_start_.y))
    return false;
  dx = full_dx_ * weight();
  dy = full_dy_ * weight();
  return true;
}

}  // namespace orbivar
