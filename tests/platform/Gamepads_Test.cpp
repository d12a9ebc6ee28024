// Pads as key codes: buttons, sticks and triggers of SDL virtual pads read by
// state, pads taken up and let go while running, and the names the key page shows.
#include <gtest/gtest.h>

#include <csignal>

#include "engine/Animation_Unit.h"
#include "platform/Gamepads.h"
#include "support/Virtual_Pad.h"

namespace orbivar {
namespace {

using testing::Virtual_Joystick;
using testing::Virtual_Pad;

// Drives Gamepads with SDL virtual pads and checks which key codes it reports as down. Each change
// to a pad is followed by poll() before is_down() is asked. Pad 1 uses the bare codes 195 to 218,
// and later pads add their number times 1000, so button A on pad 2 is 2195. The last test needs no
// pad and checks the names given to codes in and around those ranges.
TEST(Gamepads_Test, PadsPluggedInWhileRunningAnswerTheirOwnCodesAndLetGoWhenUnplugged) {
  Gamepads pads;
  ASSERT_TRUE(pads.available());
  pads.poll();
  EXPECT_EQ(pads.connected(), 0);
  EXPECT_FALSE(pads.is_down(Gamepad_Key_Code(1, Pad_A)));

  auto first = std::make_unique<Virtual_Pad>();
  auto second = std::make_unique<Virtual_Pad>();
  ASSERT_TRUE(first->plugged() && second->plugged());
  first->button(SDL_CONTROLLER_BUTTON_A, true);
  second->button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  pads.poll();
  EXPECT_EQ(pads.connected(), 2);
  EXPECT_TRUE(pads.is_down(195)) << "pad 1 button A";
  EXPECT_FALSE(pads.is_down(2195)) << "pad 2 button A";
  EXPECT_TRUE(pads.is_down(2205)) << "pad 2 D-pad left";
  EXPECT_FALSE(pads.is_down(205));

  first->unplug();
  pads.poll();
  EXPECT_EQ(pads.connected(), 1);
  EXPECT_FALSE(pads.is_down(195)) << "an unplugged pad holds nothing down";
  EXPECT_TRUE(pads.is_down(2205)) << "the other pad keeps its number";
}

// A USB switch interface shows up as a joystick SDL has no game-controller
// mapping for: its buttons are switches all the same, beside any pad.
TEST(Gamepads_Test, AJoystickWithoutAMappingOffersItsButtonsBesideThePads) {
  Gamepads pads;
  ASSERT_TRUE(pads.available());
  Virtual_Pad pad;
  auto box = std::make_unique<Virtual_Joystick>("Acme Switch Interface", 4);
  ASSERT_TRUE(pad.plugged());
  ASSERT_TRUE(box->plugged()) << "SDL took the plain joystick for a game controller";
  box->button(1, true);
  pads.poll();
  EXPECT_EQ(pads.connected(), 2);
  EXPECT_TRUE(pads.is_down(Joystick_Key_Code(1, 1)));
  for (int b : {0, 2, 3}) EXPECT_FALSE(pads.is_down(Joystick_Key_Code(1, b))) << b;
  EXPECT_FALSE(pads.is_down(Gamepad_Key_Code(1, Pad_B))) << "the pad is still pad 1, and holds nothing";
  EXPECT_EQ(Key_Code_To_Name(Joystick_Key_Code(1, 1)), "Acme Switch Interface button 2");
  pad.button(SDL_CONTROLLER_BUTTON_A, true);
  box->button(1, false);
  box->button(3, true);
  pads.poll();
  EXPECT_TRUE(pads.is_down(Gamepad_Key_Code(1, Pad_A)));
  EXPECT_FALSE(pads.is_down(Joystick_Key_Code(1, 1)));
  EXPECT_TRUE(pads.is_down(Joystick_Key_Code(1, 3)));

  box->unplug();
  pads.poll();
  EXPECT_EQ(pads.connected(), 1);
  EXPECT_FALSE(pads.is_down(Joystick_Key_Code(1, 3))) << "an unplugged joystick holds nothing down";
  EXPECT_EQ(Key_Code_To_Name(Joystick_Key_Code(1, 3)), "Acme Switch Interface button 4") << "a key taken from it";
}

TEST(Gamepads_Test, OpeningThePadsLeavesTheTerminationSignalsToTheGame) {
  Gamepads pads;
  ASSERT_TRUE(pads.available());
  for (int signal : {SIGINT, SIGTERM}) {
    struct sigaction action {};
    // With a null new action, sigaction just reads the current handler. SDL can install its own
    // for these two signals when it starts, which would turn them into quit events.
    ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_DFL) << "SDL took signal " << signal << ": the game would not close on it";
  }
}

TEST(Gamepads_Test, SticksAndTriggersCountAsButtonsPastHalfWay) {
  Gamepads pads;
  Virtual_Pad pad;
  ASSERT_TRUE(pad.plugged());
  struct Case {
    SDL_GameControllerAxis axis;
    Sint16 value;
    std::int32_t code;
    bool down;
  };
  // The values that must not count lie clearly below half way: -10000 is about 31% of a stick's
  // travel. A trigger's -20000 is 12768 steps above its low end of -32768, about 19% of the full
  // span.
  const Case cases[] = {
      {SDL_CONTROLLER_AXIS_LEFTY, -32768, 211, true},       {SDL_CONTROLLER_AXIS_LEFTY, -10000, 211, false},
      {SDL_CONTROLLER_AXIS_LEFTY, 32767, 212, true},        {SDL_CONTROLLER_AXIS_LEFTX, 32767, 213, true},
      {SDL_CONTROLLER_AXIS_LEFTX, -32768, 214, true},       {SDL_CONTROLLER_AXIS_RIGHTY, -32768, 215, true},
      {SDL_CONTROLLER_AXIS_RIGHTX, -32768, 218, true},      {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, 201, true},
      {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, 202, true}, {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -20000, 202, false},
  };
  // A virtual pad's triggers span the whole raw range: its low end is a trigger at rest.
  const auto rest = [&pad] {
    for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a) {
      const auto axis = static_cast<SDL_GameControllerAxis>(a);
      const bool trigger = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
      pad.axis(axis, trigger ? -32768 : 0);
    }
  };
  for (const Case& c : cases) {
    // Without this an axis pushed by an earlier case would stay pushed and hold its code down in
    // later ones.
    rest();
    pad.axis(c.axis, c.value);
    pads.poll();
    EXPECT_EQ(pads.is_down(c.code), c.down) << "code " << c.code << " at " << c.value;
  }
  rest();
  pads.poll();
  // With everything at rest, none of pad 1's 24 codes may stay down, including those no case above
  // touched.
  for (std::int32_t code = 195; code <= 218; ++code) EXPECT_FALSE(pads.is_down(code)) << code;
}

TEST(Gamepads_Test, PadButtonsHaveNamesAndTheCodesBesideThemKeepTheirOwn) {
  const std::pair<std::int32_t, const char*> names[] = {
      {195, "Gamepad A"},
      {2205, "Gamepad 2 D-pad left"},
      {207, "Gamepad menu"},
      {3209, "Gamepad 3 left stick press"},
      {4218, "Gamepad 4 right stick left"},
      {194, "\xC3\x82"},  // the characters of the codes on either side of the first pad
      {219, "\xC3\x9B"},
      {1195, "ASCII / Key 1195"},
      {2219, "ASCII / Key 2219"},
      {5195, "ASCII / Key 5195"},
      {5431, "Joystick 4 button 32"},  // a joystick not seen in this run
      {5099, "ASCII / Key 5099"},
      {5132, "ASCII / Key 5132"},
      {5500, "ASCII / Key 5500"},
  };
  for (const auto& [code, name] : names) EXPECT_EQ(Key_Code_To_Name(code), name) << code;
}

}  // namespace
}  // namespace orbivar
