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

// A whole frame of rules: the flash requests cleared, the five steps above, the
// flash started (in the frame of its request) or ended, and the players'
// one-frame commands cleared. The frame routine then only draws.
void Run_Frame_Rules(TAnimation& engine);

// Settles one hit between the sprites in slots a and b: mutual damage, scoring,
// the flash request and the removal of whoever was destroyed.
void Collide_Two_Sprites(TAnimation& engine, std::uint16_t a, std::uint16_t b);

}  // namespace orbivar
