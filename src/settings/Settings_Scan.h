// The settings window worked by one switch, by groups as switch software does it: the
// light steps over the pages' tabs, a pick opens that page's controls, a pick of a
// control its actions; every group has its way back.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class QAbstractButton;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace orbivar {

class Scanning_Light;
class TSettings_Form;
class TStaticText;

class Settings_Scan final : public QObject {
 public:
  enum class Level { Tabs, Controls, Actions, Question };

  // `now`: the real milliseconds the cabinet times the light by.
  Settings_Scan(TSettings_Form& form, Scanning_Light& light, std::function<std::uint32_t()> now);
  ~Settings_Scan() override;

  // The window's first group: OK, the pages' tabs, then Help, Join and Host. `lit`
  // is the entry the light starts on.
  void to_tabs(int lit = 0);
  // A page's controls, then Back.
  void to_controls(int page, int lit = 0);
  // What can be done to one control, then Back.
  void to_actions(QWidget* control);
  // "Leave this game?", No lit first: `yes` runs only on Yes. Asked in the window, so
  // the switch answers it like every other group and a stray key press meets No.
  void ask_leave(const QString& what_happens, QAbstractButton* asked_by, std::function<void()> yes);

  Level level() const { return level_; }
  int page() const { return page_; }
  // The control whose actions are up (null outside them).
  QWidget* chosen() const { return chosen_; }
  // The entries of the group up now, as the light reads them.
  QStringList captions() const;
  // Where the light is drawn for the entry `index` of the group, in the window's coordinates.
  QRect entry_rect(int index) const;

  // How long the key dialog opened by the switch waits for a key before it gives up,
  // the key unchanged: a mouse switch has no key to give it, and must not be stuck there.
  int Capture_Wait_Ms = 10000;

  // The box of actions (and of the question), with its buttons.
  QFrame* Action_Panel = nullptr;
  QLabel* Action_Title = nullptr;
  QPushButton* Question_No = nullptr;
  QPushButton* Question_Yes = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Entry {
    QString caption;
    QAbstractButton* button = nullptr;  // what the light lights and a pick clicks
    QWidget* target = nullptr;          // drawn round when the button is the window's stand-in
    int tab = -1;
    std::function<void()> act;  // for stand-ins and action buttons; a real button acts by its own click
  };

  void set_group(Level level, std::vector<Entry> entries, int lit);
  void pick(int index);
  QAbstractButton* stand_in(std::size_t index, const QString& caption);
  QPushButton* action_button(std::size_t index, const QString& caption);
  void show_panel(const QString& title, std::size_t buttons, bool question);
  void hide_panel();
  std::vector<QWidget*> controls_of(int page) const;
  QString caption_of(QWidget* control) const;
  std::vector<Entry> actions_of(QWidget* control);
  bool switch_needs(const QWidget* control) const;
  void back_to_controls();
  void capture_by_switch(TStaticText* key);

  TSettings_Form& form_;
  Scanning_Light& light_;
  std::function<std::uint32_t()> now_;
  Level level_ = Level::Tabs;
  int page_ = 0;
  QWidget* chosen_ = nullptr;
  int chosen_value_ = 0;  // a spin box's value when it was chosen: Back puts it back
  std::vector<Entry> entries_;
  std::vector<QAbstractButton*> stand_ins_;
  std::vector<QPushButton*> action_buttons_;
  QWidget* frame_ = nullptr;  // draws the light over controls that are no buttons
  QWidget* shade_ = nullptr;  // behind the question: the rest of the window takes no click meanwhile
  std::function<void()> yes_;
  QAbstractButton* asked_by_ = nullptr;
  int captures_ = 0;  // which capture a wait's end belongs to
};

}  // namespace orbivar
