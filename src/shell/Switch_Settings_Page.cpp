// "Settings for the Switch": the settings a switch player needs, on a page over
// the playfield that the scanning light works, each button saying its value.
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <algorithm>
#include <array>

#include "settings/Settings_Table.h"
#include "shell/Orbivarp.h"

namespace orbivar {

namespace {

// The settings a press on the page changes mid-game, in the order the game's state keeps them.
enum Page_Value : std::size_t {
  Speed,
  Scan_Step,
  Pause_Hold,
  Result_Hold,
  Sound,
  Volume,
  Scan_Mode,
  Page_Value_Count,
  // Shown, not kept in a game: the next game's type, full screen, a second switch, the flash, the voice.
  Next_Game = Page_Value_Count,
  Full_Screen_Shown,
  Second_Switch,
  Flash_Look,
  Speech_Loudness,
  Page_Shown_Count
};
static_assert(Page_Shown_Count == Switch_Page_Shown_Count);
// Their keys are the rules' Switch_Page_Keys.
static_assert(Page_Value_Count == std::tuple_size_v<decltype(Cabinet_Slot::switch_page_values)>);

enum class Unit { Percent, Seconds };

// The settings that the page shows apart from its kept values, by their keys.
constexpr const char* Flash_Key = "Screen_Flash";
constexpr const char* Speech_Volume_Key = "Speech_Volume";

// A value the page steps up and down (how far, and within which range, is the rules' to say).
struct Stepped_Setting {
  Page_Value value;
  const char* label;
  Unit unit;
  const char* down;  // the word on the button that lowers the value
  const char* up;
  const char* said;  // the setting's name said short, so a caption is said within a scan step
};

enum class Action { Back, More, Back_To_First_Side, Game_Type, Lower, Raise, Sound, Full_Screen, Scan_Mode, Flash };

struct Page_Button {
  const char* name;
  Action action;
  Stepped_Setting stepped;
  const char* hint;
};

constexpr Stepped_Setting None{Speed, "", Unit::Percent, "", "", ""};
constexpr Stepped_Setting Game_Speed{Speed,
                                     QT_TRANSLATE_NOOP("Switch_Page", "Game speed"),
                                     Unit::Percent,
                                     QT_TRANSLATE_NOOP("Switch_Page", "slower"),
                                     QT_TRANSLATE_NOOP("Switch_Page", "faster"),
                                     QT_TRANSLATE_NOOP("Switch_Page", "Game")};
// A longer step is a slower light, so "slower" raises it.
constexpr Stepped_Setting Scan{Scan_Step,
                               QT_TRANSLATE_NOOP("Switch_Page", "Scan step"),
                               Unit::Seconds,
                               QT_TRANSLATE_NOOP("Switch_Page", "faster"),
                               QT_TRANSLATE_NOOP("Switch_Page", "slower"),
                               QT_TRANSLATE_NOOP("Switch_Page", "Scan")};
constexpr Stepped_Setting Hold{Pause_Hold,
                               QT_TRANSLATE_NOOP("Switch_Page", "Hold time"),
                               Unit::Seconds,
                               QT_TRANSLATE_NOOP("Switch_Page", "shorter"),
                               QT_TRANSLATE_NOOP("Switch_Page", "longer"),
                               QT_TRANSLATE_NOOP("Switch_Page", "Hold")};
constexpr Stepped_Setting Result{Result_Hold,
                                 QT_TRANSLATE_NOOP("Switch_Page", "Result time"),
                                 Unit::Seconds,
                                 QT_TRANSLATE_NOOP("Switch_Page", "shorter"),
                                 QT_TRANSLATE_NOOP("Switch_Page", "longer"),
                                 QT_TRANSLATE_NOOP("Switch_Page", "Result")};
constexpr Stepped_Setting Loudness{Volume,
                                   QT_TRANSLATE_NOOP("Switch_Page", "Volume"),
                                   Unit::Percent,
                                   QT_TRANSLATE_NOOP("Switch_Page", "down"),
                                   QT_TRANSLATE_NOOP("Switch_Page", "up"),
                                   QT_TRANSLATE_NOOP("Switch_Page", "Volume")};
constexpr Stepped_Setting Voice{Speech_Loudness,
                                QT_TRANSLATE_NOOP("Switch_Page", "Speech volume"),
                                Unit::Percent,
                                QT_TRANSLATE_NOOP("Switch_Page", "down"),
                                QT_TRANSLATE_NOOP("Switch_Page", "up"),
                                QT_TRANSLATE_NOOP("Switch_Page", "Speech")};

// In scanning order, two to a row: Back first, where the light rests.
constexpr std::array<Page_Button, Switch_Page_Button_Count> Page_Buttons = {{
    {"Switch_Back_BitBtn", Action::Back, None, QT_TRANSLATE_NOOP("Switch_Page", "Back to the pause panel")},
    {"Switch_Game_Type_BitBtn", Action::Game_Type, None,
     QT_TRANSLATE_NOOP("Switch_Page", "The type of the next game: one player, co-op, deathmatch")},
    {"Switch_Speed_Slower_BitBtn", Action::Lower, Game_Speed,
     QT_TRANSLATE_NOOP("Switch_Page", "Everything in the game slower")},
    {"Switch_Speed_Faster_BitBtn", Action::Raise, Game_Speed,
     QT_TRANSLATE_NOOP("Switch_Page", "Everything in the game faster")},
    {"Switch_Scan_Slower_BitBtn", Action::Raise, Scan,
     QT_TRANSLATE_NOOP("Switch_Page", "The light waits longer on each button")},
    {"Switch_Scan_Faster_BitBtn", Action::Lower, Scan, QT_TRANSLATE_NOOP("Switch_Page", "The light moves on sooner")},
    {"Switch_Hold_Shorter_BitBtn", Action::Lower, Hold,
     QT_TRANSLATE_NOOP("Switch_Page", "A shorter hold of the switch pauses the game")},
    {"Switch_Hold_Longer_BitBtn", Action::Raise, Hold,
     QT_TRANSLATE_NOOP("Switch_Page", "A longer hold of the switch pauses the game")},
    {"Switch_Result_Shorter_BitBtn", Action::Lower, Result,
     QT_TRANSLATE_NOOP("Switch_Page", "The result of a game stays less long")},
    {"Switch_Result_Longer_BitBtn", Action::Raise, Result,
     QT_TRANSLATE_NOOP("Switch_Page", "The result of a game stays longer")},
    {"Switch_More_BitBtn", Action::More, None,
     QT_TRANSLATE_NOOP("Switch_Page", "Sound and speech, scanning and the screen's flash")},
    {"Switch_Full_Screen_BitBtn", Action::Full_Screen, None,
     QT_TRANSLATE_NOOP("Switch_Page", "The cabinet fills the screen, or a window")},
    {"Switch_Volume_Down_BitBtn", Action::Lower, Loudness, QT_TRANSLATE_NOOP("Switch_Page", "Sound effects quieter")},
    {"Switch_Volume_Up_BitBtn", Action::Raise, Loudness, QT_TRANSLATE_NOOP("Switch_Page", "Sound effects louder")},
}};

// The second side, in its own scanning order: Back to the first side first.
constexpr std::array<Page_Button, More_Page_Button_Count> More_Buttons = {{
    {"Switch_More_Back_BitBtn", Action::Back_To_First_Side, None,
     QT_TRANSLATE_NOOP("Switch_Page", "Back to the first side of the page")},
    {"Switch_Sound_BitBtn", Action::Sound, None, QT_TRANSLATE_NOOP("Switch_Page", "Sound effects on or off")},
    {"Switch_Scan_Mode_BitBtn", Action::Scan_Mode, None,
     QT_TRANSLATE_NOOP("Switch_Page", "The light steps by itself, or player 1's switch steps it and player 2's picks")},
    {"Switch_Flash_BitBtn", Action::Flash, None,
     QT_TRANSLATE_NOOP("Switch_Page", "The screen's flash when a rocket is hit: on, soft or off")},
    {"Switch_Speech_Down_BitBtn", Action::Lower, Voice, QT_TRANSLATE_NOOP("Switch_Page", "Spoken words quieter")},
    {"Switch_Speech_Up_BitBtn", Action::Raise, Voice, QT_TRANSLATE_NOOP("Switch_Page", "Spoken words louder")},
}};

constexpr int Page_Left = 38, Page_Top = 18, Page_Width = 540, Page_Height = 384;
constexpr int Margin = 12, Column_Width = 252, Row_Top = 30, Row_Pitch = 50, Button_Height = 40;

QString amount(const Stepped_Setting& s, int value) {
  if (s.unit == Unit::Percent) return QStringLiteral("%1 %").arg(value);
  if (value <= 0)
    return s.value == Result_Hold ? QStringLiteral("0 s") : QCoreApplication::translate("Switch_Page", "off");
  return QStringLiteral("%1 s").arg(QString::number(value / 1000.0, 'g', 4));
}

// The caption shown, the few words said while it is lit (what a press does), and the
// value said once a press has changed it.
struct Caption {
  QString shown, said, value = {};
};

// A text of the tables above, in the player's language.
QString page_text(const char* text) { return QCoreApplication::translate("Switch_Page", text); }

Caption caption_of(const Page_Button& b, const std::array<std::int32_t, Page_Shown_Count>& v) {
  static const char* const game_types[3] = {QT_TRANSLATE_NOOP("Switch_Page", "one player"),
                                            QT_TRANSLATE_NOOP("Switch_Page", "co-op"),
                                            QT_TRANSLATE_NOOP("Switch_Page", "deathmatch")};
  static const char* const flash_looks[3] = {QT_TRANSLATE_NOOP("Switch_Page", "on"),
                                             QT_TRANSLATE_NOOP("Switch_Page", "soft"),
                                             QT_TRANSLATE_NOOP("Switch_Page", "off")};
  switch (b.action) {
    case Action::Back:
      return {QCoreApplication::translate("Switch_Page", "Back"), QCoreApplication::translate("Switch_Page", "Back")};
    case Action::More:
      return {QCoreApplication::translate("Switch_Page", "More \u2014 sound, scan, flash"),
              QCoreApplication::translate("Switch_Page", "More")};
    case Action::Back_To_First_Side:
      return {QCoreApplication::translate("Switch_Page", "Back"), QCoreApplication::translate("Switch_Page", "Back")};
    case Action::Game_Type: {
      const QString type = page_text(game_types[std::clamp(v[Next_Game], 0, 2)]);
      return {QCoreApplication::translate("Switch_Page", "Next game: %1 \u2014 change").arg(type),
              QCoreApplication::translate("Switch_Page", "Game type"), type};
    }
    case Action::Lower:
    case Action::Raise: {
      const QString value = amount(b.stepped, v[b.stepped.value]);
      const QString word = page_text(b.action == Action::Raise ? b.stepped.up : b.stepped.down);
      return {QStringLiteral("%1 %2 \u2014 %3").arg(page_text(b.stepped.label), value, word),
              QStringLiteral("%1 %2").arg(page_text(b.stepped.said), word).trimmed(), value};
    }
    case Action::Sound:
      return v[Sound] != 0 ? Caption{QCoreApplication::translate("Switch_Page", "Sound on \u2014 turn off"),
                                     QCoreApplication::translate("Switch_Page", "Sound off")}
                           : Caption{QCoreApplication::translate("Switch_Page", "Sound off \u2014 turn on"),
                                     QCoreApplication::translate("Switch_Page", "Sound on")};
    case Action::Full_Screen:
      return v[Full_Screen_Shown] != 0
                 ? Caption{QCoreApplication::translate("Switch_Page", "Full screen on \u2014 turn off"),
                           QCoreApplication::translate("Switch_Page", "Window")}
                 : Caption{QCoreApplication::translate("Switch_Page", "Full screen off \u2014 turn on"),
                           QCoreApplication::translate("Switch_Page", "Full screen")};
    case Action::Scan_Mode:
      if (v[Scan_Mode] != 0)
        return {QCoreApplication::translate("Switch_Page", "Step scan \u2014 scan by itself"),
                QCoreApplication::translate("Switch_Page", "Auto scan")};
      // With one switch step scanning could step but never pick: the caption says why it is not offered.
      if (v[Second_Switch] == 0)
        return {QCoreApplication::translate("Switch_Page", "Auto scan \u2014 step needs 2 switches"),
                QCoreApplication::translate("Switch_Page", "Needs two switches")};
      return {QCoreApplication::translate("Switch_Page", "Auto scan \u2014 step with 2 switches"),
              QCoreApplication::translate("Switch_Page", "Step scan")};
    case Action::Flash: {
      const QString look = page_text(flash_looks[std::clamp(v[Flash_Look], 0, 2)]);
      return {QCoreApplication::translate("Switch_Page", "Screen flash %1 \u2014 change").arg(look),
              QCoreApplication::translate("Switch_Page", "Flash"),
              QCoreApplication::translate("Switch_Page", "Flash %1").arg(look)};
    }
  }
  return {};
}

}  // namespace

QGroupBox* TMainForm1::create_switch_page_side(const char* name, const char* title, const char* said, int side) {
  auto* box = add_component<QGroupBox>(static_cast<QWidget*>(this));
  box->setTitle(QCoreApplication::translate("Switch_Page", title));
  // Said with its first button within one scan step.
  box->setProperty("Spoken_Title", QCoreApplication::translate("Switch_Page", said));
  box->setObjectName(name);
  box->setGeometry(Page_Left, Page_Top, Page_Width, Page_Height);
  box->setAutoFillBackground(true);
  box->setPalette(Pause_Game_GroupBox->palette());
  QFont font("DejaVu Sans");
  font.setPointSize(11);
  font.setBold(true);
  const std::size_t count = side == 0 ? Page_Buttons.size() : More_Buttons.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Page_Button& b = side == 0 ? Page_Buttons[i] : More_Buttons[i];
    auto* button = add_component<QPushButton>(static_cast<QWidget*>(box));
    button->setObjectName(b.name);
    button->setToolTip(QCoreApplication::translate("Switch_Page", b.hint));
    const int column = static_cast<int>(i % 2), row = static_cast<int>(i / 2);
    button->setGeometry(Margin + column * (Column_Width + Margin), Row_Top + row * Row_Pitch, Column_Width,
                        Button_Height);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(font);
    button->setProperty("Design_Font_Size", font.pointSize());
    connect(button, &QPushButton::clicked, this, [this, button, side, i] {
      take_click(button,
                 [this, side, i] { act([this, side, i] { rules_->page_side_pick(side, static_cast<int>(i)); }); });
    });
    if (side == 0)
      Switch_Settings_Buttons[i] = button;
    else
      Switch_More_Buttons[i] = button;
  }
  box->setStyleSheet(Pause_Game_GroupBox->styleSheet().replace("Pause_Game_GroupBox", name));
  box->hide();
  return box;
}

void TMainForm1::create_switch_settings_page() {
  Switch_Settings_GroupBox =
      create_switch_page_side("Switch_Settings_GroupBox", QT_TRANSLATE_NOOP("Switch_Page", " Settings for the Switch "),
                              QT_TRANSLATE_NOOP("Switch_Page", "Settings"), 0);
  Switch_More_GroupBox = create_switch_page_side("Switch_More_GroupBox",
                                                 QT_TRANSLATE_NOOP("Switch_Page", " More Settings for the Switch "),
                                                 QT_TRANSLATE_NOOP("Switch_Page", "More"), 1);
  switch_page_light_.set_buttons({Switch_Settings_Buttons.begin(), Switch_Settings_Buttons.end()});
  switch_more_light_.set_buttons({Switch_More_Buttons.begin(), Switch_More_Buttons.end()});
}

void TMainForm1::Open_Switch_Settings() {
  act([this] { rules_->open_switch_settings(); });
}

void TMainForm1::Switch_Settings_Back() {
  act([this] { rules_->switch_settings_back(); });
}

// What the captions say: the page's settings, the next game's type and full screen.
std::array<std::int32_t, Switch_Page_Shown_Count> TMainForm1::switch_page_values() const {
  std::array<std::int32_t, Switch_Page_Shown_Count> values{};
  if (!settings_) return values;
  for (std::size_t v = 0; v < Page_Value_Count; ++v) values[v] = settings_->Value(Switch_Page_Keys[v]);
  values[Next_Game] = settings_->Next_Game_Type();
  values[Full_Screen_Shown] = isFullScreen() ? 1 : 0;
  values[Second_Switch] = The_Animation && Second_Switch_Set(*The_Animation, Types()) ? 1 : 0;
  values[Flash_Look] = settings_->Value(Flash_Key);
  values[Speech_Loudness] = settings_->Value(Speech_Volume_Key);
  return values;
}

void TMainForm1::caption_switch_page() {
  if (!settings_ || !Switch_Settings_GroupBox) return;
  switch_page_captioned_ = switch_page_values();
  const auto caption_side = [this](const auto& buttons, const auto& widgets) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const Caption caption = caption_of(buttons[i], switch_page_captioned_);
      QPushButton* button = widgets[i];
      if (button->text() != caption.shown) button->setText(caption.shown);
      button->setProperty("Spoken_Caption", caption.said);
      button->setProperty("Spoken_Value", caption.value);
    }
    for (QPushButton* button : widgets) fit_caption(button);
  };
  caption_side(Page_Buttons, Switch_Settings_Buttons);
  caption_side(More_Buttons, Switch_More_Buttons);
}

// After a live tick: the lit button, and captions that a change made elsewhere (the
// settings window, a restored game) left behind.
void TMainForm1::show_switch_page() {
  if (cab_.switch_page_shown == 0 || !settings_) return;
  (cab_.switch_page_more != 0 ? switch_more_light_ : switch_page_light_).show();
  if (switch_page_values() != switch_page_captioned_) caption_switch_page();
}

}  // namespace orbivar
