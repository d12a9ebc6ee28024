// The "Rocket Controls" page: the players' keys by name, capture on click, the
// ready-made layouts and the switch to one-button play and back.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "engine/Animation_Unit.h"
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
constexpr const char* Key_Captions[4] = {"Rotate Anti-Clockwise :", "Rotate Clockwise :", "Thrust :", "Fire :"};

using F = TSettings_Form;

}  // namespace

struct TSettings_Form::Player_Keys {
  TStaticText* F::*texts[4];
  TStaticText* F::*captions[4];
  TSpinEdit* F::*previous[4];
  TCheckBox* F::*one_button;
  std::uint16_t Sprite_Type_Numbers::*type;
  const char* text_names[4];
  const char* caption_names[4];
  const char* previous_names[4];
};

namespace {

const TSettings_Form::Player_Keys Players[2] = {
    {{&F::Player_1_Rotate_Anti_Clockwise_StaticText, &F::Player_1_Rotate_Clockwise_StaticText,
      &F::Player_1_Thrust_Control_StaticText, &F::Player_1_Fire_Control_StaticText},
     {&F::Label13, &F::Label14, &F::Label15, &F::Label16},
     {&F::P1_Pre_One_Button_Rotate_Anti_Clockwise_SpinEdit, &F::P1_Pre_One_Button_Rotate_Clockwise_SpinEdit,
      &F::P1_Pre_One_Button_Thrust_SpinEdit, &F::P1_Pre_One_Button_Fire_SpinEdit},
     &F::P1_One_Button_Game_CheckBox,
     &Sprite_Type_Numbers::Player_1_Ship_Type,
     {"Player_1_Rotate_Anti_Clockwise_StaticText", "Player_1_Rotate_Clockwise_StaticText",
      "Player_1_Thrust_Control_StaticText", "Player_1_Fire_Control_StaticText"},
     {"Label13", "Label14", "Label15", "Label16"},
     {"P1_Pre_One_Button_Rotate_Anti_Clockwise_SpinEdit", "P1_Pre_One_Button_Rotate_Clockwise_SpinEdit",
      "P1_Pre_One_Button_Thrust_SpinEdit", "P1_Pre_One_Button_Fire_SpinEdit"}},
    {{&F::Player_2_Rotate_Anti_Clockwise_StaticText, &F::Player_2_Rotate_Clockwise_StaticText,
      &F::Player_2_Thrust_Control_StaticText, &F::Player_2_Fire_Control_StaticText},
     {&F::Label36, &F::Label37, &F::Label38, &F::Label39},
     {&F::P2_Pre_One_Button_Rotate_Anti_Clockwise_SpinEdit, &F::P2_Pre_One_Button_Rotate_Clockwise_SpinEdit,
      &F::P2_Pre_One_Button_Thrust_SpinEdit, &F::P2_Pre_One_Button_Fire_SpinEdit},
     &F::P2_One_Button_Game_CheckBox,
     &Sprite_Type_Numbers::Player_2_Ship_Type,
     {"Player_2_Rotate_Anti_Clockwise_StaticText", "Player_2_Rotate_Clockwise_StaticText",
      "Player_2_Thrust_Control_StaticText", "Player_2_Fire_Control_StaticText"},
     {"Label36", "Label37", "Label38", "Label39"},
     {"P2_Pre_One_Button_Rotate_Anti_Clockwise_SpinEdit", "P2_Pre_One_Button_Rotate_Clockwise_SpinEdit",
      "P2_Pre_One_Button_Thrust_SpinEdit", "P2_Pre_One_Button_Fire_SpinEdit"}},
};

// The six layouts: anticlockwise, clockwise, thrust, fire.
constexpr std::int32_t Arrows_Space[4] = {37, 39, 40, 32};
constexpr std::int32_t WASD[4] = {65, 68, 83, 87};
constexpr std::int32_t ASDF[4] = {68, 70, 83, 65};
constexpr std::int32_t IJKL[4] = {74, 76, 75, 73};
constexpr std::int32_t HJKL[4] = {75, 76, 74, 72};

const Setting_Row& row_named(const char* name) {
  for (const Setting_Row& row : Settings_Rows())
    if (std::string_view(row.name) == name) return row;
  return Settings_Rows().front();
}

}  // namespace

const TSettings_Form::Player_Keys& TSettings_Form::player(int number) const { return Players[number == 2 ? 1 : 0]; }

void TSettings_Form::build_key_page(QWidget* page) {
  auto* outer = new QVBoxLayout(page);
  outer->setContentsMargins(4, 4, 4, 4);
  outer->setSpacing(4);
  auto* heading = new QLabel("Click on an item below to change the key or button assigned to that operation.");
  heading->setWordWrap(true);
  outer->addWidget(heading);

  struct Layout_Button {
    TBitBtn* F::*member;
    const char* name;
    const char* caption;
    void (F::*handler)();
  };
  const Layout_Button layouts[2][3] = {
      {{&F::Player_1_Arrow_Keys_Button, "Player_1_Arrow_Keys_Button", "Arrows,Space", &F::Player_1_Arrow_Keys_ButtonClick},
       {&F::Player_1_WASD_Keys_Button, "Player_1_WASD_Keys_Button", "WASD", &F::Player_1_WASD_Keys_ButtonClick},
       {&F::Player_1_ASDF_Keys_Button, "Player_1_ASDF_Keys_Button", "ASDF", &F::Player_1_ASDF_Keys_ButtonClick}},
      {{&F::Player_2_Arrow_Keys_Button, "Player_2_Arrow_Keys_Button", "Arrows,Space", &F::Player_2_Arrow_Keys_ButtonClick},
       {&F::Player_2_IJKL_Keys_Button, "Player_2_IJKL_Keys_Button", "IJKL", &F::Player_2_IJKL_Keys_ButtonClick},
       {&F::Player_2_HJKL_Keys_Button, "Player_2_HJKL_Keys_Button", "HJKL", &F::Player_2_HJKL_Keys_ButtonClick}}};
  void (F::*const capture_handlers[2][4])() = {
      {&F::Player_1_Rotate_Anti_Clockwise_StaticTextClick, &F::Player_1_Rotate_Clockwise_StaticTextClick,
       &F::Player_1_Thrust_Control_StaticTextClick, &F::Player_1_Fire_Control_StaticTextClick},
      {&F::Player_2_Rotate_Anti_Clockwise_StaticTextClick, &F::Player_2_Rotate_Clockwise_StaticTextClick,
       &F::Player_2_Thrust_Control_StaticTextClick, &F::Player_2_Fire_Control_StaticTextClick}};

  for (int p = 0; p < 2; ++p) {
    const Player_Keys& keys = Players[p];
    auto* group = new QGroupBox(p == 0 ? " Player 1 : " : " Player 2 : ");
    outer->addWidget(group);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(2);
    for (int i = 0; i < 4; ++i) {
      auto* caption = new TStaticText(keys.caption_names[i], Key_Captions[i]);
      auto* text = new TStaticText(keys.text_names[i], "");
      text->setStyleSheet("color: #0000c0; font-weight: bold;");
      for (TStaticText* clickable : {caption, text}) {
        clickable->setCursor(Qt::PointingHandCursor);
        clickable->On_Click([this, method = capture_handlers[p][i]] { (this->*method)(); });
      }
      this->*(keys.captions[i]) = caption;
      this->*(keys.texts[i]) = text;
      grid->addWidget(caption, i, 0);
      grid->addWidget(text, i, 1);
      auto* previous = new TSpinEdit(keys.previous_names[i], -1, 999999, 1, 0, group);
      previous->hide();
      this->*(keys.previous[i]) = previous;
    }
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    for (const Layout_Button& layout : layouts[p]) {
      auto* button = new TBitBtn(layout.name, layout.caption, "", group);
      button->setToolButtonStyle(Qt::ToolButtonTextOnly);
      button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
      button->On_Click([this, method = layout.handler] { (this->*method)(); });
      this->*(layout.member) = button;
      buttons->addWidget(button);
    }
    grid->addLayout(buttons, 4, 0, 1, 2);
    const Setting_Row& box_row = row_named(p == 0 ? "P1_One_Button_Game_CheckBox" : "P2_One_Button_Game_CheckBox");
    auto* box = new TCheckBox(box_row.name, box_row.caption, box_row.factory != 0);
    this->*(keys.one_button) = box;
    grid->addWidget(box, 5, 0, 1, 2);
  }
  outer->addStretch(1);
  Update_Key_Control_Labels_Button = new TBitBtn("Update_Key_Control_Labels_Button", "Update", "", page);
  Update_Key_Control_Labels_Button->hide();
  Update_Key_Control_Labels_Button->On_Click([this] { Update_Key_Control_Labels_ButtonClick(); });
}

void TSettings_Form::Update_Key_Control_Labels_ButtonClick() {
  TAnimation* engine = link_.Engine();
  for (int p = 1; p <= 2; ++p) {
    const Player_Keys& keys = player(p);
    const std::uint16_t type = link_.Types().*keys.type;
    for (int i = 0; i < 4; ++i) {
      const std::int32_t code = engine != nullptr ? engine->Get_Control_Key(type, Key_Indices[i]) : 0;
      (this->*(keys.texts[i]))->Set_Caption(QString::fromStdString(Key_Code_To_Name(code)));
    }
  }
}

void TSettings_Form::capture_key(int player_number, std::uint8_t control_index) {
  if (Keyboard_Controls_Form == nullptr) return;
  const std::int32_t code = Keyboard_Controls_Form->Capture_Key();
  if (TAnimation* engine = link_.Engine(); engine != nullptr && link_.Types().*player(player_number).type != 0) {
    std::string name;
    engine->Update_A_Control_For_A_Sprite(link_.Types().*player(player_number).type, control_index, name, 1, code);
  }
  Update_Key_Control_Labels_ButtonClick();
}

void TSettings_Form::Player_1_Rotate_Anti_Clockwise_StaticTextClick() { capture_key(1, Control_Rotate_Anticlockwise); }
void TSettings_Form::Player_1_Rotate_Clockwise_StaticTextClick() { capture_key(1, Control_Rotate_Clockwise); }
void TSettings_Form::Player_1_Thrust_Control_StaticTextClick() { capture_key(1, Control_Thrust); }
void TSettings_Form::Player_1_Fire_Control_StaticTextClick() { capture_key(1, Control_Fire); }
void TSettings_Form::Player_2_Rotate_Anti_Clockwise_StaticTextClick() { capture_key(2, Control_Rotate_Anticlockwise); }
void TSettings_Form::Player_2_Rotate_Clockwise_StaticTextClick() { capture_key(2, Control_Rotate_Clockwise); }
void TSettings_Form::Player_2_Thrust_Control_StaticTextClick() { capture_key(2, Control_Thrust); }
void TSettings_Form::Player_2_Fire_Control_StaticTextClick() { capture_key(2, Control_Fire); }

void TSettings_Form::set_keys(int player_number, const std::int32_t (&codes)[4], std::uint8_t check_for_duplicates) {
  TAnimation* engine = link_.Engine();
  if (engine == nullptr) return;
  const std::uint16_t type = link_.Types().*player(player_number).type;
  if (type == 0) return;  // its picture was refused at start-up
  std::string name;
  for (int i = 0; i < 4; ++i)
    engine->Update_A_Control_For_A_Sprite(type, Key_Indices[i], name, check_for_duplicates, codes[i]);
}

void TSettings_Form::Player_1_Arrow_Keys_ButtonClick() {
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
  if (engine == nullptr) return;
  const Player_Keys& keys = player(player_number);
  const std::uint16_t type = link_.Types().*keys.type;
  std::int32_t own[4];
  for (int i = 0; i < 4; ++i) {
    own[i] = engine->Get_Control_Key(type, Key_Indices[i]);
    (this->*(keys.previous[i]))->Set_Value(own[i]);
  }
  const std::int32_t one_button[4] = {-1, own[1], -1, own[1]};
  set_keys(player_number, one_button, 0);
}

void TSettings_Form::one_button_switch(int player_number) {
  const Player_Keys& keys = player(player_number);
  if ((this->*(keys.one_button))->Checked()) {
    build_one_button_layout(player_number);
  } else {
    std::int32_t own[4];
    for (int i = 0; i < 4; ++i) own[i] = (this->*(keys.previous[i]))->Value();
    set_keys(player_number, own, 0);
  }
  Update_Key_Control_Labels_ButtonClick();
}

void TSettings_Form::P1_One_Button_Game_CheckBoxClick() { one_button_switch(1); }
void TSettings_Form::P2_One_Button_Game_CheckBoxClick() { one_button_switch(2); }

}  // namespace orbivar
