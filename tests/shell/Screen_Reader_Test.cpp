// What a screen reader finds through Qt's accessibility, as Orca would over AT-SPI:
// the light's steps as moves of the focus, each control named by its own caption,
// radio choices as radio buttons, the cabinet's pictures and digits in words, and no
// layout-only control in the tree.
#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>

#include <set>
#include <vector>

#include "Cabinet_Fixture.h"
#include "engine/Animation_Unit.h"
#include "platform/widgets/Accessible_Tree.h"
#include "settings/Settings_Table.h"
#include "settings/Vcl_Controls.h"

#if ORBIVAR_QT_ACCESSIBILITY_SWITCH
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#endif

namespace orbivar::testing {
namespace {

std::vector<QObject*> focus_events;

// What an assistive technology's arrival does: without it Qt tells nobody anything.
bool turn_accessibility_on(bool on) {
#if ORBIVAR_QT_ACCESSIBILITY_SWITCH
  QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
  if (platform == nullptr || platform->accessibility() == nullptr) return false;
  platform->accessibility()->setActive(on);
  return QAccessible::isActive() == on;
#else
  (void)on;
  return false;
#endif
}

// As Qt's AT-SPI bridge does, each event's interface is made at once: a window is asked
// about from its first event on, while it is still being built.
void record_update(QAccessibleEvent* event) {
  (void)event->accessibleInterface();
  if (event->type() == QAccessible::Focus) focus_events.push_back(event->object());
}

struct Found {
  QAccessibleInterface* iface;
  QString object_name;
};

// The tree as a reader walks it, checking on the way that each child names its parent back.
void walk(QAccessibleInterface* iface, std::vector<Found>& found) {
  for (int i = 0; i < iface->childCount(); ++i) {
    QAccessibleInterface* child = iface->child(i);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->parent(), iface) << child->object()->objectName().toStdString();
    EXPECT_EQ(iface->indexOfChild(child), i) << child->object()->objectName().toStdString();
    found.push_back({child, child->object() ? child->object()->objectName() : QString()});
    walk(child, found);
  }
}

std::vector<Found> tree_of(QWidget& window) {
  std::vector<Found> found;
  walk(QAccessible::queryAccessibleInterface(&window), found);
  return found;
}

const Found* find(const std::vector<Found>& tree, const QString& name) {
  for (const Found& f : tree)
    if (f.object_name == name) return &f;
  return nullptr;
}

class Screen_Reader_Test : public Cabinet_Test {
 protected:
  void SetUp() override {
    if (!turn_accessibility_on(true))
      GTEST_SKIP() << "Qt's accessibility cannot be turned on here (the build found no qt6-base-private-dev)";
    Install_Accessible_Tree();  // as the program does once its application exists
    QAccessible::installUpdateHandler(record_update);
    focus_events.clear();
    Cabinet_Test::SetUp();
    start();
  }
  void TearDown() override {
    Cabinet_Test::TearDown();
    QAccessible::installUpdateHandler(nullptr);
    turn_accessibility_on(false);
  }
  void pause_a_game() {
    main->Start_Game_BitBtnClick();
    tick_until_rocket();
    main->Pause_Game_ButtonClick();
    tick();
    ASSERT_TRUE(settings_form->Pause_Game_CheckBox->Checked());
  }
  // Ticks until the panel's light stands somewhere else.
  void tick_until_step() {
    const int from = main->Pause_Highlight();
    for (int i = 0; i < 1000 && main->Pause_Highlight() == from; ++i) tick();
    ASSERT_NE(main->Pause_Highlight(), from);
  }
  QObject* lit_button() const { return main->Pause_Buttons.at(static_cast<std::size_t>(main->Pause_Highlight())); }
};

// Each step of the light moves the reader's focus to the lit button, once, and names it by
// its caption; the panel shown again says again where the light is.
TEST_F(Screen_Reader_Test, TheFocusFollowsThePanelsLight) {
  pause_a_game();
  ASSERT_FALSE(focus_events.empty()) << "the panel's first lit button is announced";
  EXPECT_EQ(focus_events.back(), lit_button());
  for (int step = 0; step < 3; ++step) {
    focus_events.clear();
    tick_until_step();
    ASSERT_EQ(focus_events.size(), 1U) << "one announcement per step, not one per tick";
    EXPECT_EQ(focus_events.back(), lit_button());
    auto* button = qobject_cast<QPushButton*>(focus_events.back());
    ASSERT_NE(button, nullptr);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    EXPECT_EQ(iface->text(QAccessible::Name), button->text().remove('&'));
  }
  main->Continue_BitBtnClick();
  tick(3);
  focus_events.clear();
  main->Pause_Game_ButtonClick();
  tick();
  ASSERT_FALSE(focus_events.empty()) << "a panel shown again is read again, even on the button it last showed";
  EXPECT_EQ(focus_events.back(), lit_button());
}

// The cabinet as a reader lists it: START, 1P/2P and the playfield named, the digits the
// playfield shows in words; the artwork, the layout list and the hidden buttons absent,
// though the window still finds them by name.
TEST_F(Screen_Reader_Test, TheCabinetsPicturesAreNamedAndItsLayoutControlsAbsent) {
  main->Start_Game_BitBtnClick();
  tick_until_rocket();
  for (int second = 0; second < 3; ++second) main->Update_Frames_Per_Second_ButtonClick();
  tick();
  const std::vector<Found> tree = tree_of(*main);
  for (const char* absent : {"Button1", "Button2", "Scaling_ListBox", "Game_Loop_Button", "Demo_Button",
                             "Generate_Explosion_Bitmaps_Button", "TV_Screen_Image", "Game_Mode_RadioGroup"}) {
    EXPECT_EQ(find(tree, absent), nullptr) << absent;
    EXPECT_NE(main->findChild<QWidget*>(absent), nullptr) << absent;
  }
  for (const Found& f : tree) {
    if (f.iface->role() == QAccessible::Button || f.iface->role() == QAccessible::Graphic) {
      EXPECT_FALSE(f.iface->text(QAccessible::Name).isEmpty()) << f.object_name.toStdString();
    }
  }

  EXPECT_EQ(find(tree, "Screenshot_Note"), nullptr) << "an empty note while hidden";
  main->Screenshot_Note->setText("Saved");
  main->Screenshot_Note->show();
  EXPECT_NE(find(tree_of(*main), "Screenshot_Note"), nullptr) << "read once it shows";

  const Found* start_button = find(tree, "Start_Button_Image");
  ASSERT_NE(start_button, nullptr);
  EXPECT_EQ(start_button->iface->text(QAccessible::Name), "START");
  const Found* labels = find(tree, "Rocket_Saucer_Time_Image");
  ASSERT_NE(labels, nullptr);
  EXPECT_FALSE(labels->iface->text(QAccessible::Name).isEmpty());
  const Found* playfield = find(tree, "Playfield_Surface");
  ASSERT_NE(playfield, nullptr);
  EXPECT_EQ(playfield->iface->text(QAccessible::Name), "Playfield");
  const auto& digits = engine().Drawn_Digits;
  ASSERT_GT(digits[2], 0) << "the clock has run";
  const QString said = playfield->iface->text(QAccessible::Description);
  EXPECT_EQ(said, QString("Rocket side %1, saucer side %2, %3 seconds").arg(digits[0]).arg(digits[1]).arg(digits[2]));
  EXPECT_EQ(labels->iface->text(QAccessible::Description), said);
}

// Every setting is read with its own caption, never its page's title; radio choices are
// radio buttons that still clear to none; the cabinet's hidden state is not there at all.
TEST_F(Screen_Reader_Test, TheSettingsAreNamedByTheirOwnCaptionsAndChoicesAreRadioButtons) {
  const std::vector<Found> tree = tree_of(*settings_form);
  int spin_edits = 0;
  for (const Setting_Row& row : Settings_Rows()) {
    const Found* found = find(tree, row.name);
    if (row.kind == Setting_Kind::Spin_Edit) {
      ASSERT_NE(found, nullptr) << row.name;
      EXPECT_EQ(found->iface->text(QAccessible::Name), QString(row.caption).remove('&')) << row.name;
      ++spin_edits;
    }
    if (row.kind == Setting_Kind::Radio_Group) {
      ASSERT_NE(found, nullptr) << row.name;
      ASSERT_GT(found->iface->childCount(), 1) << row.name;
      for (int i = 0; i < found->iface->childCount(); ++i)
        EXPECT_EQ(found->iface->child(i)->role(), QAccessible::RadioButton) << row.name;
    }
  }
  EXPECT_GT(spin_edits, 0);
  for (const auto& [edit, caption] : {std::pair{"Net_Join_Address_Edit", "Address to Join (ADDRESS:PORT) :"},
                                      std::pair{"Net_Join_Code_Edit", "Join Code (the host shows it) :"}}) {
    const Found* found = find(tree, edit);
    ASSERT_NE(found, nullptr) << edit;
    EXPECT_EQ(found->iface->text(QAccessible::Name), caption);
  }
  // Qt falls back on the group box's title for a control without a caption of its own.
  std::set<QString> titles;
  for (const Found& f : tree)
    if (f.iface->role() == QAccessible::Grouping) titles.insert(f.iface->text(QAccessible::Name).trimmed());
  for (const Found& f : tree) {
    const QAccessible::Role role = f.iface->role();
    if (role != QAccessible::SpinBox && role != QAccessible::EditableText && role != QAccessible::CheckBox &&
        role != QAccessible::RadioButton && role != QAccessible::Button && role != QAccessible::ComboBox)
      continue;
    const QString name = f.iface->text(QAccessible::Name);
    EXPECT_FALSE(name.trimmed().isEmpty()) << f.object_name.toStdString();
    EXPECT_EQ(titles.count(name.trimmed()), 0U)
        << f.object_name.toStdString() << " is read as its group: " << name.toStdString();
  }
  for (const char* absent : {"Pause_Game_CheckBox", "Game_Time_Elapsed_In_Seconds_SpinEdit", "PayPal_WEB_Address_Label",
                             "P1_Pre_One_Button_Fire_SpinEdit", "Update_Key_Control_Labels_Button"})
    EXPECT_EQ(find(tree, absent), nullptr) << absent;

  // Exclusive radio buttons must still clear, and a pick still leaves one chosen.
  TRadioGroup& group = *settings_form->Switch_Scan_Mode_RadioGroup;
  const auto checked = [&group] {
    std::set<int> on;
    for (int i = 0; i < group.Item_Count(); ++i)
      if (group.Item(i)->isChecked()) on.insert(i);
    return on;
  };
  group.Set_Item_Index(-1);
  EXPECT_EQ(checked(), std::set<int>{});
  group.Item(1)->click();
  EXPECT_EQ(checked(), std::set<int>{1});
  EXPECT_EQ(group.ItemIndex(), 1);
  group.Item(0)->click();
  EXPECT_EQ(checked(), std::set<int>{0});
}

}  // namespace
}  // namespace orbivar::testing
