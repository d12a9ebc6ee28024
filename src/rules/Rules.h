// The five rule steps the engine runs every frame, in this order: input,
// motion and firing, the saucer group, animation frames, collisions. Each takes
// only the engine.
#pragma once

#include <cstdint>

namespace orbivar {

class TAnimation;

void Read_Player_Controls(TAnimation& engine);
void Move_Sprites(TAnimation& engine);
void Move_Saucer_Group(TAnimation& engine);
void Step_Animation_Frames(TAnimation& engine);
void Detect_Collisions(TAnimation& engine);

}  // namespace orbivar
