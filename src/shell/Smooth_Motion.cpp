// Smooth motion at any game speed: a slowed game keeps its stretched tick, and the
// picture is still drawn every 30 ms in between, the sprites gliding from step to step.
#include "shell/Orbivarp.h"

namespace orbivar {

namespace {

// The longest a picture may stand, as at full speed.
constexpr std::uint32_t Picture_Spacing_Ms = 30;

}  // namespace

void TMainForm1::follow_smooth_motion_setting() {
  smooth_motion_wanted_ = settings_ && settings_->Smooth_Motion() &&
                          static_cast<std::uint32_t>(Game_Animation_Timer->interval()) > Picture_Spacing_Ms;
}

// The tick's own picture is the first of its interval; the rest share it evenly, so
// the sprites move by equal steps (at 50 % one picture between ticks, at 20 % four).
void TMainForm1::schedule_picture() {
  const std::uint32_t interval = tick_interval_ms();
  const std::uint32_t pictures = (interval + Picture_Spacing_Ms - 1) / Picture_Spacing_Ms;
  const std::uint32_t since = picture_now() - tick_shown_at_;
  const std::uint32_t next = since * pictures / interval + 1;
  if (next >= pictures) return;  // the next tick draws the next one
  Picture_Timer->start(static_cast<int>(next * interval / pictures - since));
}

void TMainForm1::Present_Between_Ticks() {
  // Not inside a tick (its pumping can deliver the timer), and only while the game moves.
  if (in_tick_ || !The_Animation || !settings_ || !running() || paused() || resting_ || !smooth_motion_due() ||
      !The_Animation->Smooth_Motion())
    return;
  const std::uint32_t since = picture_now() - tick_shown_at_;
  The_Animation->Present_Between_Ticks(this, static_cast<double>(since) / tick_interval_ms());
  schedule_picture();
}

}  // namespace orbivar
