// The game tick and the modes: starting games from the demo, one-switch play,
// the time limit, player 2's side per game type, reforming saucers, re-entry.
#include <QGroupBox>

#include "Cabinet_Fixture.h"

namespace orbivar::testing {
namespace {

using Game_Modes_Test = Cabinet_Test;

// The tests step a cabinet by hand: start() comes first, a key or button handler then changes the
// mode, tick() runs the game on, and the outcome is read from the engine's sprite counts and the
// form's own fields. Where a delay of seconds has to run out, clock.advance() jumps over it, and
// the tick that follows acts on the new time. The last test needs a different message pump, so it
// replaces the fixture's cabinet with one it builds and closes itself.
TEST_F(Game_Modes_Test, TheFireKeyInTheDemoStartsTheNextGameType) {
  start();
  main->FormKeyDown('K');  // a key that fires for nobody
  EXPECT_EQ(main->Game_Mode(), Mode_Demo);
  // The press below proves something only if Space really is player 1's fire key, so a changed
  // binding stops the test here.
  ASSERT_EQ(engine().Get_Control_Key(types().Player_1_Ship_Type, Control_Fire), VK_Space);
  main->FormKeyDown(VK_Space);
  EXPECT_EQ(main->Game_Mode(), Mode_One_Player);
  EXPECT_EQ(engine().Sprites_On_Screen_Count, 0) << "a game starts on an empty screen";
  EXPECT_EQ(settings_form->Game_Time_Elapsed_In_Seconds_SpinEdit->Value(), 0);
  EXPECT_EQ(engine().Sprite_Types[types().Saucer_Type].Bullet_Type, types().Saucer_Bullet_Type);
}

TEST_F(Game_Modes_Test, OneSwitchPlayTurnsAndFiresWithOneHeldKeyWhileTheRocketThrusts) {
  start();
  main->Start_Game_BitBtnClick();
  tick_until_rocket();
  const std::uint16_t rocket = types().Player_1_Ship_Type;
  ASSERT_EQ(engine().Count_Sprites_Of_Type(rocket), 1);
  const double start_angle = engine().Get_Sprite_Angle(rocket);
  tick(5);
  EXPECT_DOUBLE_EQ(engine().Get_Sprite_Angle(rocket), start_angle) << "no key, no turn";
  EXPECT_GT(engine().First_Sprite_Of_Type(rocket)->Current_Speed, 0.0) << "the rocket thrusts by itself";
  keys.press(VK_Space);
  // The peak is kept instead of the last count, so a bullet that is gone again before the tenth
  // tick still counts.
  int most_bullets = 0;
  for (int i = 0; i < 10; ++i) {
    tick();
    most_bullets = std::max(most_bullets, engine().Count_Sprites_Of_Type(types().Player_1_Bullet_Type));
  }
  EXPECT_NE(engine().Get_Sprite_Angle(rocket), start_angle) << "the held key turns clockwise";
  EXPECT_GT(most_bullets, 0) << "and fires";
  save_window_png(*main, "game.png");
  keys.release(VK_Space);
}

TEST_F(Game_Modes_Test, TheTimeLimitReturnsToTheDemoWithTheLastScoresShown) {
  start();
  settings_form->Game_Time_Limit_In_Seconds_SpinEdit->Set_Value(2);
  main->Start_Game_BitBtnClick();
  tick_until_rocket();
  engine().Sprite_Types[types().Player_1_Ship_Type].Score = 7;
  // Each click of this handler counts one second of play. One second is below the limit of 2, so
  // the tick after it must leave the game running.
  main->Update_Frames_Per_Second_ButtonClick();
  tick();
  EXPECT_EQ(main->Game_Mode(), Mode_One_Player);
  main->Update_Frames_Per_Second_ButtonClick();
  // Three clicks in all would give 3 if the count ran on past the limit.
  main->Update_Frames_Per_Second_ButtonClick();
  EXPECT_EQ(settings_form->Game_Time_Elapsed_In_Seconds_SpinEdit->Value(), 2) << "the clock stops at the limit";
  tick();
  EXPECT_EQ(main->Game_Mode(), Mode_Demo);
  EXPECT_EQ(engine().Total_Score_Of_Class(Class_Rocket_Ship), 7);
  EXPECT_EQ(engine().Count_Sprites_Of_Type(types().Player_1_Ship_Type), 0);
  EXPECT_EQ(engine().Count_Sprites_Of_Type(types().Saucer_Type), 2);
}

TEST_F(Game_Modes_Test, EachGameTypeSetsPlayerTwosSideAndItsLabelPicture) {
  // One row per game type: item is the index in the radio group, the rest is what must hold once
  // that game has started.
  struct Case {
    int item;
    std::uint16_t mode;
    std::uint8_t ship_class, bullet_class;
    const char* labels;
  };
  // The order of the rows matters. One-player expects the saucer classes only because the
  // deathmatch ran just before it; straight after co-op, player 2 would still have the rocket
  // classes.
  const Case cases[] = {
      {1, Mode_Co_Op, Class_Rocket_Ship, Class_Rocket_Bullet, "Rocket_Saucer_Time_Labels_2pVsS.bmp"},
      {2, Mode_Deathmatch, Class_Saucer_Ship, Class_Saucer_Bullet, "Rocket_Saucer_Time_Labels_pVsp.bmp"},
      {0, Mode_One_Player, Class_Saucer_Ship, Class_Saucer_Bullet, "Rocket_Saucer_Time_Labels_1pVsS.bmp"},
  };
  start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.labels);
    settings_form->Next_Game_Type_RadioGroup->Set_Item_Index(c.item);
    // From the second row on, this starts a game while the previous one is still running, with no
    // return to the demo between them.
    main->Start_Game_BitBtnClick();
    EXPECT_EQ(main->Game_Mode(), c.mode);
    EXPECT_EQ(engine().Sprite_Types[types().Player_2_Ship_Type].Sprite_Class, c.ship_class);
    EXPECT_EQ(engine().Sprite_Types[types().Player_2_Bullet_Type].Sprite_Class, c.bullet_class);
    const QImage expected(QStringLiteral(ORBIVAR_BUILD_DIR "/bitmaps/") + c.labels);
    // QImage's comparison takes the pixel format into account, so both pictures are brought to the
    // same one first.
    EXPECT_EQ(main->Rocket_Saucer_Time_Image->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              expected.convertToFormat(QImage::Format_RGB32));
  }
  // The one-player game leaves player 2 where the deathmatch put him, as the cabinet always did.
}

TEST_F(Game_Modes_Test, PlayerTwoComesBackOnlyInTwoPlayerGames) {
  start();
  main->Start_Game_BitBtnClick();
  tick(120);
  EXPECT_EQ(engine().Count_Sprites_Of_Type(types().Player_2_Ship_Type), 0);
  settings_form->Next_Game_Type_RadioGroup->Set_Item_Index(1);
  main->Start_Game_BitBtnClick();
  // The same 120 ticks do bring player 2 in here, which shows that the zero above was not just too
  // short a wait.
  tick(120);
  EXPECT_EQ(engine().Count_Sprites_Of_Type(types().Player_2_Ship_Type), 1);
}

TEST_F(Game_Modes_Test, FewSaucersLeftAreClearedAndAFreshFormationFollowsAfterTheDelay) {
  start();
  main->Start_Game_BitBtnClick();
  const std::uint16_t saucer = types().Saucer_Type;
  tick(2);
  EXPECT_EQ(engine().Count_Sprites_Of_Type(saucer), 0) << "the first saucers wait one saucer death delay";
  clock.advance(2600);
  tick();
  ASSERT_EQ(engine().Count_Sprites_Of_Type(saucer), 2);
  for (std::uint16_t slot = 1; slot <= engine().Sprites_On_Screen_Count; ++slot) {
    if (engine().Sprites_On_Screen[slot].Sprite_Type == saucer) {
      engine().Remove_Sprite_From_Screen(slot, 0);
      break;
    }
  }
  tick();
  EXPECT_EQ(engine().Count_Sprites_Of_Type(saucer), 0) << "the last saucer vanishes with the other";
  EXPECT_EQ(main->Cabinet_Value().saucers_reforming, 1);
  tick(3);
  EXPECT_EQ(engine().Count_Sprites_Of_Type(saucer), 0);
  clock.advance(2600);
  tick();
  EXPECT_EQ(engine().Count_Sprites_Of_Type(saucer), 2);
  EXPECT_EQ(main->Cabinet_Value().saucers_reforming, 0);
}

TEST_F(Game_Modes_Test, ALostRocketCostsALifeAndReturnsAfterTheDeathDelay) {
  start();
  main->Start_Game_BitBtnClick();
  tick_until_rocket();
  const std::uint16_t rocket = types().Player_1_Ship_Type;
  engine().Remove_All_Sprites_From_Screen();
  tick();
  EXPECT_EQ(main->Cabinet_Value().lives[0], 99998);
  EXPECT_EQ(main->Cabinet_Value().awaiting_respawn[0], 1);
  tick(10);
  EXPECT_EQ(engine().Count_Sprites_Of_Type(rocket), 0);
  clock.advance(2500);
  tick();
  EXPECT_EQ(engine().Count_Sprites_Of_Type(rocket), 1);
}

// A pump that would deliver the next timer tick while the running one is still inside.
class Reentering_Pump final : public Message_Pump {
 public:
  // With form still null nothing is delivered and depth stays as it is. The bound of 3 makes a
  // missing guard end in a wrong tick count instead of endless recursion.
  void process_pending() override {
    if (form && depth++ < 3) form->Game_Loop_ButtonClick();
  }
  TMainForm1* form = nullptr;
  int depth = 0;
};

TEST_F(Game_Modes_Test, ATickNeverStartsInsideAnother) {
  Reentering_Pump reentering;
  tear_down();
  Shell_Services services{clock,
                          messages,
                          reentering,
                          keys,
                          [] { return std::make_unique<Silent_Sound_Device>(); },
                          nullptr,
                          ORBIVAR_BUILD_DIR,
                          scratch.filePath("Orbivar.INI").toStdString(),
                          "."};
  main = std::make_unique<TMainForm1>(services);
  settings_form = std::make_unique<TSettings_Form>(*main, messages);
  settings = std::make_unique<Settings_Form_Adapter>(*settings_form, nullptr);
  main->Attach(settings.get(), nullptr);
  start();
  reentering.form = main.get();
  reentering.depth = 0;
  // What runs inside a tick (a message box's loop may deliver the next timer event) finds it running.
  int nested = 0;
  main->Tick_Observer = [&] {
    if (nested++ < 3) main->Game_Loop_ButtonClick();
  };
  const auto before = main->Ticks_Run;
  main->Game_Loop_ButtonClick();
  main->Tick_Observer = nullptr;
  EXPECT_EQ(main->Ticks_Run, before + 1);
  EXPECT_GT(nested, 0) << "a tick was tried inside the tick";
  EXPECT_EQ(reentering.depth, 0) << "a tick lets no events through";
  main->FormDestroy();
}

}  // namespace
}  // namespace orbivar::testing
