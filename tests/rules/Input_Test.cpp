// The input step: keys become command bytes on player-controlled sprites only,
// by their type's keys, never clearing a command.
#include "Rules_Fixture.h"

namespace orbivar::test {
namespace {

class Input : public Rules_Fixture {
 protected:
  void SetUp() override {
    Rules_Fixture::SetUp();
    p1 = rocket_type();
    p2 = rocket_type();
    set_keys(p1, 'A', 'D', 'W', ' ');
    set_keys(p2, 37, 39, 38, 1);  // arrows, and the left mouse button fires
    r1 = add_rocket(p1, 100, 100);
    r2 = add_rocket(p2, 300, 100);
  }
  void set_keys(std::uint16_t t, int anticlockwise, int clockwise, int thrust, int fire) {
    type(t).Control_Keys[Control_Rotate_Anticlockwise] = anticlockwise;
    type(t).Control_Keys[Control_Rotate_Clockwise] = clockwise;
    type(t).Control_Keys[Control_Thrust] = thrust;
    type(t).Control_Keys[Control_Fire] = fire;
  }
  struct Commands {
    int fire, rotate, thrust;
    bool operator==(const Commands&) const = default;
  };
  Commands commands(int s) { return {slot(s).Fire_Command, slot(s).Rotate_Command, slot(s).Thrust_Command}; }
  void clear_commands() {
    for (int s : {r1, r2}) slot(s).Fire_Command = slot(s).Rotate_Command = slot(s).Thrust_Command = 0;
  }
  std::uint16_t p1 = 0, p2 = 0;
  int r1 = 0, r2 = 0;
};

TEST_F(Input, KeysSetTheCommandsOfTheirOwnTypeOnly) {
  struct Case {
    std::vector<int> held;
    Commands first, second;
  } cases[] = {
      {{}, {0, 0, 0}, {0, 0, 0}},         {{'A'}, {0, 1, 0}, {0, 0, 0}},
      {{'A', 'D'}, {0, 2, 0}, {0, 0, 0}},                                   // clockwise is tested last and wins
      {{'W', ' '}, {1, 0, 1}, {0, 0, 0}}, {{1, 39}, {0, 0, 0}, {1, 2, 0}},  // a mouse button works like a key
      {{'D', 38}, {0, 2, 0}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    keys.release_all();
    for (int k : c.held) keys.press(k);
    clear_commands();
    Read_Player_Controls(e());
    EXPECT_EQ(commands(r1), c.first) << "case with " << c.held.size() << " keys";
    EXPECT_EQ(commands(r2), c.second) << "case with " << c.held.size() << " keys";
  }
}

TEST_F(Input, SharedKeysAndUnassignedControls) {
  // One-button style: fire folded onto clockwise, the rest switched off; player 2
  // shares the same key, and an unassigned 0 or -1 never reads as pressed.
  set_keys(p1, -1, 'K', -1, 'K');
  set_keys(p2, 0, 'K', 0, 0);
  for (int k : {0, -1, int('K')}) keys.press(k);
  Read_Player_Controls(e());
  EXPECT_EQ(commands(r1), (Commands{1, 2, 0}));
  EXPECT_EQ(commands(r2), (Commands{0, 2, 0}));
}

TEST_F(Input, ReleasedKeysLeaveCommandsAndSaucersAreNeverSteered) {
  const auto saucer = saucer_type();
  type(saucer).Control_Keys[Control_Fire] = ' ';
  const int s = add_sprite(saucer, 10, 10);
  slot(r1).Thrust_Command = 1;  // forced by one-button play before the input step
  keys.press(' ');
  Read_Player_Controls(e());
  EXPECT_EQ(commands(r1), (Commands{1, 0, 1}));
  EXPECT_EQ(slot(s).Fire_Command, 0);
}

}  // namespace
}  // namespace orbivar::test
