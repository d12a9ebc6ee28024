// The texts of the cabinet's read-out boxes: what player 1's rocket is doing
// and how busy the screen is, written with the player's own number separators.
#include <QLocale>
#include <QString>
#include <cmath>

#include "engine/Animation_Unit.h"

namespace orbivar {

namespace {

// Three decimals, digit grouping, and no more than six significant digits: the
// read-outs flicker less when the digits beyond what matters stay zero.
std::string Number(double v) {
  double rounded = 0.0;
  if (std::isfinite(v) && v != 0.0) {
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    const double unit = std::pow(10.0, magnitude - 5 > -3 ? magnitude - 5 : -3);
    rounded = std::round(v / unit) * unit;
  }
  if (rounded == 0.0) rounded = 0.0;  // no "-0.000"
  return QLocale::system().toString(rounded, 'f', 3).toStdString();
}

const TSprite_On_Screen_Record& first_or_blank(const TAnimation& engine, std::uint16_t type) {
  static const TSprite_On_Screen_Record blank{};
  const TSprite_On_Screen_Record* sprite = engine.First_Sprite_Of_Type(type);
  return sprite ? *sprite : blank;
}

}  // namespace

std::string TAnimation::Frames_Per_Second_Text() const {
  return " Speed: " + std::to_string(Frames_Drawn_Count) + " fps";
}

std::string TAnimation::Sprites_On_Screen_Text() const {
  return " Sprites: " + std::to_string(Sprites_On_Screen_Count);
}

std::string TAnimation::Angle_Text(std::uint16_t type) const { return " Angle: " + Number(Get_Sprite_Angle(type)); }

std::string TAnimation::Thrust_Text(std::uint16_t type) const {
  return std::string(" Thrust: ") + (first_or_blank(*this, type).Thrust_Command == 1 ? "Y" : "N");
}

std::string TAnimation::Horizontal_Speed_Text(std::uint16_t type) const {
  return " Speed Hori: " + Number(first_or_blank(*this, type).Horizontal_Speed);
}

std::string TAnimation::Vertical_Speed_Text(std::uint16_t type) const {
  return " Speed Vert: " + Number(first_or_blank(*this, type).Vertical_Speed);
}

std::string TAnimation::Current_Speed_Text(std::uint16_t type) const {
  return " Curr Speed: " + Number(first_or_blank(*this, type).Current_Speed);
}

std::string TAnimation::Vertical_Thrust_Text(std::uint16_t type) const {
  return " Vert Thrust: " + Number(first_or_blank(*this, type).Vertical_Thrust);
}

std::string TAnimation::Horizontal_Thrust_Text(std::uint16_t type) const {
  return " Hori Thrust: " + Number(first_or_blank(*this, type).Horizontal_Thrust);
}

std::string TAnimation::Position_Text(std::uint16_t type) const {
  const auto truncated = [](double v) { return std::to_string(static_cast<long long>(std::trunc(v))); };
  return " Posn X,Y: " + truncated(Get_Sprite_X(type)) + ", " + truncated(Get_Sprite_Y(type));
}

std::string TAnimation::Hit_Points_Text(std::uint16_t type) const {
  return " Hit Points : " + std::to_string(Get_Sprite_Hit_Points_Left(type)) + " / " +
         std::to_string(Get_Type_Hit_Points(type));
}

}  // namespace orbivar
