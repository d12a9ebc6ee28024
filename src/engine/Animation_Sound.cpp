// The engine's sound slots: loading a WAVE file into a slot, playing, looping
// and stopping slots under the engine-wide switch, the per-frame sound rules and
// the background hum. Each slot is one voice of the sound device, loaded once at
// start-up; after a rollback the device is brought back to what the game says.
#include "engine/Animation_Unit.h"

#include <algorithm>
#include <cmath>

#include "platform/Data_Files.h"

namespace orbivar {

bool TAnimation::Direct_Sound__Load_Sound_Into_Buffer(const std::string& File_Name, Sound_Device::Voice& Slot) {
  if (Slot != 0) {
    Sound().stop(Slot);
    Sound().release_voice(Slot);
    Slot = 0;
  }
  if (File_Name.empty()) return false;
  if (Data_File_Missing(File_Name)) {
    Show_Message(
        Message_Kind::Error,
        "Direct_Sound__Load_Sound_Into_Buffer - Error: The following sound file does NOT exist : " + File_Name);
    return false;
  }
  Pcm_Sound sound;
  std::string reason;
  if (!Read_Wave_File(File_Name, sound, reason)) {
    Show_Message(Message_Kind::Error, "Direct_Sound__Load_Sound_Into_Buffer - Error: The sound file \"" + File_Name +
                                          "\" could not be read: " + reason);
    return false;
  }
  Slot = Sound().create_voice(sound);
  if (Slot == 0) {
    Show_Message(Message_Kind::Error, "Direct_Sound__Load_Sound_Into_Buffer - Error: The sound file \"" + File_Name +
                                          "\" could not be given a voice on the sound device.");
    return false;
  }
  Process_Pending_Messages();
  return true;
}

namespace {

bool may_sound(const TAnimation& engine, Sound_Device::Voice buffer) {
  return engine.Closing_Down == 0 && engine.Sound_Effects_Enabled == 1 && buffer != 0;
}

}  // namespace

// Re-simulated ticks reach no device: the player heard them once already, and
// what they changed is brought in line when the game is heard again.
void TAnimation::Direct_Sound__Play_Sound(Sound_Device::Voice buffer) {
  if (Sounds_Held_Back == 0 && may_sound(*this, buffer)) Sound().play_once(buffer);
}

void TAnimation::Direct_Sound__Loop_Sound(Sound_Device::Voice buffer) {
  if (Sounds_Held_Back == 0 && may_sound(*this, buffer)) Sound().loop(buffer);
}

void TAnimation::Direct_Sound__Stop_Sound(Sound_Device::Voice buffer) {
  if (Sounds_Held_Back == 0 && buffer != 0) Sound().stop(buffer);
}

namespace {

void stop_type_slots(TAnimation& engine, TSprite_Types_Record& type) {
  engine.Direct_Sound__Stop_Sound(type.Motion_Sound_Buffer);
  engine.Direct_Sound__Stop_Sound(type.Rotate_Sound_Buffer);
  engine.Direct_Sound__Stop_Sound(type.Thrust_Sound_Buffer);
  engine.Direct_Sound__Stop_Sound(type.Appear_Sound_Buffer);
  engine.Direct_Sound__Stop_Sound(type.Destroyed_Sound_Buffer);
  type.Loops_Sounding = 0;
}

void clear_type_flags(TSprite_Types_Record& type) {
  type.Motion_Sound_Playing = 0;
  type.Rotate_Sound_Playing = 0;
  type.Thrust_Sound_Playing = 0;
  type.Appear_Sound_Playing = 0;
  type.Destroyed_Sound_Playing = 0;
}

// A looping slot is started once and then left running; a one-shot slot
// restarts in every frame its condition holds.
void keep_sounding(TAnimation& engine, TSprite_Types_Record& type, Sound_Device::Voice buffer, std::uint8_t loop_switch,
                   std::uint8_t& playing, std::uint8_t loop_bit) {
  if (loop_switch == 1) {
    if (playing == 0) {
      engine.Direct_Sound__Loop_Sound(buffer);
      if (may_sound(engine, buffer)) type.Loops_Sounding |= loop_bit;
      playing = 1;
    }
  } else {
    engine.Direct_Sound__Play_Sound(buffer);
  }
}

void fall_silent(TAnimation& engine, TSprite_Types_Record& type, Sound_Device::Voice buffer, std::uint8_t& playing,
                 std::uint8_t loop_bit) {
  if (playing == 1) {
    engine.Direct_Sound__Stop_Sound(buffer);
    type.Loops_Sounding &= static_cast<std::uint8_t>(~loop_bit);
  }
  playing = 0;
}

// A slot that loops is told what the game says of it; one that plays once is left to end by itself.
void line_up(Sound_Device& device, Sound_Device::Voice buffer, std::uint8_t loop_switch, bool sounds) {
  if (buffer == 0 || loop_switch != 1) return;
  if (sounds)
    device.loop(buffer);
  else
    device.stop(buffer);
}

}  // namespace

void TAnimation::Stop_Sounds_Of_Sprite_Class(std::uint8_t sprite_class) {
  for (int s = Sprites_On_Screen_Count; s >= 1; --s) {
    TSprite_Types_Record& type = Sprite_Types[Sprites_On_Screen[s].Sprite_Type];
    if (type.Sprite_Class == sprite_class) stop_type_slots(*this, type);
  }
}

void TAnimation::Stop_All_Sprite_Sounds() {
  for (int s = Sprites_On_Screen_Count; s >= 1; --s) {
    TSprite_Types_Record& type = Sprite_Types[Sprites_On_Screen[s].Sprite_Type];
    clear_type_flags(type);
    stop_type_slots(*this, type);
  }
}

void TAnimation::Clear_Sound_Playing_Flags() {
  for (int t = 1; t <= Sprite_Type_Count; ++t) clear_type_flags(Sprite_Types[t]);
}

bool TAnimation::Load_Background_Sound(const std::string& File_Name) {
  Stop_Background_Sound();
  return Direct_Sound__Load_Sound_Into_Buffer(File_Name, Background_Sound_Buffer);
}

// As a freshly read hum would: from its first sample, and counted as started even
// while the switch is off. A hum that did not load leaves the game quiet.
void TAnimation::Start_Background_Sound() {
  Stop_Background_Sound();
  if (Background_Sound_Buffer == 0) {
    Background_Sound_Playing = 0;
    return;
  }
  if (Sounds_Held_Back == 0) Sound().rewind(Background_Sound_Buffer);
  Direct_Sound__Loop_Sound(Background_Sound_Buffer);
  Background_Sound_Playing = 1;
}

void TAnimation::Stop_Background_Sound() {
  if (Background_Sound_Playing == 1) Direct_Sound__Stop_Sound(Background_Sound_Buffer);
  Background_Sound_Playing = 0;
}

// Switched off, no slot can sound until it is switched on again, so the device
// stops mixing in between; switched on, it runs before the hum loops again.
void TAnimation::Set_Sound_Effects_Enabled(std::uint8_t flag) {
  Sound_Effects_Enabled = flag;
  if (flag != 1) {
    Stop_All_Sprite_Sounds();
    Stop_Background_Sound();
    if (Sounds_Held_Back == 0) Sound().hold_output(output_held_ = true);
    return;
  }
  if (Sounds_Held_Back == 0) Sound().hold_output(output_held_ = false);
  if (Background_Sound_Buffer != 0) {
    Direct_Sound__Loop_Sound(Background_Sound_Buffer);
    Background_Sound_Playing = 1;
  }
}

void TAnimation::Set_Effects_Volume_Percent(int percent) {
  effects_gain_ = static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f;
  gain_held_back_ = Sounds_Held_Back != 0;
  if (!gain_held_back_) Sound().set_volume(effects_gain_);
}

// The output opens before the loops start and is held after they stop, as the
// switch does it; the hum sounds while its flag and the switch are on.
void TAnimation::Bring_Sounds_In_Line() {
  if (Sounds_Held_Back != 0 || Closing_Down != 0) return;
  Sounds_Out_Of_Line = 0;
  Sound_Device& device = Sound();
  const bool hold = Sound_Effects_Enabled != 1;
  if (!hold && output_held_) device.hold_output(output_held_ = false);
  if (gain_held_back_) device.set_volume(effects_gain_);
  gain_held_back_ = false;
  line_up(device, Background_Sound_Buffer, 1, Background_Sound_Playing == 1 && !hold);
  for (int t = 1; t <= Sprite_Type_Count; ++t) {
    const TSprite_Types_Record& type = Sprite_Types[t];
    line_up(device, type.Motion_Sound_Buffer, type.Loop_Motion_Sound, (type.Loops_Sounding & Motion_Loop_Bit) != 0);
    line_up(device, type.Rotate_Sound_Buffer, type.Loop_Rotate_Sound, (type.Loops_Sounding & Rotate_Loop_Bit) != 0);
    line_up(device, type.Thrust_Sound_Buffer, type.Loop_Thrust_Sound, (type.Loops_Sounding & Thrust_Loop_Bit) != 0);
  }
  if (hold && !output_held_) device.hold_output(output_held_ = true);
}

void TAnimation::Rotate_Sound_Rule(std::uint16_t slot) {
  const TSprite_On_Screen_Record& sprite = Sprites_On_Screen[slot];
  TSprite_Types_Record& type = Sprite_Types[sprite.Sprite_Type];
  if (sprite.Player_Controlled != 1 || sprite.Control_Mode != Control_Rotate_And_Thrust || type.Rotatable != 1) return;
  if (sprite.Rotate_Command != 0)
    keep_sounding(*this, type, type.Rotate_Sound_Buffer, type.Loop_Rotate_Sound, type.Rotate_Sound_Playing,
                  Rotate_Loop_Bit);
  else
    fall_silent(*this, type, type.Rotate_Sound_Buffer, type.Rotate_Sound_Playing, Rotate_Loop_Bit);
}

void TAnimation::Thrust_Sound_Rule(std::uint16_t slot) {
  const TSprite_On_Screen_Record& sprite = Sprites_On_Screen[slot];
  TSprite_Types_Record& type = Sprite_Types[sprite.Sprite_Type];
  if (sprite.Player_Controlled != 1 || sprite.Control_Mode != Control_Rotate_And_Thrust) return;
  if (sprite.Thrust_Command != 0)
    keep_sounding(*this, type, type.Thrust_Sound_Buffer, type.Loop_Thrust_Sound, type.Thrust_Sound_Playing,
                  Thrust_Loop_Bit);
  else
    fall_silent(*this, type, type.Thrust_Sound_Buffer, type.Thrust_Sound_Playing, Thrust_Loop_Bit);
}

void TAnimation::Motion_Sound_Rule(std::uint16_t slot) {
  const TSprite_On_Screen_Record& sprite = Sprites_On_Screen[slot];
  TSprite_Types_Record& type = Sprite_Types[sprite.Sprite_Type];
  if (std::fabs(sprite.Current_Speed) < 0.001)
    fall_silent(*this, type, type.Motion_Sound_Buffer, type.Motion_Sound_Playing, Motion_Loop_Bit);
  else
    keep_sounding(*this, type, type.Motion_Sound_Buffer, type.Loop_Motion_Sound, type.Motion_Sound_Playing,
                  Motion_Loop_Bit);
}

}  // namespace orbivar
