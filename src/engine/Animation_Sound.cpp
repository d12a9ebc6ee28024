// The engine's sound slots: loading a WAVE file into a slot, playing, looping
// and stopping slots under the engine-wide switch, the per-frame sound rules and
// the background hum. Each slot is one voice of the sound device.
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

// Re-simulated ticks start nothing: the player heard them once already. Stops
// still reach the device, so what sounds after a rollback is what the state says.
void TAnimation::Direct_Sound__Play_Sound(Sound_Device::Voice buffer) {
  if (Closing_Down == 0 && Sounds_Held_Back == 0 && Sound_Effects_Enabled == 1 && buffer != 0)
    Sound().play_once(buffer);
}

void TAnimation::Direct_Sound__Loop_Sound(Sound_Device::Voice buffer) {
  if (Closing_Down == 0 && Sounds_Held_Back == 0 && Sound_Effects_Enabled == 1 && buffer != 0) Sound().loop(buffer);
}

void TAnimation::Direct_Sound__Stop_Sound(Sound_Device::Voice buffer) {
  if (buffer != 0) Sound().stop(buffer);
}

namespace {

void stop_type_slots(TAnimation& engine, const TSprite_Types_Record& type) {
  engine.Direct_Sound__Stop_Sound(type.Motion_Sound_Buffer);
  engine.Direct_Sound__Stop_Sound(type.Rotate_Sound_Buffer);
  engine.Direct_Sound__Stop_Sound(type.Thrust_Sound_Buffer);
  engine.Direct_Sound__Stop_Sound(type.Appear_Sound_Buffer);
  engine.Direct_Sound__Stop_Sound(type.Destroyed_Sound_Buffer);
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
void keep_sounding(TAnimation& engine, Sound_Device::Voice buffer, std::uint8_t loop_switch, std::uint8_t& playing) {
  if (loop_switch == 1) {
    if (playing == 0) {
      engine.Direct_Sound__Loop_Sound(buffer);
      playing = 1;
    }
  } else {
    engine.Direct_Sound__Play_Sound(buffer);
  }
}

void fall_silent(TAnimation& engine, Sound_Device::Voice buffer, std::uint8_t& playing) {
  if (playing == 1) engine.Direct_Sound__Stop_Sound(buffer);
  playing = 0;
}

}  // namespace

void TAnimation::Stop_Sounds_Of_Sprite_Class(std::uint8_t sprite_class) {
  for (int s = Sprites_On_Screen_Count; s >= 1; --s) {
    const TSprite_Types_Record& type = Sprite_Types[Sprites_On_Screen[s].Sprite_Type];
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

void TAnimation::Start_Background_Sound(const std::string& File_Name) {
  Stop_Background_Sound();
  if (Direct_Sound__Load_Sound_Into_Buffer(File_Name, Background_Sound_Buffer)) {
    Direct_Sound__Loop_Sound(Background_Sound_Buffer);
    Background_Sound_Playing = 1;
  } else {
    Background_Sound_Playing = 0;
  }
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
    Sound().hold_output(true);
    return;
  }
  Sound().hold_output(false);
  if (Background_Sound_Buffer != 0) {
    Direct_Sound__Loop_Sound(Background_Sound_Buffer);
    Background_Sound_Playing = 1;
  }
}

void TAnimation::Set_Effects_Volume_Percent(int percent) {
  Sound().set_volume(static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f);
}

void TAnimation::Rotate_Sound_Rule(std::uint16_t slot) {
  const TSprite_On_Screen_Record& sprite = Sprites_On_Screen[slot];
  TSprite_Types_Record& type = Sprite_Types[sprite.Sprite_Type];
  if (sprite.Player_Controlled != 1 || sprite.Control_Mode != Control_Rotate_And_Thrust || type.Rotatable != 1) return;
  if (sprite.Rotate_Command != 0)
    keep_sounding(*this, type.Rotate_Sound_Buffer, type.Loop_Rotate_Sound, type.Rotate_Sound_Playing);
  else
    fall_silent(*this, type.Rotate_Sound_Buffer, type.Rotate_Sound_Playing);
}

void TAnimation::Thrust_Sound_Rule(std::uint16_t slot) {
  const TSprite_On_Screen_Record& sprite = Sprites_On_Screen[slot];
  TSprite_Types_Record& type = Sprite_Types[sprite.Sprite_Type];
  if (sprite.Player_Controlled != 1 || sprite.Control_Mode != Control_Rotate_And_Thrust) return;
  if (sprite.Thrust_Command != 0)
    keep_sounding(*this, type.Thrust_Sound_Buffer, type.Loop_Thrust_Sound, type.Thrust_Sound_Playing);
  else
    fall_silent(*this, type.Thrust_Sound_Buffer, type.Thrust_Sound_Playing);
}

void TAnimation::Motion_Sound_Rule(std::uint16_t slot) {
  const TSprite_On_Screen_Record& sprite = Sprites_On_Screen[slot];
  TSprite_Types_Record& type = Sprite_Types[sprite.Sprite_Type];
  if (std::fabs(sprite.Current_Speed) < 0.001)
    fall_silent(*this, type.Motion_Sound_Buffer, type.Motion_Sound_Playing);
  else
    keep_sounding(*this, type.Motion_Sound_Buffer, type.Loop_Motion_Sound, type.Motion_Sound_Playing);
}

}  // namespace orbivar
