// The game tick and the once-a-second clock, and switching between the demo and
// the three game types. The tick's steps run in a fixed order; see Game_Loop_ButtonClick.
#include <QGroupBox>

#include "shell/Orbivarp.h"

namespace orbivar {

namespace {

// Ticks may not overlap: the message pumping inside a tick can deliver the next
// timer event (or a key that starts a game) before the running tick is done.
class Tick_Guard {
 public:
  explicit Tick_Guard(bool& flag) : flag_(flag), entered_(!flag) { flag_ = true; }
  ~Tick_Guard() {
    if (entered_) flag_ = false;
  }
  bool entered() const { return entered_; }

 private:
  bool& flag_;
  bool entered_;
};

}  // namespace

void TMainForm1::Set_Mode(std::uint16_t mode) {
  Game_Mode_RadioGroup->ItemIndex = mode;
  cab_.mode = mode;
  tell_screensaver();
}

// In order: switches -> paused (the panel) -> demo start -> long hold ->
// one-button thrust -> time limit -> returns -> losses -> formation -> frame,
// read-outs, pump. Each step reads the mode as it stands.
void TMainForm1::Game_Loop_ButtonClick() {
  Tick_Guard guard(in_tick_);
  if (!guard.entered() || !The_Animation || !settings_) return;
  if (resting_) end_rest();  // restarted by a continue or a new game
  ++Ticks_Run;
  // Devices read by state first, so an observer that records input sees this tick's;
  // the switches after it, so input it plays back counts in this very tick.
  switch_keys_.poll();
  if (Tick_Observer) Tick_Observer();
  read_switches();
  tell_screensaver();
  TAnimation& engine = *The_Animation;
  if (running() && paused()) {
    step_pause_panel();
    if (resimulating_) return;
    show_switch_page();
    rest_while_paused();
    return;
  }
  if (cab_.mode == Mode_Demo) step_demo_switches();
  if ((in_game() || cab_.mode == Mode_Demo) && step_long_hold()) return;
  if (in_game()) {
    if (settings_->One_Button(1)) engine.Set_Sprite_Commands(types_.Player_1_Ship_Type, 0, 0, 1);
    if (settings_->One_Button(2)) engine.Set_Sprite_Commands(types_.Player_2_Ship_Type, 0, 0, 1);
    const int seconds = elapsed();
    if (seconds >= settings_->Game_Time_Limit() && seconds > 0) end_game_by_time();
  }
  if (in_game()) {
    bring_back_player(1);
    if (cab_.mode >= Mode_Co_Op) bring_back_player(2);
    notice_lost_player(1);
    if (cab_.mode >= Mode_Co_Op)
      notice_lost_player(2);
    else
      cab_.awaiting_respawn[1] = 1;
  }
  if (cab_.mode == Mode_One_Player || cab_.mode == Mode_Co_Op) run_formation_step();
  if (running() && resimulating_) {
    engine.Animate_Frame_Unseen();
  } else if (running()) {
    if (engine.Smooth_Motion() != smooth_motion_due()) engine.Set_Smooth_Motion(smooth_motion_due());
    engine.Animate_Frame(this, elapsed());
    if (engine.Smooth_Motion()) {
      tick_shown_at_ = picture_now();
      schedule_picture();
    }
    Update_Status_Read_Outs();
  }
}

void TMainForm1::bring_back_player(int player) {
  std::uint8_t& awaiting = player == 1 ? cab_.awaiting_respawn[0] : cab_.awaiting_respawn[1];
  const std::uint32_t death_tick = player == 1 ? cab_.death_tick[0] : cab_.death_tick[1];
  const std::int32_t lives = player == 1 ? cab_.lives[0] : cab_.lives[1];
  const std::uint16_t type = player == 1 ? types_.Player_1_Ship_Type : types_.Player_2_Ship_Type;
  TAnimation& engine = *The_Animation;
  const std::uint32_t delay = static_cast<std::uint32_t>(settings_->Player_Death_Delay());
  // A ship whose picture was refused at start-up was reported then; it never comes.
  if (type == 0 || awaiting != 1 || engine.Now() - death_tick <= delay || lives <= 0) return;
  const double x = engine.Random.below(Playfield_Width_Pixels);
  const double y = engine.Random.below(Playfield_Height_Pixels);
  engine.Add_Sprite_To_Screen(type, 1, x, y, 3.0, 3.0, 1, Edge_Wrap, 0, Control_Rotate_And_Thrust, 0.0, 0);
  awaiting = 0;
}

void TMainForm1::notice_lost_player(int player) {
  std::uint8_t& awaiting = player == 1 ? cab_.awaiting_respawn[0] : cab_.awaiting_respawn[1];
  const std::uint16_t type = player == 1 ? types_.Player_1_Ship_Type : types_.Player_2_Ship_Type;
  TAnimation& engine = *The_Animation;
  if (type == 0 || awaiting != 0 || engine.Count_Sprites_Of_Type(type) != 0) return;
  (player == 1 ? cab_.lives[0] : cab_.lives[1]) -= 1;
  awaiting = 1;
  (player == 1 ? cab_.death_tick[0] : cab_.death_tick[1]) = engine.Now();
  engine.Stop_Sounds_Of_Sprite_Class(Class_Rocket_Bullet);
  engine.Stop_Sounds_Of_Sprite_Class(Class_Saucer_Bullet);
}

void TMainForm1::run_formation_step() {
  TAnimation& engine = *The_Animation;
  if (cab_.saucers_reforming == 0 &&
      engine.Count_Sprites_Of_Class(Class_Saucer_Ship) <= settings_->Saucer_Reinstate_Threshold()) {
    engine.Remove_Sprites_Of_Class(Class_Saucer_Ship);
    cab_.saucers_cleared_tick = engine.Now();
    cab_.saucers_reforming = 1;
    engine.Stop_Sounds_Of_Sprite_Class(Class_Rocket_Bullet);
    engine.Stop_Sounds_Of_Sprite_Class(Class_Saucer_Bullet);
  }
  if (cab_.saucers_reforming == 1 &&
      engine.Now() - cab_.saucers_cleared_tick > static_cast<std::uint32_t>(settings_->Saucer_Death_Delay())) {
    Draw_Enemy_Ships_On_Screen_ButtonClick();
    cab_.saucers_reforming = 0;
  }
}

void TMainForm1::Update_Frames_Per_Second_ButtonClick() {
  if (!running() || !The_Animation) return;
  Frames_Per_Second_StaticText->setText(QString::fromStdString(The_Animation->Frames_Per_Second_Text()));
  The_Animation->Reset_Frame_Counter();
  if (!settings_) return;
  const int seconds = elapsed();
  if (seconds < settings_->Game_Time_Limit()) set_elapsed(seconds + 1);
}

void TMainForm1::Start_Game_BitBtnClick() {
  if (!The_Animation || !settings_ || cab_.mode == Mode_Exiting) return;
  TAnimation& engine = *The_Animation;
  run_tick_timer(false);
  // A switch pressed for this start may go on into the long hold that opens the switch's settings.
  if (cab_.mode == Mode_Demo) cab_.game_fresh_from_demo = true;
  // The file may leave no game type chosen (-1): the first one is what a player expects.
  if (settings_->Next_Game_Type() < 0 || settings_->Next_Game_Type() > 2) settings_->Set_Next_Game_Type(0);
  Set_Mode(Mode_Of_Game_Type(settings_->Next_Game_Type()));
  hide_panels();
  hide_game_over();
  run_second_timer(true);
  set_paused(false);
  if (cab_.mode == Mode_One_Player) {
    Load_Image_From_File(Rocket_Saucer_Time_Image, "Bitmaps\\Rocket_Saucer_Time_Labels_1pVsS.bmp");
  } else if (cab_.mode == Mode_Co_Op) {
    Load_Image_From_File(Rocket_Saucer_Time_Image, "Bitmaps\\Rocket_Saucer_Time_Labels_2pVsS.bmp");
    engine.Set_Sprite_Class(types_.Player_2_Ship_Type, Class_Rocket_Ship);
    engine.Set_Sprite_Class(types_.Player_2_Bullet_Type, Class_Rocket_Bullet);
  } else if (cab_.mode == Mode_Deathmatch) {
    Load_Image_From_File(Rocket_Saucer_Time_Image, "Bitmaps\\Rocket_Saucer_Time_Labels_pVsp.bmp");
    engine.Set_Sprite_Class(types_.Player_2_Ship_Type, Class_Saucer_Ship);
    engine.Set_Sprite_Class(types_.Player_2_Bullet_Type, Class_Saucer_Bullet);
  }
  cab_.death_tick[0] = cab_.death_tick[1] = 0;
  cab_.awaiting_respawn[0] = cab_.awaiting_respawn[1] = 1;
  cab_.saucers_cleared_tick = 0;
  cab_.saucers_reforming = 0;
  cab_.lives[0] = cab_.lives[1] = 99999;
  engine.Remove_All_Sprites_From_Screen();
  engine.Reset_All_Scores();
  engine.Link_Bullet_Type(types_.Saucer_Type, types_.Saucer_Bullet_Type);
  set_elapsed(0);
  engine.Set_Sound_Effects_Enabled(settings_->Sound_Effects_Enabled() ? 1 : 0);
  engine.Start_Background_Sound(data_file("sounds\\hum.wav"));
  run_tick_timer(true);
}

void TMainForm1::Demo_ButtonClick() {
  if (!The_Animation || !settings_ || cab_.mode == Mode_Exiting) return;
  TAnimation& engine = *The_Animation;
  run_tick_timer(false);
  Set_Mode(Mode_Demo);
  hide_panels();
  hide_game_over();
  run_second_timer(true);
  set_paused(false);
  engine.Remove_All_Sprites_From_Screen();
  engine.Link_Bullet_Type(types_.Saucer_Type, 0);
  Draw_Enemy_Ships_On_Screen_ButtonClick();
  set_elapsed(settings_->Game_Time_Limit());
  engine.Set_Sound_Effects_Enabled(0);
  engine.Stop_Background_Sound();
  run_tick_timer(true);
}

void TMainForm1::Set_Game_Timer_Interval(int milliseconds) {
  tick_design_interval_ = milliseconds;
  apply_timer_intervals();
}

}  // namespace orbivar
