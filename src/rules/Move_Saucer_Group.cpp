// The saucer step: the group shares one direction and speed, drawn afresh by
// whichever saucer's interval runs out first in a frame, and moves by it.
#include <cmath>
#include <optional>

#include "engine/Animation_Unit.h"
#include "engine/Portable_Trig.h"
#include "rules/Random_And_Angles.h"
#include "rules/Rules.h"

namespace orbivar {

namespace {

struct Group_Step {
  double x, y;
};

// Directions are whole multiples of the increment; with 45 both 0 and 360 can
// come up, which is why "right" is drawn twice as often as the other headings.
Group_Step choose_group_step(TAnimation& engine, const TSprite_Types_Record& type) {
  double degrees = 0;
  if (type.Change_Direction_Increment != 0)
    degrees = NUMUTIL_Return_Random_Integer_In_Range(engine, 0, 360 / type.Change_Direction_Increment) *
              static_cast<double>(type.Change_Direction_Increment);
  const double speed = Random_Minus_Zero_Or_Plus(engine, type.Max_Speed);
  const double d = Degrees_To_Radians(degrees);
  // Whole pixels per frame: a speed below 1 keeps the formation where it is.
  return {std::trunc(speed * Portable_Cos(d)), std::trunc(speed * Portable_Sin(d))};
}

}  // namespace

void Move_Saucer_Group(TAnimation& engine) {
  const std::uint32_t now = engine.Now();
  std::optional<Group_Step> chosen;
  for (int s = 1; s <= engine.Sprites_On_Screen_Count; ++s) {
    TSprite_On_Screen_Record& saucer = engine.Sprites_On_Screen[s];
    const TSprite_Types_Record& type = engine.Sprite_Types[saucer.Sprite_Type];
    if (saucer.Player_Controlled != 0 || type.Group_Random_Direction != 1) continue;
    if (engine.Now() - saucer.Last_Direction_Change_Tick > type.Change_Direction_Every_Millisec) {
      if (!chosen) chosen = choose_group_step(engine, type);
      // Every saucer takes the frame's tick, so a formation keeps changing together.
      saucer.Last_Direction_Change_Tick = now;
      saucer.Step_X = chosen->x;
      saucer.Step_Y = chosen->y;
    }
    saucer.X += saucer.Step_X;
    saucer.Y += saucer.Step_Y;
  }
}

}  // namespace orbivar
