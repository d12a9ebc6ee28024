// The input step: the players' keys become the command bytes of every
// player-controlled sprite. Keys only ever set a command; the frame clears them.
#include "engine/Animation_Unit.h"
#include "rules/Rules.h"

namespace orbivar {

void Read_Player_Controls(TAnimation& engine) {
  for (int s = 1; s <= engine.Sprites_On_Screen_Count; ++s) {
    TSprite_On_Screen_Record& sprite = engine.Sprites_On_Screen[s];
    if (sprite.Player_Controlled != 1) continue;
    const auto& keys = engine.Sprite_Types[sprite.Sprite_Type].Control_Keys;
    if (engine.Key_Is_Down(keys[Control_Fire])) sprite.Fire_Command = 1;
    if (engine.Key_Is_Down(keys[Control_Rotate_Anticlockwise])) sprite.Rotate_Command = 1;
    // Tested after anticlockwise so that with both keys held clockwise wins.
    if (engine.Key_Is_Down(keys[Control_Rotate_Clockwise])) sprite.Rotate_Command = 2;
    if (engine.Key_Is_Down(keys[Control_Thrust])) sprite.Thrust_Command = 1;
  }
}

}  // namespace orbivar
