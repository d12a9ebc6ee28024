// Reading the pads once a tick with two SDL virtual pads plugged in: what the
// key-state layer adds to every tick (target: 20 microseconds or less).
#include <SDL.h>

#include <benchmark/benchmark.h>

#include "Bench_Registry.h"
#include "platform/Gamepads.h"

namespace {

double gamepad_poll_us() {
  using namespace orbivar;
  Gamepads pads;
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_Joystick* plugged[2] = {};
  for (SDL_Joystick*& pad : plugged) {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    pad = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
  }
  pads.poll();
  if (pads.connected() != 2) return -1.0;  // no virtual pads: nothing worth a figure
  bool held = false;
  int down = 0;
  const double us = bench::steady_us([&] {
    // The tick's read: poll, then both players' switches through their pads.
    SDL_JoystickSetVirtualButton(plugged[0], SDL_CONTROLLER_BUTTON_A, held ? 1 : 0);
    held = !held;
    pads.poll();
    down += pads.is_down(Gamepad_Key_Code(1, Pad_A)) + pads.is_down(Gamepad_Key_Code(2, Pad_A));
  });
  for (SDL_Joystick* pad : plugged) {
    if (!pad) continue;
    const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
    SDL_JoystickClose(pad);
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
  }
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  benchmark::DoNotOptimize(down);
  return us;
}

const bench::Register gamepad_poll("gamepad_poll_us", gamepad_poll_us, 600);

}  // namespace
