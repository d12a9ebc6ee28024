// The pieces of the motion step that put new sprites on screen (the players'
// guns and the saucers' aimed fire) and the wrap rule every moving sprite obeys.
#pragma once

#include <cstdint>

namespace orbivar {

class TAnimation;
struct TSprite_On_Screen_Record;

// Puts a sprite that is wholly beyond an edge back wholly beyond the opposite one.
void Wrap_Round_Playfield(const TAnimation& engine, TSprite_On_Screen_Record& sprite);

// A player's fire command: consumed, and a bullet appended at the rotated gun
// point when the gun has reloaded and the slot's bullet limit allows.
void Fire_Player_Gun(TAnimation& engine, std::uint16_t slot);

// A saucer-side ship that is ready fires at the first player-controlled sprite.
void Saucer_Fire_Rule(TAnimation& engine, std::uint16_t slot);

// Degrees clockwise from straight up, in [0, 360), from one point towards another.
double Bearing_Degrees(double from_x, double from_y, double to_x, double to_y);

}  // namespace orbivar
