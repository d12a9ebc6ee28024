// "Settings for the Switch": the settings a switch player needs, on a page over
// the playfield that the scanning light works, each button saying its value.
#include <QGroupBox>
#include <QPushButton>
#include <algorithm>
#include <array>

#include "settings/Settings_Table.h"
#include "shell/Orbivarp.h"

namespace orbivar {

namespace {

// The settings a press on the page changes mid-game, in the order the game's state keeps them.
enum Page_Value : std::size_t { Speed, Scan_Step, Pause_Hold, Result_Hold, Sound, Volume, Page_Value_Count };
constexpr std::array<const char*, Page_Value_Count> Page_Keys = {
    "Game_Speed_Percent",      "Switch_Scan_Millisec",          "Switch_Pause_Hold_Millisec",
    "Game_Over_Hold_Millisec", "Enable_Sound_Effects_CheckBox", "Effects_Volume_Percent"};

static_assert(Page_Value_Count == std::tuple_size_v<decltype(Cabinet_Slot::switch_page_values)>);

enum class Unit { Percent, Seconds };

// A value the page steps up and down. The page never turns scanning or the long
// hold off: a player with only the switch could not turn them on again.
struct Stepped_Setting {
  Page_Value value;
  const char* label;
  int step, floor;
  Unit unit;
  const char* down;  // the word on the button that lowers the value
  const char* up;
};

enum class Action { Back, Game_Type, Lower, Raise, Sound, Full_Screen };

struct Page_Button {
  const char* name;
  Action action;
  Stepped_Setting stepped;
  const char* hint;
};

constexpr Stepped_Setting None{Speed, "", 0, 0, Unit::Percent, "", ""};
constexpr Stepped_Setting Game_Speed{Speed, "Game speed", 10, 20, Unit::Percent, "slower", "faster"};
// A longer step is a slower light, so "slower" raises it.
constexpr Stepped_Setting Scan{Scan_Step, "Scan step", 250, 250, Unit::Seconds, "faster", "slower"};
constexpr Stepped_Setting Hold{Pause_Hold, "Hold time", 1000, 1000, Unit::Seconds, "shorter", "longer"};
constexpr Stepped_Setting Result{Result_Hold, "Result time", 500, 0, Unit::Seconds, "shorter", "longer"};
constexpr Stepped_Setting Loudness{Volume, "Volume", 10, 0, Unit::Percent, "down", "up"};

// In scanning order, two to a row: Back first, where the light rests.
constexpr std::array<Page_Button, 14> Page_Buttons = {{
    {"Switch_Back_BitBtn", Action::Back, None, "Back to the pause panel"},
    {"Switch_Game_Type_BitBtn", Action::Game_Type, None, "The type of the next game: one player, co-op, deathmatch"},
    {"Switch_Speed_Slower_BitBtn", Action::Lower, Game_Speed, "Everything in the game slower"},
    {"Switch_Speed_Faster_BitBtn", Action::Raise, Game_Speed, "Everything in the game faster"},
    {"Switch_Scan_Slower_BitBtn", Action::Raise, Scan, "The light waits longer on each button"},
    {"Switch_Scan_Faster_BitBtn", Action::Lower, Scan, "The light moves on sooner"},
    {"Switch_Hold_Shorter_BitBtn", Action::Lower, Hold, "A shorter hold of the switch pauses the game"},
    {"Switch_Hold_Longer_BitBtn", Action::Raise, Hold, "A longer hold of the switch pauses the game"},
    {"Switch_Result_Shorter_BitBtn", Action::Lower, Result, "The result of a game stays less long"},
    {"Switch_Result_Longer_BitBtn", Action::Raise, Result, "The result of a game stays longer"},
    {"Switch_Sound_BitBtn", Action::Sound, None, "Sound effects on or off"},
    {"Switch_Full_Screen_BitBtn", Action::Full_Screen, None, "The cabinet fills the screen, or a window"},
    {"Switch_Volume_Down_BitBtn", Action::Lower, Loudness, "Sound effects quieter"},
    {"Switch_Volume_Up_BitBtn", Action::Raise, Loudness, "Sound effects louder"},
}};

constexpr int Page_Left = 38, Page_Top = 18, Page_Width = 540, Page_Height = 384;
constexpr int Margin = 12, Column_Width = 252, Row_Top = 30, Row_Pitch = 50, Button_Height = 40;

QString amount(const Stepped_Setting& s, int value) {
  if (s.unit == Unit::Percent) return QStringLiteral("%1 %").arg(value);
  if (value <= 0) return s.value == Result_Hold ? QStringLiteral("0 s") : QStringLiteral("off");
  return QStringLiteral("%1 s").arg(QString::number(value / 1000.0, 'g', 4));
}

}  // namespace

void TMainForm1::create_switch_settings_page() {
  Switch_Settings_GroupBox = add_component<QGroupBox>(static_cast<QWidget*>(this));
  Switch_Settings_GroupBox->setTitle(" Settings for the Switch ");
  Switch_Settings_GroupBox->setObjectName("Switch_Settings_GroupBox");
  Switch_Settings_GroupBox->setGeometry(Page_Left, Page_Top, Page_Width, Page_Height);
  Switch_Settings_GroupBox->setAutoFillBackground(true);
  Switch_Settings_GroupBox->setPalette(Pause_Game_GroupBox->palette());
  QFont font("DejaVu Sans");
  font.setPointSize(11);
  font.setBold(true);
  for (std::size_t i = 0; i < Page_Buttons.size(); ++i) {
    auto* button = add_component<QPushButton>(static_cast<QWidget*>(Switch_Settings_GroupBox));
    button->setObjectName(Page_Buttons[i].name);
    button->setToolTip(Page_Buttons[i].hint);
    const int column = static_cast<int>(i % 2), row = static_cast<int>(i / 2);
    button->setGeometry(Margin + column * (Column_Width + Margin), Row_Top + row * Row_Pitch, Column_Width,
                        Button_Height);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(font);
    button->setProperty("Design_Font_Size", font.pointSize());
    connect(button, &QPushButton::clicked, this,
            [this, button, i] { take_click(button, [this, i] { switch_page_pick(i); }); });
    Switch_Settings_Buttons[i] = button;
  }
  Switch_Settings_GroupBox->setStyleSheet(
      Pause_Game_GroupBox->styleSheet().replace("Pause_Game_GroupBox", "Switch_Settings_GroupBox"));
  switch_page_light_.set_buttons({Switch_Settings_Buttons.begin(), Switch_Settings_Buttons.end()});
  show_box(Switch_Settings_GroupBox, false);
}

void TMainForm1::Open_Switch_Settings() {
  if (!running() || !settings_ || !The_Animation) return;
  if (!paused()) Pause_Game_ButtonClick();
  show_box(Pause_Game_GroupBox, false);
  show_box(Confirm_Leave_GroupBox, false);
  caption_switch_page();
  switch_page_light_.restart(services_.clock.now_ms());
  show_box(Switch_Settings_GroupBox, true);
  Switch_Settings_GroupBox->raise();
}

// Back goes to the panel, its light on Continue, as the question's No does.
void TMainForm1::Switch_Settings_Back() {
  show_box(Switch_Settings_GroupBox, false);
  if (!running()) return;
  pause_light_.restart(services_.clock.now_ms());
  show_box(Pause_Game_GroupBox, true);
  Pause_Game_GroupBox->raise();
}

// The demo has no panel of its own to reach the page from: a long hold there opens it.
// The press that began the hold has started a game by then; the page comes over the
// demo again, where a start from the panel needs no question.
void TMainForm1::open_switch_settings_from_demo() {
  if (in_game()) Demo_ButtonClick();
  Pause_Game_ButtonClick();
  Open_Switch_Settings();
}

void TMainForm1::switch_page_pick(std::size_t index) {
  if (!settings_ || !The_Animation || index >= Page_Buttons.size()) return;
  const Page_Button& b = Page_Buttons[index];
  switch (b.action) {
    case Action::Back: Switch_Settings_Back(); return;
    case Action::Game_Type:
      settings_->Set_Next_Game_Type((std::clamp(settings_->Next_Game_Type(), 0, 2) + 1) % 3);
      break;
    case Action::Lower:
    case Action::Raise: {
      const char* key = Page_Keys[b.stepped.value];
      const Setting_Row* row = Find_Setting(key);
      const int ceiling = row ? row->maximum : b.stepped.floor;
      const int change = b.action == Action::Raise ? b.stepped.step : -b.stepped.step;
      settings_->Set_Value(key, std::clamp(settings_->Value(key) + change, b.stepped.floor, ceiling));
      break;
    }
    case Action::Sound:
      settings_->Set_Value(Page_Keys[Sound], settings_->Sound_Effects_Enabled() ? 0 : 1);
      // The box's own handler lets effects sound at once; paused, the cabinet stays silent.
      if (paused()) The_Animation->Set_Sound_Effects_Enabled(0);
      break;
    case Action::Full_Screen:
      if (!resimulating_ && picked_by_window_player()) Full_Screen_Popup_OptionClick();
      break;
  }
  caption_switch_page();
  // The light stays a whole step on the button just pressed, so it can be pressed again.
  switch_page_light_.move(0, services_.clock.now_ms());
}

// The window is the player's, not the game's: a replay leaves it be, and of a network
// game's two windows only the picker's changes (both ends run the pick).
bool TMainForm1::picked_by_window_player() const {
  if (Window_Player <= 0) return Window_Player == 0;
  return keys_player_ != 0 ? keys_player_ == Window_Player : pressed_by(Window_Player);
}

// What the captions say: the page's settings, the next game's type and full screen.
std::array<std::int32_t, 8> TMainForm1::switch_page_values() const {
  std::array<std::int32_t, 8> values{};
  if (!settings_) return values;
  for (std::size_t v = 0; v < Page_Value_Count; ++v) values[v] = settings_->Value(Page_Keys[v]);
  values[Page_Value_Count] = settings_->Next_Game_Type();
  values[Page_Value_Count + 1] = isFullScreen() ? 1 : 0;
  return values;
}

void TMainForm1::caption_switch_page() {
  if (!settings_ || !Switch_Settings_GroupBox) return;
  switch_page_captioned_ = switch_page_values();
  static const char* const game_types[3] = {"one player", "co-op", "deathmatch"};
  for (std::size_t i = 0; i < Page_Buttons.size(); ++i) {
    const Page_Button& b = Page_Buttons[i];
    QString caption;
    switch (b.action) {
      case Action::Back: caption = QStringLiteral("Back"); break;
      case Action::Game_Type:
        caption = QStringLiteral("Next game: %1 \u2014 change")
                      .arg(game_types[std::clamp(settings_->Next_Game_Type(), 0, 2)]);
        break;
      case Action::Lower:
      case Action::Raise:
        caption = QStringLiteral("%1 %2 \u2014 %3")
                      .arg(b.stepped.label, amount(b.stepped, switch_page_captioned_[b.stepped.value]),
                           b.action == Action::Raise ? b.stepped.up : b.stepped.down);
        break;
      case Action::Sound:
        caption = settings_->Sound_Effects_Enabled() ? QStringLiteral("Sound on \u2014 turn off")
                                                     : QStringLiteral("Sound off \u2014 turn on");
        break;
      case Action::Full_Screen:
        caption = isFullScreen() ? QStringLiteral("Full screen on \u2014 turn off")
                                 : QStringLiteral("Full screen off \u2014 turn on");
        break;
    }
    QPushButton* button = Switch_Settings_Buttons[i];
    if (button->text() != caption) button->setText(caption);
  }
  for (QPushButton* button : Switch_Settings_Buttons) fit_caption(button);
}

void TMainForm1::save_switch_page(Cabinet_Slot& slot) const {
  for (std::size_t v = 0; v < Page_Value_Count; ++v)
    slot.switch_page_values[v] = settings_ ? settings_->Value(Page_Keys[v]) : 0;
}

// The settings go back through their controls; what their handlers would also
// reset (the game clock's bases, the engine's sound flag) is already restored.
void TMainForm1::restore_switch_page(const Cabinet_Slot& slot) {
  if (settings_) {
    const Game_Clock::Bases bases = game_clock_.bases();
    const std::uint8_t sound = The_Animation ? The_Animation->Sound_Effects_Enabled : 0;
    for (std::size_t v = 0; v < Page_Value_Count; ++v)
      if (settings_->Value(Page_Keys[v]) != slot.switch_page_values[v])
        settings_->Set_Value(Page_Keys[v], slot.switch_page_values[v]);
    game_clock_.set_bases(bases);
    if (The_Animation) The_Animation->Sound_Effects_Enabled = sound;
  }
}

// After a live tick: the lit button, and captions that a change made elsewhere (the
// settings window, a restored game) left behind.
void TMainForm1::show_switch_page() {
  if (cab_.switch_page_shown == 0 || !settings_) return;
  switch_page_light_.show();
  if (switch_page_values() != switch_page_captioned_) caption_switch_page();
}

}  // namespace orbivar
