// Key names, the key store's checks, capture through the dialog, the layouts and
// the switch into one-button play and back.
#include <QKeyEvent>
#include <QTimer>

#include <QPushButton>
#include "Settings_Fixture.h"
#include "settings/Orbivar_Keyboard_Controlsp.h"

#include "platform/Gamepads.h"
#include "platform/widgets/Qt_Key_State.h"
#include "platform/widgets/Virtual_Keys.h"
#include "support/Test_Output.h"
#include "support/Virtual_Pad.h"

namespace orbivar::testing {
namespace {

using Keys = std::array<std::int32_t, 4>;

// The list takes values at both ends of several groups: 96 and 105 for the keypad digits, 112 and
// 135 for the function keys. Code 136, one past F24, already falls back to a character given as
// UTF-8. From 256 up the name is built from the number itself, and negative codes read as not
// available.
TEST(Key_Names, FollowTheNamingRules) {
  const std::pair<std::int32_t, const char*> cases[] = {{-1, "Not Available"},
                                                        {-300, "Not Available"},
                                                        {65, "A"},
                                                        {48, "0"},
                                                        {1, "Left mouse button"},
                                                        {4, "Middle mouse button"},
                                                        {12, "Clear"},
                                                        {254, "Clear"},
                                                        {32, "Space bar"},
                                                        {42, "Print (keyboard-specific)"},
                                                        {96, "0 (numeric keypad)"},
                                                        {105, "9 (numeric keypad)"},
                                                        {110, "Decimal (numeric keypad)"},
                                                        {112, "F1"},
                                                        {135, "F24"},
                                                        {136, "\xCB\x86"},
                                                        {160, "Left Shift"},
                                                        {165, "Right Alt"},
                                                        {186, "\xC2\xBA"},
                                                        {150, "\xE2\x80\x93"},
                                                        {255, "\xC3\xBF"},
                                                        {252, "Reserved for future use"},
                                                        {256, "ASCII / Key 256"},
                                                        {300, "ASCII / Key 300"},
                                                        {999999, "ASCII / Key 999999"}};
  for (const auto& [code, name] : cases) EXPECT_EQ(Key_Code_To_Name(code), name) << code;
  // Code 0 gives a string holding one NUL character, not an empty one. It is built with a length
  // because a plain literal would end at the NUL and compare as empty.
  EXPECT_EQ(Key_Code_To_Name(0), std::string(1, '\0'));
}

// Types 0 and 9 lie just outside the valid range of 1 to 8, so both ends of the range check are
// tried.
TEST_F(Settings_Test, AKeyForATypeOutOfRangeIsRefusedWithTheErrorText) {
  // The name starts with a known text so that a refused call that still wrote to it would show.
  std::string name = "unchanged";
  for (std::uint16_t type : {0, 9}) {
    engine->Update_A_Control_For_A_Sprite(type, 3, name, 1, 65);
    ASSERT_FALSE(engine_messages.entries.empty());
    EXPECT_EQ(engine_messages.entries.back().kind, Message_Kind::Error);
    EXPECT_EQ(engine_messages.entries.back().text,
              "Update_A_Control_For_A_Sprite - Error: The sprite number (" + std::to_string(type) +
                  ") passed to this function must be between 1 and the number of sprite types defined (8).");
  }
  EXPECT_EQ(name, "unchanged");
  // Entry 9 can be indexed but lies beyond the eight defined types. It must still hold 0, which
  // shows the refusal came before the key was stored.
  EXPECT_EQ(engine->Sprite_Types[9].Control_Keys[3], 0);
  // Reading out of range gives 0 for a bad type as well as for a bad control index, and needs no
  // error check by the caller.
  EXPECT_EQ(engine->Get_Control_Key(9, 3), 0);
  EXPECT_EQ(engine->Get_Control_Key(1, 200), 0);
}

TEST_F(Settings_Test, TheDuplicateCheckWarnsWhenTheKeyIsUsedAnywhereElse) {
  form->Load_Settings_Screen_Settings_ButtonClick(path("Orbivar.INI"));  // P1 space bar twice, P2 L twice
  // Only player 1 leaves one-button play. Player 2 keeps L for both turning clockwise and firing,
  // which the third case relies on.
  form->P1_One_Button_Game_CheckBox->Set_Checked(false);                 // D, space, S, A
  engine_messages.entries.clear();
  std::string name;
  struct Case {
    std::uint16_t type;
    std::uint8_t index;
    std::int32_t code;
    std::uint8_t check;
    bool warns;
  };
  // The rows run in order on one engine and their keys stay assigned. The second row, for example,
  // leaves L in player 1's entry 7, and the last row writes it there again.
  const Case cases[] = {
      {1, 4, 81, 1, false},  // Q is free
      {1, 7, 76, 1, true},   // L belongs to player 2
      {2, 2, 76, 1, true},   // in one-button play L already fills two entries of player 2
      {1, 2, 68, 1, false},  // the same key on its own row again counts once
      {1, 4, 0, 1, true},    // 0: every entry never assigned holds it
      {1, 7, 76, 0, false},  // check off: silent, and the key stays
  };
  for (const Case& c : cases) {
    engine_messages.entries.clear();
    engine->Update_A_Control_For_A_Sprite(c.type, c.index, name, c.check, c.code);
    // A clash gives one warning however many other entries hold the key; the log is cleared before
    // each call, so the count belongs to this case alone.
    EXPECT_EQ(warnings(), c.warns ? 1 : 0) << c.type << "/" << int(c.index) << " code " << c.code;
    // The check only informs: the key is stored and its name returned even when the warning was
    // given.
    EXPECT_EQ(engine->Get_Control_Key(c.type, c.index), c.code);
    EXPECT_EQ(name, Key_Code_To_Name(c.code));
  }
  // This is the last case again with the check switched on. Now it warns, so the silence before
  // came from the flag and not from a free key.
  engine->Update_A_Control_For_A_Sprite(1, 7, name, 1, 76);
  EXPECT_EQ(engine_messages.entries.back().text, "Update_A_Control_For_A_Sprite - Warning: \"L\" is already in use.");
}

TEST_F(Settings_Test, OneButtonOnThenOffRestoresExactlyTheKeysBefore) {
  form->Load_Settings_Screen_Settings_ButtonClick(path("Orbivar.INI"));
  form->P1_One_Button_Game_CheckBox->Set_Checked(false);
  // The four keys come from the player's own layout, kept aside while one-button play is on.
  EXPECT_EQ(keys_of(1), (Keys{68, 32, 83, 65}));
  // A key captured while one-button play is off is part of what comes back.
  std::string name;
  // Index 4 is the thrust entry, so S (83) becomes Up Arrow (38) in the four-key layout.
  engine->Update_A_Control_For_A_Sprite(1, 4, name, 1, 38);
  form->P1_One_Button_Game_CheckBox->Set_Checked(true);
  // One-button play copies the rotate-clockwise key to fire and sets the other two to -1, so 68,
  // 32, 38, 65 becomes -1, 32, -1, 32.
  EXPECT_EQ(keys_of(1), (Keys{-1, 32, -1, 32}));
  EXPECT_EQ(form->Player_1_Fire_Control_StaticText->Caption(), "Space bar");
  form->P1_One_Button_Game_CheckBox->Set_Checked(false);
  EXPECT_EQ(keys_of(1), (Keys{68, 32, 38, 65}));
  EXPECT_EQ(form->Player_1_Thrust_Control_StaticText->Caption(), "Up Arrow");
  EXPECT_EQ(keys_of(2), (Keys{-1, 76, -1, 76})) << "the other player is left alone";
}

TEST_F(Settings_Test, LayoutButtonsSetAllFourKeysWithoutWarnings) {
  struct Case {
    // A pointer to member lets the table name a button without a form; it is applied to the
    // fixture's form in the loop.
    TBitBtn* TSettings_Form::*button;
    int player;
    Keys keys;
  };
  // Keys are listed as anticlockwise, clockwise, thrust, fire. J and K swap places between the
  // last two layouts, so a duplicate check during key-by-key assignment could meet a key still
  // held by its old entry.
  const Case cases[] = {
      {&TSettings_Form::Player_1_Arrow_Keys_Button, 1, {37, 39, 40, 32}},
      {&TSettings_Form::Player_1_WASD_Keys_Button, 1, {65, 68, 83, 87}},
      {&TSettings_Form::Player_1_ASDF_Keys_Button, 1, {68, 70, 83, 65}},
      {&TSettings_Form::Player_2_Arrow_Keys_Button, 2, {37, 39, 40, 32}},
      {&TSettings_Form::Player_2_IJKL_Keys_Button, 2, {74, 76, 75, 73}},
      {&TSettings_Form::Player_2_HJKL_Keys_Button, 2, {75, 76, 74, 72}},
  };
  for (const Case& c : cases) {
    (form.get()->*(c.button))->click();
    EXPECT_EQ(keys_of(c.player), c.keys) << (form.get()->*(c.button))->text().toStdString();
  }
  EXPECT_EQ(warnings(), 0);
  EXPECT_EQ(form->Player_2_Rotate_Anti_Clockwise_StaticText->Caption(), "K");
}

// Presses a key in the capture dialog as soon as it is up.
void press_when_shown(TKeyboard_Controls_Form& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                      quint32 keysym = 0) {
  // The timer fires only once an event loop runs, which is inside the click that opens the dialog.
  // So this must be called before that click. The key values are captured by copy because this
  // function has returned by then.
  QTimer::singleShot(0, &dialog, [&dialog, key, modifiers, keysym] {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, 0, keysym, 0);
    // The event is delivered before sendEvent returns, so a local event object is enough.
    QCoreApplication::sendEvent(&dialog, &press);
  });
}

TEST_F(Settings_Test, ClickingAKeyTextCapturesTheNextKeyForThatRowOnly) {
  TKeyboard_Controls_Form dialog;
  EXPECT_EQ(dialog.windowTitle(), "Press a Key :");
  EXPECT_EQ(dialog.size(), QSize(178, 106));
  form->Set_Keyboard_Controls_Form(&dialog);
  form->Load_Settings_Screen_Settings_ButtonClick(path("Orbivar.INI"));

  // In one-button play a new rotate-clockwise key leaves fire on the old one.
  press_when_shown(dialog, Qt::Key_Control, Qt::ControlModifier, 0xffe4);
  // Qt reports the same key for both Ctrl keys; the native keysym passed above is what tells the
  // right one, code 163, from the left.
  form->Player_1_Rotate_Clockwise_StaticText->Click();
  EXPECT_EQ(keys_of(1), (Keys{-1, 163, -1, 32}));
  EXPECT_EQ(form->Player_1_Rotate_Clockwise_StaticText->Caption(), "Right Ctrl");
  EXPECT_EQ(warnings(), 0);

  // Esc is a key like any other; the caption beside a key text captures too.
  press_when_shown(dialog, Qt::Key_Escape);
  form->Label38->Click();
  EXPECT_EQ(keys_of(2)[2], 27);
  // Tab is captured too, not spent on moving the focus.
  press_when_shown(dialog, Qt::Key_Tab);
  form->Player_2_Rotate_Anti_Clockwise_StaticText->Click();
  EXPECT_EQ(keys_of(2)[0], 9);

  // The space bar already serves player 1's fire.
  press_when_shown(dialog, Qt::Key_Space);
  form->Player_2_Fire_Control_StaticText->Click();
  EXPECT_EQ(keys_of(2)[3], 32);
  // One warning in the whole test: the earlier captures of Ctrl, Esc and Tab found their keys
  // free.
  EXPECT_EQ(warnings(), 1);
}

TEST_F(Settings_Test, ClosingTheCaptureDialogWithoutAKeyAssignsZeroAndWarns) {
  TKeyboard_Controls_Form dialog;
  form->Set_Keyboard_Controls_Form(&dialog);
  form->Load_Settings_Screen_Settings_ButtonClick(path("Orbivar.INI"));
  // Had the old value survived, closing the dialog would assign A (65) instead of 0.
  dialog.Ord_Of_Key_Pressed_SpinEdit->Set_Value(65);  // left over from an earlier capture
  QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
  form->Player_1_Thrust_Control_StaticText->Click();
  EXPECT_EQ(keys_of(1)[2], 0);
  // Zero is also what unassigned entries hold, so the duplicate check finds it in use.
  EXPECT_EQ(warnings(), 1);
}

TEST_F(Settings_Test, CancelLeavesTheKeyAndEscOrPauseCapturedWarnsThatItAlsoPauses) {
  TKeyboard_Controls_Form dialog;
  form->Set_Keyboard_Controls_Form(&dialog);
  form->Load_Settings_Screen_Settings_ButtonClick(path("Orbivar.INI"));
  const auto before = keys_of(2);
  // The Cancel button is a different way out from rejecting the dialog: it leaves the assignment
  // untouched, where a reject stores 0.
  QTimer::singleShot(0, &dialog, [&dialog] {
    dialog.grab().save(QString::fromStdString(output_path("capture-dialog.png")));
    dialog.Cancel_Button->click();
  });
  form->Player_2_Thrust_Control_StaticText->Click();
  EXPECT_EQ(keys_of(2), before) << "Cancel keeps the key";
  EXPECT_EQ(warnings(), 0);
  // The form's own messages are logged apart from the engine's, so both logs are checked.
  EXPECT_TRUE(messages.entries.empty());

  const std::pair<Qt::Key, std::int32_t> pausing[] = {{Qt::Key_Escape, 27}, {Qt::Key_Pause, 19}};
  for (const auto& [key, code] : pausing) {
    // Clearing for each key makes the single expected message belong to that key alone.
    messages.entries.clear();
    press_when_shown(dialog, key);
    form->Player_2_Thrust_Control_StaticText->Click();
    EXPECT_EQ(keys_of(2)[2], code) << "the key is still taken";
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].kind, Message_Kind::Warning);
    EXPECT_NE(messages.entries[0].text.find("also pauses the game"), std::string::npos) << messages.entries[0].text;
  }
}

TEST_F(Settings_Test, TheCaptureDialogTakesAPadOrJoystickButtonAndTheKeyPageNamesIt) {
  Gamepads pads;
  Qt_Key_State real_keys(Virtual_Key_Code);
  real_keys.set_gamepads(&pads);
  Virtual_Pad held_first;  // its button is down before the dialog opens: it must be let go first
  Virtual_Pad second;
  ASSERT_TRUE(held_first.plugged() && second.plugged());
  TKeyboard_Controls_Form dialog;
  dialog.Set_Key_State(&real_keys);
  form->Set_Keyboard_Controls_Form(&dialog);
  form->Load_Settings_Screen_Settings_ButtonClick(path("Orbivar.INI"));
  held_first.button(SDL_CONTROLLER_BUTTON_A, true);
  QTimer::singleShot(0, &dialog, [&] {
    dialog.Poll_Gamepads();
    second.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    dialog.Poll_Gamepads();
  });
  form->Player_2_Fire_Control_StaticText->Click();
  EXPECT_EQ(keys_of(2)[3], 2205);
  EXPECT_EQ(form->Player_2_Fire_Control_StaticText->Caption(), "Gamepad 2 D-pad left");

  // A switch interface SDL maps as no game controller: its button, named after the device.
  Virtual_Joystick box("Acme Switch Interface", 2);
  ASSERT_TRUE(box.plugged());
  QTimer::singleShot(0, &dialog, [&] {
    dialog.Poll_Gamepads();
    box.button(1, true);
    dialog.Poll_Gamepads();
  });
  form->Player_2_Thrust_Control_StaticText->Click();
  EXPECT_EQ(keys_of(2)[2], Joystick_Key_Code(1, 1));
  EXPECT_EQ(form->Player_2_Thrust_Control_StaticText->Caption(), "Acme Switch Interface button 2");
}

}  // namespace
}  // namespace orbivar::testing
