// The settings window worked by one switch, by groups as switch software does it: the
// light steps over the pages' tabs, a pick opens that page's controls, a pick of a
// control its actions; every group has its way back.
#include "settings/Settings_Scan.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/widgets/Accessible_Tree.h"
#include "platform/widgets/Scanning_Light.h"
#include "settings/Orbivar_Keyboard_Controlsp.h"
#include "settings/Orbivar_Settings_Formp.h"

namespace orbivar {

namespace {

// Drawn by hand, not by the desktop's style: a tab, a spin box or a check box looks
// different in every style, and a style may ignore a style sheet's border on it. The
// colours are the lit buttons' own (Scanning_Light's), so the light reads as one light.
class Light_Frame final : public QWidget {
 public:
  Light_Frame(QWidget* parent, std::function<QRect()> lit, std::function<QRect()> chosen, std::function<bool()> resting)
      : QWidget(parent), lit_(std::move(lit)), chosen_(std::move(chosen)), resting_(std::move(resting)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    Leave_Out_Of_Accessible_Tree(*this);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect area = rect().adjusted(1, 1, -2, -2);
    if (const QRect chosen = chosen_(); chosen.isValid()) {
      // The control the actions are for keeps a thinner mark while the light is on them.
      painter.setPen(QPen(QColor(0xff, 0xd2, 0x00), 3));
      painter.setBrush(Qt::NoBrush);
      painter.drawRoundedRect(chosen.adjusted(-2, -2, 2, 2).intersected(area), 3, 3);
    }
    const QRect lit = lit_();
    if (!lit.isValid()) return;
    const QRect ring = lit.adjusted(-4, -4, 4, 4).intersected(area);
    const bool resting = resting_();
    // Yellow on a dark edge, so it shows on a light page and on a dark theme alike; resting: dim and dashed.
    const Qt::PenStyle line = resting ? Qt::DashLine : Qt::SolidLine;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x1a, 0x1a, 0x24), 7, line));
    painter.drawRoundedRect(ring, 5, 5);
    painter.setPen(QPen(resting ? QColor(0xc8, 0xb8, 0x78) : QColor(0xff, 0xd2, 0x00), 4, line));
    painter.drawRoundedRect(ring, 5, 5);
  }

 private:
  std::function<QRect()> lit_, chosen_;
  std::function<bool()> resting_;
};

// Behind the question: a dimmed window that takes the clicks meant for what is behind it.
class Shade final : public QWidget {
 public:
  explicit Shade(QWidget* parent) : QWidget(parent) {
    Leave_Out_Of_Accessible_Tree(*this);
    setAutoFillBackground(true);
    QPalette dim = palette();
    dim.setColor(QPalette::Window, QColor(0, 0, 0, 110));
    setPalette(dim);
  }
};

QRect in_window(const QWidget& form, const QWidget& widget) {
  return QRect(widget.mapTo(&form, QPoint(0, 0)), widget.size());
}

}  // namespace

Settings_Scan::Settings_Scan(TSettings_Form& form, Scanning_Light& light, std::function<std::uint32_t()> now)
    : form_(form), light_(light), now_(std::move(now)) {
  shade_ = new Shade(&form);
  shade_->hide();
  Action_Panel = new QFrame(&form);
  Action_Panel->setObjectName("Settings_Scan_Actions");
  Action_Panel->setFrameShape(QFrame::Box);
  Action_Panel->setAutoFillBackground(true);
  Action_Panel->setStyleSheet("QFrame#Settings_Scan_Actions { background: #f4f4f8; border: 2px solid #1a1a24; }" +
                              Scanning_Light::Lit_Style());
  auto* layout = new QVBoxLayout(Action_Panel);
  layout->setContentsMargins(6, 4, 6, 6);
  layout->setSpacing(4);
  Action_Title = new QLabel(Action_Panel);
  Action_Title->setObjectName("Settings_Scan_Title");
  Action_Title->setWordWrap(true);
  QFont bold = Action_Title->font();
  bold.setBold(true);
  Action_Title->setFont(bold);
  layout->addWidget(Action_Title);
  layout->addLayout(new QGridLayout);
  Action_Panel->hide();
  frame_ = new Light_Frame(
      &form,
      [this] {
        const QAbstractButton* lit = light_.lit_button();
        const int index = light_.lit();
        // A real button shows the light by its own look; a stand-in's light is drawn here.
        if (!lit || index < 0 || index >= static_cast<int>(entries_.size()) || lit->isVisible()) return QRect();
        return entry_rect(index);
      },
      [this] { return chosen_ && level_ == Level::Actions ? in_window(form_, *chosen_) : QRect(); },
      [this] { return light_.resting(); });
  frame_->setGeometry(form.rect());
  frame_->show();
  light_.on_shown = [this] { frame_->update(); };
  // A helper's click on another tab leaves the page the light was on: the light goes back to the tabs.
  connect(form.Settings_PageControl, &QTabWidget::currentChanged, this, [this](int page) {
    if ((level_ == Level::Controls || level_ == Level::Actions) && page != page_) to_tabs(page + 1);
  });
  form.installEventFilter(this);
}

Settings_Scan::~Settings_Scan() { light_.on_shown = nullptr; }

bool Settings_Scan::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &form_) {
    switch (event->type()) {
      case QEvent::Resize:
        frame_->setGeometry(form_.rect());
        shade_->setGeometry(form_.rect());
        break;
      // Each showing starts at the window's first group; what was half done is dropped.
      case QEvent::Show: to_tabs(); break;
      case QEvent::Hide: hide_panel(); break;
      default: break;
    }
  }
  return QObject::eventFilter(watched, event);
}

// ---- The groups --------------------------------------------------------------------------

void Settings_Scan::to_tabs(int lit) {
  hide_panel();
  chosen_ = nullptr;
  std::vector<Entry> entries;
  entries.push_back({QCoreApplication::translate("Settings", "OK"), form_.Close_BitBtn, nullptr, -1, {}});
  // Held for a network game the pages and Join and Host take nothing: OK alone is left.
  if (!form_.Held_For_Network_Game()) {
    QTabWidget& pages = *form_.Settings_PageControl;
    for (int page = 0; page < pages.count(); ++page) {
      const QString name = QCoreApplication::translate("Settings", "%1 page").arg(pages.tabText(page));
      entries.push_back({name, stand_in(entries.size(), name), nullptr, page, [this, page] {
                           form_.Set_Active_Page_Index(page);
                           to_controls(page);
                         }});
    }
    // Load, Save and Defaults stay a helper's: a file dialog is no place for a switch,
    // and the factory's settings would take the player's one-button play away.
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(form_.Help_BitBtn), static_cast<QAbstractButton*>(form_.Net_Join_BitBtn),
          static_cast<QAbstractButton*>(form_.Net_Host_BitBtn)})
      entries.push_back({button->text(), button, nullptr, -1, {}});
  }
  set_group(Level::Tabs, std::move(entries), lit);
}

void Settings_Scan::to_controls(int page, int lit) {
  hide_panel();
  page_ = page;
  chosen_ = nullptr;
  std::vector<Entry> entries;
  for (QWidget* control : controls_of(page)) {
    const QString caption = caption_of(control);
    entries.push_back(
        {caption, stand_in(entries.size(), caption), control, -1, [this, control] { to_actions(control); }});
  }
  // Drawn on the page's own tab: back up to the tabs.
  const QString back = QCoreApplication::translate("Settings", "Back");
  entries.push_back({back, stand_in(entries.size(), back), nullptr, page, [this, page] { to_tabs(page + 1); }});
  set_group(Level::Controls, std::move(entries), lit);
}

void Settings_Scan::to_actions(QWidget* control) {
  chosen_ = control;
  if (auto* spin = qobject_cast<TSpinEdit*>(control)) chosen_value_ = spin->Value();
  std::vector<Entry> entries = actions_of(control);
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i].button = action_button(i, entries[i].caption);
  QString title = caption_of(control);
  if (switch_needs(control))
    title += "\n" + QCoreApplication::translate("Settings",
                                                "(your switch needs this: only the keyboard or mouse turns it off)");
  show_panel(title, entries.size(), false);
  set_group(Level::Actions, std::move(entries), 0);
}

void Settings_Scan::ask_leave(const QString& what_happens, QAbstractButton* asked_by, std::function<void()> yes) {
  yes_ = std::move(yes);
  asked_by_ = asked_by;
  chosen_ = nullptr;
  std::vector<Entry> entries;
  const QString no_caption = QCoreApplication::translate("Settings", "No"),
                yes_caption = QCoreApplication::translate("Settings", "Yes");
  entries.push_back({no_caption, action_button(0, no_caption), nullptr, -1, [this] {
                       QAbstractButton* from = asked_by_;
                       to_tabs();
                       // Back on the button that asked, as the cabinet's panel goes back to its own.
                       for (std::size_t i = 0; i < entries_.size(); ++i)
                         if (entries_[i].button == from) light_.value().light(static_cast<int>(i));
                       light_.show();
                     }});
  entries.push_back({yes_caption, action_button(1, yes_caption), nullptr, -1, [this] {
                       const std::function<void()> leave = std::move(yes_);
                       to_tabs();
                       if (leave) leave();
                     }});
  Question_No = action_button(0, no_caption);
  Question_Yes = action_button(1, yes_caption);
  show_panel(QCoreApplication::translate("Settings", "Leave this game?") + "\n" + what_happens, 2, true);
  set_group(Level::Question, std::move(entries), 0);
  // A second stray key press meets No as well.
  Question_No->setFocus(Qt::OtherFocusReason);
}

void Settings_Scan::set_group(Level level, std::vector<Entry> entries, int lit) {
  level_ = level;
  entries_ = std::move(entries);
  std::vector<QAbstractButton*> buttons;
  for (const Entry& entry : entries_) buttons.push_back(entry.button);
  light_.set_buttons(std::move(buttons));
  // The player gets a whole step on the group's first entry, as on any light set going.
  Scan_Light& value = light_.value();
  value.restart(now_ ? now_() : 0);
  value.light(lit);
  light_.show();
}

// The stand-ins and the action buttons pass a pick on with their place in the group.
void Settings_Scan::pick(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  // A pad's A pressed for the key dialog is the dialog's key, not a pick behind it.
  if (form_.Keyboard_Controls_Form && form_.Keyboard_Controls_Form->isVisible()) return;
  // Copied: the action may put up another group over this one.
  const std::function<void()> act = entries_[static_cast<std::size_t>(index)].act;
  const Level level = level_;
  if (act) act();
  // Still in the same group (a number's Up or Down): the player gets a whole step to press again.
  if (level_ == level && now_) light_.value().last_move = now_();
}

QAbstractButton* Settings_Scan::stand_in(std::size_t index, const QString& caption) {
  while (stand_ins_.size() <= index) {
    // Never shown: it carries the caption a screen reader and the speech read, and the pick.
    auto* button = new QPushButton(&form_);
    button->setObjectName(QString("Settings_Scan_Entry_%1").arg(stand_ins_.size()));
    button->hide();
    button->setFocusPolicy(Qt::NoFocus);
    Leave_Out_Of_Accessible_Tree(*button);
    const int at = static_cast<int>(stand_ins_.size());
    connect(button, &QPushButton::clicked, this, [this, at] { pick(at); });
    stand_ins_.push_back(button);
  }
  stand_ins_[index]->setText(caption);
  return stand_ins_[index];
}

QPushButton* Settings_Scan::action_button(std::size_t index, const QString& caption) {
  while (action_buttons_.size() <= index) {
    auto* button = new QPushButton(Action_Panel);
    button->setObjectName(QString("Settings_Scan_Action_%1").arg(action_buttons_.size()));
    button->setMinimumHeight(26);
    const int at = static_cast<int>(action_buttons_.size());
    connect(button, &QPushButton::clicked, this, [this, at] { pick(at); });
    action_buttons_.push_back(button);
  }
  action_buttons_[index]->setText(caption);
  return action_buttons_[index];
}

void Settings_Scan::show_panel(const QString& title, std::size_t buttons, bool question) {
  Action_Title->setText(title);
  auto* grid = static_cast<QGridLayout*>(Action_Panel->layout()->itemAt(1)->layout());
  while (grid->count() > 0) grid->takeAt(0);
  for (std::size_t i = 0; i < action_buttons_.size(); ++i) {
    QPushButton* button = action_buttons_[i];
    button->setVisible(i < buttons);
    if (i < buttons) grid->addWidget(button, static_cast<int>(i / 2), static_cast<int>(i % 2));
  }
  const int width = form_.width() - 16;
  Action_Panel->setFixedWidth(width);
  Action_Panel->adjustSize();
  const int height = Action_Panel->sizeHint().height();
  Action_Panel->setFixedHeight(height);
  int top = (form_.height() - height) / 2;
  if (!question && chosen_) {
    // Under the control, or over it where the window ends first: the control stays in sight.
    const QRect control = in_window(form_, *chosen_);
    top = control.bottom() + 8 + height <= form_.height() - 4 ? control.bottom() + 8 : control.top() - 8 - height;
    top = std::max(4, top);
  }
  Action_Panel->move(8, top);
  shade_->setGeometry(form_.rect());
  shade_->setVisible(question);

  shade_->raise();
  Action_Panel->show();
  Action_Panel->raise();
  frame_->raise();
}

void Settings_Scan::hide_panel() {
  Action_Panel->hide();
  shade_->hide();
  yes_ = nullptr;
  asked_by_ = nullptr;
}

void Settings_Scan::back_to_controls() {
  QWidget* control = chosen_;
  const std::vector<QWidget*> controls = controls_of(page_);
  const auto at = std::find(controls.begin(), controls.end(), control);
  to_controls(page_, at == controls.end() ? 0 : static_cast<int>(at - controls.begin()));
}

// ---- What a page holds ---------------------------------------------------------------------

// In the order they were laid out, which is the page's order top to bottom. Hidden
// stores of the game's state and a switch's no-go (typing an address) are left out.
std::vector<QWidget*> Settings_Scan::controls_of(int page) const {
  std::vector<QWidget*> controls;
  QWidget* sheet = form_.Settings_PageControl->widget(page);
  if (!sheet) return controls;
  for (QWidget* child : sheet->findChildren<QWidget*>()) {
    if (child->isHidden() || !child->isEnabled()) continue;
    const bool key_or_link = qobject_cast<TStaticText*>(child) && child->objectName().endsWith("_StaticText");
    if (qobject_cast<TSpinEdit*>(child) || qobject_cast<TCheckBox*>(child) || qobject_cast<TRadioGroup*>(child) ||
        qobject_cast<TBitBtn*>(child) || key_or_link)
      controls.push_back(child);
  }
  return controls;
}

QString Settings_Scan::caption_of(QWidget* control) const {
  QString caption;
  if (auto* box = qobject_cast<QAbstractButton*>(control)) caption = box->text();
  if (auto* group = qobject_cast<TRadioGroup*>(control)) caption = group->title();
  // A spin box's and a key's caption stands beside it on its line of the grid.
  if (auto* grid = control->parentWidget() ? qobject_cast<QGridLayout*>(control->parentWidget()->layout()) : nullptr;
      grid && caption.isEmpty()) {
    int row = 0, column = 0, rows = 0, columns = 0;
    if (const int at = grid->indexOf(control); at >= 0) {
      grid->getItemPosition(at, &row, &column, &rows, &columns);
      if (QLayoutItem* item = column > 0 ? grid->itemAtPosition(row, 0) : nullptr)
        if (auto* label = qobject_cast<QLabel*>(item->widget())) caption = label->text();
    }
  }
  if (auto* spin = qobject_cast<TSpinEdit*>(control)) caption += QString(" %1").arg(spin->Value());
  if (auto* key = qobject_cast<TStaticText*>(control); key && !caption.isEmpty() && caption != key->text())
    caption += " " + key->text();
  if (caption.isEmpty() && qobject_cast<TStaticText*>(control)) caption = static_cast<QLabel*>(control)->text();
  caption.remove(QLatin1Char('&'));
  return caption.simplified();
}

// What the switch itself stands on: the scanning, the hold that pauses, each player's
// one-button play and mouse and pad switches. The switch may set them but never take
// them away, or the player would be left with no way back; a helper's keyboard and mouse can.
bool Settings_Scan::switch_needs(const QWidget* control) const {
  return control == form_.Switch_Scan_Millisec_SpinEdit || control == form_.Switch_Pause_Hold_Millisec_SpinEdit ||
         control == form_.P1_One_Button_Game_CheckBox || control == form_.P2_One_Button_Game_CheckBox ||
         control == form_.P1_Switch_Mouse_And_Gamepad_CheckBox || control == form_.P2_Switch_Mouse_And_Gamepad_CheckBox;
}

std::vector<Settings_Scan::Entry> Settings_Scan::actions_of(QWidget* control) {
  std::vector<Entry> actions;
  const auto back = [this] { back_to_controls(); };
  if (auto* spin = qobject_cast<TSpinEdit*>(control)) {
    // The ordinary arrows' steps, so the change handlers run as for a click on them.
    actions.push_back({QCoreApplication::translate("Settings", "Up"), nullptr, nullptr, -1, [this, spin] {
                         spin->stepUp();
                         Action_Title->setText(caption_of(spin));
                       }});
    actions.push_back({QCoreApplication::translate("Settings", "Down"), nullptr, nullptr, -1, [this, spin] {
                         if (switch_needs(spin) && spin->Value() - spin->singleStep() <= 0) return;
                         spin->stepDown();
                         Action_Title->setText(caption_of(spin));
                       }});
    actions.push_back({QCoreApplication::translate("Settings", "Done"), nullptr, nullptr, -1, back});
    // Back leaves the number as it was when the control was chosen.
    actions.push_back({QCoreApplication::translate("Settings", "Back"), nullptr, nullptr, -1, [this, spin] {
                         spin->Set_Value(chosen_value_);
                         back_to_controls();
                       }});
  } else if (auto* box = qobject_cast<TCheckBox*>(control)) {
    if (!(box->isChecked() && switch_needs(box)))
      actions.push_back({box->isChecked() ? QCoreApplication::translate("Settings", "Untick")
                                          : QCoreApplication::translate("Settings", "Tick"),
                         nullptr, nullptr, -1, [this, box] {
                           box->click();
                           back_to_controls();
                         }});
    actions.push_back({QCoreApplication::translate("Settings", "Back"), nullptr, nullptr, -1, back});
  } else if (auto* group = qobject_cast<TRadioGroup*>(control)) {
    for (int i = 0; i < group->Item_Count(); ++i) {
      QRadioButton* item = group->Item(i);
      actions.push_back({item->text().remove(QLatin1Char('&')), nullptr, nullptr, -1, [this, item] {
                           item->click();
                           back_to_controls();
                         }});
    }
    actions.push_back({QCoreApplication::translate("Settings", "Back"), nullptr, nullptr, -1, back});
  } else if (auto* text = qobject_cast<TStaticText*>(control); text && text->objectName().startsWith("Player_")) {
    // The key dialog takes the next key or pad button pressed: the switch's own, or a new one.
    // It waits outside the tick that picked this, which must not stand still inside it.
    actions.push_back(
        {QCoreApplication::translate("Settings", "Press the switch to use"), nullptr, nullptr, -1, [this, text] {
           back_to_controls();
           QTimer::singleShot(0, text, [this, text] { capture_by_switch(text); });
         }});
    actions.push_back({QCoreApplication::translate("Settings", "Back"), nullptr, nullptr, -1, back});
  } else {
    actions.push_back({QCoreApplication::translate("Settings", "Press"), nullptr, nullptr, -1, [this, control] {
                         back_to_controls();
                         if (auto* button = qobject_cast<QAbstractButton*>(control)) button->click();
                         if (auto* link = qobject_cast<TStaticText*>(control)) link->Click();
                       }});
    actions.push_back({QCoreApplication::translate("Settings", "Back"), nullptr, nullptr, -1, back});
  }
  return actions;
}

void Settings_Scan::capture_by_switch(TStaticText* key) {
  TKeyboard_Controls_Form* dialog = form_.Keyboard_Controls_Form;
  if (dialog) {
    const int capture = ++captures_;
    QTimer::singleShot(Capture_Wait_Ms, dialog, [this, dialog, capture] {
      if (capture == captures_ && dialog->isVisible()) dialog->Cancel_Button->click();
    });
  }
  key->Click();
  ++captures_;
}

QStringList Settings_Scan::captions() const {
  QStringList list;
  for (const Entry& entry : entries_) list << entry.caption;
  return list;
}

QRect Settings_Scan::entry_rect(int index) const {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return {};
  const Entry& entry = entries_[static_cast<std::size_t>(index)];
  if (entry.tab >= 0) {
    const QTabBar* bar = form_.Settings_PageControl->tabBar();
    return QRect(bar->mapTo(&form_, bar->tabRect(entry.tab).topLeft()), bar->tabRect(entry.tab).size());
  }
  if (entry.button && entry.button->isVisible()) return in_window(form_, *entry.button);
  return entry.target ? in_window(form_, *entry.target) : QRect();
}

}  // namespace orbivar
