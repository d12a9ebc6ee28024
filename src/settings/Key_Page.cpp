// The "Rocket Controls" page: the players' keys by name, capture on click, the
// ready-made layouts and the switch to one-button play and back.
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "engine/Animation_Unit.h"
#include "platform/Messages.h"
#include "platform/widgets/Accessible_Tree.h"
#include "settings/Main_Window_Link.h"
#include "settings/Orbivar_Keyboard_Controlsp.h"
#include "settings/Orbivar_Settings_Formp.h"
#include "settings/Settings_Table.h"

namespace orbivar {

namespace {

// The rows of a player's keys, top to bottom: rotate anticlockwise, rotate
// clockwise, thrust, fire.
constexpr std::uint8_t Key_Indices[4] = {Control_Rotate_Anticlockwise, Control_Rotate_Clockwise, Control_Thrust,
                                         Control_Fire};

using F = TSettings_Form;

// A control of the window and the object name it goes by, kept side by side.
template <class Control>
struct Named {
  // A pointer to member, not to a control: the table can then be constant and exist before any
  // form does, and each use applies it with this->*.
  Control* F::*member;
  const char* name;
};

}  // namespace

// One row of a player's keys: the key's name, the caption beside it (both capture
// on a click), and the hidden store of the player's own key during one-button play.
struct Key_Line {
  // The key's name, blank when built and filled in by Update_Key_Control_Labels_ButtonClick.
  Named<TStaticText> text;
  Named<TStaticText> caption;
  // A hidden control used as storage: build_one_button_layout writes it and one_button_switch
  // reads it back.
  Named<TSpinEdit> previous;
  void (F::*capture)();
};

// All that differs between the two players, so that the code below is written once and takes a
// player number. The four lines stand in the order of Key_Indices, and the loops use one index for
// both.
struct TSettings_Form::Player_Keys {
  Key_Line lines[4];
  TCheckBox* F::*one_button;
  // Says which ship number to read, not the number itself; it is looked up in link_.Types() at
  // each use. A number of 0 means the player has no ship type to give keys to.
  std::uint16_t Sprite_Type_Numbers::*type;
};

namespace {

// Makes the object name from the member's own identifier, so the two cannot drift apart when a
// control is renamed.
#define ORBIVAR_NAMED(member) \
  { &F::member, #member }
// Entry 0 is player 1. Swapping two lines here without swapping Key_Indices would put one
// operation's caption on a row that captures the key of another.
const TSettings_Form::Player_Keys Players[2] = {
    {{{ORBIVAR_NAMED(Player_1_Rotate_Anti_Clockwise_StaticText), ORBIVAR_NAMED(Label13),
       ORBIVAR_NAMED(P1_Pre_One_Button_Rotate_Anti_Clockwise_SpinEdit),
       &F::Player_1_Rotate_Anti_Clockwise_StaticTextClick},
      {ORBIVAR_NAMED(Player_1_Rotate_Clockwise_StaticText), ORBIVAR_NAMED(Label14),
       ORBIVAR_NAMED(P1_Pre_One_Button_Rotate_Clockwise_SpinEdit), &F::Player_1_Rotate_Clockwise_StaticTextClick},
      {ORBIVAR_NAMED(Player_1_Thrust_Control_StaticText), ORBIVAR_NAMED(Label15),
       ORBIVAR_NAMED(P1_Pre_One_Button_Thrust_SpinEdit), &F::Player_1_Thrust_Control_StaticTextClick},
      {ORBIVAR_NAMED(Player_1_Fire_Control_StaticText), ORBIVAR_NAMED(Label16),
       ORBIVAR_NAMED(P1_Pre_One_Button_Fire_SpinEdit), &F::Player_1_Fire_Control_StaticTextClick}},
     &F::P1_One_Button_Game_CheckBox,
     &Sprite_Type_Numbers::Player_1_Ship_Type},
    {{{ORBIVAR_NAMED(Player_2_Rotate_Anti_Clockwise_StaticText), ORBIVAR_NAMED(Label36),
       ORBIVAR_NAMED(P2_Pre_One_Button_Rotate_Anti_Clockwise_SpinEdit),
       &F::Player_2_Rotate_Anti_Clockwise_StaticTextClick},
      {ORBIVAR_NAMED(Player_2_Rotate_Clockwise_StaticText), ORBIVAR_NAMED(Label37),
       ORBIVAR_NAMED(P2_Pre_One_Button_Rotate_Clockwise_SpinEdit), &F::Player_2_Rotate_Clockwise_StaticTextClick},
      {ORBIVAR_NAMED(Player_2_Thrust_Control_StaticText), ORBIVAR_NAMED(Label38),
       ORBIVAR_NAMED(P2_Pre_One_Button_Thrust_SpinEdit), &F::Player_2_Thrust_Control_StaticTextClick},
      {ORBIVAR_NAMED(Player_2_Fire_Control_StaticText), ORBIVAR_NAMED(Label39),
       ORBIVAR_NAMED(P2_Pre_One_Button_Fire_SpinEdit), &F::Player_2_Fire_Control_StaticTextClick}},
     &F::P2_One_Button_Game_CheckBox,
     &Sprite_Type_Numbers::Player_2_Ship_Type},
};
#undef ORBIVAR_NAMED

// The six layouts: anticlockwise, clockwise, thrust, fire.
constexpr std::int32_t Arrows_Space[4] = {37, 39, 40, 32};
// The codes are those of the capital letters, put in the order of the operations and not of the
// name: A turns anticlockwise, D clockwise, S thrusts and W fires.
constexpr std::int32_t WASD[4] = {65, 68, 83, 87};
// D and F turn, S thrusts, A fires.
constexpr std::int32_t ASDF[4] = {68, 70, 83, 65};
constexpr std::int32_t IJKL[4] = {74, 76, 75, 73};
// K and L turn, J thrusts, H fires.
constexpr std::int32_t HJKL[4] = {75, 76, 74, 72};

// The table's row of a player's key or one-button box: its caption and factory value.
const Setting_Row& key_row(int player_number, std::uint8_t control_index) {
  for (const Setting_Row& row : Settings_Rows())
    if (row.kind == Setting_Kind::Key && row.player == player_number && row.control_index == control_index) return row;
  // A reference has to be returned, so a missing row falls back to the table's first one: the page
  // still gets built, with that row's caption and hint. The table must not be empty.
  return Settings_Rows().front();
}

const Setting_Row& one_button_row(int player_number) {
  const Setting_Row* row =
      Find_Setting(player_number == 1 ? "P1_One_Button_Game_CheckBox" : "P2_One_Button_Game_CheckBox");
  // The same fallback as in key_row, for a name that Find_Setting does not know.
  return row != nullptr ? *row : Settings_Rows().front();
}

}  // namespace

// Any number other than 2 means player 1, so the index cannot leave the table.
const TSettings_Form::Player_Keys& TSettings_Form::player(int number) const { return Players[number == 2 ? 1 : 0]; }

void TSettings_Form::build_key_page(QWidget* page) {
  auto* outer = new QVBoxLayout(page);
  outer->setContentsMargins(4, 4, 4, 4);
  outer->setSpacing(4);
  auto* heading = new QLabel(QCoreApplication::translate(
      "Keys", "Click on an item below to change the key or button assigned to that operation."));
  heading->setWordWrap(true);
  outer->addWidget(heading);

  struct Layout_Button {
    TBitBtn* F::*member;
    const char* name;
    const char* caption;
    void (F::*handler)();
  };
  const Layout_Button layouts[2][3] = {
      {{&F::Player_1_Arrow_Keys_Button, "Player_1_Arrow_Keys_Button", QT_TRANSLATE_NOOP("Keys", "Arrows,Space"),
        &F::Player_1_Arrow_Keys_ButtonClick},
       {&F::Player_1_WASD_Keys_Button, "Player_1_WASD_Keys_Button", "WASD", &F::Player_1_WASD_Keys_ButtonClick},
       {&F::Player_1_ASDF_Keys_Button, "Player_1_ASDF_Keys_Button", "ASDF", &F::Player_1_ASDF_Keys_ButtonClick}},
      {{&F::Player_2_Arrow_Keys_Button, "Player_2_Arrow_Keys_Button", QT_TRANSLATE_NOOP("Keys", "Arrows,Space"),
        &F::Player_2_Arrow_Keys_ButtonClick},
       {&F::Player_2_IJKL_Keys_Button, "Player_2_IJKL_Keys_Button", "IJKL", &F::Player_2_IJKL_Keys_ButtonClick},
       {&F::Player_2_HJKL_Keys_Button, "Player_2_HJKL_Keys_Button", "HJKL", &F::Player_2_HJKL_Keys_ButtonClick}}};

  for (int p = 0; p < 2; ++p) {
    const Player_Keys& keys = Players[p];
    auto* group = new QGroupBox(p == 0 ? QCoreApplication::translate("Keys", " Player 1 : ")
                                       : QCoreApplication::translate("Keys", " Player 2 : "));
    outer->addWidget(group);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(2);
    for (int i = 0; i < 4; ++i) {
      const Key_Line& line = keys.lines[i];
      const Setting_Row& row = key_row(p + 1, Key_Indices[i]);
      auto* caption = new TStaticText(line.caption.name, QCoreApplication::translate("Settings", row.caption));
      auto* text = new TStaticText(line.text.name, "");
      text->setStyleSheet("color: #0000c0; font-weight: bold;");
      for (TStaticText* clickable : {caption, text}) {
        clickable->setCursor(Qt::PointingHandCursor);
        clickable->setToolTip(QCoreApplication::translate("Settings", row.hint));
        clickable->On_Click([this, method = line.capture] { (this->*method)(); });
      }
      this->*(line.caption.member) = caption;
      this->*(line.text.member) = text;
      grid->addWidget(caption, i, 0);
      grid->addWidget(text, i, 1);
      auto* previous = new TSpinEdit(line.previous.name, -1, 999999, 1, 0, group);
      previous->hide();
      Leave_Out_Of_Accessible_Tree(*previous);  // the key before one-button play, kept for its return
      this->*(line.previous.member) = previous;
    }
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    for (const Layout_Button& layout : layouts[p]) {
      auto* button = new TBitBtn(layout.name, QCoreApplication::translate("Keys", layout.caption), "", group);
      button->setToolButtonStyle(Qt::ToolButtonTextOnly);
      button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
      button->On_Click([this, method = layout.handler] { (this->*method)(); });
      this->*(layout.member) = button;
      buttons->addWidget(button);
    }
    grid->addLayout(buttons, 4, 0, 1, 2);
    const Setting_Row& box_row = one_button_row(p + 1);
    auto* box =
        new TCheckBox(box_row.name, QCoreApplication::translate("Settings", box_row.caption), box_row.factory != 0);
    box->setToolTip(QCoreApplication::translate("Settings", box_row.hint));
    this->*(keys.one_button) = box;
    grid->addWidget(box, 5, 0, 1, 2);
  }
  outer->addStretch(1);
  Update_Key_Control_Labels_Button = new TBitBtn("Update_Key_Control_Labels_Button", "Update", "", page);
  Update_Key_Control_Labels_Button->hide();
  Leave_Out_Of_Accessible_Tree(*Update_Key_Control_Labels_Button);
  Update_Key_Control_Labels_Button->On_Click([this] { Update_Key_Control_Labels_ButtonClick(); });
}

void TSettings_Form::Update_Key_Control_Labels_ButtonClick() {
  TAnimation* engine = link_.Engine();
  for (int p = 1; p <= 2; ++p) {
    const Player_Keys& keys = player(p);
    const std::uint16_t type = link_.Types().*keys.type;
    for (int i = 0; i < 4; ++i) {
      const std::int32_t code = engine != nullptr ? engine->Get_Control_Key(type, Key_Indices[i]) : 0;
      (this->*(keys.lines[i].text.member))
          ->Set_Caption(QCoreApplication::translate("Keys", Key_Code_To_Name(code).c_str()));
    }
  }
}

void TSettings_Form::capture_key(int player_number, std::uint8_t control_index) {
  if (Keyboard_Controls_Form == nullptr) return;
  const std::int32_t code = Keyboard_Controls_Form->Capture_Key();
  if (Keyboard_Controls_Form->Cancelled()) return;
  if (code == 27 || code == 19)
    messages_.show(Message_Kind::Warning,
                   QCoreApplication::translate("Keys",
                                               "Capture_Key - Warning: \"%1\" also pauses the game: pressing it in "
                                               "play will bring up the pause panel as well.")
                       .arg(QString::fromStdString(Key_Code_To_Name(code)))
                       .toStdString());
  if (TAnimation* engine = link_.Engine(); engine != nullptr && link_.Types().*player(player_number).type != 0) {
    std::string name;
    engine->Update_A_Control_For_A_Sprite(link_.Types().*player(player_number).type, control_index, name, 1, code);
  }
  Update_Key_Control_Labels_ButtonClick();
}

// The Players table points at these eight handlers, because a pointer to member function cannot
// carry arguments; each supplies the player and the operation of its row.
void TSettings_Form::Player_1_Rotate_Anti_Clockwise_StaticTextClick() { capture_key(1, Control_Rotate_Anticlockwise); }
void TSettings_Form::Player_1_Rotate_Clockwise_StaticTextClick() { capture_key(1, Control_Rotate_Clockwise); }
void TSettings_Form::Player_1_Thrust_Control_StaticTextClick() { capture_key(1, Control_Thrust); }
void TSettings_Form::Player_1_Fire_Control_StaticTextClick() { capture_key(1, Control_Fire); }
void TSettings_Form::Player_2_Rotate_Anti_Clockwise_StaticTextClick() { capture_key(2, Control_Rotate_Anticlockwise); }
void TSettings_Form::Player_2_Rotate_Clockwise_StaticTextClick() { capture_key(2, Control_Rotate_Clockwise); }
void TSettings_Form::Player_2_Thrust_Control_StaticTextClick() { capture_key(2, Control_Thrust); }
void TSettings_Form::Player_2_Fire_Control_StaticTextClick() { capture_key(2, Control_Fire); }

// Writes all four keys of a player, with codes in the order of Key_Indices. The array reference
// makes the compiler refuse a list of any other length. The labels are left to the caller.
void TSettings_Form::set_keys(int player_number, const std::int32_t (&codes)[4], std::uint8_t check_for_duplicates) {
  TAnimation* engine = link_.Engine();
  if (engine == nullptr) return;
  const std::uint16_t type = link_.Types().*player(player_number).type;
  if (type == 0) return;  // its picture was refused at start-up
  std::string name;
  // Keys change one at a time, so old and new ones mix on the way. Going from WASD to ASDF, the
  // first step gives anticlockwise 68 while clockwise still holds 68; that is why the callers here
  // pass 0 for the duplicates check.
  for (int i = 0; i < 4; ++i)
    engine->Update_A_Control_For_A_Sprite(type, Key_Indices[i], name, check_for_duplicates, codes[i]);
}

void TSettings_Form::Player_1_Arrow_Keys_ButtonClick() {
  // The keys must be set before the labels are refreshed, as the refresh reads them back from the
  // engine.
  set_keys(1, Arrows_Space, 0);
  Update_Key_Control_Labels_ButtonClick();
}
void TSettings_Form::Player_1_WASD_Keys_ButtonClick() {
  set_keys(1, WASD, 0);
  Update_Key_Control_Labels_ButtonClick();
}
void TSettings_Form::Player_1_ASDF_Keys_ButtonClick() {
  set_keys(1, ASDF, 0);
  Update_Key_Control_Labels_ButtonClick();
}
void TSettings_Form::Player_2_Arrow_Keys_ButtonClick() {
  // Uses the same codes as player 1's arrow layout.
  set_keys(2, Arrows_Space, 0);
  Update_Key_Control_Labels_ButtonClick();
}
void TSettings_Form::Player_2_IJKL_Keys_ButtonClick() {
  set_keys(2, IJKL, 0);
  Update_Key_Control_Labels_ButtonClick();
}
void TSettings_Form::Player_2_HJKL_Keys_ButtonClick() {
  set_keys(2, HJKL, 0);
  Update_Key_Control_Labels_ButtonClick();
}

// One key left: it turns clockwise and fires; the rocket thrusts by itself.
void TSettings_Form::build_one_button_layout(int player_number) {
  TAnimation* engine = link_.Engine();
  // Leaves before the stores are touched, so the keys kept there survive.
  if (engine == nullptr) return;
  const Player_Keys& keys = player(player_number);
  const std::uint16_t type = link_.Types().*keys.type;
  std::int32_t own[4];
  for (int i = 0; i < 4; ++i) {
    // Saved before set_keys overwrites them. Call this only while the player's own keys are in
    // force: a second run would store the one-button codes over them, and there would be nothing
    // to go back to.
    own[i] = engine->Get_Control_Key(type, Key_Indices[i]);
    (this->*(keys.lines[i].previous.member))->Set_Value(own[i]);
  }
  // Index 1 is clockwise. From the arrow layout 37, 39, 40, 32 this makes -1, 39, -1, 39: the
  // clockwise key also fires, and the other two operations lose theirs. The same code twice is
  // intended, so the duplicates check stays off.
  const std::int32_t one_button[4] = {-1, own[1], -1, own[1]};
  set_keys(player_number, one_button, 0);
}

// Follows the box's present state, so the box must already have changed when this runs.
void TSettings_Form::one_button_switch(int player_number) {
  const Player_Keys& keys = player(player_number);
  if ((this->*(keys.one_button))->Checked()) {
    build_one_button_layout(player_number);
  } else {
    std::int32_t own[4];
    // Puts back what was stored when one-button play began. A key captured in the meantime went to
    // the engine only, so it is replaced here.
    for (int i = 0; i < 4; ++i) own[i] = (this->*(keys.lines[i].previous.member))->Value();
    set_keys(player_number, own, 0);
  }
  Update_Key_Control_Labels_ButtonClick();
}

void TSettings_Form::P1_One_Button_Game_CheckBoxClick() { one_button_switch(1); }
void TSettings_Form::P2_One_Button_Game_CheckBoxClick() { one_button_switch(2); }

}  // namespace orbivar
