// The settings table: the file's order, each control's range, step, factory value,
// caption, place on its page and where its value goes.
#include "settings/Settings_Table.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "engine/Animation_Unit.h"
#include "engine/Game_Sprite_Types.h"

namespace orbivar {

namespace {

// ---- Where values go -----------------------------------------------------------------------------

template <class Setter>
struct Setter_Argument;
// Picks the value type out of a per-type setter's own signature, so to_types can cast a control's
// int to it without each row naming the type. It matches only a plain void member function whose
// first parameter is the std::uint16_t sprite type. The general template above has no body, so a
// setter that returns something, or is const, stops the build here instead of being called in some
// unexpected way.
template <class Argument>
struct Setter_Argument<void (TAnimation::*)(std::uint16_t, Argument)> {
  using type = Argument;
};
// The same for setters without a sprite type, as used by to_engine. The two shapes differ in their
// number of parameters, so a setter can match just one of them. Pairing a setter with the wrong
// helper does not compile either: to_types would pass it one argument too many, to_engine one too
// few.
template <class Argument>
struct Setter_Argument<void (TAnimation::*)(Argument)> {
  using type = Argument;
};

// A per-type setter applied to each of the given sprite types.
template <auto Setter, auto... Types>
void to_types(TAnimation& engine, const Sprite_Type_Numbers& types, int value) {
  using Argument = typename Setter_Argument<decltype(Setter)>::type;
  ((engine.*Setter)(types.*Types, static_cast<Argument>(value)), ...);
}

// A setter of the whole engine.
template <auto Setter>
void to_engine(TAnimation& engine, const Sprite_Type_Numbers&, int value) {
  using Argument = typename Setter_Argument<decltype(Setter)>::type;
  (engine.*Setter)(static_cast<Argument>(value));
}

using T = TAnimation;
using N = Sprite_Type_Numbers;
// These constants are pointers to members, not type numbers. A row names them as template
// arguments, which is why they are constexpr, and the number itself is read from the
// Sprite_Type_Numbers passed in at each push. The table can therefore be built before any sprite
// type has its number.
constexpr auto Rocket_1 = &N::Player_1_Ship_Type;
constexpr auto Rocket_2 = &N::Player_2_Ship_Type;
// Bullets are sprite types of their own, so one engine setter serves several rows: Set_Max_Speed
// gets 30 for the rockets and 45 for their bullets at factory values. Naming a rocket where a
// bullet is meant still compiles, but changes the speed of the ship.
constexpr auto Bullet_1 = &N::Player_1_Bullet_Type;
constexpr auto Bullet_2 = &N::Player_2_Bullet_Type;
constexpr auto Saucer = &N::Saucer_Type;
// Takes just the speed and the travel distance of the shots. Reload time, bullet limit and aiming
// error belong to whoever fires, so those rows push to Saucer instead.
constexpr auto Saucer_Bullet = &N::Saucer_Bullet_Type;

// The radio group's first item fires straight bullets, the second steerable ones.
void to_player_bullet_kind(TAnimation& engine, const Sprite_Type_Numbers& types, int item_index) {
  // Only index 0 gives straight bullets. Any other index, including the -1 that a radio row's
  // range allows, gives steerable ones, which is also what the factory value 1 selects.
  const std::uint8_t kind = item_index == 0 ? Bullet_Straight : Bullet_Steerable;
  // One setting covers both players, so the kind is set on both bullet types. It goes to the
  // bullets' types and not the rockets', and for that reason needs this small function: to_types
  // would pass the item index on as the value, without turning it into a kind.
  engine.Set_Bullet_Kind(types.Player_1_Bullet_Type, kind);
  engine.Set_Bullet_Kind(types.Player_2_Bullet_Type, kind);
}

// ---- Rows ----------------------------------------------------------------------------------------

using F = TSettings_Form;
using K = Setting_Kind;

constexpr const char* Bullet_Types[] = {QT_TRANSLATE_NOOP("Settings", "Straight"),
                                        QT_TRANSLATE_NOOP("Settings", "Steerable"), nullptr};
constexpr const char* Alignments[] = {QT_TRANSLATE_NOOP("Settings", "Vertical"),
                                      QT_TRANSLATE_NOOP("Settings", "Horizontal"),
                                      QT_TRANSLATE_NOOP("Settings", "Random"), nullptr};
constexpr const char* Positionings[] = {QT_TRANSLATE_NOOP("Settings", "Lenient - Saucers placed away from the Rocket"),
                                        QT_TRANSLATE_NOOP("Settings", "Authentic - Saucers can appear anywhere "),
                                        nullptr};
constexpr const char* Scalings[] = {QT_TRANSLATE_NOOP("Settings", "Playfield grows, sprites keep their size"),
                                    QT_TRANSLATE_NOOP("Settings", "Whole picture scaled"), nullptr};
constexpr const char* Scan_Modes[] = {QT_TRANSLATE_NOOP("Settings", "Automatic scanning"),
                                      QT_TRANSLATE_NOOP("Settings", "Step scanning (two switches)"), nullptr};
constexpr const char* Flash_Looks[] = {QT_TRANSLATE_NOOP("Settings", "On (white)"),
                                       QT_TRANSLATE_NOOP("Settings", "Soft (an edge, at most 3 a second)"),
                                       QT_TRANSLATE_NOOP("Settings", "Off"), nullptr};
constexpr const char* Game_Types[] = {QT_TRANSLATE_NOOP("Settings", "1 Player Vs Saucers"),
                                      QT_TRANSLATE_NOOP("Settings", "Co-Op 2 Player Against the Saucers"),
                                      QT_TRANSLATE_NOOP("Settings", "Deathmatch - Player 1 Vs Player 2 (No Saucers)"),
                                      nullptr};

// Builds the row of a number box. The handler defaults to the value push, so a row that ends in
// .pushes(...) needs no handler of its own. The name is also the key in the settings file: if it
// is changed, a value saved under the old name is no longer found and the factory value is loaded
// in its place.
constexpr Setting_Row spin(const char* name, int minimum, int maximum, int step, int factory, const char* caption,
                           int page, int place, TSpinEdit* F::*member,
                           void (F::*handler)() = &F::Air_Resistance_Friction_SpinEditChange) {
  // The braces fill Setting_Row by position, so this line depends on the order of its fields. The
  // control pointer is the last value given; check() and radio() stop one short of it and set
  // their own pointer by name.
  Setting_Row row{name, K::Spin_Edit, minimum, maximum, step, factory, caption, page, place, member};
  // A row may pass nullptr here, as the game time limit and the network port do. A change of such
  // a box triggers nothing, and whoever needs the value asks for it by name or through the
  // control.
  row.handler = handler;
  // Returned by value, so that .pushes(...) and .hinted(...) can be chained onto the result inside
  // the table.
  return row;
}

// Builds the row of a tick box. The handler has no default, so each row must say what a click
// does, with nullptr for boxes that are just read when needed.
constexpr Setting_Row check(const char* name, int factory, const char* caption, int page, int place,
                            TCheckBox* F::*member, void (F::*handler)(), bool click_after_load = false) {
  // A box counts as a number from 0 to 1 like any other setting, although Save_Settings writes it
  // with write_bool instead of write_integer.
  Setting_Row row{name, K::Check_Box, 0, 1, 1, factory, caption, page, place};
  row.check_box = member;
  row.handler = handler;
  // When set, Load_Settings calls the box's Click straight after putting the loaded value in. The
  // attraction panel box goes without it because Load_Settings passes its state to the main window
  // itself after the loop. On the one-button rows it would have no effect: the loop leaves those
  // to load_keys, which sets the boxes without their handlers.
  row.click_after_load = click_after_load;
  return row;
}

// `maximum`: the most characters it takes; the factory value is the empty line.
constexpr Setting_Row text(const char* name, int maximum, const char* caption, int page, int place,
                           QLineEdit* F::*member) {
  Setting_Row row{name, K::Text, 0, maximum, 1, 0, caption, page, place};
  row.line_edit = member;
  return row;
}

// Builds the row of a radio group. Unlike spin(), it has no handler unless one is named, so a
// radio row that should reach the engine at once needs both .pushes(...) and a handler, as the
// bullet type has.
constexpr Setting_Row radio(const char* name, int factory, const char* caption, const char* const* items, int columns,
                            int page, int place, TRadioGroup* F::*member, void (F::*handler)() = nullptr) {
  // The lowest value is -1, one below the first item. The 0 given as the maximum merely holds the
  // place until the items have been counted.
  Setting_Row row{name, K::Radio_Group, -1, 0, 1, factory, caption, page, place};
  row.radio_group = member;
  row.handler = handler;
  // Only the pointer is kept, not a copy of the names. That holds because the lists above are
  // static and live as long as the table.
  row.items = items;
  row.columns = columns;
  // Counts the names up to the closing nullptr. A list without one would be read past its end.
  int count = 0;
  while (items[count] != nullptr) ++count;
  // Items are numbered from 0, so the three alignments give a maximum of 2 and the two bullet
  // types a maximum of 1. Adding a name to a list widens the range with no change to the row.
  row.maximum = count - 1;
  return row;
}

// Builds the row of one key of one player. There is no control pointer, since the engine holds the
// key code: load_keys hands it the code from the file, or the factory code when the file has none.
// Player 1's clockwise key is the exception, as load_keys replaces whatever was read, including
// the factory 70, with 32.
constexpr Setting_Row key(const char* name, int factory, const char* caption, int player, std::uint8_t control_index) {
  // The place is -1, as for the one-button boxes, which share this page; the form has a separate
  // build_key_page for it.
  Setting_Row row{name, K::Key, -1, 999999, 1, factory, caption, Page_Rocket_Controls, -1};
  // Must be 1 or 2. load_keys takes 1 as player 1 and any other number as player 2, so a wrong
  // number would overwrite player 2's keys without an error.
  row.player = player;
  // Says which of the player's four controls the code is for. Two rows with the same player and
  // index would both write to that control on a load, and the later row would win.
  row.control_index = control_index;
  return row;
}

// Adding a setting: append one row at the end (a Windows copy of this game reads the
// file, so the first 48 keys keep their order) with its name, range, factory value,
// caption, page and place, a hint, and where the value goes:
//  - into the engine: .pushes(to_types<&TAnimation::Set_..., Rocket_1, Rocket_2>) or a
//    small function of your own; the value push runs it whenever values change;
//  - into the cabinet at once: a handler (a method of TSettings_Form reaching the cabinet
//    through Main_Window_Link);
//  - read by the cabinet when it needs it: Cabinet_Settings::Value("its name").
// The window, load, save and Defaults need nothing more.
const Setting_Row Rows[] = {
    spin("Player_Thrust_Power_SpinEdit", 0, 1000, 1, 4, QT_TRANSLATE_NOOP("Settings", "Ship Thrust :"), Page_Rocket, 0,
         &F::Player_Thrust_Power_SpinEdit)
        .pushes(to_types<&T::Set_Thrust_Power, Rocket_1, Rocket_2>),
    spin("Player_Max_Ship_Speed_SpinEdit", 0, 1000, 1, 30, QT_TRANSLATE_NOOP("Settings", "MAX Ship Speed :"),
         Page_Rocket, 1, &F::Player_Max_Ship_Speed_SpinEdit)
        .pushes(to_types<&T::Set_Max_Speed, Rocket_1, Rocket_2>),
    spin("Player_Ship_Turn_Rate_SpinEdit", 0, 1000, 1, 43,
         QT_TRANSLATE_NOOP("Settings", "Ship Turn (i.e. Rotate) Rate :"), Page_Rocket, 2,
         &F::Player_Ship_Turn_Rate_SpinEdit)
        .pushes(to_types<&T::Set_Turn_Rate, Rocket_1, Rocket_2>),
    spin("Player_Max_Bullets_On_Screen_Per_Ship_SpinEdit", 0, 1000, 1, 1,
         QT_TRANSLATE_NOOP("Settings", "MAX Bullets on Screen :"), Page_Rocket, 3,
         &F::Player_Max_Bullets_On_Screen_Per_Ship_SpinEdit)
        .pushes(to_types<&T::Set_Max_Bullets_On_Screen, Rocket_1, Rocket_2>),
    spin("Player_Bullet_Speed_SpinEdit", 1, 1000, 1, 45, QT_TRANSLATE_NOOP("Settings", "Bullet Speed :"), Page_Rocket,
         4, &F::Player_Bullet_Speed_SpinEdit)
        .pushes(to_types<&T::Set_Max_Speed, Bullet_1, Bullet_2>),
    spin("Player_Gun_Reload_Millisec_SpinEdit", 20, 5000, 10, 200,
         QT_TRANSLATE_NOOP("Settings", "Gun Reload Time (Millisec) :"), Page_Rocket, 5,
         &F::Player_Gun_Reload_Millisec_SpinEdit)
        .pushes(to_types<&T::Set_Gun_Reload_Millisec, Rocket_1, Rocket_2>),
    spin("Bullet_Travel_Distance_In_Pixels_SpinEdit", 20, 5000, 10, 250,
         QT_TRANSLATE_NOOP("Settings", "Bullet Travel Distance (Pixels) :"), Page_Rocket, 6,
         &F::Bullet_Travel_Distance_In_Pixels_SpinEdit)
        .pushes(to_types<&T::Set_Bullet_Travel_Distance, Bullet_1, Bullet_2>),
    spin("Player_Death_Delay_Millisec_SpinEdit", 20, 5000, 10, 2500,
         QT_TRANSLATE_NOOP("Settings", "Player Death Delay (Millisec) :"), Page_Rocket, 7,
         &F::Player_Death_Delay_Millisec_SpinEdit),
    spin("Rocket_Hit_Points_SpinEdit", 1, 1000, 1, 1, QT_TRANSLATE_NOOP("Settings", "Rocket Hit Points :"), Page_Rocket,
         8, &F::Rocket_Hit_Points_SpinEdit)
        .pushes(to_types<&T::Set_Hit_Points, Rocket_1, Rocket_2>),
    radio("Player_Bullet_Type_RadioGroup", 1, QT_TRANSLATE_NOOP("Settings", " Bullet Type : "), Bullet_Types, 2,
          Page_Rocket, 9, &F::Player_Bullet_Type_RadioGroup, &F::Player_Bullet_Type_RadioGroupClick)
        .pushes(to_player_bullet_kind),
    check("P1_One_Button_Game_CheckBox", 1,
          QT_TRANSLATE_NOOP("Settings", "One Button Game: Auto-Thrust - manual turn / fire"), Page_Rocket_Controls, -1,
          &F::P1_One_Button_Game_CheckBox, &F::P1_One_Button_Game_CheckBoxClick),
    check("P2_One_Button_Game_CheckBox", 1,
          QT_TRANSLATE_NOOP("Settings", "One Button Game: Auto-Thrust - manual turn / fire"), Page_Rocket_Controls, -1,
          &F::P2_One_Button_Game_CheckBox, &F::P2_One_Button_Game_CheckBoxClick),
    key("Player_1_TCT_Rotate_Anti_Clockwise", 68, QT_TRANSLATE_NOOP("Settings", "Rotate Anti-Clockwise :"), 1,
        Control_Rotate_Anticlockwise),
    key("Player_1_TCT_Rotate_Clockwise", 70, QT_TRANSLATE_NOOP("Settings", "Rotate Clockwise :"), 1,
        Control_Rotate_Clockwise),
    key("Player_1_TCT_Thrust", 83, QT_TRANSLATE_NOOP("Settings", "Thrust :"), 1, Control_Thrust),
    key("Player_1_TCT_Fire_Weapon_1", 65, QT_TRANSLATE_NOOP("Settings", "Fire :"), 1, Control_Fire),
    key("Player_2_TCT_Rotate_Anti_Clockwise", 75, QT_TRANSLATE_NOOP("Settings", "Rotate Anti-Clockwise :"), 2,
        Control_Rotate_Anticlockwise),
    key("Player_2_TCT_Rotate_Clockwise", 76, QT_TRANSLATE_NOOP("Settings", "Rotate Clockwise :"), 2,
        Control_Rotate_Clockwise),
    key("Player_2_TCT_Thrust", 74, QT_TRANSLATE_NOOP("Settings", "Thrust :"), 2, Control_Thrust),
    key("Player_2_TCT_Fire_Weapon_1", 72, QT_TRANSLATE_NOOP("Settings", "Fire :"), 2, Control_Fire),
    spin("Saucer_Speed_SpinEdit", 0, 1000, 1, 36, QT_TRANSLATE_NOOP("Settings", "Saucer Speed :"), Page_Saucer, 0,
         &F::Saucer_Speed_SpinEdit)
        .pushes(to_types<&T::Set_Max_Speed, Saucer>),
    spin("Saucer_Millisec_Between_Frames_of_Animation_SpinEdit", 0, 5000, 10, 100,
         QT_TRANSLATE_NOOP("Settings", "Millisec Between Frames of Animation  :"), Page_Saucer, 1,
         &F::Saucer_Millisec_Between_Frames_of_Animation_SpinEdit)
        .pushes(to_types<&T::Set_Millisec_Between_Frames, Saucer>),
    spin("Number_Of_Saucers_On_Screen_At_Once_SpinEdit", 0, 1000, 1, 2,
         QT_TRANSLATE_NOOP("Settings", "Number of Saucer's On Screen at Once :"), Page_Saucer, 2,
         &F::Number_Of_Saucers_On_Screen_At_Once_SpinEdit, &F::Number_Of_Saucers_On_Screen_At_Once_SpinEditChange),
    spin("Saucer_Reinstate_All_When_Number_Equals_SpinEdit", -1, 1000, 1, 1,
         QT_TRANSLATE_NOOP("Settings", "Reinstate all saucers when number equals :"), Page_Saucer, 3,
         &F::Saucer_Reinstate_All_When_Number_Equals_SpinEdit,
         &F::Saucer_Reinstate_All_When_Number_Equals_SpinEditChange),
    spin("Distance_Between_Saucers_SpinEdit", 1, 1000, 1, 150,
         QT_TRANSLATE_NOOP("Settings", "Distance between Saucer Centres (in Pixels) :"), Page_Saucer, 4,
         &F::Distance_Between_Saucers_SpinEdit, &F::Number_Of_Saucers_On_Screen_At_Once_SpinEditChange),
    spin("Saucer_Change_Direction_Every_Millisec_SpinEdit", 20, 5000, 10, 2000,
         QT_TRANSLATE_NOOP("Settings", "Change Direction Every so many Millisec :"), Page_Saucer, 5,
         &F::Saucer_Change_Direction_Every_Millisec_SpinEdit)
        .pushes(to_types<&T::Set_Change_Direction_Every_Millisec, Saucer>),
    spin("Saucer_Change_Direction_Increment_SpinEdit", 0, 90, 10, 45,
         QT_TRANSLATE_NOOP("Settings", "Change Direction Increment (in Degrees) :"), Page_Saucer, 6,
         &F::Saucer_Change_Direction_Increment_SpinEdit)
        .pushes(to_types<&T::Set_Change_Direction_Increment, Saucer>),
    spin("Saucer_Max_Bullets_On_Screen_Per_Ship_SpinEdit", 0, 1000, 1, 1,
         QT_TRANSLATE_NOOP("Settings", "MAX Bullets on Screen Group of Saucers :"), Page_Saucer, 8,
         &F::Saucer_Max_Bullets_On_Screen_Per_Ship_SpinEdit)
        .pushes(to_types<&T::Set_Max_Bullets_On_Screen, Saucer>),
    spin("Saucer_Bullet_Speed_SpinEdit", 1, 1000, 1, 45, QT_TRANSLATE_NOOP("Settings", "Bullet Speed :"), Page_Saucer,
         9, &F::Saucer_Bullet_Speed_SpinEdit)
        .pushes(to_types<&T::Set_Max_Speed, Saucer_Bullet>),
    radio("Saucer_Alignment_RadioGroup", 0, QT_TRANSLATE_NOOP("Settings", "Saucer Alignment :"), Alignments, 3,
          Page_Saucer, 14, &F::Saucer_Alignment_RadioGroup, &F::Number_Of_Saucers_On_Screen_At_Once_SpinEditChange),
    spin("Saucer_Gun_Reload_Millisec_SpinEdit", 20, 5000, 10, 1000,
         QT_TRANSLATE_NOOP("Settings", "Gun Reload Time (Millisec) :"), Page_Saucer, 7,
         &F::Saucer_Gun_Reload_Millisec_SpinEdit)
        .pushes(to_types<&T::Set_Gun_Reload_Millisec, Saucer>),
    spin("Saucer_Bullet_Travel_Distance_In_Pixels_SpinEdit", 20, 5000, 10, 500,
         QT_TRANSLATE_NOOP("Settings", "Bullet Travel Distance (Pixels) :"), Page_Saucer, 10,
         &F::Saucer_Bullet_Travel_Distance_In_Pixels_SpinEdit)
        .pushes(to_types<&T::Set_Bullet_Travel_Distance, Saucer_Bullet>),
    spin("Saucer_Intentional_Bullet_Error_Degrees_SpinEdit", 0, 100, 1, 25,
         QT_TRANSLATE_NOOP("Settings", "Intentional Error in Bullet Trajectory (Degrees) :"), Page_Saucer, 11,
         &F::Saucer_Intentional_Bullet_Error_Degrees_SpinEdit)
        .pushes(to_types<&T::Set_Intentional_Bullet_Error_Degrees, Saucer>),
    spin("Saucer_Death_Delay_Millisec_SpinEdit", 20, 5000, 10, 2500,
         QT_TRANSLATE_NOOP("Settings", "Saucer Death Delay (Millisec) :"), Page_Saucer, 12,
         &F::Saucer_Death_Delay_Millisec_SpinEdit),
    spin("Saucer_Hit_Points_SpinEdit", 1, 1000, 1, 1, QT_TRANSLATE_NOOP("Settings", "Saucer Hit Points :"), Page_Saucer,
         13, &F::Saucer_Hit_Points_SpinEdit)
        .pushes(to_types<&T::Set_Hit_Points, Saucer>),
    {"Settings_PageControl", K::Page, 0, Page_Network, 1, 0, "", -1, -1},
    spin("Air_Resistance_Friction_SpinEdit", 0, 1000, 1, 0,
         QT_TRANSLATE_NOOP("Settings", "Air Resistance / Friction :"), Page_General, 0,
         &F::Air_Resistance_Friction_SpinEdit)
        .pushes(to_engine<&T::Set_Air_Resistance_Friction>),
    check("FPS_Limit_CheckBox", 1, QT_TRANSLATE_NOOP("Settings", "Limit the Frames Per Second"), Page_General, 3,
          &F::FPS_Limit_CheckBox, &F::FPS_Limit_CheckBoxClick, true),
    check("Show_Speed_and_Status_Boxes_CheckBox", 0,
          QT_TRANSLATE_NOOP("Settings", "Show Speed, Angle, Thrust, etc Information"), Page_General, 4,
          &F::Show_Speed_and_Status_Boxes_CheckBox, &F::Show_Speed_and_Status_Boxes_CheckBoxClick, true),
    check("Enable_Sound_Effects_CheckBox", 1, QT_TRANSLATE_NOOP("Settings", "Enable Sound Effects"), Page_General, 5,
          &F::Enable_Sound_Effects_CheckBox, &F::Enable_Sound_Effects_CheckBoxClick, true),
    spin("Game_Time_Limit_In_Seconds_SpinEdit", 0, 1000, 1, 99,
         QT_TRANSLATE_NOOP("Settings", "Game Time Limit in Seconds (0=No Limit) :"), Page_General, 1,
         &F::Game_Time_Limit_In_Seconds_SpinEdit, nullptr),
    check("Player_Scores_for_Rocket_Saucer_collission_CheckBox", 1,
          QT_TRANSLATE_NOOP("Settings", "Player scores for Rocket-Saucer collision"), Page_General, 6,
          &F::Player_Scores_for_Rocket_Saucer_collission_CheckBox,
          &F::Player_Scores_for_Rocket_Saucer_collission_CheckBoxClick, true),
    check("Saucer_Scores_for_Rocket_Saucer_collission_CheckBox", 1,
          QT_TRANSLATE_NOOP("Settings", "Saucer scores for Rocket-Saucer collision"), Page_General, 7,
          &F::Saucer_Scores_for_Rocket_Saucer_collission_CheckBox,
          &F::Saucer_Scores_for_Rocket_Saucer_collission_CheckBoxClick, true),
    check("Disable_Collission_Detection_CheckBox", 0, QT_TRANSLATE_NOOP("Settings", "Disable Collision Detection"),
          Page_General, 8, &F::Disable_Collission_Detection_CheckBox, &F::Disable_Collission_Detection_CheckBoxClick,
          true),
    spin("Flash_Screen_For_Millisec_SpinEdit", 20, 5000, 10, 100,
         QT_TRANSLATE_NOOP("Settings", "Flash Screen for Millisec :"), Page_General, 2,
         &F::Flash_Screen_For_Millisec_SpinEdit)
        .pushes(to_engine<&T::Set_Flash_Screen_For_Millisec>),
    radio("Initial_Saucer_Positioning_RadioGroup", 0, QT_TRANSLATE_NOOP("Settings", " Initial Saucer Positioning : "),
          Positionings, 1, Page_General, 10, &F::Initial_Saucer_Positioning_RadioGroup),
    radio("Next_Game_Type_RadioGroup", 0, QT_TRANSLATE_NOOP("Settings", " Game Type (When you start the next game) : "),
          Game_Types, 1, Page_General, 11, &F::Next_Game_Type_RadioGroup),
    check("Show_Attraction_Panel_Start_Button_etc_CheckBox", 1,
          QT_TRANSLATE_NOOP("Settings", "Show Attraction Panel, Start Button, etc"), Page_General, 9,
          &F::Show_Attraction_Panel_Start_Button_etc_CheckBox,
          &F::Show_Attraction_Panel_Start_Button_etc_CheckBoxClick),
    // Rows after the first 48 are this game's own; a Windows copy reads the file and passes them over.
    spin("Game_Over_Hold_Millisec", 0, 10000, 500, 3000,
         QT_TRANSLATE_NOOP("Settings", "Show the result for (Millisec, 0=No Wait) :"), Page_Accessibility, 0,
         &F::Game_Over_Hold_Millisec_SpinEdit, nullptr)
        .hinted(QT_TRANSLATE_NOOP(
            "Settings", "How long \"GAME OVER\" and the result stay before a switch can start the next game")),
    spin("Switch_Scan_Millisec", 0, 10000, 250, 1500,
         QT_TRANSLATE_NOOP("Settings", "Pause Panel Scan Step (Millisec, 0=Off) :"), Page_Accessibility, 1,
         &F::Switch_Scan_Millisec_SpinEdit, &F::Switch_Scan_Millisec_SpinEditChange)
        .hinted(QT_TRANSLATE_NOOP(
            "Settings",
            "The pause panel highlights its buttons in turn; a press of the switch picks the highlighted one")),
    spin("Switch_Pause_Hold_Millisec", 0, 10000, 1000, 4000,
         QT_TRANSLATE_NOOP("Settings", "Hold the Switch to Pause (Millisec, 0=Off) :"), Page_Accessibility, 2,
         &F::Switch_Pause_Hold_Millisec_SpinEdit, &F::Switch_Pause_Hold_Millisec_SpinEditChange)
        .hinted(QT_TRANSLATE_NOOP("Settings", "Holding a one-button player's key this long during a game pauses it")),
    check("P1_Switch_Mouse_And_Gamepad_CheckBox", 1,
          QT_TRANSLATE_NOOP("Settings", "Player 1's switch: left mouse button, gamepad 1 button A"), Page_Accessibility,
          3, &F::P1_Switch_Mouse_And_Gamepad_CheckBox, nullptr)
        .hinted(QT_TRANSLATE_NOOP(
            "Settings",
            "In one-button play the left mouse button and button A of the first gamepad work as player 1's key")),
    check("P2_Switch_Mouse_And_Gamepad_CheckBox", 1,
          QT_TRANSLATE_NOOP("Settings", "Player 2's switch: right mouse button, gamepad 2 button A"),
          Page_Accessibility, 4, &F::P2_Switch_Mouse_And_Gamepad_CheckBox, nullptr)
        .hinted(QT_TRANSLATE_NOOP(
            "Settings",
            "In one-button play the right mouse button and button A of the second gamepad work as player 2's key")),
    spin("Game_Speed_Percent", 20, 100, 10, 100, QT_TRANSLATE_NOOP("Settings", "Game Speed (Percent) :"),
         Page_Accessibility, 5, &F::Game_Speed_Percent_SpinEdit, &F::Game_Speed_Percent_SpinEditChange)
        .hinted(QT_TRANSLATE_NOOP(
            "Settings", "Below 100 the whole game runs slower: every movement, delay and the game clock alike")),
    // The picture and the sound: the cabinet reads the picture settings when it lays itself out.
    radio("Picture_Scaling_RadioGroup", 0, QT_TRANSLATE_NOOP("Settings", " Picture Scaling : "), Scalings, 1,
          Page_Display, 0, &F::Picture_Scaling_RadioGroup, &F::Picture_Scaling_RadioGroupClick)
        .hinted(QT_TRANSLATE_NOOP(
            "Settings",
            "How the playfield fills a larger window: more room at the sprites' own size, or the whole picture "
            "made larger")),
    check("Sharp_Pixels_CheckBox", 1, QT_TRANSLATE_NOOP("Settings", "Sharp Pixels (whole picture scaling)"),
          Page_Display, 1, &F::Sharp_Pixels_CheckBox, &F::Picture_Scaling_RadioGroupClick)
        .hinted(QT_TRANSLATE_NOOP(
            "Settings", "Scale the picture by whole pixels, keeping them crisp; untick for a smooth picture")),
    check("Keep_Aspect_CheckBox", 0, QT_TRANSLATE_NOOP("Settings", "Keep the Cabinet's Shape (black bars)"),
          Page_Display, 2, &F::Keep_Aspect_CheckBox, &F::Picture_Scaling_RadioGroupClick)
        .hinted(QT_TRANSLATE_NOOP(
            "Settings", "The cabinet keeps its proportions in any window, with black bars beside or above it")),
    check("CRT_Look_CheckBox", 0, QT_TRANSLATE_NOOP("Settings", "CRT Look (scanlines and glow)"), Page_Display, 3,
          &F::CRT_Look_CheckBox, &F::Picture_Scaling_RadioGroupClick)
        .hinted(QT_TRANSLATE_NOOP("Settings",
                                  "Scanlines and a soft glow over the playfield, like the cabinet's picture tube")),
    spin("Effects_Volume_Percent", 0, 100, 5, 100, QT_TRANSLATE_NOOP("Settings", "Sound Effects Volume (%) :"),
         Page_Display, 4, &F::Effects_Volume_Percent)
        .pushes(to_engine<&T::Set_Effects_Volume_Percent>)
        .hinted(
            QT_TRANSLATE_NOOP("Settings", "Loudness of every sound effect and the hum, heard at once, also in a game")),
    spin("Switch_Scan_Rounds", 0, 99, 1, 3, QT_TRANSLATE_NOOP("Settings", "Scan Rounds, then Rest (0=Endless) :"),
         Page_Accessibility, 6, &F::Switch_Scan_Rounds_SpinEdit, nullptr)
        .hinted(QT_TRANSLATE_NOOP(
            "Settings",
            "After this many rounds the light rests on the first button (Continue, No) until the next press")),
    // Scanning as switch software offers it: acceptance and release time, step scanning, sound and speech.
    spin("Switch_Accept_Millisec", 0, 5000, 50, 0, QT_TRANSLATE_NOOP("Settings", "Acceptance time (Millisec, 0=Off) :"),
         Page_Accessibility, 7, &F::Switch_Accept_Millisec_SpinEdit, nullptr)
        .hinted(QT_TRANSLATE_NOOP(
            "Settings",
            "A press of the switch counts only once it has been held this long; shorter touches do nothing")),
    spin("Switch_Ignore_Repeat_Millisec", 0, 5000, 50, 0,
         QT_TRANSLATE_NOOP("Settings", "Release time: ignore repeats within (Millisec, 0=Off) :"), Page_Accessibility,
         8, &F::Switch_Ignore_Repeat_Millisec_SpinEdit, nullptr)
        .hinted(QT_TRANSLATE_NOOP("Settings",
                                  "A press that comes this soon after the switch was let go is ignored (double hits)")),
    radio("Switch_Scan_Mode_RadioGroup", 0, QT_TRANSLATE_NOOP("Settings", " Scanning : "), Scan_Modes, 1,
          Page_Accessibility, 9, &F::Switch_Scan_Mode_RadioGroup, &F::Switch_Scan_Mode_RadioGroupClick)
        .hinted(QT_TRANSLATE_NOOP(
            "Settings",
            "Step scanning: player 1's switch moves the light one button on, player 2's switch picks the lit one")),
    check("Switch_Scan_Sound_CheckBox", 1, QT_TRANSLATE_NOOP("Settings", "Scan sound"), Page_Accessibility, 10,
          &F::Switch_Scan_Sound_CheckBox, nullptr)
        .hinted(QT_TRANSLATE_NOOP(
            "Settings",
            "A soft tick at each step of the light, a brighter one when a button is picked, also while paused")),
    check("Switch_Scan_Speak_CheckBox", 0, QT_TRANSLATE_NOOP("Settings", "Speak captions"), Page_Accessibility, 11,
          &F::Switch_Scan_Speak_CheckBox, nullptr)
        .hinted(QT_TRANSLATE_NOOP("Settings", "The lit button's caption is read aloud by the desktop's speech engine")),
    check("Smooth_Motion_CheckBox", 1, QT_TRANSLATE_NOOP("Settings", "Smooth Motion at Slower Game Speeds"),
          Page_Display, 5, &F::Smooth_Motion_CheckBox, &F::Picture_Scaling_RadioGroupClick)
        .hinted(QT_TRANSLATE_NOOP(
            "Settings",
            "Below 100 % game speed the picture is still drawn every 30 ms, the sprites gliding between the "
            "game's steps; untick to see each step as it comes")),
    spin("Net_Host_Port", 1024, 65535, 1, 47600, QT_TRANSLATE_NOOP("Settings", "Port to Host a Network Game on :"),
         Page_Network, 0, &F::Net_Host_Port_SpinEdit, nullptr)
        .hinted(QT_TRANSLATE_NOOP(
            "Settings", "The UDP port Host waits on; the other player joins this machine's address and this port")),
    spin("Net_Input_Delay_Ticks", 0, 8, 1, 0, QT_TRANSLATE_NOOP("Settings", "Network Input Delay (Ticks) :"),
         Page_Network, 1, &F::Net_Input_Delay_Ticks_SpinEdit, nullptr)
        .hinted(QT_TRANSLATE_NOOP(
            "Settings",
            "Holds your own presses back this many ticks; while the delay follows the round trip (below), at "
            "least this many")),
    spin("Net_Max_Rollback_Ticks", 1, 16, 1, 8, QT_TRANSLATE_NOOP("Settings", "Network Rollback Limit (Ticks) :"),
         Page_Network, 2, &F::Net_Max_Rollback_Ticks_SpinEdit, nullptr)
        .hinted(QT_TRANSLATE_NOOP(
            "Settings", "How far the game runs ahead of the other player's last input before it waits for it")),
    check("Net_Require_Code", 1, QT_TRANSLATE_NOOP("Settings", "Hosting: Require a Join Code"), Page_Network, 3,
          &F::Net_Require_Code_CheckBox, nullptr)
        .hinted(QT_TRANSLATE_NOOP(
            "Settings",
            "Host makes a code for each game that the other player must give; untick on a network you trust")),
    check("Net_Open_Port", 1, QT_TRANSLATE_NOOP("Settings", "Hosting: Ask the Router to Open the Port"), Page_Network,
          4, &F::Net_Open_Port_CheckBox, nullptr)
        .hinted(QT_TRANSLATE_NOOP(
            "Settings",
            "Host asks the home router (UPnP, PCP or NAT-PMP) to let others reach the port, and closes it after")),
    radio("Screen_Flash", 0, QT_TRANSLATE_NOOP("Settings", " Screen flash when a rocket is hit : "), Flash_Looks, 1,
          Page_Accessibility, 12, &F::Screen_Flash_RadioGroup, &F::Air_Resistance_Friction_SpinEditChange)
        .pushes(to_engine<&T::Set_Flash_Look>)
        .hinted(QT_TRANSLATE_NOOP(
            "Settings", "Soft or off for players whom flashing light hurts; the game plays the same either way")),
    check("Pause_On_Focus_Loss", 1, QT_TRANSLATE_NOOP("Settings", "Pause a Game when Another Program Takes the Focus"),
          Page_Display, 6, &F::Pause_On_Focus_Loss_CheckBox, nullptr)
        .hinted(QT_TRANSLATE_NOOP(
            "Settings",
            "A game stands still while you are in another program (never a network game: the other player "
            "would wait)")),
    // A box, not a pair of choices: the page has no room for one more group.
    check("Switch_Steering", 0, QT_TRANSLATE_NOOP("Settings", "Steering Toggles: Press On, Press Off"),
          Page_Accessibility, 13, &F::Switch_Steering_CheckBox, nullptr)
        .hinted(QT_TRANSLATE_NOOP(
            "Settings",
            "Unticked, the rocket turns and fires while the switch is held; ticked, a press starts it turning "
            "and firing and the next press stops it; a press held for the pause hold still pauses, and leaves the "
            "steering as it was")),
    check("Show_Startup_Message", 1, QT_TRANSLATE_NOOP("Settings", "Show the Start-up Message"), Page_Display, 7,
          &F::Show_Startup_Message_CheckBox, nullptr)
        .hinted(QT_TRANSLATE_NOOP(
            "Settings", "The message on how to play, shown when the game starts; its own box turns it off too")),
    // Beside the delay's number rather than in it: a file that has only the number (an older copy's) keeps
    // its meaning, the least of a delay that follows the trip, and such a copy still reads a number it knows.
    check("Net_Input_Delay_Auto", 1, QT_TRANSLATE_NOOP("Settings", "Input Delay Follows the Round Trip (Auto)"),
          Page_Network, 1, &F::Net_Input_Delay_Auto_CheckBox, nullptr)
        .hinted(QT_TRANSLATE_NOOP("Settings",
                                  "Ticked, your presses are held back as long as the line's round trip needs, so the "
                                  "other player's rocket seldom jumps; unticked, always by the delay above")),
    text(Net_Relay_Key, 255, QT_TRANSLATE_NOOP("Settings", "Relay for Host and Join (USER@HOST:PORT) :"), Page_Network,
         5, &F::Net_Relay_Edit)
        .hinted(QT_TRANSLATE_NOOP("Settings",
                                  "A TURN relay both players have an account on, for when no port can be opened on "
                                  "the router; empty to play without one. Both players set it; its password is kept "
                                  "in the desktop's secret store")),
    // The voice has its own loudness: the desktop speaks outside the game's sound. Set to
    // sound as loud as the scan ticks at full effects volume (measured with the speech engine).
    spin("Speech_Volume", 0, 100, 5, Speech_Volume_Factory, QT_TRANSLATE_NOOP("Settings", "Speech Volume (%) :"),
         Page_Accessibility, 14, &F::Speech_Volume_SpinEdit, nullptr)
        .hinted(QT_TRANSLATE_NOOP(
            "Settings", "Loudness of the spoken titles, captions and results; 100 is the speech engine's loudest")),
    check("Keep_Aspect_Full_Screen", 1,
          QT_TRANSLATE_NOOP("Settings", "Keep the Cabinet's Shape in Full Screen (bars at the sides)"), Page_Display, 7,
          &F::Keep_Aspect_Full_Screen_CheckBox, &F::Picture_Scaling_RadioGroupClick)
        .hinted(QT_TRANSLATE_NOOP("Settings",
                                  "In full screen the cabinet keeps its proportions between black bars, however the "
                                  "window is set; untick to stretch it to the screen's shape")),
    spin("Net_Reconnect_Seconds", 0, 300, 5, 30,
         QT_TRANSLATE_NOOP("Settings", "Network: Wait for a Lost Player (Seconds, 0=Off) :"), Page_Network, 5,
         &F::Net_Reconnect_Seconds_SpinEdit, nullptr)
        .hinted(QT_TRANSLATE_NOOP("Settings",
                                  "When the other player's line goes quiet the game pauses this long while the two "
                                  "ends find each other again (a player whose program stopped may start it and join "
                                  "again); then it ends on both")),
};

// Guards the number of rows only. Removing a row from the shared part while a later one makes up
// for it, or swapping two shared rows, still builds, so their order has to be kept by hand. The
// shared part ends with the attraction panel box.
static_assert(std::size(Rows) >= Shared_Settings_Keys, "the settings section holds at least the 48 shared keys");

}  // namespace

// A view of the table itself, valid for the whole run. Loading and saving walk it in this order,
// and Save_Settings relies on the one-button rows standing before the first key row: it unticks
// both boxes on reaching that row, so that the players' own keys are written. Were the boxes
// listed after the keys, they would be saved as unticked every time.
std::span<const Setting_Row> Settings_Rows() { return Rows; }

// The game reads a few settings by name every tick, so the names are indexed once.
const Setting_Row* Find_Setting(std::string_view name) {
  static const std::unordered_map<std::string_view, const Setting_Row*> index = [] {
    std::unordered_map<std::string_view, const Setting_Row*> rows;
    for (const Setting_Row& row : Rows) rows.emplace(row.name, &row);
    return rows;
  }();
  // Callers name settings by literals, so the literal's address is a good guess at the
  // row; the guess is checked by the name itself, and hashing is left for a miss.
  // The guess keeps the name's length, which is its row's: no strlen of the row's name.
  struct Guess {
    const char* asked = nullptr;
    std::size_t length = 0;
    const Setting_Row* row = nullptr;
  };
  thread_local std::array<Guess, 64> guesses{};
  Guess& guess = guesses[(reinterpret_cast<std::uintptr_t>(name.data()) >> 3) % guesses.size()];
  if (guess.asked == name.data() && guess.length == name.size() && guess.row != nullptr &&
      std::memcmp(guess.row->name, name.data(), name.size()) == 0)
    return guess.row;
  const auto found = index.find(name);
  if (found == index.end()) return nullptr;
  guess = {name.data(), name.size(), found->second};
  return found->second;
}

}  // namespace orbivar
