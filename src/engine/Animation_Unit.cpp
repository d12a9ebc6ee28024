// Construction and destruction of the engine, its setters and counters, the
// on-screen table (add and remove) and the per-type queries of the read-outs.
#include "engine/Animation_Unit.h"

#include <algorithm>

#include <string>

namespace orbivar {

TAnimation::TAnimation(const std::string& Background_File_Name_, std::uint16_t Playfield_Top_,
                       std::uint16_t Playfield_Left_, std::uint16_t Playfield_Width_, std::uint16_t Playfield_Height_,
                       Engine_Services services)
    : services_(std::move(services)) {
  // Reads services_ because the parameter has been moved from. The product wraps at 64 bits and
  // spreads neighbouring milliseconds far apart; the 1 added keeps a clock at 0 from giving a zero
  // seed. A clock that starts at the same value gives the same seed.
  Random.seed(static_cast<std::uint64_t>(services_.clock.now_ms()) * 0x9E3779B97F4A7C15ull + 1);
  Closing_Down = 0;
  Flash_Active = 0;
  Flash_Start_Tick = 0;
  // The type records start empty (their strip bitmaps hold no pixels until a
  // type is defined), so there is nothing more to clear here.
  Sprite_Type_Count = 0;
  Playfield_Top = Playfield_Top_;
  Playfield_Left = Playfield_Left_;
  Playfield_Width = std::min<std::uint16_t>(Playfield_Width_, Max_Bitmap_Side);
  Playfield_Height = std::min<std::uint16_t>(Playfield_Height_, Max_Bitmap_Side);
  Background_File_Name = Background_File_Name_;
  // Sound() dereferences this pointer without a check, so it must be filled before anything asks
  // for a voice.
  if (!services_.sound) services_.sound = std::make_unique<Silent_Sound_Device>();
  // A frame draws at most every sprite and three digit groups, and changes at
  // most those of two frames.
  constexpr std::size_t Drawn_Most = Max_Sprites_On_Screen + 3;
  // 255 sprites and 3 digit groups make 258 rectangles for one frame, and 516 for the changes
  // between two.
  drawn_rects_.reserve(Drawn_Most);
  next_drawn_rects_.reserve(Drawn_Most);
  changed_rects_.reserve(2 * Drawn_Most);
  // Comes after the playfield size, the file name and the services are stored, as the bitmaps are
  // built from members and not from arguments.
  Initialise_and_Load_Background_Bitmap();
  Background_Sound_Playing = 0;
  Background_Sound_Buffer = 0;
  Process_Pending_Messages();
}

TAnimation::~TAnimation() { Destroy(); }

void TAnimation::Destroy() {
  // Set ahead of the guard, so Closing_Down reads 1 after any call, including a repeated one.
  Closing_Down = 1;
  if (Engine_Destroyed == 1) return;
  Remove_All_Sprites_From_Screen();
  // Goes through all 255 records and not just the defined ones; an unused record holds zero voices
  // and a null Rotated, so it passes through unchanged.
  for (int t = 1; t <= Max_Sprite_Types; ++t) {
    TSprite_Types_Record& type = Sprite_Types[t];
    type.Image_Strip.release();
    type.Mask_Strip.release();
    for (Sound_Device::Voice* slot : {&type.Motion_Sound_Buffer, &type.Rotate_Sound_Buffer, &type.Thrust_Sound_Buffer,
                                      &type.Appear_Sound_Buffer, &type.Destroyed_Sound_Buffer}) {
      // Voice 0 means the slot has no sound. A voice is stopped before it is released, and the
      // slot is then zeroed so that no stale number can be played or released again.
      if (*slot != 0) {
        Sound().stop(*slot);
        Sound().release_voice(*slot);
        *slot = 0;
      }
    }
    type.Rotated.reset();
  }
  Stop_Background_Sound();
  // The background voice is held by the engine and not by a type record, so the loop above does
  // not reach it.
  if (Background_Sound_Buffer != 0) {
    Sound().release_voice(Background_Sound_Buffer);
    Background_Sound_Buffer = 0;
  }
  Background_Bitmap.release();
  Back_Buffer_Bitmap.release();
  Sprites_On_Screen_Count = 0;
  places_count_ = 0;
  // Raised last, once everything is released; it is what makes the next call return early.
  Engine_Destroyed = 1;
}

// ---- Setters and counters ---------------------------------------------------------

void TAnimation::Reset_Frame_Counter() { Frames_Drawn_Count = 0; }

void TAnimation::Set_Playfield(std::uint16_t top, std::uint16_t left, std::uint16_t width, std::uint16_t height) {
  // The back buffer is never larger than the largest picture the engine draws,
  // whatever size the window was given.
  width = std::min<std::uint16_t>(width, Max_Bitmap_Side);
  height = std::min<std::uint16_t>(height, Max_Bitmap_Side);
  // A move alone changes nothing: the background only needs rebuilding for a new size.
  if (width == Playfield_Width && height == Playfield_Height) return;
  // The new corner is stored together with a new size, after the early return above.
  Playfield_Top = top;
  Playfield_Left = left;
  Playfield_Width = width;
  Playfield_Height = height;
  // Just a request: the bitmaps keep their old size until a frame acts on the flag, so a burst of
  // resizes need not rebuild them each time.
  Background_Reload_Needed = 1;
}

// The whole text is the key, so the same error with another number in it counts as a new message.
// A repeated error is answered Ok without reaching the message service, so a caller cannot tell it
// from one that was shown.
Message_Answer TAnimation::Show_Message(Message_Kind kind, const std::string& text) {
  // Errors only: a warning answers a player's choice (a key already in use) each time it is made.
  if (kind == Message_Kind::Error && !messages_said_.insert(text).second) return Message_Answer::Ok;
  return services_.messages.show(kind, text);
}

void TAnimation::Set_Air_Resistance_Friction(std::uint16_t value) { Air_Resistance_Friction = value; }

// Like the other per-type setters, ignores a number outside 1..Sprite_Type_Count without a
// message. A type that cannot rotate gets 0 whatever is asked: 20 stays 20 for a rotatable type
// and becomes 0 for another.
void TAnimation::Set_Turn_Rate(std::uint16_t type, std::uint16_t value) {
  if (!Valid_Type(type)) return;
  Sprite_Types[type].Turn_Rate = Sprite_Types[type].Rotatable == 1 ? value : 0;
}

void TAnimation::Set_Thrust_Power(std::uint16_t type, double value) {
  if (Valid_Type(type)) Sprite_Types[type].Thrust_Power = value;
}

// The value comes in tenths: 50 is stored as 5.0.
void TAnimation::Set_Max_Speed(std::uint16_t type, double value) {
  if (Valid_Type(type)) Sprite_Types[type].Max_Speed = value * 0.1;
}

void TAnimation::Set_Gun_Reload_Millisec(std::uint16_t type, std::uint32_t value) {
  if (Valid_Type(type)) Sprite_Types[type].Gun_Reload_Millisec = value;
}

void TAnimation::Set_Max_Bullets_On_Screen(std::uint16_t type, std::uint16_t value) {
  if (Valid_Type(type)) Sprite_Types[type].Max_Bullets_On_Screen = value;
}

void TAnimation::Set_Bullet_Travel_Distance(std::uint16_t type, std::uint16_t value) {
  if (Valid_Type(type)) Sprite_Types[type].Bullet_Travel_Distance = value;
}

void TAnimation::Set_Collision_Detection_Disabled(std::uint8_t flag) { Collision_Detection_Disabled = flag; }

void TAnimation::Set_Millisec_Between_Frames(std::uint16_t type, std::uint32_t value) {
  if (Valid_Type(type)) Sprite_Types[type].Millisec_Between_Frames = value;
}

// Writes both directions of the link, ship to bullet and bullet to owner. Each end is checked
// separately, so a bullet type of 0 sets the ship to "none" and touches no bullet record.
void TAnimation::Link_Bullet_Type(std::uint16_t ship_type, std::uint16_t bullet_type) {
  if (ship_type == bullet_type) return;
  if (Valid_Type(ship_type)) Sprite_Types[ship_type].Bullet_Type = bullet_type;
  if (Valid_Type(bullet_type)) Sprite_Types[bullet_type].Owner_Type = ship_type;
}

// A type may not be its own explosion, or a destroyed sprite would be replaced by another of its
// kind. Since 0 is not a valid type, this call cannot take an explosion away once set.
void TAnimation::Set_Explosion_Type(std::uint16_t type, std::uint16_t explosion_type) {
  if (Valid_Type(type) && Valid_Type(explosion_type) && type != explosion_type)
    Sprite_Types[type].Explosion_Type = explosion_type;
}

void TAnimation::Set_Change_Direction_Every_Millisec(std::uint16_t type, std::uint32_t value) {
  if (Valid_Type(type)) Sprite_Types[type].Change_Direction_Every_Millisec = value;
}

void TAnimation::Reset_All_Scores() {
  for (int t = 1; t <= Sprite_Type_Count; ++t) Sprite_Types[t].Score = 0;
}

void TAnimation::Set_Collision_Points(std::uint16_t type, std::uint16_t value) {
  if (Valid_Type(type)) Sprite_Types[type].Collision_Points = value;
}

void TAnimation::Set_Intentional_Bullet_Error_Degrees(std::uint16_t type, std::uint16_t value) {
  if (Valid_Type(type)) Sprite_Types[type].Intentional_Bullet_Error_Degrees = value;
}

void TAnimation::Set_Change_Direction_Increment(std::uint16_t type, std::uint16_t value) {
  if (Valid_Type(type)) Sprite_Types[type].Change_Direction_Increment = value;
}

void TAnimation::Set_Flash_Screen_For_Millisec(std::uint32_t value) { Flash_Screen_For_Millisec = value; }

// Applies to sprites added from now on: those on screen keep the Hit_Points_Left they were given
// when added.
void TAnimation::Set_Hit_Points(std::uint16_t type, std::uint16_t value) {
  if (Valid_Type(type)) Sprite_Types[type].Hit_Points = value;
}

void TAnimation::Set_Sprite_Class(std::uint16_t type, std::uint8_t sprite_class) {
  if (Valid_Type(type)) Sprite_Types[type].Sprite_Class = sprite_class;
}

void TAnimation::Set_Bullet_Kind(std::uint16_t type, std::uint8_t kind) {
  if (Valid_Type(type)) Sprite_Types[type].Bullet_Kind = kind;
}

// Reaches the first sprite of the type in table order and stops there; with none on screen the
// commands are dropped. They live in the sprite's row, so a sprite added later starts with all
// three at 0.
void TAnimation::Set_Sprite_Commands(std::uint16_t type, std::uint8_t fire, std::uint8_t rotate, std::uint8_t thrust) {
  for (int s = 1; s <= Sprites_On_Screen_Count; ++s) {
    TSprite_On_Screen_Record& sprite = Sprites_On_Screen[s];
    if (sprite.Sprite_Type != type) continue;
    sprite.Fire_Command = fire;
    sprite.Rotate_Command = rotate;
    sprite.Thrust_Command = thrust;
    return;
  }
}

// Counts the rows whose Owner_Slot is this slot, and also stores the result in the slot's own row.
// Slot 0 must be refused because it means "no owner": it would otherwise count the sprites nobody
// fired.
int TAnimation::Count_Shots_Of_Slot(std::uint16_t slot) {
  if (slot < 1 || slot > Sprites_On_Screen_Count) return 0;
  int count = 0;
  for (int s = 1; s <= Sprites_On_Screen_Count; ++s)
    if (Sprites_On_Screen[s].Owner_Slot == slot) ++count;
  Sprites_On_Screen[slot].Shots_On_Screen = static_cast<std::uint16_t>(count);
  return count;
}

// Sums in 32 bits and returns the low 16, so a total of 65540 comes back as 4.
std::uint16_t TAnimation::Total_Score_Of_Class(std::uint8_t sprite_class) const {
  std::uint32_t total = 0;
  for (int t = 1; t <= Sprite_Type_Count; ++t)
    if (Sprite_Types[t].Sprite_Class == sprite_class) total += Sprite_Types[t].Score;
  return static_cast<std::uint16_t>(total);
}

// The class belongs to the type, so each row is looked up through its type number. That index
// needs no check here, as Add_Sprite_To_Screen admits defined types alone.
int TAnimation::Count_Sprites_Of_Class(std::uint8_t sprite_class) const {
  int count = 0;
  for (int s = 1; s <= Sprites_On_Screen_Count; ++s)
    if (Sprite_Types[Sprites_On_Screen[s].Sprite_Type].Sprite_Class == sprite_class) ++count;
  return count;
}

int TAnimation::Count_Sprites_Of_Type(std::uint16_t type) const {
  int count = 0;
  for (int s = 1; s <= Sprites_On_Screen_Count; ++s)
    if (Sprites_On_Screen[s].Sprite_Type == type) ++count;
  return count;
}

// ---- The on-screen table -------------------------------------------------------------

void TAnimation::Add_Sprite_To_Screen(std::uint16_t Sprite_Type, std::int8_t Frame_Increment, double X, double Y,
                                      double Step_X, double Step_Y, std::uint8_t Player_Controlled,
                                      std::uint8_t Edge_Behaviour, std::uint8_t Motion_Pattern,
                                      std::uint8_t Control_Mode, double Angle, std::uint16_t Owner_Slot) {
  // Slots run from 1 to 255, so a count of 255 leaves no free row. All three refusals come before
  // anything is written or played, leaving the table as it was.
  if (Sprites_On_Screen_Count >= Max_Sprites_On_Screen) {
    Show_Message(Message_Kind::Error,
                 "Add_Sprite_To_Screen - Error: The maximum number of sprites on screen has been exceeded.  "
                 "The current limit is : 255 sprites on screen.");
    return;
  }
  // Tested apart from the upper limit, because 0 would pass that comparison and pick the unused
  // record 0.
  if (Sprite_Type == 0) {
    Show_Message(Message_Kind::Error, "Add_Sprite_To_Screen - Error: The sprite number passed to the function is 0.");
    return;
  }
  if (Sprite_Type > Sprite_Type_Count) {
    Show_Message(Message_Kind::Error, "Add_Sprite_To_Screen - Error: The sprite number passed to the function is (" +
                                          std::to_string(Sprite_Type) +
                                          ") is greater than the number of sprite types defined (" +
                                          std::to_string(Sprite_Type_Count) + ").");
    return;
  }
  const std::uint16_t s = static_cast<std::uint16_t>(Sprites_On_Screen_Count + 1);
  const TSprite_Types_Record& type = Sprite_Types[Sprite_Type];
  // The row may still hold a removed sprite's values, so fields are reset one by one. A field
  // added to the record needs its own line here, or a new sprite inherits the old one's state.
  TSprite_On_Screen_Record& sprite = Sprites_On_Screen[s];
  sprite.Sprite_Type = Sprite_Type;
  Direct_Sound__Play_Sound(type.Appear_Sound_Buffer);
  sprite.X = X;
  sprite.Y = Y;
  sprite.Step_X = Step_X;
  sprite.Step_Y = Step_Y;
  sprite.Frame_Increment = Frame_Increment;
  // Starts with the normal frame range, narrowed to 8 bits; the thrust range is not copied here.
  sprite.First_Frame = static_cast<std::uint8_t>(type.Normal_First_Frame);
  sprite.Last_Frame = static_cast<std::uint8_t>(type.Normal_Last_Frame);
  sprite.Distance_Travelled = 0;
  sprite.Player_Controlled = Player_Controlled;
  sprite.Edge_Behaviour = Edge_Behaviour;
  sprite.Motion_Pattern = Motion_Pattern;
  sprite.Last_Frame_Change_Tick = 0;
  // A private copy of the type's strength, which is what damage to this one sprite counts down
  // from.
  sprite.Hit_Points_Left = type.Hit_Points;
  sprite.Last_Shot_Tick = 0;
  sprite.Control_Mode = Control_Mode;
  sprite.Angle = Angle;
  sprite.Current_Speed = 0;
  sprite.Vertical_Speed = 0;
  sprite.Horizontal_Speed = 0;
  sprite.Vertical_Thrust = 0;
  sprite.Horizontal_Thrust = 0;
  sprite.Owner_Slot = Owner_Slot;
  sprite.Shots_On_Screen = 0;
  sprite.Last_Direction_Change_Tick = 0;
  sprite.Rotate_Command = 0;
  sprite.Thrust_Command = 0;
  sprite.Fire_Command = 0;
  sprite.Created_Tick = Now();
  sprite.Last_Frame_Increment_Change_Tick = 0;
  sprite.Last_Frame_Delay_Change_Tick = 0;
  sprite.Animation_Direction = 0;
  // Frame_Index and Angle_Rounded keep what the slot held: the animation and
  // motion steps set them before the sprite is first drawn.
  Sprites_On_Screen_Count = s;
}

void TAnimation::Remove_Sprite_From_Screen(std::uint16_t Slot, std::uint8_t Play_Destroyed_Sound) {
  if (Sprites_On_Screen_Count == 0 || Slot == 0 || Slot > Sprites_On_Screen_Count) return;
  const TSprite_On_Screen_Record sprite = Sprites_On_Screen[Slot];
  TSprite_Types_Record& type = Sprite_Types[sprite.Sprite_Type];
  type.Motion_Sound_Playing = 0;
  type.Rotate_Sound_Playing = 0;
  type.Thrust_Sound_Playing = 0;
  type.Appear_Sound_Playing = 0;
  type.Destroyed_Sound_Playing = 0;
  Direct_Sound__Stop_Sound(type.Motion_Sound_Buffer);
  Direct_Sound__Stop_Sound(type.Rotate_Sound_Buffer);
  Direct_Sound__Stop_Sound(type.Thrust_Sound_Buffer);
  Direct_Sound__Stop_Sound(type.Appear_Sound_Buffer);
  type.Loops_Sounding = 0;
  if (sprite.Hit_Points_Left <= 0) {
    if (Play_Destroyed_Sound == 1) Direct_Sound__Play_Sound(type.Destroyed_Sound_Buffer);
    if (Valid_Type(type.Explosion_Type)) {
      const TSprite_Types_Record& explosion = Sprite_Types[type.Explosion_Type];
      Add_Sprite_To_Screen(type.Explosion_Type, 1, sprite.X + (type.Frame_Width - explosion.Frame_Width) / 2,
                           sprite.Y + (type.Frame_Height - explosion.Frame_Height) / 2, 0, 0, 0, Edge_None, 0,
                           Control_Automatic, 0, 0);
    }
  }
  if (Slot <= places_count_) {
    for (int s = Slot; s < places_count_; ++s) previous_places_[s] = previous_places_[s + 1];
    places_count_ = static_cast<std::uint16_t>(places_count_ - 1);
  }
  for (int s = Slot; s < Sprites_On_Screen_Count; ++s) Sprites_On_Screen[s] = Sprites_On_Screen[s + 1];
  Sprites_On_Screen_Count = static_cast<std::uint16_t>(Sprites_On_Screen_Count - 1);
}

void TAnimation::Remove_All_Sprites_From_Screen() {
  Clear_Sound_Playing_Flags();
  // Goes from the top down because a removal moves just the rows above it, so the slots still to
  // visit keep their numbers. The 0 keeps destroyed sounds quiet.
  for (int i = Sprites_On_Screen_Count; i >= 1; --i) Remove_Sprite_From_Screen(static_cast<std::uint16_t>(i), 0);
}

void TAnimation::Remove_Sprites_Of_Class(std::uint8_t Sprite_Class) {
  // Downwards for the same reason: going up, the row that slid into a freed slot would be skipped.
  for (int i = Sprites_On_Screen_Count; i >= 1; --i)
    if (Sprite_Types[Sprites_On_Screen[i].Sprite_Type].Sprite_Class == Sprite_Class)
      Remove_Sprite_From_Screen(static_cast<std::uint16_t>(i), 0);
}

// ---- Queries -----------------------------------------------------------------------------

const TSprite_On_Screen_Record* TAnimation::First_Sprite_Of_Type(std::uint16_t type) const {
  // The pointer leads into the live table, so use it before the next add or removal; after one,
  // the row may hold a different sprite.
  for (int s = 1; s <= Sprites_On_Screen_Count; ++s)
    if (Sprites_On_Screen[s].Sprite_Type == type) return &Sprites_On_Screen[s];
  return nullptr;
}

// This and the sprite queries below answer 0 when the type has no sprite on screen, which cannot
// be told from a real 0.
double TAnimation::Get_Sprite_Angle(std::uint16_t type) const {
  const auto* sprite = First_Sprite_Of_Type(type);
  return sprite ? sprite->Angle : 0.0;
}

double TAnimation::Get_Sprite_X(std::uint16_t type) const {
  const auto* sprite = First_Sprite_Of_Type(type);
  return sprite ? sprite->X : 0.0;
}

double TAnimation::Get_Sprite_Y(std::uint16_t type) const {
  const auto* sprite = First_Sprite_Of_Type(type);
  return sprite ? sprite->Y : 0.0;
}

std::int32_t TAnimation::Get_Sprite_Hit_Points_Left(std::uint16_t type) const {
  const auto* sprite = First_Sprite_Of_Type(type);
  return sprite ? sprite->Hit_Points_Left : 0;
}

// The strength set for the type, available even with no such sprite on screen, unlike the points
// left above.
std::uint16_t TAnimation::Get_Type_Hit_Points(std::uint16_t type) const {
  return Valid_Type(type) ? Sprite_Types[type].Hit_Points : 0;
}

std::int8_t TAnimation::Get_Sprite_Frame_Increment(std::uint16_t type) const {
  const auto* sprite = First_Sprite_Of_Type(type);
  return sprite ? sprite->Frame_Increment : 0;
}

std::uint8_t TAnimation::Get_Sprite_Frame_Index(std::uint16_t type) const {
  const auto* sprite = First_Sprite_Of_Type(type);
  return sprite ? sprite->Frame_Index : 0;
}

std::uint32_t TAnimation::Get_Sprite_Animation_Direction(std::uint16_t type) const {
  const auto* sprite = First_Sprite_Of_Type(type);
  return sprite ? sprite->Animation_Direction : 0;
}

std::uint32_t TAnimation::Get_Sprite_Last_Frame_Delay_Change_Tick(std::uint16_t type) const {
  const auto* sprite = First_Sprite_Of_Type(type);
  return sprite ? sprite->Last_Frame_Delay_Change_Tick : 0;
}

std::uint32_t TAnimation::Get_Sprite_Last_Frame_Increment_Change_Tick(std::uint16_t type) const {
  const auto* sprite = First_Sprite_Of_Type(type);
  return sprite ? sprite->Last_Frame_Increment_Change_Tick : 0;
}

// Codes of 0 or below stand for no key and read as up without asking the key service.
bool TAnimation::Key_Is_Down(std::int32_t key_code) const { return key_code > 0 && services_.keys.is_down(key_code); }

}  // namespace orbivar
