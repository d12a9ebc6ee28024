// Gamepads and joysticks as key codes: SDL's game-controller layer read once a
// tick, pads plugged in while the game runs taken up at the next poll; a device
// with no game-controller mapping (a switch interface) by its plain buttons.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Gamepad_Codes.h"

struct _SDL_GameController;
struct _SDL_Joystick;

namespace orbivar {

class Gamepads {
 public:
  // Opens SDL's joystick and game-controller subsystems; when SDL cannot (no
  // support, no device access) there are simply no pads and nothing is said.
  Gamepads();
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  bool available() const { return initialised_; }
  // Takes up new pads, lets go of unplugged ones and reads every button. With
  // no pad open, the devices are looked over every Idle_Look_Ms only.
  void poll();
  static constexpr std::uint32_t Idle_Look_Ms = 500;
  bool is_down(std::int32_t code) const;
  int connected() const;  // pads and plain joysticks

 private:
  bool take_up_new_pads();  // true when it opened one
  bool take_up(int device_index);
  void let_go_of_unplugged();
  void read_pad(int slot);
  void read_joystick(int slot);

  bool initialised_ = false;
  std::uint32_t last_look_ms_ = 0;
  std::array<_SDL_GameController*, Gamepad_Count> pads_{};
  std::array<std::int32_t, Gamepad_Count> instance_ids_{};
  std::array<std::array<bool, Gamepad_Button_Count>, Gamepad_Count> down_{};
  std::array<_SDL_Joystick*, Joystick_Count> joysticks_{};
  std::array<std::int32_t, Joystick_Count> joystick_ids_{};
  std::array<std::array<bool, Joystick_Button_Count>, Joystick_Count> joystick_down_{};
};

}  // namespace orbivar
