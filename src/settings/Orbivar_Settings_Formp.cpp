// The settings window's pages, built from the settings table, and the handlers
// that pass each setting on to the engine and the cabinet window.
#include "settings/Orbivar_Settings_Formp.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "engine/Animation_Unit.h"
#include "game/Cabinet_Rules.h"
#include "net/Enet_Link.h"
#include "net/Join_Code.h"
#include "platform/Data_Files.h"
#include "platform/Messages.h"
#include "platform/Secret_Store.h"
#include "platform/widgets/Accessible_Tree.h"
#include "platform/widgets/Desktop_Opener.h"
#include "platform/widgets/Translations.h"
#include "settings/Help_Window.h"
#include "settings/Main_Window_Link.h"
#include "settings/Settings_Scan.h"
#include "settings/Settings_Table.h"

namespace orbivar {

namespace {

constexpr const char* Page_Names[] = {
    QT_TRANSLATE_NOOP("Settings", "General"), QT_TRANSLATE_NOOP("Settings", "Rocket"),
    QT_TRANSLATE_NOOP("Settings", "Saucer"),  QT_TRANSLATE_NOOP("Settings", "Rocket Controls"),
    QT_TRANSLATE_NOOP("Settings", "Credits"), QT_TRANSLATE_NOOP("Settings", "Accessibility"),
    QT_TRANSLATE_NOOP("Settings", "Display"), QT_TRANSLATE_NOOP("Settings", "Network")};
constexpr const char* Page_Groups[] = {QT_TRANSLATE_NOOP("Settings", " General Settings : "),
                                       QT_TRANSLATE_NOOP("Settings", " Player's Rocket Settings : "),
                                       QT_TRANSLATE_NOOP("Settings", " Enemy Saucer Settings : "),
                                       nullptr,
                                       nullptr,
                                       QT_TRANSLATE_NOOP("Settings", " One Switch and Pace : "),
                                       QT_TRANSLATE_NOOP("Settings", " Picture and Sound : "),
                                       QT_TRANSLATE_NOOP("Settings", " Network Game : ")};

// Indexes the array without a range check, so callers must pass a valid page number; build_pages
// tests a row's page before calling it.
bool is_group_page(int page) { return Page_Groups[page] != nullptr; }
constexpr const char* Help_Document = "Orbivar.PDF";
constexpr const char* Help_Pages = "help/Orbivar.html";  // the same guide, for the help window

QStringList items_of(const Setting_Row& row) {
  QStringList items;
  for (int i = 0; row.items[i] != nullptr; ++i) items << QCoreApplication::translate("Settings", row.items[i]);
  return items;
}

// The buttons' pictures, drawn here so that no picture file is needed.
QIcon button_picture(const QString& caption) {
  QPixmap pixmap(22, 22);
  // A new pixmap's pixels are undefined until filled, and the transparent fill lets the button
  // face show around the drawing.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  if (caption == "Help") {
    painter.setBrush(QColor(40, 90, 200));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(2, 2, 18, 18);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(14);
    painter.setFont(font);
    painter.drawText(QRect(2, 2, 18, 18), Qt::AlignCenter, "?");
  } else if (caption == "Load") {
    painter.setPen(QColor(120, 80, 0));
    painter.setBrush(QColor(240, 200, 70));
    painter.drawRect(2, 6, 18, 13);
    painter.drawRect(2, 4, 8, 3);
  } else if (caption == "Save") {
    painter.setPen(QColor(20, 30, 90));
    painter.setBrush(QColor(60, 90, 190));
    painter.drawRect(3, 3, 16, 16);
    painter.setBrush(Qt::white);
    painter.drawRect(6, 3, 10, 6);
    painter.drawRect(6, 12, 10, 7);
  } else if (caption == "Defaults") {
    painter.setPen(QPen(QColor(180, 60, 20), 3));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. The
    // arc starts at 60 degrees and sweeps 290, ending at 350, which leaves a 70-degree gap at the
    // right; the triangle drawn next sits at the arc's start as its arrowhead.
    painter.drawArc(4, 4, 14, 14, 60 * 16, 290 * 16);
    painter.setBrush(QColor(180, 60, 20));
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(QPolygon({QPoint(12, 1), QPoint(18, 5), QPoint(12, 9)}));
  } else {
    // The tick is the picture for any caption not matched above, so OK, Join and Host share it.
    painter.setPen(QPen(QColor(20, 150, 40), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygon({QPoint(4, 11), QPoint(9, 17), QPoint(18, 5)}));
  }
  return QIcon(pixmap);
}

}  // namespace

TSettings_Form::TSettings_Form(Main_Window_Link& link, Message_Sink& messages, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      link_(link),
      messages_(messages) {
  setObjectName("Settings_Form");
  Keep_Relay_Password = &orbivar::Store_Relay_Password;
  setWindowTitle(QCoreApplication::translate("Settings", "Settings :"));
  setFixedSize(301, 470);
  // A small, narrow face: the window is kept small enough to sit beside the cabinet,
  // and the longest captions must still fit beside their spin edits.
  QFont small("DejaVu Sans");
  small.setPixelSize(10);
  small.setStretch(QFont::Condensed);
  setFont(small);

  Open_Document = [](const QString& target) { return Open_With_Desktop(target); };
  Choose_File_To_Load = [this] {
    QFileDialog dialog(this, QCoreApplication::translate("Settings", "Load Settings From :"),
                       QString::fromStdString(link_.Program_Folder()),
                       QCoreApplication::translate("Settings", "INI Files (*.ini)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Qt's own dialog matches the filter whatever the letter case of ".ini".
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().front()
                                                                                   : QString();
  };
  Choose_File_To_Save = [this] {
    QFileDialog dialog(this, QCoreApplication::translate("Settings", "Save Current Settings To :"),
                       QString::fromStdString(link_.Program_Folder()),
                       QCoreApplication::translate("Settings", "INI Files (*.ini)"));
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.selectFile(QString());
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().front()
                                                                                   : QString();
  };

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  Settings_PageControl = new QTabWidget(this);
  Settings_PageControl->setObjectName("Settings_PageControl");
  Settings_PageControl->setUsesScrollButtons(false);
  Settings_PageControl->setStyleSheet("QTabBar::tab { padding: 3px 5px; }");
  layout->addWidget(Settings_PageControl, 1);
  build_pages();
  build_buttons();
  bind_handlers();
  // Check boxes and radio buttons take the platform's own font for their class
  // unless told otherwise; the window's face must hold for all of them.
  for (QWidget* child : findChildren<QWidget*>())
    if (!child->testAttribute(Qt::WA_SetFont)) child->setFont(small);
  // Wide enough for every page's caption in full: a tab cut to "Di..." names no page.
  const int tabs = Settings_PageControl->tabBar()->sizeHint().width() + 2 * layout->contentsMargins().left() + 4;
  // And for every page's captions beside their controls, in a language longer than English.
  setFixedSize(std::max({width(), tabs, layout->minimumSize().width()}),
               std::max(height(), layout->minimumSize().height()));
}

// Defined in this file, where Help_Window is a complete type, because destroying the owned help
// window needs its full definition.
TSettings_Form::~TSettings_Form() = default;

int TSettings_Form::Active_Page_Index() const { return Settings_PageControl->currentIndex(); }

void TSettings_Form::Set_Active_Page_Index(int index) {
  // An index out of range goes to the nearest page instead of being refused: with eight pages, 12
  // selects page 7 and -3 selects page 0.
  Settings_PageControl->setCurrentIndex(std::clamp(index, 0, Settings_PageControl->count() - 1));
}

// ---- Building ---------------------------------------------------------------------------------

void TSettings_Form::build_pages() {
  std::vector<QWidget*> pages;
  for (const char* name : Page_Names) {
    auto* page = new QWidget;
    page->setObjectName(QString(name).replace(' ', '_') + "_TabSheet");
    Settings_PageControl->addTab(page, QCoreApplication::translate("Settings", name));
    pages.push_back(page);
  }

  // The pages of settings: one group each, rows in the order of their places.
  std::vector<QGridLayout*> grids(std::size(Page_Names), nullptr);
  for (int p = Page_General; p <= Page_Network; ++p) {
    if (!is_group_page(p)) continue;
    auto* outer = new QVBoxLayout(pages[static_cast<std::size_t>(p)]);
    outer->setContentsMargins(2, 2, 2, 2);
    auto* group = new QGroupBox(QCoreApplication::translate("Settings", Page_Groups[p]));
    outer->addWidget(group);
    outer->addStretch(1);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(4, 0, 4, 2);
    grid->setVerticalSpacing(0);
    grid->setColumnStretch(0, 1);
    grids[static_cast<std::size_t>(p)] = grid;
  }
  std::vector<const Setting_Row*> placed;
  for (const Setting_Row& row : Settings_Rows())
    if (row.page >= Page_General && row.page <= Page_Network && is_group_page(row.page)) placed.push_back(&row);
  std::stable_sort(placed.begin(), placed.end(), [](const Setting_Row* a, const Setting_Row* b) {
    return a->page != b->page ? a->page < b->page : a->place < b->place;
  });
  for (const Setting_Row* row : placed) {
    QGridLayout* grid = grids[static_cast<std::size_t>(row->page)];
    const int line = grid->rowCount();
    QWidget* control = nullptr;
    // A field with its caption before it: the caption, its buddy, names it to a screen reader.
    const auto captioned = [&](QWidget* field) {
      auto* caption = new QLabel(QCoreApplication::translate("Settings", row->caption));
      caption->setToolTip(QCoreApplication::translate("Settings", row->hint));
      caption->setBuddy(field);
      grid->addWidget(caption, line, 0);
      grid->addWidget(field, line, 1);
      control = field;
    };
    switch (row->kind) {
      case Setting_Kind::Spin_Edit: {
        auto* edit = new TSpinEdit(row->name, row->minimum, row->maximum, row->step, row->factory);
        edit->setFixedSize(58, 18);
        this->*(row->spin_edit) = edit;
        captioned(edit);
        break;
      }
      case Setting_Kind::Check_Box: {
        auto* box = new TCheckBox(row->name, QCoreApplication::translate("Settings", row->caption), row->factory != 0);
        this->*(row->check_box) = box;
        grid->addWidget(box, line, 0, 1, 2);
        control = box;
        break;
      }
      case Setting_Kind::Radio_Group: {
        auto* group = new TRadioGroup(row->name, QCoreApplication::translate("Settings", row->caption), items_of(*row),
                                      row->columns, row->factory);
        this->*(row->radio_group) = group;
        grid->addWidget(group, line, 0, 1, 2);
        control = group;
        break;
      }
      case Setting_Kind::Text: {
        auto* edit = new QLineEdit;
        edit->setObjectName(row->name);
        edit->setMaxLength(row->maximum);
        edit->setFixedWidth(160);
        this->*(row->line_edit) = edit;
        captioned(edit);
        break;
      }
      case Setting_Kind::Key:
      case Setting_Kind::Page: break;
    }
    if (control != nullptr) control->setToolTip(QCoreApplication::translate("Settings", row->hint));
  }
  // The FPS box is drawn with its box on the right of its text.
  FPS_Limit_CheckBox->setLayoutDirection(Qt::RightToLeft);

  QGridLayout* general = grids[Page_General];
  Stay_On_Top_Of_Other_Windows_RadioGroup = new TRadioGroup(
      "Stay_On_Top_Of_Other_Windows_RadioGroup",
      QCoreApplication::translate("Settings", " Stay on Top (of other Windows) : "),
      {QCoreApplication::translate("Settings", "No"), QCoreApplication::translate("Settings", "Yes")}, 2, 0);
  general->addWidget(Stay_On_Top_Of_Other_Windows_RadioGroup, general->rowCount(), 0, 1, 2);
  Game_Time_Elapsed_In_Seconds_SpinEdit =
      new TSpinEdit("Game_Time_Elapsed_In_Seconds_SpinEdit", 0, 1000, 1, 0, pages[Page_General]);
  Game_Time_Elapsed_In_Seconds_SpinEdit->hide();
  Pause_Game_CheckBox = new TCheckBox("Pause_Game_CheckBox", "Pause Game", false, pages[Page_General]);
  Pause_Game_CheckBox->hide();
  // The cabinet's own state, kept here for its handlers: nothing for a reader to find.
  Leave_Out_Of_Accessible_Tree(*Game_Time_Elapsed_In_Seconds_SpinEdit);
  Leave_Out_Of_Accessible_Tree(*Pause_Game_CheckBox);

  QGridLayout* network = grids[Page_Network];
  // The page's own fields after its table rows, each with its caption as its name and its hint.
  const auto network_field = [network](const QString& caption_text, const char* name, int max_length,
                                       const QString& hint) {
    auto* caption = new QLabel(caption_text);
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setMaxLength(max_length);
    edit->setFixedWidth(160);
    caption->setToolTip(hint);
    edit->setToolTip(hint);
    caption->setBuddy(edit);
    const int line = network->rowCount();
    network->addWidget(caption, line, 0);
    network->addWidget(edit, line, 1);
    return edit;
  };
  Net_Join_Address_Edit = network_field(
      QCoreApplication::translate("Settings", "Address to Join (ADDRESS:PORT) :"), "Net_Join_Address_Edit", 255,
      QCoreApplication::translate("Settings", "The host Join connects to; kept from the last game joined"));
  Net_Join_Address_Edit->setText(Net_Join_Address_Factory);
  Net_Join_Code_Edit =
      network_field(QCoreApplication::translate("Settings", "Join Code (the host shows it) :"), "Net_Join_Code_Edit",
                    static_cast<int>(net::Max_Join_Code_Length),
                    QCoreApplication::translate(
                        "Settings", "The code of the game Join takes part in; empty for a host that needs none"));
  Net_Relay_Password_Edit = network_field(
      QCoreApplication::translate("Settings", "Relay Password (kept in the secret store) :"), "Net_Relay_Password_Edit",
      255,
      QCoreApplication::translate("Settings",
                                  "Typed once and kept in the desktop's secret store when the settings are saved, "
                                  "never in the settings file; empty keeps the one stored"));
  Net_Relay_Password_Edit->setEchoMode(QLineEdit::Password);

  build_key_page(pages[Page_Rocket_Controls]);
  build_credits_page(pages[Page_Credits]);
}

void TSettings_Form::build_buttons() {
  auto* row = new QHBoxLayout;
  row->setSpacing(2);
  const auto add = [&](const char* name, const char* caption, const char* hint) {
    auto* button = new TBitBtn(name, QCoreApplication::translate("Settings", caption),
                               QCoreApplication::translate("Settings", hint), this);
    button->setIcon(button_picture(caption));
    button->setIconSize(QSize(22, 22));
    // As the design where the caption fits; wider where a language needs it.
    button->setFixedSize(std::max(56, button->sizeHint().width()), 44);
    row->addWidget(button);
    return button;
  };
  Help_BitBtn = add("Help_BitBtn", QT_TRANSLATE_NOOP("Settings", "Help"),
                    QT_TRANSLATE_NOOP("Settings", "Show the on-line help."));
  Load_Settings_From_INI_File_BitBtn = add("Load_Settings_From_INI_File_BitBtn", QT_TRANSLATE_NOOP("Settings", "Load"),
                                           QT_TRANSLATE_NOOP("Settings", "Load Settings from INI File"));
  Save_Settings_To_INI_File_BitBtn = add("Save_Settings_To_INI_File_BitBtn", QT_TRANSLATE_NOOP("Settings", "Save"),
                                         QT_TRANSLATE_NOOP("Settings", "Save Settings to INI File"));
  Restore_Factory_Defaults_BitBtn = add("Restore_Factory_Defaults_BitBtn", QT_TRANSLATE_NOOP("Settings", "Defaults"),
                                        QT_TRANSLATE_NOOP("Settings", "Restore factory default settings"));
  Close_BitBtn = add("Close_BitBtn", QT_TRANSLATE_NOOP("Settings", "OK"),
                     QT_TRANSLATE_NOOP("Settings", "Close the settings window"));
  // Under every page, so a switch player reaches them by the scan from wherever the window opens.
  Net_Join_BitBtn = add("Net_Join_BitBtn", QT_TRANSLATE_NOOP("Settings", "Join"),
                        QT_TRANSLATE_NOOP("Settings", "Join the network game at the address on the Network page"));
  Net_Host_BitBtn = add("Net_Host_BitBtn", QT_TRANSLATE_NOOP("Settings", "Host"),
                        QT_TRANSLATE_NOOP("Settings", "Host a network game on the port on the Network page"));
  // The buttons the light rests on show it by their own look.
  for (TBitBtn* button : {Help_BitBtn, Close_BitBtn, Net_Join_BitBtn, Net_Host_BitBtn})
    button->setStyleSheet(Scanning_Light::Lit_Style());
  static_cast<QVBoxLayout*>(layout())->addLayout(row);
  scan_ = std::make_unique<Settings_Scan>(*this, Light, [this] { return link_.Now_Ms(); });
  scan_->to_tabs();
}

void TSettings_Form::bind_handlers() {
  for (const Setting_Row& row : Settings_Rows()) {
    if (row.handler == nullptr) continue;
    auto handler = [this, method = row.handler] { (this->*method)(); };
    if (row.spin_edit) (this->*(row.spin_edit))->On_Change(handler);
    if (row.check_box) (this->*(row.check_box))->On_Click(handler);
    if (row.radio_group) (this->*(row.radio_group))->On_Click(handler);
  }
  Stay_On_Top_Of_Other_Windows_RadioGroup->On_Click([this] { Stay_On_Top_Of_Other_Windows_RadioGroupClick(); });

  Help_BitBtn->On_Click([this] { Help_BitBtnClick(); });
  Load_Settings_From_INI_File_BitBtn->On_Click([this] { Load_Settings_From_INI_File_BitBtnClick(); });
  Save_Settings_To_INI_File_BitBtn->On_Click([this] { Save_Settings_To_INI_File_BitBtnClick(); });
  Restore_Factory_Defaults_BitBtn->On_Click([this] { Restore_Factory_Defaults_BitBtnClick(); });
  Close_BitBtn->On_Click([this] { Close_BitBtnClick(); });
  // Either leads to a network game that takes the place of the game under way, so one stray
  // press must not do it.
  Net_Join_BitBtn->On_Click([this] {
    scan_->ask_leave(QCoreApplication::translate("Settings", "A game joined at %1 takes its place once it begins.")
                         .arg(Net_Join_Address_Edit->text().trimmed()),
                     Net_Join_BitBtn, [this] { Net_Join_BitBtnClick(); });
  });
  Net_Host_BitBtn->On_Click([this] {
    scan_->ask_leave(
        QCoreApplication::translate("Settings", "A network game you host takes its place once a player joins."),
        Net_Host_BitBtn, [this] { Net_Host_BitBtnClick(); });
  });
  Author_WEB_Site_Link_Label_StaticText->On_Click([this] { Author_WEB_Site_Link_Label_StaticTextClick(); });
  Orbivar_Fans_WEB_Link_Label_StaticText->On_Click([this] { Orbivar_Fans_WEB_Link_Label_StaticTextClick(); });
  PayPal_Donations_Label->On_Click([this] { PayPal_Donations_LabelClick(); });
  PayPal_Image->On_Click([this] { PayPal_ImageClick(); });
}

// ---- The value push and the other setting handlers -----------------------------------------------

void TSettings_Form::Switch_Scan_Mode_RadioGroupClick() {
  TAnimation* engine = link_.Engine();
  if (Switch_Scan_Mode_RadioGroup->ItemIndex() != 1 || engine == nullptr || Second_Switch_Set(*engine, link_.Types()))
    return;
  Switch_Scan_Mode_RadioGroup->Set_Item_Index(0);
  messages_.show(Message_Kind::Information,
                 QCoreApplication::translate(
                     "Settings",
                     "Step scanning needs a second switch: player 1's switch moves the light and player 2's picks the "
                     "lit button. Give player 2 a fire key (Rocket Controls page) first; until then the light goes on "
                     "scanning by itself.")
                     .toStdString());
}

void TSettings_Form::Air_Resistance_Friction_SpinEditChange() {
  // Whichever control changed, all rows with a push function are sent to the engine again, so one
  // handler can serve many controls. Before the engine exists nothing is sent and the values wait
  // in the controls; they need another push once it has been created.
  TAnimation* engine = link_.Engine();
  if (engine == nullptr) return;
  for (const Setting_Row& row : Settings_Rows())
    if (row.push != nullptr) row.push(*engine, link_.Types(), Setting_Value(row));
}

int TSettings_Form::Setting_Value(const Setting_Row& row) const {
  switch (row.kind) {
    case Setting_Kind::Spin_Edit: return (this->*(row.spin_edit))->Value();
    case Setting_Kind::Check_Box: return (this->*(row.check_box))->Checked() ? 1 : 0;
    case Setting_Kind::Radio_Group: return (this->*(row.radio_group))->ItemIndex();
    case Setting_Kind::Page: return Active_Page_Index();
    case Setting_Kind::Text: return 0;
    case Setting_Kind::Key: break;
  }
  TAnimation* engine = link_.Engine();
  const std::uint16_t type = row.player == 1 ? link_.Types().Player_1_Ship_Type : link_.Types().Player_2_Ship_Type;
  return engine != nullptr ? engine->Get_Control_Key(type, row.control_index) : row.factory;
}

void TSettings_Form::Set_Setting_Value(const Setting_Row& row, int value) {
  switch (row.kind) {
    case Setting_Kind::Spin_Edit: (this->*(row.spin_edit))->Set_Value(value); break;
    case Setting_Kind::Check_Box: (this->*(row.check_box))->Set_Checked(value != 0); break;
    case Setting_Kind::Radio_Group: (this->*(row.radio_group))->Set_Item_Index(value); break;
    case Setting_Kind::Page: Set_Active_Page_Index(value); break;
    case Setting_Kind::Text: break;
    case Setting_Kind::Key:
      if (TAnimation* engine = link_.Engine()) {
        std::string name;
        const std::uint16_t type =
            row.player == 1 ? link_.Types().Player_1_Ship_Type : link_.Types().Player_2_Ship_Type;
        engine->Update_A_Control_For_A_Sprite(type, row.control_index, name, 0, value);
      }
      Update_Key_Control_Labels_ButtonClick();
      break;
  }
}

void TSettings_Form::Player_Bullet_Type_RadioGroupClick() { Air_Resistance_Friction_SpinEditChange(); }

// A step shorter than a quarter second cannot be followed; anything set between
// off and the shortest step (from a hand-edited file) becomes the shortest step.
void TSettings_Form::Switch_Scan_Millisec_SpinEditChange() {
  const int value = Switch_Scan_Millisec_SpinEdit->Value();
  // For example, 100 becomes 250 while 0 stays 0 and keeps scanning off. The corrected 250 no
  // longer meets the condition, so a second run of this handler changes nothing.
  if (value > 0 && value < 250) Switch_Scan_Millisec_SpinEdit->Set_Value(250);
}

// Under a second a long hold could not be told from ordinary play.
void TSettings_Form::Switch_Pause_Hold_Millisec_SpinEditChange() {
  const int value = Switch_Pause_Hold_Millisec_SpinEdit->Value();
  // A hold of 400 becomes 1000, and 0 is left as it is. As with the scan step, the corrected value
  // passes the test and cannot set off a further correction.
  if (value > 0 && value < 1000) Switch_Pause_Hold_Millisec_SpinEdit->Set_Value(1000);
}

void TSettings_Form::Game_Speed_Percent_SpinEditChange() {
  link_.Set_Game_Speed_Percent(Game_Speed_Percent_SpinEdit->Value());
}

void TSettings_Form::FPS_Limit_CheckBoxClick() {
  // The values are milliseconds between ticks: 30 allows about 33 ticks a second, and 5 up to 200.
  link_.Set_Game_Timer_Interval(FPS_Limit_CheckBox->Checked() ? 30 : 5);
}

void TSettings_Form::Show_Speed_and_Status_Boxes_CheckBoxClick() {
  link_.Set_Status_Read_Outs_Visible(Show_Speed_and_Status_Boxes_CheckBox->Checked());
}

void TSettings_Form::Number_Of_Saucers_On_Screen_At_Once_SpinEditChange() {
  link_.Draw_Enemy_Ships_On_Screen_ButtonClick();
  const int saucers = Number_Of_Saucers_On_Screen_At_Once_SpinEdit->Value();
  // The number that brings the saucers back must stay below the number on screen. With 5 saucers
  // and a threshold of 5, the threshold drops to 4; if that change runs the other handler, it
  // finds 4 below 5 and stops there.
  if (Saucer_Reinstate_All_When_Number_Equals_SpinEdit->Value() >= saucers)
    Saucer_Reinstate_All_When_Number_Equals_SpinEdit->Set_Value(saucers - 1);
}

void TSettings_Form::Saucer_Reinstate_All_When_Number_Equals_SpinEditChange() {
  const int reinstate = Saucer_Reinstate_All_When_Number_Equals_SpinEdit->Value();
  // Keeps the same rule from the other side by raising the saucer count: a threshold of 6 with 4
  // saucers makes the count 7. Here the player's threshold is kept, where the handler above keeps
  // the player's count.
  if (reinstate >= Number_Of_Saucers_On_Screen_At_Once_SpinEdit->Value())
    Number_Of_Saucers_On_Screen_At_Once_SpinEdit->Set_Value(reinstate + 1);
}

void TSettings_Form::Enable_Sound_Effects_CheckBoxClick() {
  TAnimation* engine = link_.Engine();
  if (engine == nullptr) return;
  const bool checked = Enable_Sound_Effects_CheckBox->Checked();
  engine->Set_Sound_Effects_Enabled(checked ? 1 : 0);
  // Between games the cabinet is silent; the box takes effect when a game starts.
  const std::uint16_t mode = link_.Game_Mode();
  // Demo, start-up and exit do not count as played, so a checked box in the demo ends with sound
  // switched off in the engine while the box itself stays checked.
  if (checked && !Is_Game_Played(mode)) engine->Set_Sound_Effects_Enabled(0);
}

void TSettings_Form::Player_Scores_for_Rocket_Saucer_collission_CheckBoxClick() {
  if (TAnimation* engine = link_.Engine())
    engine->Set_Collision_Points(link_.Types().Player_1_Ship_Type,
                                 Player_Scores_for_Rocket_Saucer_collission_CheckBox->Checked() ? 1 : 0);
}

void TSettings_Form::Saucer_Scores_for_Rocket_Saucer_collission_CheckBoxClick() {
  if (TAnimation* engine = link_.Engine())
    engine->Set_Collision_Points(link_.Types().Saucer_Type,
                                 Saucer_Scores_for_Rocket_Saucer_collission_CheckBox->Checked() ? 1 : 0);
}

void TSettings_Form::Disable_Collission_Detection_CheckBoxClick() {
  if (TAnimation* engine = link_.Engine())
    engine->Set_Collision_Detection_Disabled(Disable_Collission_Detection_CheckBox->Checked() ? 1 : 0);
}

void TSettings_Form::Show_Attraction_Panel_Start_Button_etc_CheckBoxClick() { link_.FormResize(); }

// The cabinet reads the picture settings when it lays itself out.
void TSettings_Form::Picture_Scaling_RadioGroupClick() { link_.FormResize(); }

// ---- The frame and its buttons -------------------------------------------------------------------

void TSettings_Form::Close_BitBtnClick() { hide(); }

// A change here would change this end's game alone and put the two ends out of step;
// Join and Host would save the host's settings over this player's own file.
void TSettings_Form::Hold_For_Network_Game(bool held) {
  if (held == held_for_network_) return;
  held_for_network_ = held;
  for (int page = 0; page < Settings_PageControl->count(); ++page)
    Settings_PageControl->widget(page)->setEnabled(!held);
  for (TBitBtn* button :
       {Load_Settings_From_INI_File_BitBtn, Restore_Factory_Defaults_BitBtn, Net_Join_BitBtn, Net_Host_BitBtn})
    button->setEnabled(!held);
  setWindowTitle(held ? QCoreApplication::translate("Settings", "Settings : set by the host")
                      : QCoreApplication::translate("Settings", "Settings :"));
  scan_->to_tabs();
}

// The network game is a game of its own (the host's settings and seed), which the program
// builds its window anew for; what the page shows is saved first and kept.
void TSettings_Form::Net_Host_BitBtnClick() {
  // A failed save stops here, so the program is not restarted with settings that were never
  // written. Restart_For_Network may be unset, in which case the button only saves.
  if (!Save_Settings_Screen_Settings_ButtonClick(link_.Settings_File_Path())) return;
  if (Restart_For_Network) Restart_For_Network({"--host", QString::number(Net_Host_Port_SpinEdit->Value())});
}

void TSettings_Form::Net_Join_BitBtnClick() {
  const QString address = Net_Join_Address_Edit->text().trimmed();
  std::string error;
  if (!net::parse_net_address(address.toStdString(), true, error)) {
    messages_.show(Message_Kind::Error, QCoreApplication::translate("Settings", "The address to join, \"%1\", %2.")
                                            .arg(address, QString::fromStdString(error))
                                            .toStdString());
    return;
  }
  QStringList options{"--join", address};
  if (const QString typed = Net_Join_Code_Edit->text().trimmed(); !typed.isEmpty()) {
    const auto code = net::parse_join_code(typed.toStdString(), error);
    if (!code) {
      messages_.show(Message_Kind::Error, QCoreApplication::translate("Settings", "The join code, %1.")
                                              .arg(QString::fromStdString(error))
                                              .toStdString());
      return;
    }
    options << "--code" << QString::fromStdString(*code);
  }
  if (!Save_Settings_Screen_Settings_ButtonClick(link_.Settings_File_Path())) return;
  if (Restart_For_Network) Restart_For_Network(options);
}

void TSettings_Form::Stay_On_Top_Of_Other_Windows_RadioGroupClick() {
  // Item 1 is "Yes" in the list build_pages gives this group.
  const bool on_top = Stay_On_Top_Of_Other_Windows_RadioGroup->ItemIndex() == 1;
  // When the flag already has the wanted value there is nothing to change, and the window is
  // spared being hidden and shown again.
  if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on_top) return;
  // Changing a window flag hides the window; it comes back where it was, without
  // taking the focus from the game.
  const bool was_visible = isVisible();
  const QPoint where = pos();
  setWindowFlag(Qt::WindowStaysOnTopHint, on_top);
  // A window that was hidden stays hidden and only carries the new flag for the next time it is
  // shown.
  if (!was_visible) return;
  move(where);
  const bool was_without_activation = testAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_ShowWithoutActivating, true);
  show();
  // The attribute is put back so that later openings of the window take the focus, or not, just as
  // they did before.
  setAttribute(Qt::WA_ShowWithoutActivating, was_without_activation);
}

// In one-button play the guide opens in the game's own window, which the switch
// can page through and close; an outside viewer would take the switch's presses
// and give no way back. Otherwise the desktop's PDF viewer, as ever.
void TSettings_Form::open_help_document() {
  // Looked for beside the program (or where an installed copy keeps its documents),
  // not in whatever folder the game was started from.
  const Data_Files files(link_.Program_Folder());
  const std::string path = In_Spoken_Language(files, Help_Document);
  const bool one_button = P1_One_Button_Game_CheckBox->Checked() || P2_One_Button_Game_CheckBox->Checked();
  if (one_button && show_guide_window()) return;
  // A desktop viewer would take the switch's presses and never give them back: one-button
  // play says what is missing, in a box the switch closes, and opens nothing outside.
  if (one_button) {
    if (!file_exists(In_Spoken_Language(files, Help_Pages)))
      messages_.show(Message_Kind::Information,
                     QCoreApplication::translate("Settings",
                                                 "The guide \"%1\" is missing, so Help has nothing to show; "
                                                 "reinstalling the game brings it back. Press your switch to close "
                                                 "this box.")
                         .arg(QString::fromStdString(In_Spoken_Language(files, Help_Pages)))
                         .toStdString());
    return;
  }
  const bool present = file_exists(path);
  if (present && Open_Document(QString::fromStdString(path))) return;
  // Without a PDF viewer the player would otherwise see nothing at all.
  const bool in_window = !one_button && file_exists(In_Spoken_Language(files, Help_Pages)) && show_guide_window();
  messages_.show(
      Message_Kind::Information,
      (in_window ? QCoreApplication::translate("Settings",
                                               "The help document \"%1\" could not be opened (%2); the "
                                               "guide is shown in the game's own help window instead.")
                 : QCoreApplication::translate("Settings", "The help document \"%1\" could not be opened (%2)."))
          .arg(QString::fromStdString(path),
               present ? QCoreApplication::translate("Settings", "no program to show PDF files was found")
                       : QCoreApplication::translate("Settings", "the file is missing"))
          .toStdString());
}

bool TSettings_Form::show_guide_window() {
  const Data_Files files(link_.Program_Folder());
  if (!help_window_) {
    help_window_ = std::make_unique<Help_Window>();
    help_window_->Open_Pdf = [this, files] { open_pdf_viewer(In_Spoken_Language(files, Help_Document)); };
  }
  const Guide_Load guide = help_window_->Load_Guide(QString::fromStdString(In_Spoken_Language(files, Help_Pages)));
  if (!guide.problems.empty()) {
    std::string text;
    for (const std::string& problem : guide.problems) text += (text.empty() ? "" : "\r\n") + problem;
    messages_.show(guide.shown ? Message_Kind::Warning : Message_Kind::Error, text);
  }
  if (!guide.shown) return false;
  // Shown without taking the keys: the cabinet's switch goes on working it.
  help_window_->setAttribute(Qt::WA_ShowWithoutActivating, true);
  if (!help_window_->isVisible()) link_.Place_Clear_Of_Panel(help_window_.get());
  help_window_->show();
  help_window_->raise();
  return true;
}

void TSettings_Form::open_pdf_viewer(const std::string& path) {
  if (file_exists(path) && Open_Document(QString::fromStdString(path))) return;
  messages_.show(
      Message_Kind::Information,
      QCoreApplication::translate("Settings", "The help document \"%1\" could not be opened in a PDF viewer (%2).")
          .arg(QString::fromStdString(path),
               file_exists(path) ? QCoreApplication::translate("Settings", "no program to show PDF files was found")
                                 : QCoreApplication::translate("Settings", "the file is missing"))
          .toStdString());
}

void TSettings_Form::Help_BitBtnClick() { open_help_document(); }

void TSettings_Form::Load_Settings_From_INI_File_BitBtnClick() {
  const QString file = Choose_File_To_Load();
  if (!file.isEmpty()) Load_Settings_Screen_Settings_ButtonClick(file.toStdString());
}

void TSettings_Form::Save_Settings_To_INI_File_BitBtnClick() {
  const QString file = Choose_File_To_Save();
  if (!file.isEmpty()) Save_Settings_Screen_Settings_ButtonClick(With_Ini_Extension(file).toStdString());
}

QString TSettings_Form::With_Ini_Extension(const QString& file_name) {
  // "mine" becomes "mine.INI" and "mine.ini" is kept as typed. Another ending is not replaced, so
  // "mine.txt" becomes "mine.txt.INI".
  return file_name.endsWith(".ini", Qt::CaseInsensitive) ? file_name : file_name + ".INI";
}

}  // namespace orbivar

namespace orbivar {

namespace {

// There is no donation address: the project takes no money. The text and the
// picture stay hidden and, should they ever be shown, lead to the help document.
constexpr const char* Donation_Address = "";

}  // namespace

void TSettings_Form::build_credits_page(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->setSpacing(4);
  const auto heading = [&](const char* text) {
    auto* label = new QLabel(QCoreApplication::translate("Settings", text));
    QFont font = label->font();
    font.setPixelSize(16);
    font.setBold(true);
    font.setUnderline(true);
    label->setFont(font);
    layout->addWidget(label);
  };
  const auto line = [&](const char* text) {
    auto* label = new QLabel(QCoreApplication::translate("Settings", text));
    label->setWordWrap(true);
    layout->addWidget(label);
  };
  const auto link = [&](const char* name, const char* text) {
    auto* label = new TStaticText(name, QCoreApplication::translate("Settings", text));
    label->setStyleSheet("color: #0000ff; font-weight: bold; text-decoration: underline;");
    label->setCursor(Qt::PointingHandCursor);
    label->setToolTip(QCoreApplication::translate("Settings", "Opens the help document, Orbivar.PDF"));
    layout->addWidget(label);
    return label;
  };
  heading(QT_TRANSLATE_NOOP("Settings", "Developer / Tester :"));
  line(QT_TRANSLATE_NOOP("Settings", "The Orbivar Simulator team"));
  Author_WEB_Site_Link_Label_StaticText =
      link("Author_WEB_Site_Link_Label_StaticText", QT_TRANSLATE_NOOP("Settings", "How to play (Orbivar.PDF)"));
  layout->addSpacing(14);
  heading(QT_TRANSLATE_NOOP("Settings", "Consultant / Tester :"));
  line(QT_TRANSLATE_NOOP("Settings", "Everyone who played the one-switch edition and told us what to mend"));
  Orbivar_Fans_WEB_Link_Label_StaticText =
      link("Orbivar_Fans_WEB_Link_Label_StaticText",
           QT_TRANSLATE_NOOP("Settings", "Keys, settings and scoring (Orbivar.PDF)"));
  layout->addSpacing(14);
  PayPal_Donations_Label = new TStaticText("PayPal_Donations_Label", "Donations");
  PayPal_Donations_Label->setCursor(Qt::PointingHandCursor);
  PayPal_Donations_Label->hide();
  Leave_Out_Of_Accessible_Tree(*PayPal_Donations_Label);
  layout->addWidget(PayPal_Donations_Label);
  PayPal_Image = new TStaticText("PayPal_Image", "");
  PayPal_Image->setCursor(Qt::PointingHandCursor);
  PayPal_Image->hide();
  layout->addWidget(PayPal_Image);
  PayPal_WEB_Address_Label = new TStaticText("PayPal_WEB_Address_Label", Donation_Address, page);
  PayPal_WEB_Address_Label->hide();
  Leave_Out_Of_Accessible_Tree(*PayPal_WEB_Address_Label);
  layout->addStretch(1);
  line(QT_TRANSLATE_NOOP("Settings",
                         "Orbivar Simulator: every picture and sound in it is drawn and made by the game itself."));
}

void TSettings_Form::Author_WEB_Site_Link_Label_StaticTextClick() { open_help_document(); }
void TSettings_Form::Orbivar_Fans_WEB_Link_Label_StaticTextClick() { open_help_document(); }

void TSettings_Form::PayPal_Donations_LabelClick() {
  const QString address = PayPal_WEB_Address_Label->Caption();
  if (address.startsWith("https://")) {
    Open_Document(address);
  } else {
    open_help_document();
  }
}

// The picture follows the text's handler, so the two cannot come to lead to different places.
void TSettings_Form::PayPal_ImageClick() { PayPal_Donations_LabelClick(); }

}  // namespace orbivar
