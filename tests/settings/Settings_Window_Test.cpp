// The settings window as a person meets it: its controls, ranges and factory
// values, what each change does to the engine and the cabinet, and its buttons.
#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>

#include <algorithm>
#include <functional>
#include <vector>

#include <QPushButton>
#include "Settings_Fixture.h"
#include "platform/Ini_File.h"
#include "settings/Help_Window.h"

#include "settings/Settings_Scan.h"

namespace orbivar::testing {
namespace {

struct Expected_Spin {
  const char* name;
  int minimum, maximum, step, factory;
};

// Written out from the game's documentation, independently of the window's own table.
constexpr Expected_Spin Spin_Edits[] = {
    {"Player_Thrust_Power_SpinEdit", 0, 1000, 1, 4},
    {"Player_Max_Ship_Speed_SpinEdit", 0, 1000, 1, 30},
    {"Player_Ship_Turn_Rate_SpinEdit", 0, 1000, 1, 43},
    {"Player_Max_Bullets_On_Screen_Per_Ship_SpinEdit", 0, 1000, 1, 1},
    {"Player_Bullet_Speed_SpinEdit", 1, 1000, 1, 45},
    {"Player_Gun_Reload_Millisec_SpinEdit", 20, 5000, 10, 200},
    {"Bullet_Travel_Distance_In_Pixels_SpinEdit", 20, 5000, 10, 250},
    {"Player_Death_Delay_Millisec_SpinEdit", 20, 5000, 10, 2500},
    {"Rocket_Hit_Points_SpinEdit", 1, 1000, 1, 1},
    {"Saucer_Speed_SpinEdit", 0, 1000, 1, 36},
    {"Saucer_Millisec_Between_Frames_of_Animation_SpinEdit", 0, 5000, 10, 100},
    {"Number_Of_Saucers_On_Screen_At_Once_SpinEdit", 0, 1000, 1, 2},
    {"Saucer_Reinstate_All_When_Number_Equals_SpinEdit", -1, 1000, 1, 1},
    {"Distance_Between_Saucers_SpinEdit", 1, 1000, 1, 150},
    {"Saucer_Change_Direction_Every_Millisec_SpinEdit", 20, 5000, 10, 2000},
    {"Saucer_Change_Direction_Increment_SpinEdit", 0, 90, 10, 45},
    {"Saucer_Max_Bullets_On_Screen_Per_Ship_SpinEdit", 0, 1000, 1, 1},
    {"Saucer_Bullet_Speed_SpinEdit", 1, 1000, 1, 45},
    {"Saucer_Gun_Reload_Millisec_SpinEdit", 20, 5000, 10, 1000},
    {"Saucer_Bullet_Travel_Distance_In_Pixels_SpinEdit", 20, 5000, 10, 500},
    {"Saucer_Intentional_Bullet_Error_Degrees_SpinEdit", 0, 100, 1, 25},
    {"Saucer_Death_Delay_Millisec_SpinEdit", 20, 5000, 10, 2500},
    {"Saucer_Hit_Points_SpinEdit", 1, 1000, 1, 1},
    {"Air_Resistance_Friction_SpinEdit", 0, 1000, 1, 0},
    {"Game_Time_Limit_In_Seconds_SpinEdit", 0, 1000, 1, 99},
    {"Flash_Screen_For_Millisec_SpinEdit", 20, 5000, 10, 100},
    {"Game_Time_Elapsed_In_Seconds_SpinEdit", 0, 1000, 1, 0},
    {"Switch_Scan_Rounds", 0, 99, 1, 3},
    {"P1_Pre_One_Button_Fire_SpinEdit", -1, 999999, 1, 0},
    {"P2_Pre_One_Button_Rotate_Anti_Clockwise_SpinEdit", -1, 999999, 1, 0},
    {"Net_Host_Port", 1024, 65535, 1, 47600},
    {"Net_Input_Delay_Ticks", 0, 8, 1, 0},
    {"Net_Max_Rollback_Ticks", 1, 16, 1, 8},
};

// Controls are found by object name, so renaming one in the form fails here. No file has been
// loaded yet, so the values seen are those the form gives itself.
TEST_F(Settings_Test, EverySpinEditHasItsNameRangeStepAndFactoryValue) {
  for (const Expected_Spin& e : Spin_Edits) {
    auto* edit = form->findChild<TSpinEdit*>(e.name);
    // Stops the test at a missing control, because the checks below would dereference null.
    ASSERT_NE(edit, nullptr) << e.name;
    EXPECT_EQ(edit->minimum(), e.minimum) << e.name;
    EXPECT_EQ(edit->maximum(), e.maximum) << e.name;
    EXPECT_EQ(edit->singleStep(), e.step) << e.name;
    EXPECT_EQ(edit->Value(), e.factory) << e.name;
    // Click focus keeps the edits out of the Tab order; they take the focus from a mouse click
    // only.
    EXPECT_EQ(edit->focusPolicy(), Qt::ClickFocus) << e.name;
  }
  // Typing is refused; the arrows still step.
  auto* reload = form->Player_Gun_Reload_Millisec_SpinEdit;
  reload->setFocus();
  // sendEvent delivers the key at once, without the event loop, so the value can be checked on the
  // next line.
  QKeyEvent digit(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
  QCoreApplication::sendEvent(reload, &digit);
  EXPECT_EQ(reload->Value(), 200);
  reload->stepUp();
  // One step of this edit is 10, so 200 becomes 210.
  EXPECT_EQ(reload->Value(), 210);
  reload->Set_Value(99999);
  // A value beyond the range is pulled back to the maximum instead of being refused.
  EXPECT_EQ(reload->Value(), 5000);
}

TEST_F(Settings_Test, CheckBoxesAndRadioGroupsHaveTheirCaptionsItemsAndFactoryValues) {
  const std::tuple<const char*, const char*, bool> boxes[] = {
      {"P1_One_Button_Game_CheckBox", "One Button Game: Auto-Thrust - manual turn / fire", true},
      {"P2_One_Button_Game_CheckBox", "One Button Game: Auto-Thrust - manual turn / fire", true},
      {"FPS_Limit_CheckBox", "Limit the Frames Per Second", true},
      {"Show_Speed_and_Status_Boxes_CheckBox", "Show Speed, Angle, Thrust, etc Information", false},
      {"Enable_Sound_Effects_CheckBox", "Enable Sound Effects", true},
      {"Player_Scores_for_Rocket_Saucer_collission_CheckBox", "Player scores for Rocket-Saucer collision", true},
      {"Saucer_Scores_for_Rocket_Saucer_collission_CheckBox", "Saucer scores for Rocket-Saucer collision", true},
      {"Disable_Collission_Detection_CheckBox", "Disable Collision Detection", false},
      {"Show_Attraction_Panel_Start_Button_etc_CheckBox", "Show Attraction Panel, Start Button, etc", true},
      {"Pause_Game_CheckBox", "Pause Game", false},
      {"Smooth_Motion_CheckBox", "Smooth Motion at Slower Game Speeds", true},
      {"Net_Input_Delay_Auto", "Input Delay Follows the Round Trip (Auto)", true},
  };
  for (const auto& [name, caption, checked] : boxes) {
    auto* box = form->findChild<TCheckBox*>(name);
    ASSERT_NE(box, nullptr) << name;
    EXPECT_EQ(box->text().toStdString(), caption);
    EXPECT_EQ(box->Checked(), checked) << name;
  }
  const std::tuple<const char*, const char*, QStringList, int> groups[] = {
      {"Player_Bullet_Type_RadioGroup", " Bullet Type : ", {"Straight", "Steerable"}, 1},
      {"Saucer_Alignment_RadioGroup", "Saucer Alignment :", {"Vertical", "Horizontal", "Random"}, 0},
      {"Initial_Saucer_Positioning_RadioGroup",
       " Initial Saucer Positioning : ",
       {"Lenient - Saucers placed away from the Rocket", "Authentic - Saucers can appear anywhere "},
       0},
      {"Next_Game_Type_RadioGroup",
       " Game Type (When you start the next game) : ",
       {"1 Player Vs Saucers", "Co-Op 2 Player Against the Saucers", "Deathmatch - Player 1 Vs Player 2 (No Saucers)"},
       0},
      {"Stay_On_Top_Of_Other_Windows_RadioGroup", " Stay on Top (of other Windows) : ", {"No", "Yes"}, 0},
  };
  for (const auto& [name, caption, items, index] : groups) {
    auto* group = form->findChild<TRadioGroup*>(name);
    ASSERT_NE(group, nullptr) << name;
    EXPECT_EQ(group->title().toStdString(), caption);
    ASSERT_EQ(group->Item_Count(), items.size()) << name;
    for (int i = 0; i < items.size(); ++i) EXPECT_EQ(group->Item(i)->text(), items[i]);
    EXPECT_EQ(group->ItemIndex(), index) << name;
  }
  auto* alignment = form->Saucer_Alignment_RadioGroup;
  alignment->Set_Item_Index(-1);
  EXPECT_EQ(alignment->ItemIndex(), -1);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(alignment->Item(i)->isChecked());
  alignment->Item(1)->click();
  EXPECT_EQ(alignment->ItemIndex(), 1);
  EXPECT_FALSE(form->Game_Time_Elapsed_In_Seconds_SpinEdit->isVisibleTo(form.get()));
  EXPECT_FALSE(form->Pause_Game_CheckBox->isVisibleTo(form.get()));
}

TEST_F(Settings_Test, TheWindowHasItsCaptionSizePagesAndButtons) {
  EXPECT_EQ(form->windowTitle(), "Settings :");
  // The width follows the tab captions and so the font in use, which is why it is held between 301
  // and 420 while the height is exact.
  EXPECT_GE(form->width(), 301) << "as narrow as its tabs allow";
  EXPECT_LE(form->width(), 420) << "still small enough to sit beside the cabinet";
  EXPECT_EQ(form->height(), 470);
  // The loops below index tabs and captions up to 7, so a different page count ends the test here.
  ASSERT_EQ(form->Settings_PageControl->count(), 8);
  const char* pages[] = {"General", "Rocket",        "Saucer",  "Rocket Controls",
                         "Credits", "Accessibility", "Display", "Network"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(form->Settings_PageControl->tabText(i), pages[i]);
  // Every caption whole: no tab squeezed below what its text needs, none past the window's edge.
  form->show();
  // Tab rectangles can be relied on only after the window is shown and its layout events have run.
  QCoreApplication::processEvents();
  const QTabBar* bar = form->Settings_PageControl->tabBar();
  for (int i = 0; i < 8; ++i) {
    // The caption and the tab's padding of 5 pixels a side.
    EXPECT_GE(bar->tabRect(i).width(), bar->fontMetrics().horizontalAdvance(pages[i]) + 10) << pages[i];
    // A tab's rectangle is relative to the tab bar, so its corner is mapped to the form first.
    // bottomRight() is the last pixel inside the rectangle, hence the limit of width minus 1.
    EXPECT_LE(bar->mapTo(form.get(), bar->tabRect(i).bottomRight()).x(), form->width() - 1) << pages[i];
  }
  const std::tuple<const char*, const char*, const char*> buttons[] = {
      {"Help_BitBtn", "Help", "Show the on-line help."},
      {"Load_Settings_From_INI_File_BitBtn", "Load", "Load Settings from INI File"},
      {"Save_Settings_To_INI_File_BitBtn", "Save", "Save Settings to INI File"},
      {"Restore_Factory_Defaults_BitBtn", "Defaults", "Restore factory default settings"},
      {"Close_BitBtn", "OK", "Close the settings window"},
      {"Net_Join_BitBtn", "Join", "Join the network game at the address on the Network page"},
      {"Net_Host_BitBtn", "Host", "Host a network game on the port on the Network page"},
  };
  for (const auto& [name, caption, hint] : buttons) {
    auto* button = form->findChild<TBitBtn*>(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_EQ(button->text().toStdString(), caption);
    EXPECT_EQ(button->toolTip().toStdString(), hint);
  }
  // Page 9 doesn't exist; the index is held at the last page, 7.
  form->Set_Active_Page_Index(9);
  EXPECT_EQ(form->Active_Page_Index(), 7);
}

// Host and Join start the network game with what the Network page shows, saved first; a
// switch player reaches both with the window's scan, and a bad address starts nothing.
TEST_F(Settings_Test, HostAndJoinStartTheNetworkGameFromTheNetworkPage) {
  std::vector<QStringList> restarts;
  form->Restart_For_Network = [&restarts](const QStringList& options) { restarts.push_back(options); };
  // Each asks "Leave this game?" first; Yes goes on.
  const auto answer_yes = [this](TBitBtn* button) {
    button->click();
    ASSERT_EQ(form->Scan().level(), Settings_Scan::Level::Question) << button->objectName().toStdString();
    form->Scan().Question_Yes->click();
  };
  form->Net_Host_Port_SpinEdit->Set_Value(50123);
  form->Net_Join_Address_Edit->setText(" 192.168.1.20:50123 ");
  answer_yes(form->Net_Join_BitBtn);
  answer_yes(form->Net_Host_BitBtn);
  form->Net_Join_Code_Edit->setText(" orbit7 ");
  answer_yes(form->Net_Join_BitBtn);
  ASSERT_EQ(restarts.size(), 3u);
  EXPECT_EQ(restarts[0], QStringList({"--join", "192.168.1.20:50123"}));
  EXPECT_EQ(restarts[1], QStringList({"--host", "50123"}));
  EXPECT_EQ(restarts[2], QStringList({"--join", "192.168.1.20:50123", "--code", "ORBIT7"}));
  // A code is one game's: it is not kept.
  QFile saved(QString::fromStdString(link->Settings_File_Path()));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_FALSE(saved.readAll().contains("ORBIT7"));
  form->Net_Join_Code_Edit->setText("or-bit");
  answer_yes(form->Net_Join_BitBtn);
  EXPECT_EQ(restarts.size(), 3u);
  form->Net_Join_Code_Edit->setText("");
  // The address joined is kept for the next start (a switch player's Join needs no typing).
  form->Net_Join_Address_Edit->setText("");
  form->Load_Settings(Ini_File(link->Settings_File_Path()));
  EXPECT_EQ(form->Net_Join_Address_Edit->text(), "192.168.1.20:50123");
  EXPECT_EQ(form->Net_Host_Port_SpinEdit->Value(), 50123);

  for (const char* bad : {"192.168.1.20", "host:70000", ""}) {
    form->Net_Join_Address_Edit->setText(bad);
    answer_yes(form->Net_Join_BitBtn);
    EXPECT_EQ(restarts.size(), 3u) << bad;
  }
  int errors = 0;
  for (const auto& entry : messages.entries) errors += entry.kind == Message_Kind::Error;
  EXPECT_EQ(errors, 4);

  // The switch's first group ends with both.
  const QStringList entries = form->Scan().captions();
  ASSERT_GE(entries.size(), 2);
  EXPECT_EQ(entries.mid(entries.size() - 2), QStringList({"Join", "Host"}));
}

// Saves one picture per page and also checks the layout, so a control that is cut off or squeezed
// fails without anyone looking at the pictures.
TEST_F(Settings_Test, EachPageIsRenderedForAPersonToLookAt) {
  form->Load_Settings_Screen_Settings_ButtonClick(path("Orbivar.INI"));
  form->show();
  // The pictures go to the build folder because the scratch folder is deleted along with the
  // fixture.
  const QString out = QString(ORBIVAR_BUILD_DIR) + "/test-output";
  QDir().mkpath(out);
  const char* names[] = {"general", "rocket",        "saucer",  "rocket-controls",
                         "credits", "accessibility", "display", "network"};
  for (int page = 0; page < 8; ++page) {
    form->Set_Active_Page_Index(page);
    // Lets the new page finish its layout before it is grabbed and measured.
    QCoreApplication::processEvents();
    const QImage picture = form->grab().toImage();
    // A grab is made in device pixels: with a ratio of 2, a form 470 high gives a picture 940
    // high.
    EXPECT_EQ(picture.size(), form->size() * picture.devicePixelRatio());
    EXPECT_TRUE(picture.save(out + "/settings-" + names[page] + ".png")) << names[page];
    // Every control of the page fits inside the window.
    QWidget* sheet = form->Settings_PageControl->widget(page);
    // The search goes through all levels, so it also meets widgets that Qt creates inside its own
    // controls. Those may have no object name, which is why the class name is printed too.
    for (QWidget* child : sheet->findChildren<QWidget*>()) {
      // Hidden controls, such as the pause box, take no part in the layout, so their rectangles
      // mean nothing.
      if (!child->isVisibleTo(form.get())) continue;
      // A child's position is relative to its parent, so it is mapped to the form before the two
      // rectangles are compared.
      const QRect box(child->mapTo(form.get(), QPoint(0, 0)), child->size());
      EXPECT_TRUE(form->rect().contains(box))
          << names[page] << ": " << child->objectName().toStdString() << " " << child->metaObject()->className();
      // Nothing is squeezed below the height its text needs.
      if (qobject_cast<QLabel*>(child) || qobject_cast<QAbstractButton*>(child) || qobject_cast<QGroupBox*>(child)) {
        // The minimum size hint follows from the control's text and font, so the check holds
        // whatever font the machine uses.
        EXPECT_GE(child->height(), child->minimumSizeHint().height())
            << names[page] << ": " << child->objectName().toStdString() << " "
            << (qobject_cast<QLabel*>(child) ? qobject_cast<QLabel*>(child)->text().toStdString() : "");
      }
    }
  }
}

TEST_F(Settings_Test, TheValuePushHandsEveryValueToTheEngine) {
  form->Player_Max_Ship_Speed_SpinEdit->Set_Value(50);
  form->Player_Bullet_Speed_SpinEdit->Set_Value(70);
  form->Player_Ship_Turn_Rate_SpinEdit->Set_Value(12);
  form->Rocket_Hit_Points_SpinEdit->Set_Value(4);
  form->Saucer_Bullet_Travel_Distance_In_Pixels_SpinEdit->Set_Value(800);
  form->Flash_Screen_For_Millisec_SpinEdit->Set_Value(300);
  form->Air_Resistance_Friction_SpinEdit->Set_Value(9);
  for (std::uint16_t ship : {1, 2}) {
    // The form shows speeds in tenths of the engine's unit: 50 arrives as 5.0, and the bullets' 70
    // as 7.0.
    EXPECT_DOUBLE_EQ(engine->Sprite_Types[ship].Max_Speed, 5.0);
    EXPECT_EQ(engine->Sprite_Types[ship].Turn_Rate, 12);
    EXPECT_EQ(engine->Sprite_Types[ship].Hit_Points, 4);
    // Adding 3 leads from a rocket to its bullet type: 1 to 4 and 2 to 5.
    EXPECT_DOUBLE_EQ(engine->Sprite_Types[ship + 3].Max_Speed, 7.0);  // the player's bullets
  }
  EXPECT_EQ(engine->Sprite_Types[6].Bullet_Travel_Distance, 800);
  EXPECT_EQ(engine->Flash_Screen_For_Millisec, 300u);
  EXPECT_EQ(engine->Air_Resistance_Friction, 9);
  // The turn rate of 12 set above is for the rockets alone; the saucer type must not pick it up.
  EXPECT_EQ(engine->Sprite_Types[3].Turn_Rate, 0) << "saucers do not turn";

  // The engine's bullet kind is the item index plus one: Straight at 0 gives 1, Steerable at 1
  // gives 2. Steerable is the factory choice, so going to Straight first makes the later click a
  // real change.
  form->Player_Bullet_Type_RadioGroup->Set_Item_Index(0);
  EXPECT_EQ(engine->Sprite_Types[4].Bullet_Kind, 1);
  EXPECT_EQ(engine->Sprite_Types[5].Bullet_Kind, 1);
  form->Player_Bullet_Type_RadioGroup->Item(1)->click();
  EXPECT_EQ(engine->Sprite_Types[4].Bullet_Kind, 2);
  EXPECT_EQ(engine->Sprite_Types[5].Bullet_Kind, 2);
}

// Each spin edit the engine holds, set alone to an odd value, reaches exactly the
// types it belongs to (types 1-2 rockets, 3 saucers, 4-5 rocket bullets, 6 saucer bullets).
TEST_F(Settings_Test, EachEngineSettingReachesItsOwnTypesOnly) {
  using Field = std::function<double(const TSprite_Types_Record&)>;
  // One row per edit: the form's member, the value to set, the types that must change, and how to
  // read the matching field from a type record.
  struct Case {
    TSpinEdit* TSettings_Form::*edit;
    int value;
    std::vector<int> types;
    Field field;
  };
  const Field thrust = [](const auto& t) { return t.Thrust_Power; };
  // Undoes the form's tenths, so the result compares with the number typed in the table: 57 is
  // stored as 5.7 and read back as 57.
  const Field speed = [](const auto& t) { return t.Max_Speed * 10; };
  const Field turn = [](const auto& t) { return t.Turn_Rate; };
  const Field bullets = [](const auto& t) { return t.Max_Bullets_On_Screen; };
  const Field reload = [](const auto& t) { return t.Gun_Reload_Millisec; };
  const Field travel = [](const auto& t) { return t.Bullet_Travel_Distance; };
  const Field hits = [](const auto& t) { return t.Hit_Points; };
  const Field frames = [](const auto& t) { return t.Millisec_Between_Frames; };
  const Field turn_every = [](const auto& t) { return t.Change_Direction_Every_Millisec; };
  const Field turn_by = [](const auto& t) { return t.Change_Direction_Increment; };
  const Field error = [](const auto& t) { return t.Intentional_Bullet_Error_Degrees; };
  using F = TSettings_Form;
  // Each value differs from the edit's factory value, so setting it is a real change. Several rows
  // share a reader and differ only in their types: speed serves the rockets, the saucers and both
  // kinds of bullets.
  const Case cases[] = {
      {&F::Player_Thrust_Power_SpinEdit, 17, {1, 2}, thrust},
      {&F::Player_Max_Ship_Speed_SpinEdit, 57, {1, 2}, speed},
      {&F::Player_Ship_Turn_Rate_SpinEdit, 13, {1, 2}, turn},
      {&F::Player_Max_Bullets_On_Screen_Per_Ship_SpinEdit, 6, {1, 2}, bullets},
      {&F::Player_Bullet_Speed_SpinEdit, 77, {4, 5}, speed},
      {&F::Player_Gun_Reload_Millisec_SpinEdit, 330, {1, 2}, reload},
      {&F::Bullet_Travel_Distance_In_Pixels_SpinEdit, 610, {4, 5}, travel},
      {&F::Rocket_Hit_Points_SpinEdit, 7, {1, 2}, hits},
      {&F::Saucer_Speed_SpinEdit, 67, {3}, speed},
      {&F::Saucer_Millisec_Between_Frames_of_Animation_SpinEdit, 270, {3}, frames},
      {&F::Saucer_Change_Direction_Every_Millisec_SpinEdit, 1230, {3}, turn_every},
      {&F::Saucer_Change_Direction_Increment_SpinEdit, 30, {3}, turn_by},
      {&F::Saucer_Max_Bullets_On_Screen_Per_Ship_SpinEdit, 5, {3}, bullets},
      {&F::Saucer_Bullet_Speed_SpinEdit, 87, {6}, speed},
      {&F::Saucer_Gun_Reload_Millisec_SpinEdit, 1410, {3}, reload},
      {&F::Saucer_Bullet_Travel_Distance_In_Pixels_SpinEdit, 930, {6}, travel},
      {&F::Saucer_Intentional_Bullet_Error_Degrees_SpinEdit, 11, {3}, error},
      {&F::Saucer_Hit_Points_SpinEdit, 9, {3}, hits},
  };
  for (const Case& c : cases) {
    // The member pointer is resolved against this test's form, so the table itself holds no widget
    // addresses.
    TSpinEdit* edit = form.get()->*c.edit;
    // Nine places let types 1 to 8 serve as indexes; place 0 stays unused.
    std::array<double, 9> before{};
    // Taken afresh for each row, because earlier rows have already changed shared fields. When the
    // bullet speed goes to 77, the rockets must still read the 57 of an earlier row, not their
    // factory speed.
    for (int t = 1; t <= 8; ++t) before[static_cast<std::size_t>(t)] = c.field(engine->Sprite_Types[t]);
    edit->Set_Value(c.value);
    for (int t = 1; t <= 8; ++t) {
      const bool own = std::find(c.types.begin(), c.types.end(), t) != c.types.end();
      // A type outside the row must keep the value it had just before, so a setting that spills
      // over into another type fails here with that type's number.
      EXPECT_DOUBLE_EQ(c.field(engine->Sprite_Types[t]), own ? c.value : before[static_cast<std::size_t>(t)])
          << edit->objectName().toStdString() << ", type " << t;
    }
  }
}

// The reinstate value must stay below the number of saucers, or a full screen would already call
// for new ones. The edit just changed normally keeps its value and the other gives way. Both edits
// respond to each other, so the adjustments also have to come to an end.
TEST_F(Settings_Test, TheSaucerCountAndTheReinstateValueKeepEachOtherInStep) {
  // Raising the reinstate value to the number of saucers raises the number.
  form->Number_Of_Saucers_On_Screen_At_Once_SpinEdit->Set_Value(5);
  form->Saucer_Reinstate_All_When_Number_Equals_SpinEdit->Set_Value(5);
  // Number 5 and reinstate value 5 would be equal, so the number moves up to 6.
  EXPECT_EQ(form->Number_Of_Saucers_On_Screen_At_Once_SpinEdit->Value(), 6);
  // Lowering the number below the reinstate value lowers the reinstate value.
  form->Saucer_Reinstate_All_When_Number_Equals_SpinEdit->Set_Value(1);
  form->Number_Of_Saucers_On_Screen_At_Once_SpinEdit->Set_Value(1);
  // With both at 1, it is now the reinstate value that gives way, down to 0.
  EXPECT_EQ(form->Saucer_Reinstate_All_When_Number_Equals_SpinEdit->Value(), 0);
  form->Number_Of_Saucers_On_Screen_At_Once_SpinEdit->Set_Value(0);
  // No saucers at all pushes the reinstate value to -1, the lowest its edit allows.
  EXPECT_EQ(form->Saucer_Reinstate_All_When_Number_Equals_SpinEdit->Value(), -1);
  // At the top of the range the two still settle.
  form->Saucer_Reinstate_All_When_Number_Equals_SpinEdit->Set_Value(1000);
  // A reinstate value of 1000 would need 1001 saucers, but that edit ends at 1000. The number
  // stops there and the reinstate value drops back to 999.
  EXPECT_EQ(form->Number_Of_Saucers_On_Screen_At_Once_SpinEdit->Value(), 1000);
  EXPECT_EQ(form->Saucer_Reinstate_All_When_Number_Equals_SpinEdit->Value(), 999);
  // The changes above may already have asked for new formations, so the count is taken here. The
  // distance and the alignment must add one each.
  const int formations = link->formations;
  form->Distance_Between_Saucers_SpinEdit->Set_Value(200);
  form->Saucer_Alignment_RadioGroup->Set_Item_Index(2);
  EXPECT_EQ(link->formations, formations + 2);
}

TEST_F(Settings_Test, TheSwitchesReachTheEngineAndTheCabinet) {
  // Sound: only in a game does checking the box turn sound on.
  link->game_mode = 1;
  // The box starts out checked, so it is cleared first; otherwise checking it would change
  // nothing.
  form->Enable_Sound_Effects_CheckBox->Set_Checked(false);
  form->Enable_Sound_Effects_CheckBox->Set_Checked(true);
  EXPECT_EQ(engine->Sound_Effects_Enabled, 0);
  link->game_mode = 3;
  form->Enable_Sound_Effects_CheckBox->Click();
  EXPECT_EQ(engine->Sound_Effects_Enabled, 1);

  // The player-scores box changes only player 1's rocket.
  engine->Sprite_Types[2].Collision_Points = 7;
  form->Player_Scores_for_Rocket_Saucer_collission_CheckBox->Set_Checked(false);
  EXPECT_EQ(engine->Sprite_Types[1].Collision_Points, 0);
  // The 7 was planted in rocket 2 as a marker: it would be lost if the box wrote to both rockets.
  EXPECT_EQ(engine->Sprite_Types[2].Collision_Points, 7);
  form->Saucer_Scores_for_Rocket_Saucer_collission_CheckBox->Set_Checked(false);
  EXPECT_EQ(engine->Sprite_Types[3].Collision_Points, 0);
  form->Disable_Collission_Detection_CheckBox->Set_Checked(true);
  EXPECT_EQ(engine->Collision_Detection_Disabled, 1);

  form->FPS_Limit_CheckBox->Set_Checked(false);
  EXPECT_EQ(link->timer_interval, 5);
  form->Show_Speed_and_Status_Boxes_CheckBox->Set_Checked(true);
  EXPECT_TRUE(link->read_outs_visible);
  // The attraction panel box re-lays the cabinet but leaves the popup mark alone.
  link->hide_option_checked = true;
  form->Show_Attraction_Panel_Start_Button_etc_CheckBox->Set_Checked(false);
  // Exactly one: neither building the form nor the switches changed above may have caused a
  // resize.
  EXPECT_EQ(link->resizes, 1);
  EXPECT_TRUE(link->hide_option_checked);
  // Loading sets the mark opposite to the box.
  const std::string file = path("panel.ini");
  // Only this one key is in the file, so the load has to cope with all the others being absent.
  write_file(file, "[Orbivar_Settings]\nShow_Attraction_Panel_Start_Button_etc_CheckBox=0\n");
  // Set to the wrong answer beforehand, so only the load can make it true: the box is stored as 0,
  // and the mark becomes the opposite.
  link->hide_option_checked = false;
  form->Load_Settings_Screen_Settings_ButtonClick(file);
  EXPECT_TRUE(link->hide_option_checked);
}

// Qt hides a window when its flags change and may create it anew, so the form has to be shown
// again and put back where it was. Without that, the window would vanish or jump when the option
// is clicked.
TEST_F(Settings_Test, StayOnTopChangesOnlyTheHintNotThePlace) {
  form->move(120, 80);
  form->show();
  QCoreApplication::processEvents();
  // Read back after the events have run instead of assuming 120, 80, since the window system may
  // place the frame a little differently.
  const QPoint where = form->pos();
  form->Stay_On_Top_Of_Other_Windows_RadioGroup->Item(1)->click();
  EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->pos(), where);
  // The way back is taken from code instead of by a click, and must leave the position alone as
  // well.
  form->Stay_On_Top_Of_Other_Windows_RadioGroup->Set_Item_Index(0);
  EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(form->pos(), where);
}

TEST_F(Settings_Test, HelpAndTheLinksOpenTheDocumentBesideTheProgramOnly) {
  // Four-key play: Help hands the PDF to the desktop (one-button play never does).
  form->P1_One_Button_Game_CheckBox->Set_Checked(false);
  form->P2_One_Button_Game_CheckBox->Set_Checked(false);
  // Nothing beside the program, though the current folder may hold one: nothing opens.
  form->Help_BitBtn->click();
  EXPECT_TRUE(opened.empty());
  write_file(path("orbivar.pdf"), "%PDF-1.4\n");
  form->Help_BitBtn->click();
  form->Author_WEB_Site_Link_Label_StaticText->Click();
  form->Orbivar_Fans_WEB_Link_Label_StaticText->Click();
  form->PayPal_Image->Click();
  ASSERT_EQ(opened.size(), 4u);
  for (const std::string& document : opened) EXPECT_EQ(document, path("orbivar.pdf"));
  EXPECT_FALSE(form->PayPal_Donations_Label->isVisibleTo(form.get()));
}

// Where the desktop cannot show the PDF, Help says so, naming the file, and shows
// the same guide in the game's own window; the HTML pages come from the build.
TEST_F(Settings_Test, HelpFallsBackToTheGamesOwnGuideWindow) {
  struct Case {
    const char* what;
    bool pdf, desktop_opens, guide;
    const char* reason;  // in the message; nullptr: no message
    bool window;
    bool one_button = false;
  } cases[] = {
      {"a PDF viewer", true, true, true, nullptr, false},
      {"no PDF viewer", true, false, true, "no program to show PDF files", true},
      {"no PDF", false, true, true, "the file is missing", true},
      {"no PDF and no guide", false, true, false, "the file is missing", false},
      // A viewer would take the switch's presses: one-button play gets the game's own window.
      {"one-button play, a PDF viewer", true, true, true, nullptr, true, true},
      // Nor a viewer when the guide is missing: a box the switch closes says so.
      {"one-button play, no guide", true, true, false, "guide", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(folder.path()).removeRecursively();
    QDir().mkpath(folder.path());
    if (c.pdf) write_file(path("Orbivar.PDF"), "%PDF-1.4\n");
    if (c.guide) {
      QDir().mkpath(folder.filePath("help"));
      for (const char* name : {"Orbivar.html", "cabinet.png", "rocket1.png", "rocket2.png", "saucer.png"})
        ASSERT_TRUE(QFile::copy(QString(ORBIVAR_BUILD_DIR) + "/help/" + name, folder.filePath("help/") + name));
    }
    form = std::make_unique<TSettings_Form>(*link, messages);
    form->Open_Document = [this](const QString& document) {
      opened.push_back(document.toStdString());
      return desktop_opens;
    };
    desktop_opens = c.desktop_opens;
    messages.entries.clear();
    opened.clear();
    form->P1_One_Button_Game_CheckBox->Set_Checked(c.one_button);
    form->P2_One_Button_Game_CheckBox->Set_Checked(c.one_button);

    form->Help_BitBtn->click();
    EXPECT_EQ(opened.size(), c.pdf && !c.one_button ? 1u : 0u) << "the PDF was handed to the desktop";
    if (c.reason == nullptr) {
      EXPECT_TRUE(messages.entries.empty());
    } else if (c.one_button) {
      ASSERT_EQ(messages.entries.size(), 1u);
      const std::string& text = messages.entries[0].text;
      EXPECT_NE(text.find("\"" + path("help/Orbivar.html") + "\" is missing"), std::string::npos) << text;
      EXPECT_NE(text.find("Press your switch to close"), std::string::npos) << text;
    } else {
      ASSERT_EQ(messages.entries.size(), 1u);
      const std::string& text = messages.entries[0].text;
      EXPECT_NE(text.find("\"" + path("Orbivar.PDF") + "\" could not be opened"), std::string::npos) << text;
      EXPECT_NE(text.find(c.reason), std::string::npos) << text;
      EXPECT_EQ(text.find('\n'), std::string::npos) << "one line: " << text;
    }
    Help_Window* window = form->Help_Window_Shown();
    ASSERT_EQ(window != nullptr && window->isVisible(), c.window);
    if (!c.window) continue;
    const QString shown = window->Browser->toPlainText();
    EXPECT_TRUE(shown.contains("One-switch play")) << shown.left(200).toStdString();
    EXPECT_TRUE(shown.contains("The settings window"));
    EXPECT_FALSE(window->Browser->loadResource(QTextDocument::ImageResource, QUrl("cabinet.png")).isNull());
    if (c.pdf) {
      QCoreApplication::processEvents();
      QDir().mkpath(QString(ORBIVAR_BUILD_DIR) + "/test-output");
      EXPECT_TRUE(window->grab().save(QString(ORBIVAR_BUILD_DIR) + "/test-output/help-window.png"));
    }
    // A second Help reuses the one window.
    form->Help_BitBtn->click();
    EXPECT_EQ(form->Help_Window_Shown(), window);
  }
}

TEST_F(Settings_Test, LoadAndSaveButtonsUseTheChosenFileAndDoNothingWhenCancelled) {
  // The extension is added unless the name already ends in it, in upper or lower case. Another
  // extension is kept, not replaced: b.txt becomes b.txt.INI.
  const std::pair<const char*, const char*> names[] = {
      {"a", "a.INI"}, {"b.txt", "b.txt.INI"}, {"c.ini", "c.ini"}, {"d.Ini", "d.Ini"}, {"e.INI", "e.INI"}};
  for (const auto& [given, used] : names) EXPECT_EQ(TSettings_Form::With_Ini_Extension(given), used);

  QString choice;
  // Both choosers hold choice by reference, so the test changes their answer by assigning to it;
  // an empty answer stands for a cancelled dialog. No real dialog opens, which would block the
  // test.
  form->Choose_File_To_Save = [&] { return choice; };
  form->Choose_File_To_Load = [&] { return choice; };
  form->Saucer_Speed_SpinEdit->Set_Value(61);
  form->Save_Settings_To_INI_File_BitBtn->click();  // cancelled
  // A cancelled save must leave no file behind, not even an empty one.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 0);
  choice = QString::fromStdString(path("mine"));
  // The chosen name has no extension, so the file appears as mine.INI.
  form->Save_Settings_To_INI_File_BitBtn->click();
  EXPECT_TRUE(QFile::exists(QString::fromStdString(path("mine.INI"))));

  // Moves the speed away from the saved 61, so the two loads can be told apart: the cancelled one
  // leaves 1 and the real one brings 61 back.
  form->Saucer_Speed_SpinEdit->Set_Value(1);
  choice.clear();
  form->Load_Settings_From_INI_File_BitBtn->click();
  EXPECT_EQ(form->Saucer_Speed_SpinEdit->Value(), 1);
  choice = QString::fromStdString(path("mine.INI"));
  form->Load_Settings_From_INI_File_BitBtn->click();
  EXPECT_EQ(form->Saucer_Speed_SpinEdit->Value(), 61);

  // Shown first, because a form that was never visible would pass the check below without the
  // button doing anything.
  form->show();
  form->Close_BitBtn->click();
  EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace orbivar::testing
