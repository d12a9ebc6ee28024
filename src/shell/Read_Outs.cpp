// The read-out boxes over the cabinet (player 1's rocket, the sprite count, the
// first saucer's animation) and the developer's sheet of rotated rocket frames.
#include "shell/Orbivarp.h"

namespace orbivar {

void TMainForm1::Update_Status_Read_Outs() {
  if (!settings_ || !settings_->Show_Read_Outs() || !The_Animation) return;
  const TAnimation& engine = *The_Animation;
  const std::uint16_t rocket = types_.Player_1_Ship_Type;
  const auto put = [this](const char* box, const std::string& text) {
    if (QLabel* label = read_out(box)) label->setText(QString::fromStdString(text));
  };
  put("Number_Of_Sprites_On_Screen_StaticText", engine.Sprites_On_Screen_Text());
  put("Angle_StaticText", engine.Angle_Text(rocket));
  put("Thrust_StaticText", engine.Thrust_Text(rocket));
  put("Horizontal_Speed_StaticText", engine.Horizontal_Speed_Text(rocket));
  put("Vertical_Speed_StaticText", engine.Vertical_Speed_Text(rocket));
  put("Current_Speed_StaticText", engine.Current_Speed_Text(rocket));
  put("Vertical_Thrust_StaticText", engine.Vertical_Thrust_Text(rocket));
  put("Horizontal_Thrust_StaticText", engine.Horizontal_Thrust_Text(rocket));
  put("Ship_Position_X_Y_StaticText", engine.Position_Text(rocket));
  put("Hit_Points_StaticText", engine.Hit_Points_Text(rocket));
  // While the boxes show, the game runs at the 30 ms tick whatever the frame limit says.
  Set_Game_Timer_Interval(30);
  const std::uint16_t saucer = types_.Saucer_Type;
  const auto signed32 = [](std::uint32_t v) { return std::to_string(static_cast<std::int32_t>(v)); };
  put("Frame_Index_StaticText", "Saucer Frame Inc: " + std::to_string(engine.Get_Sprite_Frame_Increment(saucer)));
  put("Frame_Index_Inc_StaticText", "Saucer Frame Idx: " + std::to_string(engine.Get_Sprite_Frame_Index(saucer)));
  put("SR_Animation_Direction_StaticText",
      "Saucer Anim Dir: " + signed32(engine.Get_Sprite_Animation_Direction(saucer)));
  put("SR_Last_Change_Frame_Delay_Every_Millisec_StaticText",
      "Saucer Last Chg: " + signed32(engine.Get_Sprite_Last_Frame_Delay_Change_Tick(saucer)));
  put("SR_Last_Change_Frame_Inc_Millisec_StaticText",
      "Saucer Last FI Chg: " + signed32(engine.Get_Sprite_Last_Frame_Increment_Change_Tick(saucer)));
}

// Changes only what is seen: the texts come from Update_Status_Read_Outs, which goes by the
// setting and not by whether a box is visible. A box being shown is also raised, or a sibling
// widget could cover it.
void TMainForm1::Set_Status_Read_Outs_Visible(bool visible) {
  for (QLabel* box : Read_Outs) {
    box->setVisible(visible);
    if (visible) box->raise();
  }
}

void TMainForm1::Generate_Explosion_Bitmaps_ButtonClick() {
  if (!The_Animation) return;
  std::string folder = services_.developer_folder;
  // "/tmp/out" becomes "/tmp/out/", and a folder already ending in a slash stays as it is. An
  // empty one gets no slash, which would point at the root directory; the bare file name then
  // lands in the working directory.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  The_Animation->Save_Rotated_Frames_Bitmap(types_.Player_1_Ship_Type, folder + "Rocket_1_frames.bmp");
}

}  // namespace orbivar
