// Placeholder rule steps until the game rules land; the rules work replaces this file.
#include "rules/Rules.h"

namespace orbivar {

void Read_Player_Controls(TAnimation&) {}
void Move_Sprites(TAnimation&) {}
void Move_Saucer_Group(TAnimation&) {}
void Step_Animation_Frames(TAnimation&) {}
void Detect_Collisions(TAnimation&) {}

}  // namespace orbivar
