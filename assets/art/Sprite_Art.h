// The sprite strips: frames side by side, black transparent. Rockets point up
// with a one-pixel nose, because the engine takes the first lit pixel as the gun.
#pragma once

#include <QImage>

namespace orbivar_art {

constexpr int Rocket_Frame = 32;
constexpr int Rocket_Frames = 3;
constexpr int Rocket_Nose_X = 16;  // on the centre column, so the gun turns with the rocket
constexpr int Rocket_Nose_Y = 3;
constexpr int Saucer_Frame_Width = 40;
constexpr int Saucer_Frame_Height = 24;
constexpr int Saucer_Frames = 6;
constexpr int Bomb_Size = 6;
constexpr int Explosion_Frame = 48;
constexpr int Explosion_Frames = 8;

enum class Player { One, Two };

QImage rocket_strip(Player player);
QImage saucer_strip();
QImage rocket_bomb();
QImage saucer_bomb();
QImage explosion_strip(Player player);

}  // namespace orbivar_art
