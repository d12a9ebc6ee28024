// The animation step: advances each sprite's frame by its pattern (the saucer's
// speeding lights, delayed loops, the exhaust's back and forth), removes sprites
// whose lifetime is over, and brings every frame index into its current range.
// Frame arithmetic is 8-bit, wrapping, as the frame fields are.
#include <cstdlib>

#include "engine/Animation_Unit.h"
#include "rules/Rules.h"

namespace orbivar {

namespace {

std::uint8_t add8(std::uint8_t index, int delta) { return static_cast<std::uint8_t>(index + delta); }

std::int8_t abs8(std::int8_t v) { return static_cast<std::int8_t>(std::abs(static_cast<int>(v))); }

void step_saucer_pattern(TAnimation& engine, TSprite_On_Screen_Record& sprite, const TSprite_Types_Record& type) {
  if (engine.Now() - sprite.Last_Frame_Increment_Change_Tick > type.Frame_Increment_Change_Every_Millisec) {
    sprite.Frame_Increment = static_cast<std::int8_t>(sprite.Frame_Increment + 1);
    if (sprite.Frame_Increment > sprite.Last_Frame - sprite.First_Frame) sprite.Frame_Increment = 1;
    sprite.Last_Frame_Increment_Change_Tick = engine.Now();
  }
  sprite.Last_Frame_Delay_Change_Tick = engine.Now();
  sprite.Frame_Index = add8(sprite.Frame_Index, sprite.Frame_Increment);
}

void bounce_back_and_forth(TSprite_On_Screen_Record& sprite) {
  if (sprite.First_Frame == sprite.Last_Frame) {
    sprite.Frame_Index = sprite.First_Frame;
  } else if (sprite.Frame_Index > sprite.Last_Frame) {
    sprite.Frame_Increment = static_cast<std::int8_t>(-abs8(sprite.Frame_Increment));
    sprite.Frame_Index = add8(sprite.Last_Frame, sprite.Frame_Increment);
  } else if (sprite.Frame_Index < sprite.First_Frame) {
    sprite.Frame_Increment = abs8(sprite.Frame_Increment);
    sprite.Frame_Index = add8(sprite.First_Frame, sprite.Frame_Increment);
  }
}

// Returns false when the sprite outlived its lifetime and left the table.
bool step_delayed_advance(TAnimation& engine, std::uint16_t slot) {
  TSprite_On_Screen_Record& sprite = engine.Sprites_On_Screen[slot];
  const TSprite_Types_Record& type = engine.Sprite_Types[sprite.Sprite_Type];
  if (type.Millisec_Between_Frames != 0 && engine.Now() - sprite.Last_Frame_Change_Tick <= type.Millisec_Between_Frames)
    return true;
  sprite.Frame_Index = add8(sprite.Frame_Index, sprite.Frame_Increment);
  if (sprite.Frame_Index < sprite.First_Frame && type.Animation_Mode != Animation_Back_And_Forth)
    sprite.Frame_Index = sprite.Last_Frame;
  sprite.Last_Frame_Change_Tick = engine.Now();
  if (type.Animation_Mode == Animation_Loop || type.Animation_Mode == Animation_Bullet) {
    if (sprite.Frame_Index > sprite.Last_Frame) sprite.Frame_Index = sprite.First_Frame;
  } else if (type.Animation_Mode == Animation_Back_And_Forth) {
    bounce_back_and_forth(sprite);
  }
  // Only looked at when the sprite advances: an explosion goes at its first
  // advance after its lifetime, not at the exact millisecond.
  if (type.Lifetime_Millisec > 0 && engine.Now() - sprite.Created_Tick > type.Lifetime_Millisec) {
    engine.Remove_Sprite_From_Screen(slot, 0);
    return false;
  }
  return true;
}

void normalise_frame_index(TSprite_On_Screen_Record& sprite) {
  const int first = sprite.First_Frame;
  const int last = sprite.Last_Frame;
  // An inverted range would never settle below; show its first frame instead of hanging.
  if (first >= last) {
    sprite.Frame_Index = sprite.First_Frame;
    return;
  }
  while (sprite.Frame_Index > last) sprite.Frame_Index = add8(sprite.Frame_Index, -(last - first) - 1);
  // Away from frame 1 one less than the range is added, so a rocket at frame 1
  // whose range turns to 2..3 lands on 2, not 3.
  const int wrap = first == 1 ? last - first + 1 : last - first;
  while (sprite.Frame_Index < first) sprite.Frame_Index = add8(sprite.Frame_Index, wrap);
}

}  // namespace

// Downwards, so that removing an expired sprite only shifts sprites already stepped.
void Step_Animation_Frames(TAnimation& engine) {
  for (int slot = engine.Sprites_On_Screen_Count; slot >= 1; --slot) {
    TSprite_On_Screen_Record& sprite = engine.Sprites_On_Screen[slot];
    const TSprite_Types_Record& type = engine.Sprite_Types[sprite.Sprite_Type];
    if (type.Frame_Variation_Mode == Variation_Saucer_Lights)
      step_saucer_pattern(engine, sprite, type);
    else if (!step_delayed_advance(engine, static_cast<std::uint16_t>(slot)))
      continue;
    normalise_frame_index(sprite);
  }
}

}  // namespace orbivar
