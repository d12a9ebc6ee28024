// The game's eight sprite types: their starting values, picture strips and
// sounds, defined in the engine and linked to their bullets and explosions; and
// the background hum, loaded with them.
// The cabinet window registers them at start-up; tests and benchmarks use the
// same table so that they play with exactly the game's types.
#pragma once

#include <cstdint>

namespace orbivar {

class TAnimation;
class Data_Files;

// The sprite-type numbers the engine handed back (0 = not defined).
struct Sprite_Type_Numbers {
  std::uint16_t Player_1_Ship_Type = 0;
  std::uint16_t Player_2_Ship_Type = 0;
  std::uint16_t Saucer_Type = 0;
  std::uint16_t Player_1_Bullet_Type = 0;
  std::uint16_t Player_2_Bullet_Type = 0;
  std::uint16_t Saucer_Bullet_Type = 0;
  std::uint16_t Player_1_Explosion_Type = 0;
  std::uint16_t Player_2_Explosion_Type = 0;
};

// Defines the eight types in their fixed order, links ships to bullets and
// explosions and loads the background hum. Rotation is left to the caller (it
// reports progress to a window).
Sprite_Type_Numbers Define_Game_Sprite_Types(TAnimation& engine, const Data_Files& files);

}  // namespace orbivar
