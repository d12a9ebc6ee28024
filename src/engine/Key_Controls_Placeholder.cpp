// Placeholder bodies until key assignment lands; the settings work replaces this file.
#include "engine/Animation_Unit.h"

namespace orbivar {

void TAnimation::Update_A_Control_For_A_Sprite(std::uint16_t type, std::uint8_t control_index, std::string&,
                                               std::uint8_t, std::int32_t key_code) {
  if (Valid_Type(type) && control_index < 9) Sprite_Types[type].Control_Keys[control_index] = key_code;
}
std::int32_t TAnimation::Get_Control_Key(std::uint16_t type, std::uint8_t control_index) const {
  return Valid_Type(type) && control_index < 9 ? Sprite_Types[type].Control_Keys[control_index] : 0;
}
std::string Key_Code_To_Name(std::int32_t key_code) { return std::to_string(key_code); }

}  // namespace orbivar
