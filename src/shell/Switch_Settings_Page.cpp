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
enum Page_Value : std::size_t { Speed, Scan_Step, Pause_Hold, Result_Hold, Sound, Volume, Page_Value_Count };
// Their keys are the rules' Switch_Page_Keys.
static_assert(Page_Value_Count == std::tuple_size_v<decltype(Cabinet_Slot::switch_page_values)>);

enum class Unit { Percent, Seconds };

// A value the page steps up and down (how far, and within which range, is the rules' to say).
struct Stepped_Setting {
  Page_Value value;
  const char* label;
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

constexpr Stepped_Setting None{Speed, "", Unit::Percent, "", ""};
constexpr Stepped_Setting Game_Speed{Speed, QT_TRANSLATE_NOOP("Switch_Page", "Game speed"), Unit::Percent,
                                     QT_TRANSLATE_NOOP("Switch_Page", "slower"),
                                     QT_TRANSLATE_NOOP("Switch_Page", "faster")};
// A longer step is a slower light, so "slower" raises it.
constexpr Stepped_Setting Scan{Scan_Step, QT_TRANSLATE_NOOP("Switch_Page", "Scan step"), Unit::Seconds,
                               QT_TRANSLATE_NOOP("Switch_Page", "faster"), QT_TRANSLATE_NOOP("Switch_Page", "slower")};
constexpr Stepped_Setting Hold{Pause_Hold, QT_TRANSLATE_NOOP("Switch_Page", "Hold time"), Unit::Seconds,
                               QT_TRANSLATE_NOOP("Switch_Page", "shorter"), QT_TRANSLATE_NOOP("Switch_Page", "longer")};
constexpr Stepped_Setting Result{Result_Hold, QT_TRANSLATE_NOOP("Switch_Page", "Result time"), Unit::Seconds,
                                 QT_TRANSLATE_NOOP("Switch_Page", "shorter"),
                                 QT_TRANSLATE_NOOP("Switch_Page", "longer")};
constexpr Stepped_Setting Loudness{Volume, QT_TRANSLATE_NOOP("Switch_Page", "Volume"), Unit::Percent,
                                   QT_TRANSLATE_NOOP("Switch_Page", "down"), QT_TRANSLATE_NOOP("Switch_Page", "up")};

// In scanning order, two to a row: Back first, where the light rests.
constexpr std::array<Page_Button, 14> Page_Buttons = {{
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
    {"Switch_Sound_BitBtn", Action::Sound, None, QT_TRANSLATE_NOOP("Switch_Page", "Sound effects on or off")},
    {"Switch_Full_Screen_BitBtn", Action::Full_Screen, None,
     QT_TRANSLATE_NOOP("Switch_Page", "The cabinet fills the screen, or a window")},
    {"Switch_Volume_Down_BitBtn", Action::Lower, Loudness, QT_TRANSLATE_NOOP("Switch_Page", "Sound effects quieter")},
    {"Switch_Volume_Up_BitBtn", Action::Raise, Loudness, QT_TRANSLATE_NOOP("Switch_Page", "Sound effects louder")},
}};

constexpr int Page_Left = 38, Page_Top = 18, Page_Width = 540, Page_Height = 384;
constexpr int Margin = 12, Column_Width = 252, Row_Top = 30, Row_Pitch = 50, Button_Height = 40;

QString amount(const Stepped_Setting& s, int value) {
  if (s.unit == Unit::Percent) return QStringLiteral("%1 %").arg(value);
  if (value <= 0)
    return s.value == Result_Hold ? QStringLiteral("0 s") : QCoreApplication::translate("Switch_Page", "off");
  return QStringLiteral("%1 s").arg(QString::number(value / 1000.0, 'g', 4));
}

}  // namespace

void TMainForm1::create_switch_settings_page() {
  Switch_Settings_GroupBox = add_component<QGroupBox>(static_cast<QWidget*>(this));
  Switch_Settings_GroupBox->setTitle(QCoreApplication::translate("Switch_Page", " Settings for the Switch "));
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
    button->setToolTip(QCoreApplication::translate("Switch_Page", Page_Buttons[i].hint));
    const int column = static_cast<int>(i % 2), row = static_cast<int>(i / 2);
    button->setGeometry(Margin + column * (Column_Width + Margin), Row_Top + row * Row_Pitch, Column_Width,
                        Button_Height);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(font);
    button->setProperty("Design_Font_Size", font.pointSize());
    connect(button, &QPushButton::clicked, this, [this, button, i] {
      take_click(button, [this, i] { act([this, i] { rules_->switch_page_pick(static_cast<int>(i)); }); });
    });
    Switch_Settings_Buttons[i] = button;
  }
  Switch_Settings_GroupBox->setStyleSheet(
      Pause_Game_GroupBox->styleSheet().replace("Pause_Game_GroupBox", "Switch_Settings_GroupBox"));
  switch_page_light_.set_buttons({Switch_Settings_Buttons.begin(), Switch_Settings_Buttons.end()});
  Switch_Settings_GroupBox->hide();
}

void TMainForm1::Open_Switch_Settings() {
  act([this] { rules_->open_switch_settings(); });
}

void TMainForm1::Switch_Settings_Back() {
  act([this] { rules_->switch_settings_back(); });
}

// What the captions say: the page's settings, the next game's type and full screen.
std::array<std::int32_t, 8> TMainForm1::switch_page_values() const {
  std::array<std::int32_t, 8> values{};
  if (!settings_) return values;
  for (std::size_t v = 0; v < Page_Value_Count; ++v) values[v] = settings_->Value(Switch_Page_Keys[v]);
  values[Page_Value_Count] = settings_->Next_Game_Type();
  values[Page_Value_Count + 1] = isFullScreen() ? 1 : 0;
  return values;
}

void TMainForm1::caption_switch_page() {
  if (!settings_ || !Switch_Settings_GroupBox) return;
  switch_page_captioned_ = switch_page_values();
  static const char* const game_types[3] = {QT_TRANSLATE_NOOP("Switch_Page", "one player"),
                                            QT_TRANSLATE_NOOP("Switch_Page", "co-op"),
                                            QT_TRANSLATE_NOOP("Switch_Page", "deathmatch")};
  for (std::size_t i = 0; i < Page_Buttons.size(); ++i) {
    const Page_Button& b = Page_Buttons[i];
    QString caption;
    switch (b.action) {
      case Action::Back: caption = QCoreApplication::translate("Switch_Page", "Back"); break;
      case Action::Game_Type:
        caption = QCoreApplication::translate("Switch_Page", "Next game: %1 \u2014 change")
                      .arg(QCoreApplication::translate("Switch_Page",
                                                       game_types[std::clamp(settings_->Next_Game_Type(), 0, 2)]));
        break;
      case Action::Lower:
      case Action::Raise:
        caption = QStringLiteral("%1 %2 \u2014 %3")
                      .arg(QCoreApplication::translate("Switch_Page", b.stepped.label),
                           amount(b.stepped, switch_page_captioned_[b.stepped.value]),
                           QCoreApplication::translate("Switch_Page",
                                                       b.action == Action::Raise ? b.stepped.up : b.stepped.down));
        break;
      case Action::Sound:
        caption = settings_->Sound_Effects_Enabled()
                      ? QCoreApplication::translate("Switch_Page", "Sound on \u2014 turn off")
                      : QCoreApplication::translate("Switch_Page", "Sound off \u2014 turn on");
        break;
      case Action::Full_Screen:
        caption = isFullScreen() ? QCoreApplication::translate("Switch_Page", "Full screen on \u2014 turn off")
                                 : QCoreApplication::translate("Switch_Page", "Full screen off \u2014 turn on");
        break;
    }
    QPushButton* button = Switch_Settings_Buttons[i];
    if (button->text() != caption) button->setText(caption);
  }
  for (QPushButton* button : Switch_Settings_Buttons) fit_caption(button);
}

// After a live tick: the lit button, and captions that a change made elsewhere (the
// settings window, a restored game) left behind.
void TMainForm1::show_switch_page() {
  if (cab_.switch_page_shown == 0 || !settings_) return;
  switch_page_light_.show();
  if (switch_page_values() != switch_page_captioned_) caption_switch_page();
}

}  // namespace orbivar
