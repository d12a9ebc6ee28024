// Every key of the settings section, one row each: the control it fills and where
// its value goes. The rows build the window and drive load, save, Defaults and the value push.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "settings/Orbivar_Settings_Formp.h"

namespace orbivar {

class Ini_File;
class TAnimation;
struct Sprite_Type_Numbers;

inline constexpr const char* Settings_Section = "Orbivar_Settings";

// The keys a Windows copy of the game reads; rows after these are ours alone.
inline constexpr std::size_t Shared_Settings_Keys = 48;

// The speech volume that levels the spoken words with the scan ticks: the desktop's voices
// sound 4 to 15 dB (about 9.5 on the whole) louder than the step tick at full volume.
inline constexpr int Speech_Volume_Factory = 35;

// Text: a line of text (its value is no number: the numeric reads and pushes pass it by).
enum class Setting_Kind { Spin_Edit, Check_Box, Radio_Group, Key, Page, Text };

// Pages of the settings window, in tab order.
// Network comes last, so the pages before it keep their saved indexes.
// Accessibility comes after Credits, and the picture and sound page after it, so a
// saved page index means the same page to every copy of the game.
enum Settings_Page : int {
  Page_General,
  Page_Rocket,
  Page_Saucer,
  Page_Rocket_Controls,
  Page_Credits,
  Page_Accessibility,
  Page_Display,
  Page_Network
};

// Hands a setting's value to the engine: part of the value push, run for every
// row that has one whenever a value that the engine holds changes.
using Value_Push = void (*)(TAnimation& engine, const Sprite_Type_Numbers& types, int value);

struct Setting_Row {
  const char* name;
  Setting_Kind kind;
  int minimum, maximum, step;
  int factory;  // spin value, check state (0/1), radio index, key code or page index
  const char* caption;
  int page;
  int place;  // position on its page, top to bottom
  TSpinEdit* TSettings_Form::*spin_edit = nullptr;
  TCheckBox* TSettings_Form::*check_box = nullptr;
  TRadioGroup* TSettings_Form::*radio_group = nullptr;
  QLineEdit* TSettings_Form::*line_edit = nullptr;
  const char* const* items = nullptr;  // radio groups: null-terminated
  int columns = 1;
  int player = 0;  // keys: 1 or 2
  std::uint8_t control_index = 0;
  // The change or click handler, or null when the value is only read where it is used.
  void (TSettings_Form::*handler)() = nullptr;
  // After loading, run the control's click handler even when its state did not change.
  bool click_after_load = false;
  // Where the value goes in the engine, or null when a handler or the cabinet takes it.
  Value_Push push = nullptr;
  const char* hint = "";  // the control's tool tip

  constexpr Setting_Row pushes(Value_Push to) const {
    Setting_Row row = *this;
    row.push = to;
    return row;
  }
  constexpr Setting_Row hinted(const char* text) const {
    Setting_Row row = *this;
    row.hint = text;
    return row;
  }
};

std::span<const Setting_Row> Settings_Rows();

// The address a player last joined, kept beside the rows (the rows hold numbers only).
inline constexpr const char* Net_Join_Address_Key = "Net_Join_Address";
inline constexpr const char* Net_Join_Address_Factory = "127.0.0.1:47600";

// The relay both ends of a network game go through, "USER@HOST:PORT" (empty: none).
inline constexpr const char* Net_Relay_Key = "Net_Relay";

// The row of the key with this name, or null.
const Setting_Row* Find_Setting(std::string_view name);

// The row's value as the settings window loads it from the file (a missing key is its
// factory value; the one-button boxes read as on/off), before any clamping.
std::int32_t Setting_In_File(const Ini_File& file, const Setting_Row& row);

}  // namespace orbivar
