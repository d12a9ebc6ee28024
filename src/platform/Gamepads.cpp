// Events are switched off: the pads are read by state at each poll, so a game
// that never drains SDL's queue cannot fill it, and nothing waits on a window.
#include "platform/Gamepads.h"

#include <SDL.h>

#include <algorithm>

namespace orbivar {

namespace {

// Half way: a stick or trigger counts as a button once pushed past this.
constexpr Sint16 Axis_Threshold = 16384;

struct Plain_Button {
  SDL_GameControllerButton sdl;
  int ours;
};

constexpr Plain_Button Plain_Buttons[] = {
    {SDL_CONTROLLER_BUTTON_A, Pad_A},
    {SDL_CONTROLLER_BUTTON_B, Pad_B},
    {SDL_CONTROLLER_BUTTON_X, Pad_X},
    {SDL_CONTROLLER_BUTTON_Y, Pad_Y},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Pad_Right_Shoulder},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Pad_Left_Shoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Pad_Dpad_Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Pad_Dpad_Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Pad_Dpad_Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Pad_Dpad_Right},
    {SDL_CONTROLLER_BUTTON_START, Pad_Menu},
    {SDL_CONTROLLER_BUTTON_BACK, Pad_View},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, Pad_Left_Stick_Press},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, Pad_Right_Stick_Press},
};

struct Axis_Button {
  SDL_GameControllerAxis axis;
  int sign;  // -1: pushed towards the negative end
  int button;
};

constexpr Axis_Button Axis_Buttons[] = {
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1, Pad_Left_Trigger}, {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1, Pad_Right_Trigger},
    {SDL_CONTROLLER_AXIS_LEFTY, -1, Pad_Left_Stick_Up},     {SDL_CONTROLLER_AXIS_LEFTY, 1, Pad_Left_Stick_Down},
    {SDL_CONTROLLER_AXIS_LEFTX, 1, Pad_Left_Stick_Right},   {SDL_CONTROLLER_AXIS_LEFTX, -1, Pad_Left_Stick_Left},
    {SDL_CONTROLLER_AXIS_RIGHTY, -1, Pad_Right_Stick_Up},   {SDL_CONTROLLER_AXIS_RIGHTY, 1, Pad_Right_Stick_Down},
    {SDL_CONTROLLER_AXIS_RIGHTX, 1, Pad_Right_Stick_Right}, {SDL_CONTROLLER_AXIS_RIGHTX, -1, Pad_Right_Stick_Left},
};

}  // namespace

Gamepads::Gamepads() {
  // The game has no SDL window: pads must be read whichever window has the focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // SDL would otherwise take SIGINT and SIGTERM for a quit event nobody reads,
  // and the game would no longer close (and save) when asked to.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  initialised_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!initialised_) return;
  SDL_GameControllerEventState(SDL_IGNORE);
  SDL_JoystickEventState(SDL_IGNORE);
  instance_ids_.fill(-1);
  joystick_ids_.fill(-1);
}

Gamepads::~Gamepads() {
  if (!initialised_) return;
  for (_SDL_GameController* pad : pads_)
    if (pad) SDL_GameControllerClose(pad);
  for (_SDL_Joystick* joystick : joysticks_)
    if (joystick) SDL_JoystickClose(joystick);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Looking the devices over costs system calls every time; a pad plugged in is
// still taken up within half a second.
void Gamepads::poll() {
  if (!initialised_) return;
  const std::uint32_t now = SDL_GetTicks();
  const bool looked = connected() > 0 || now - last_look_ms_ >= Idle_Look_Ms;
  if (looked) {
    last_look_ms_ = now;
    SDL_GameControllerUpdate();
  }
  let_go_of_unplugged();
  // A pad just opened holds its buttons only after an update.
  if (take_up_new_pads() && !looked) SDL_GameControllerUpdate();
  for (int slot = 0; slot < Gamepad_Count; ++slot) read_pad(slot);
  for (int slot = 0; slot < Joystick_Count; ++slot) read_joystick(slot);
}

void Gamepads::let_go_of_unplugged() {
  for (int slot = 0; slot < Gamepad_Count; ++slot) {
    if (pads_[slot] && !SDL_GameControllerGetAttached(pads_[slot])) {
      SDL_GameControllerClose(pads_[slot]);
      pads_[slot] = nullptr;
      instance_ids_[slot] = -1;
    }
  }
  for (int slot = 0; slot < Joystick_Count; ++slot) {
    if (joysticks_[slot] && !SDL_JoystickGetAttached(joysticks_[slot])) {
      SDL_JoystickClose(joysticks_[slot]);
      joysticks_[slot] = nullptr;
      joystick_ids_[slot] = -1;
    }
  }
}

bool Gamepads::take_up_new_pads() {
  bool opened = false;
  const int devices = SDL_NumJoysticks();
  for (int index = 0; index < devices; ++index) opened = take_up(index) || opened;
  return opened;
}

// A device SDL maps as a game controller is a pad; any other is a joystick whose
// buttons are read as they are, so a switch interface works without a mapping.
bool Gamepads::take_up(int device_index) {
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_index);
  const auto known = [id](const auto& handles, const auto& ids) {
    for (std::size_t slot = 0; slot < handles.size(); ++slot)
      if (handles[slot] && ids[slot] == id) return true;
    return false;
  };
  if (known(pads_, instance_ids_) || known(joysticks_, joystick_ids_)) return false;
  const auto free_slot = [](const auto& handles) {
    for (std::size_t slot = 0; slot < handles.size(); ++slot)
      if (!handles[slot]) return static_cast<int>(slot);
    return -1;
  };
  if (SDL_IsGameController(device_index)) {
    const int slot = free_slot(pads_);
    if (slot < 0 || !(pads_[slot] = SDL_GameControllerOpen(device_index))) return false;
    instance_ids_[slot] = id;
    return true;
  }
  const int slot = free_slot(joysticks_);
  if (slot < 0 || !(joysticks_[slot] = SDL_JoystickOpen(device_index))) return false;
  joystick_ids_[slot] = id;
  const char* name = SDL_JoystickName(joysticks_[slot]);
  Set_Joystick_Name(slot + 1, name != nullptr ? name : "");
  return true;
}

void Gamepads::read_pad(int slot) {
  auto& down = down_[slot];
  _SDL_GameController* pad = pads_[slot];
  if (!pad) {
    down.fill(false);
    return;
  }
  for (const Plain_Button& b : Plain_Buttons) down[b.ours] = SDL_GameControllerGetButton(pad, b.sdl) != 0;
  for (const Axis_Button& a : Axis_Buttons) {
    const int value = SDL_GameControllerGetAxis(pad, a.axis);
    down[a.button] = a.sign > 0 ? value > Axis_Threshold : value < -Axis_Threshold;
  }
}

void Gamepads::read_joystick(int slot) {
  auto& down = joystick_down_[slot];
  _SDL_Joystick* joystick = joysticks_[slot];
  down.fill(false);
  if (!joystick) return;
  const int buttons = std::min(SDL_JoystickNumButtons(joystick), Joystick_Button_Count);
  for (int b = 0; b < buttons; ++b) down[b] = SDL_JoystickGetButton(joystick, b) != 0;
}

bool Gamepads::is_down(std::int32_t code) const {
  int device = 0, button = 0;
  if (Joystick_Of_Code(code, device, button))
    return joystick_down_[static_cast<std::size_t>(device - 1)][static_cast<std::size_t>(button)];
  if (!Gamepad_Of_Code(code, device, button)) return false;
  return down_[static_cast<std::size_t>(device - 1)][static_cast<std::size_t>(button)];
}

int Gamepads::connected() const {
  int n = 0;
  for (const _SDL_GameController* pad : pads_) n += pad != nullptr;
  for (const _SDL_Joystick* joystick : joysticks_) n += joystick != nullptr;
  return n;
}

}  // namespace orbivar
