// The sprite engine: one TAnimation owns the sprite-type table, the sprites on
// screen, the playfield's background and back buffer, the screen flash, the
// physics switches and the sound slots, and composes one frame per game tick.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/Bitmap.h"
#include "platform/Clock.h"
#include "platform/Key_State.h"
#include "platform/Message_Pump.h"
#include "platform/Messages.h"
#include "platform/Random_Generator.h"
#include "sound/Sound_Device.h"

namespace orbivar {

constexpr int Max_Sprite_Types = 255;
constexpr int Max_Sprites_On_Screen = 255;
constexpr int Max_Rotated_Frames = 5;
constexpr int Angle_Steps = 73;  // 0, 5, ..., 360 degrees

// Sprite classes: which side a type fights on, and its role.
enum : std::uint8_t {
  Class_Rocket_Ship = 2,
  Class_Saucer_Ship = 3,
  Class_Rocket_Bullet = 4,
  Class_Saucer_Bullet = 5,
  Class_Explosion = 7,
};

// Indices into Control_Keys that steer something.
enum : std::uint8_t {
  Control_Rotate_Anticlockwise = 2,
  Control_Rotate_Clockwise = 3,
  Control_Thrust = 4,
  Control_Fire = 7,
};

// How a type's frame index advances (Animation_Mode).
enum : std::uint8_t {
  Animation_Loop = 1,            // first to last, then round again
  Animation_Back_And_Forth = 2,  // bounces between first and last
  Animation_Bullet = 5,          // loops; the sprite also leaves once its travel distance is spent
};

// Frame_Variation_Mode: the saucers' chasing lights change pace and direction on their own clocks.
enum : std::uint8_t {
  Variation_None = 0,
  Variation_Saucer_Lights = 3,
};

// What a sprite on screen does at the playfield's edges (Edge_Behaviour).
enum : std::uint8_t {
  Edge_None = 0,  // may leave for good (explosions)
  Edge_Wrap = 3,
};

// How a sprite on screen moves (Control_Mode).
enum : std::uint8_t {
  Control_Automatic = 0,          // by its step, or by the saucer group
  Control_Rotate_And_Thrust = 2,  // the players' rockets
};

// How a bullet type flies once fired (Bullet_Kind).
enum : std::uint8_t {
  Bullet_Straight = 1,
  Bullet_Steerable = 2,  // turns with its ship's rotate command
};

struct TSprite_On_Screen_Record;

// Where a finished frame goes (the main window paints it at the playfield's corner).
class Frame_Target {
 public:
  virtual ~Frame_Target() = default;
  // `changed` lists the parts of the back buffer that differ from the frame
  // presented before (see TAnimation::Changed_Rects).
  virtual void present(const Bitmap& back_buffer, int left, int top, const std::vector<Rect>& changed) = 0;
  // How far from its place the view wants this sprite drawn in the picture being
  // composed; false to draw it where it is. The game's places are never moved by it.
  virtual bool sprite_nudge(const TSprite_On_Screen_Record& /*sprite*/, double& /*dx*/, double& /*dy*/) const {
    return false;
  }
};

// The progress bar and label the rotation reports to (the splash window).
class Rotation_Progress {
 public:
  virtual ~Rotation_Progress() = default;
  virtual void set_range(int minimum, int maximum) = 0;
  virtual void set_position(int position) = 0;
  virtual void set_text(const std::string& text) = 0;
};

// Pre-rendered frames of a rotatable type: [frame 1..5][angle step 0..72].
struct Rotated_Frames {
  std::array<std::array<Bitmap, Angle_Steps>, Max_Rotated_Frames + 1> Images;
  std::array<std::array<Bitmap, Angle_Steps>, Max_Rotated_Frames + 1> Masks;
};

struct TSprite_Types_Record {
  std::string Sprite_Type_Name;
  std::uint8_t Sprite_Class = 0;
  std::int16_t Frame_Width = 0;
  std::int16_t Frame_Height = 0;
  double Collision_Radius = 0.0;
  std::uint16_t Number_Of_Frames = 0;
  std::uint16_t Normal_First_Frame = 0, Normal_Last_Frame = 0;
  std::uint16_t Thrust_First_Frame = 0, Thrust_Last_Frame = 0;
  std::uint8_t Draw_Layer = 0;
  std::uint8_t Animation_Mode = 0;
  std::uint16_t Bullet_Travel_Distance = 0;
  std::uint32_t Millisec_Between_Frames = 0;
  std::uint16_t Collision_Points = 0;
  std::uint16_t Hit_Points = 0;
  std::uint32_t Gun_Reload_Millisec = 0;
  std::string Image_File_Name;
  Bitmap Image_Strip;
  Bitmap Mask_Strip;
  std::string Motion_Sound_File, Rotate_Sound_File, Thrust_Sound_File, Destroyed_Sound_File, Appear_Sound_File;
  std::uint8_t Loop_Rotate_Sound = 0, Loop_Thrust_Sound = 0, Loop_Motion_Sound = 0;
  std::uint8_t Motion_Sound_Playing = 0, Rotate_Sound_Playing = 0, Thrust_Sound_Playing = 0, Appear_Sound_Playing = 0,
               Destroyed_Sound_Playing = 0;
  Sound_Device::Voice Motion_Sound_Buffer = 0, Rotate_Sound_Buffer = 0, Thrust_Sound_Buffer = 0,
                      Appear_Sound_Buffer = 0, Destroyed_Sound_Buffer = 0;
  // The looping slots that sound as the game has gone (the *_Loop_Bit values): not
  // the playing flags, which a class stop leaves set. A device held back from a
  // re-simulation is brought back to these.
  std::uint8_t Loops_Sounding = 0;
  std::uint8_t Rotatable = 0;
  std::uint16_t Turn_Rate = 0;
  std::int16_t Gun_Point_X = 0, Gun_Point_Y = 0;
  std::array<std::int16_t, 361> Gun_Point_X_Offsets{}, Gun_Point_Y_Offsets{};
  double Thrust_Power = 0.0;
  double Max_Speed = 0.0;
  std::uint8_t Random_Speed_Mode = 0;
  std::unique_ptr<Rotated_Frames> Rotated;  // Rotated_Images / Rotated_Masks, once rendered
  std::uint16_t Owner_Type = 0;
  std::uint16_t Bullet_Type = 0;
  std::uint16_t Max_Bullets_On_Screen = 0;
  std::uint8_t Bullet_Kind = 0;
  std::array<std::int32_t, 9> Control_Keys{};
  std::uint8_t Group_Random_Direction = 0;
  std::uint32_t Change_Direction_Every_Millisec = 0;
  std::uint16_t Change_Direction_Increment = 0;
  std::uint16_t Explosion_Type = 0;
  std::uint32_t Score = 0;
  std::uint16_t Intentional_Bullet_Error_Degrees = 0;
  std::uint32_t Lifetime_Millisec = 0;
  std::uint32_t Frame_Increment_Change_Every_Millisec = 0, Frame_Delay_Change_Every_Millisec = 0;
  std::uint8_t Frame_Variation_Mode = 0;
  std::uint32_t Base_Millisec_Between_Frames = 0;
};

struct TSprite_On_Screen_Record {
  std::uint16_t Sprite_Type = 0;
  double X = 0.0, Y = 0.0;
  double Step_X = 0.0, Step_Y = 0.0;
  double Distance_Travelled = 0.0;
  std::int8_t Frame_Increment = 0;
  std::uint8_t Frame_Index = 0;
  std::uint8_t First_Frame = 0, Last_Frame = 0;
  std::uint8_t Player_Controlled = 0;
  std::uint8_t Edge_Behaviour = 0;
  std::uint8_t Motion_Pattern = 0;
  std::int32_t Hit_Points_Left = 0;
  std::uint32_t Last_Frame_Change_Tick = 0;
  std::uint32_t Last_Shot_Tick = 0;
  std::uint8_t Control_Mode = 0;
  double Angle = 0.0;
  std::int16_t Angle_Rounded = 0;
  double Current_Speed = 0.0;
  double Vertical_Speed = 0.0, Horizontal_Speed = 0.0;
  double Vertical_Thrust = 0.0, Horizontal_Thrust = 0.0;
  std::uint16_t Owner_Slot = 0;
  std::uint16_t Shots_On_Screen = 0;
  std::uint32_t Last_Direction_Change_Tick = 0;
  std::uint8_t Rotate_Command = 0;
  std::uint8_t Thrust_Command = 0;
  std::uint8_t Fire_Command = 0;
  std::uint32_t Created_Tick = 0;
  std::uint32_t Last_Frame_Increment_Change_Tick = 0, Last_Frame_Delay_Change_Tick = 0;
  std::uint32_t Animation_Direction = 0;
};

// The bits of TSprite_Types_Record::Loops_Sounding.
inline constexpr std::uint8_t Motion_Loop_Bit = 1, Rotate_Loop_Bit = 2, Thrust_Loop_Bit = 4;

// The platform services the engine works through, injected once.
struct Engine_Services {
  Clock& clock;
  Message_Sink& messages;
  Message_Pump& pump;
  Key_State& keys;
  std::unique_ptr<Sound_Device> sound;  // null: a silent device is made
};

class TAnimation {
 public:
  // Create: seeds the random generator from the clock, clears both tables, opens
  // the sound device and builds the background and back buffer.
  TAnimation(const std::string& Background_File_Name, std::uint16_t Playfield_Top, std::uint16_t Playfield_Left,
             std::uint16_t Playfield_Width, std::uint16_t Playfield_Height, Engine_Services services);
  ~TAnimation();
  TAnimation(const TAnimation&) = delete;
  TAnimation& operator=(const TAnimation&) = delete;

  // Releases everything; a second call does nothing. The destructor calls it.
  void Destroy();

  // ---- Setters and counters -------------------------------------------------
  void Reset_Frame_Counter();
  void Set_Playfield(std::uint16_t top, std::uint16_t left, std::uint16_t width, std::uint16_t height);
  void Set_Air_Resistance_Friction(std::uint16_t value);
  void Set_Turn_Rate(std::uint16_t type, std::uint16_t value);
  void Set_Thrust_Power(std::uint16_t type, double value);
  void Set_Max_Speed(std::uint16_t type, double value);
  void Set_Gun_Reload_Millisec(std::uint16_t type, std::uint32_t value);
  void Set_Max_Bullets_On_Screen(std::uint16_t type, std::uint16_t value);
  void Set_Bullet_Travel_Distance(std::uint16_t type, std::uint16_t value);
  void Set_Sound_Effects_Enabled(std::uint8_t flag);
  // 0..100 % of full loudness, for every slot at once.
  void Set_Effects_Volume_Percent(int percent);
  void Set_Collision_Detection_Disabled(std::uint8_t flag);
  void Set_Millisec_Between_Frames(std::uint16_t type, std::uint32_t value);
  void Link_Bullet_Type(std::uint16_t ship_type, std::uint16_t bullet_type);
  void Set_Explosion_Type(std::uint16_t type, std::uint16_t explosion_type);
  void Set_Change_Direction_Every_Millisec(std::uint16_t type, std::uint32_t value);
  void Reset_All_Scores();
  void Set_Collision_Points(std::uint16_t type, std::uint16_t value);
  void Set_Intentional_Bullet_Error_Degrees(std::uint16_t type, std::uint16_t value);
  void Set_Change_Direction_Increment(std::uint16_t type, std::uint16_t value);
  void Set_Flash_Screen_For_Millisec(std::uint32_t value);
  // How a flash is drawn: as the cabinet had it, soft (an edge, at most three a second)
  // or not at all. The picture's only: the game, its hash and its replays are the same.
  enum Flash_Looks : std::uint8_t { Flash_Full = 0, Flash_Soft = 1, Flash_Off = 2 };
  void Set_Flash_Look(std::uint8_t look) { Flash_Look = look <= Flash_Off ? look : std::uint8_t{Flash_Full}; }
  std::uint8_t Flash_Look = Flash_Full;
  // The last picture composed shows a flash (the pause puts one without it up at once).
  bool Picture_Flashed() const { return picture_flashed_; }
  // Composes and presents the frame as it stands without its flash; runs no rule.
  void Present_Without_Flash(Frame_Target* Form);
  void Set_Hit_Points(std::uint16_t type, std::uint16_t value);
  void Set_Sprite_Class(std::uint16_t type, std::uint8_t sprite_class);
  void Set_Bullet_Kind(std::uint16_t type, std::uint8_t kind);
  void Set_Sprite_Commands(std::uint16_t type, std::uint8_t fire, std::uint8_t rotate, std::uint8_t thrust);
  int Count_Shots_Of_Slot(std::uint16_t slot);
  std::uint16_t Total_Score_Of_Class(std::uint8_t sprite_class) const;
  int Count_Sprites_Of_Class(std::uint8_t sprite_class) const;
  int Count_Sprites_Of_Type(std::uint16_t type) const;
  bool Valid_Type(std::uint16_t type) const { return type >= 1 && type <= Sprite_Type_Count; }

  // ---- Sprite types -----------------------------------------------------------
  std::uint16_t Define_New_Sprite_Type(
      const std::string& Name, std::uint8_t Sprite_Class, std::int16_t Frame_Width, std::int16_t Frame_Height,
      double Collision_Radius, std::uint16_t Number_Of_Frames, std::uint16_t Normal_First_Frame,
      std::uint16_t Normal_Last_Frame, std::uint16_t Thrust_First_Frame, std::uint16_t Thrust_Last_Frame,
      std::uint8_t Draw_Layer, std::uint8_t Animation_Mode, std::uint16_t Millisec_Between_Frames,
      std::uint16_t Collision_Points, std::uint16_t Hit_Points, std::uint16_t Gun_Reload_Millisec,
      const std::string& Image_File_Name, const std::string& Motion_Sound_File, const std::string& Rotate_Sound_File,
      const std::string& Thrust_Sound_File, const std::string& Destroyed_Sound_File,
      const std::string& Appear_Sound_File, std::uint8_t Loop_Rotate_Sound, std::uint8_t Loop_Thrust_Sound,
      std::uint8_t Loop_Motion_Sound, std::uint8_t Rotatable, std::uint16_t Turn_Rate, std::int16_t Gun_Point_X,
      std::int16_t Gun_Point_Y, std::uint16_t Thrust_Power, std::uint16_t Max_Speed, std::uint8_t Random_Speed_Mode,
      std::uint16_t Max_Bullets_On_Screen, std::uint8_t Bullet_Kind, std::uint8_t Group_Random_Direction,
      std::uint16_t Change_Direction_Increment, std::uint16_t Intentional_Bullet_Error_Degrees,
      std::uint32_t Lifetime_Millisec, std::uint32_t Frame_Increment_Change_Every_Millisec,
      std::uint32_t Frame_Delay_Change_Every_Millisec, std::uint8_t Frame_Variation_Mode);
  void Generate_Rotated_Sprites(Rotation_Progress* progress);
  static void Rotate_Bitmap(const Bitmap& Source, Bitmap& Destination, double Angle_Degrees, int Left, int Top,
                            int Right, int Bottom, Pixel Background_Colour, int Source_Offset_X, int Source_Offset_Y,
                            std::uint8_t Resize_Destination);

  // ---- Sprites on screen ------------------------------------------------------
  void Add_Sprite_To_Screen(std::uint16_t Sprite_Type, std::int8_t Frame_Increment, double X, double Y, double Step_X,
                            double Step_Y, std::uint8_t Player_Controlled, std::uint8_t Edge_Behaviour,
                            std::uint8_t Motion_Pattern, std::uint8_t Control_Mode, double Angle,
                            std::uint16_t Owner_Slot);
  void Remove_Sprite_From_Screen(std::uint16_t Slot, std::uint8_t Play_Destroyed_Sound);
  void Remove_All_Sprites_From_Screen();
  void Remove_Sprites_Of_Class(std::uint8_t Sprite_Class);

  // ---- The frame ----------------------------------------------------------------
  // Per frame, in this order: rebuild the background after a size change, run
  // the rule steps (input, motion and firing, saucer group, animation,
  // collisions), compose background, sprites by layer, the three digit groups
  // and the flash, present, clear the players' one-frame commands, count.
  // It and the unseen frame run the rules, so they are defined with them
  // (rules/Run_Frame_Rules.cpp); the engine has its parts before and after.
  void Animate_Frame(Frame_Target* Form, std::int32_t Seconds);
  // The same frame re-simulated: the rule steps and the frame count, no picture.
  void Animate_Frame_Unseen();
  // The picture part of a frame: the back buffer composed from the table as it
  // stands, with the digits and the flash, without running the rule steps.
  void Compose_Frame(std::int32_t Seconds);

  // ---- Pictures between ticks (a slowed game drawn smoothly) ------------------------
  // While on, each frame first notes where every sprite stands, and its picture shows
  // the sprites there still; a picture between two ticks then draws each one `fraction`
  // (0..1) of the way on to where the frame's rules put it. These places are the
  // picture's, never the game's: no save, restore or hash sees them.
  void Set_Smooth_Motion(bool on);
  bool Smooth_Motion() const { return smooth_motion_; }
  // After a restore the table no longer follows the noted places: draw where they are.
  void Forget_Previous_Places() { places_count_ = 0; }
  // Composes and presents such a picture, the digits as the frame drew them; runs no
  // rule and counts no frame.
  void Present_Between_Ticks(Frame_Target* Form, double fraction);
  void Initialise_and_Load_Background_Bitmap();
  void Draw_Text_Right_Aligned(Bitmap& Target, const std::string& Text, std::int32_t Right_X, std::int32_t Top_Y,
                               const std::string& Font_Name, std::int32_t Size, Pixel Colour);

  // ---- Sound slots ----------------------------------------------------------------
  bool Direct_Sound__Load_Sound_Into_Buffer(const std::string& File_Name, Sound_Device::Voice& Slot);
  void Direct_Sound__Play_Sound(Sound_Device::Voice buffer);
  void Direct_Sound__Loop_Sound(Sound_Device::Voice buffer);
  void Direct_Sound__Stop_Sound(Sound_Device::Voice buffer);
  void Stop_Sounds_Of_Sprite_Class(std::uint8_t sprite_class);
  void Stop_All_Sprite_Sounds();
  void Clear_Sound_Playing_Flags();
  // The hum is read once, at start-up; a game start only loops it from its start.
  bool Load_Background_Sound(const std::string& File_Name);
  void Start_Background_Sound();
  void Stop_Background_Sound();
  // After ticks run with the sounds held back (a re-simulation, a restore): the
  // device loops exactly what the game says sounds, and holds its output, as if
  // those ticks had been heard. No file is read and nothing is started once.
  void Bring_Sounds_In_Line();
  // The per-frame sound rules, for the sprite in `slot`.
  void Rotate_Sound_Rule(std::uint16_t slot);
  void Thrust_Sound_Rule(std::uint16_t slot);
  void Motion_Sound_Rule(std::uint16_t slot);

  // ---- Keys -----------------------------------------------------------------------
  bool Key_Is_Down(std::int32_t key_code) const;
  void Update_A_Control_For_A_Sprite(std::uint16_t type, std::uint8_t control_index, std::string& key_name,
                                     std::uint8_t check_for_duplicates, std::int32_t key_code);
  std::int32_t Get_Control_Key(std::uint16_t type, std::uint8_t control_index) const;

  // ---- Queries for the read-outs ------------------------------------------------------
  // The first sprite of a type in table order, or null.
  const TSprite_On_Screen_Record* First_Sprite_Of_Type(std::uint16_t type) const;
  double Get_Sprite_Angle(std::uint16_t type) const;
  double Get_Sprite_X(std::uint16_t type) const;
  double Get_Sprite_Y(std::uint16_t type) const;
  std::int32_t Get_Sprite_Hit_Points_Left(std::uint16_t type) const;
  std::uint16_t Get_Type_Hit_Points(std::uint16_t type) const;
  std::int8_t Get_Sprite_Frame_Increment(std::uint16_t type) const;
  std::uint8_t Get_Sprite_Frame_Index(std::uint16_t type) const;
  std::uint32_t Get_Sprite_Animation_Direction(std::uint16_t type) const;
  std::uint32_t Get_Sprite_Last_Frame_Delay_Change_Tick(std::uint16_t type) const;
  std::uint32_t Get_Sprite_Last_Frame_Increment_Change_Tick(std::uint16_t type) const;
  std::string Frames_Per_Second_Text() const;
  std::string Sprites_On_Screen_Text() const;
  std::string Angle_Text(std::uint16_t type) const;
  std::string Thrust_Text(std::uint16_t type) const;
  std::string Horizontal_Speed_Text(std::uint16_t type) const;
  std::string Vertical_Speed_Text(std::uint16_t type) const;
  std::string Current_Speed_Text(std::uint16_t type) const;
  std::string Vertical_Thrust_Text(std::uint16_t type) const;
  std::string Horizontal_Thrust_Text(std::uint16_t type) const;
  std::string Position_Text(std::uint16_t type) const;
  std::string Hit_Points_Text(std::uint16_t type) const;
  // Writes one column per frame and 73 rows of angles; false (after an error box) when it cannot.
  bool Save_Rotated_Frames_Bitmap(std::uint16_t type, const std::string& File_Name);

  // ---- Services -------------------------------------------------------------------
  std::uint32_t Now() { return services_.clock.now_ms(); }
  // One message per cause per run: a fault met at every tick or resize (a sprite
  // type that did not load, a damaged background) is said once. Questions are
  // always asked.
  Message_Answer Show_Message(Message_Kind kind, const std::string& text);
  void Process_Pending_Messages() { services_.pump.process_pending(); }
  Sound_Device& Sound() { return *services_.sound; }

  // ---- Data model -------------------------------------------------------------------
  std::uint32_t Flash_Screen_For_Millisec = 0;
  bool picture_flashed_ = false;
  std::uint32_t soft_flash_shown_tick_ = 0;  // when the last soft flash was drawn
  bool soft_flash_seen_ = false;
  std::uint32_t Flash_Start_Tick = 0;
  std::uint16_t Playfield_Top = 0;
  std::uint16_t Playfield_Left = 0;
  std::uint16_t Playfield_Width = 0;
  std::uint16_t Playfield_Height = 0;
  std::uint16_t Air_Resistance_Friction = 0;
  std::uint8_t Flash_Active = 0;
  std::uint8_t Flash_Request_Player = 0;
  std::uint8_t Flash_Request_Saucer = 0;
  std::uint8_t Closing_Down = 0;
  // Set while ticks are re-simulated or a state is restored: the sound rules keep
  // their flags but nothing reaches the device; Sounds_Out_Of_Line says that the
  // device has to be brought in line before the next tick is heard.
  std::uint8_t Sounds_Held_Back = 0;
  std::uint8_t Sounds_Out_Of_Line = 0;
  std::uint8_t Sound_Effects_Enabled = 0;
  std::uint8_t Collision_Detection_Disabled = 0;
  std::uint8_t Background_Reload_Needed = 0;
  std::string Background_File_Name;
  std::uint16_t Sprite_Type_Count = 0;
  std::uint16_t Sprites_On_Screen_Count = 0;
  // Index 0 is never used: numbers are 1-based and 0 means none.
  std::array<TSprite_Types_Record, Max_Sprite_Types + 1> Sprite_Types;
  std::array<TSprite_On_Screen_Record, Max_Sprites_On_Screen + 1> Sprites_On_Screen;
  std::uint8_t Background_Sound_Playing = 0;
  Sound_Device::Voice Background_Sound_Buffer = 0;

  // The engine's bitmaps and frame counter.
  Bitmap Background_Bitmap;
  Bitmap Back_Buffer_Bitmap;
  Rect Background_Rect;
  Rect Back_Buffer_Rect;
  std::uint16_t Frames_Drawn_Count = 0;
  std::uint8_t Engine_Destroyed = 0;
  // What the three digit groups showed in the last frame: rocket side, saucer side, seconds.
  std::array<std::int32_t, 3> Drawn_Digits{};

  // The parts of the back buffer the last frame changed: the whole frame, or the
  // patches round the sprites of that frame and the one before it and round
  // digits that changed.
  // Nothing else differs from the frame before, so only these need presenting.
  const std::vector<Rect>& Changed_Rects() const { return changed_rects_; }
  // The next frame is composed whole, as after a flash or a new background.
  void Compose_Whole_Next_Frame() { whole_frame_next_ = true; }

  // The one random generator of the game (seeded from the clock at creation).
  Random_Generator Random;

 private:
  Engine_Services services_;
  std::unordered_set<std::string> messages_said_;
  Flood_Fill_Work flood_fill_work_;
  bool background_may_hold_grey_ = true;  // the flash can skip its bounded fill when false
  // Where the last frame drew sprites and digits; kept with their capacity, so
  // frames allocate nothing.
  std::vector<Rect> drawn_rects_, next_drawn_rects_, changed_rects_;
  // Where the last frame drew the digit groups (Drawn_Digits says what they showed).
  std::array<Rect, 3> digit_rects_{};
  bool whole_frame_next_ = true;
  // What the device was last told outside a re-simulation: its output held, and a
  // volume it has not heard yet.
  bool output_held_ = false;
  float effects_gain_ = 1.0f;
  bool gain_held_back_ = false;
  // Where rows 1..places_count_ stood when the frame began; rows added since have no
  // earlier place, and a removal shifts the places along with the rows.
  struct Place {
    double x = 0.0, y = 0.0;
  };
  std::array<Place, Max_Sprites_On_Screen + 1> previous_places_{};
  std::uint16_t places_count_ = 0;
  bool smooth_motion_ = false;
  void note_previous_places();
  // The frame routine's parts round the rule steps.
  void begin_frame();
  void end_frame(Frame_Target* Form, std::int32_t Seconds);
  void end_unseen_frame();
  template <bool Between>
  void compose(std::int32_t seconds, double fraction, const Frame_Target* view = nullptr);
  bool soft_flash_due();
  void draw_soft_flash(Bitmap& frame);
};

// Names of virtual-key codes as the settings window shows them.
std::string Key_Code_To_Name(std::int32_t key_code);

}  // namespace orbivar
