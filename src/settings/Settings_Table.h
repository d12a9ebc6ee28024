// Every key of the settings section and the control it fills, in the order the
// file holds them: one table builds the controls and drives loading and saving.
#pragma once

#include <cstdint>
#include <span>

#include "settings/Orbivar_Settings_Formp.h"

namespace orbivar {

inline constexpr const char* Settings_Section = "Orbivar_Settings";

enum class Setting_Kind { Spin_Edit, Check_Box, Radio_Group, Key, Page };

// Pages of the settings window, in tab order.
// The picture and sound page came later and sits last, so the page index a
// settings file already holds still opens the same page.
enum Settings_Page : int { Page_General, Page_Rocket, Page_Saucer, Page_Rocket_Controls, Page_Credits, Page_Display };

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
  const char* const* items = nullptr;  // radio groups: null-terminated
  int columns = 1;
  int player = 0;  // keys: 1 or 2
  std::uint8_t control_index = 0;
  // The change or click handler, or null when the value is only read where it is used.
  void (TSettings_Form::*handler)() = nullptr;
  // After loading, run the control's click handler even when its state did not change.
  bool click_after_load = false;
  const char* hint = nullptr;  // the control's tooltip
};

std::span<const Setting_Row> Settings_Rows();

}  // namespace orbivar
