// The one place the order of a frame's rules is written down; the frame routine
// and the rules tests both run it, so a test sees the order the game plays. The
// frame routine is the engine's, but it runs the rules, so it is written here, above
// the engine, which never calls up into them.
#include "engine/Animation_Unit.h"
#include "rules/Rules.h"

namespace orbivar {

namespace {

// A request made by this frame's collisions starts the flash in this frame's
// picture; only then is the flash's age checked.
void update_flash(TAnimation& engine) {
  if (engine.Flash_Request_Player == 1 || engine.Flash_Request_Saucer == 1) {
    engine.Flash_Active = 1;
    engine.Flash_Start_Tick = engine.Now();
  }
  if (engine.Flash_Active == 1 && engine.Now() - engine.Flash_Start_Tick > engine.Flash_Screen_For_Millisec)
    engine.Flash_Active = 0;
}

// A command lasts one frame: the players' keys set it again before the next.
void clear_player_commands(TAnimation& engine) {
  for (int s = 1; s <= engine.Sprites_On_Screen_Count; ++s) {
    TSprite_On_Screen_Record& sprite = engine.Sprites_On_Screen[s];
    if (sprite.Player_Controlled != 1) continue;
    sprite.Fire_Command = 0;
    sprite.Rotate_Command = 0;
    sprite.Thrust_Command = 0;
  }
}

}  // namespace

void Run_Frame_Rules(TAnimation& engine) {
  engine.Flash_Request_Player = 0;
  engine.Flash_Request_Saucer = 0;
  Read_Player_Controls(engine);
  Move_Sprites(engine);
  Move_Saucer_Group(engine);
  Step_Animation_Frames(engine);
  Detect_Collisions(engine);
  update_flash(engine);
  clear_player_commands(engine);
}

void TAnimation::Animate_Frame(Frame_Target* Form, std::int32_t Seconds) {
  begin_frame();
  Run_Frame_Rules(*this);
  end_frame(Form, Seconds);
}

void TAnimation::Animate_Frame_Unseen() {
  Run_Frame_Rules(*this);
  end_unseen_frame();
}

}  // namespace orbivar
