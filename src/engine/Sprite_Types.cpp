// Defining sprite types from their picture strips and sounds, and pre-rendering
// the rotated frames of the rotatable ones so that play never rotates anything.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/Animation_Unit.h"
#include "engine/Portable_Trig.h"
#include "platform/Data_Files.h"

namespace orbivar {

namespace {

// Every rotated frame is kept 73 times over with its mask; beyond this size a
// hostile or mistaken strip would cost gigabytes at start-up.
constexpr int Max_Rotatable_Frame_Side = 256;

// A file that is there but refused carries the loader's reason: "could not be
// found" alone sends the player looking for a file they can see.
std::string not_loaded_message(const std::string& name, const std::string& file, const std::string& reason) {
  return "Define_New_Sprite_Type - Error: The \"" + name + "\" sprite image file \"" + file +
         "\" could not be found / loaded.  Please check the file exists and try again." +
         (reason.empty() ? "" : "  (" + reason + ")");
}

void derive_frame_size(TSprite_Types_Record& type, std::int16_t width, std::int16_t height) {
  if (width != 0 && height != 0) {
    type.Frame_Width = width;
    type.Frame_Height = height;
  } else if (type.Number_Of_Frames > 0) {
    type.Frame_Width = static_cast<std::int16_t>(type.Image_Strip.width() / type.Number_Of_Frames);
    type.Frame_Height = static_cast<std::int16_t>(type.Image_Strip.height());
  } else {
    type.Frame_Width = width;
    type.Frame_Height = height;
  }
}

void clamp_range(std::uint16_t first, std::uint16_t last, std::uint16_t frames, std::uint16_t& out_first,
                 std::uint16_t& out_last) {
  out_first = std::max<std::uint16_t>(first, 1);
  out_last = std::max(std::min(last, frames), out_first);
}

// The nose of a rocket: the first coloured pixel, row by row from the top, of
// the first frame (its right-hand neighbour column included).
void find_gun_point(TSprite_Types_Record& type) {
  type.Gun_Point_X = 0;
  type.Gun_Point_Y = 0;
  const Bitmap& strip = type.Image_Strip;
  const int last_row = std::min<int>(type.Frame_Height, strip.height() - 1);
  const int last_column = std::min<int>(type.Frame_Width, strip.width() - 1);
  for (int y = 0; y <= last_row; ++y)
    for (int x = 0; x <= last_column; ++x)
      if ((strip.pixel(x, y) & 0x00FFFFFFu) != 0) {
        type.Gun_Point_X = static_cast<std::int16_t>(x);
        type.Gun_Point_Y = static_cast<std::int16_t>(y);
        return;
      }
}

// std::nearbyint in the default rounding mode (half to even), without a
// library call per pixel: adding and taking away 1.5 * 2^52 leaves the double
// rounded by the hardware. Exact for every coordinate a bitmap can have.
inline int round_half_even(double v) {
  constexpr double Shift = 0x1.8p52;
  return static_cast<int>((v + Shift) - Shift);
}

// The inverse mapping of a turn about the centre of [left, right] x [top, bottom]:
// calls visit(x, y, sx, sy) for every pixel of that rectangle (edges included)
// inside a width x height target, with the source pixel it shows. Rotate_Bitmap
// and the rotated frames both walk through here, so they cannot disagree by a
// rounding; the column halves of each product are worked out once per column.
template <typename Visit>
void walk_turn(int left, int top, int right, int bottom, int width, int height, double angle_degrees, Visit visit) {
  const int cx = (left + right) / 2, cy = (top + bottom) / 2;
  const double theta = -std::fmod(angle_degrees, 360.0) * std::numbers::pi / 180.0;
  const double c = std::cos(theta), s = std::sin(theta);
  const int x_begin = std::max(left, 0), x_end = std::min(right + 1, width);
  if (x_begin >= x_end) return;
  std::vector<double> column_x(static_cast<std::size_t>(x_end - x_begin));
  std::vector<double> column_y(column_x.size());
  for (int x = x_begin; x < x_end; ++x) {
    column_x[x - x_begin] = (x - cx) * c + cx;
    column_y[x - x_begin] = (x - cx) * s + cy;
  }
  for (int y = std::max(top, 0); y <= bottom && y < height; ++y) {
    const double row_x = (y - cy) * s, row_y = (y - cy) * c;
    for (int x = x_begin; x < x_end; ++x)
      visit(x, y, round_half_even(column_x[x - x_begin] - row_x), round_half_even(column_y[x - x_begin] + row_y));
  }
}

// For each pixel of a width x height frame turned by `angle_degrees`, the index
// of the upright frame's pixel it shows, or -1 for the transparent background:
// what Rotate_Bitmap of the whole frame onto a frame of its size does, kept so
// that every frame of a type is turned by one lookup per pixel.
void turn_map(int width, int height, double angle_degrees, std::vector<int>& map) {
  map.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(std::max(height, 0)), -1);
  walk_turn(0, 0, width, height, width, height, angle_degrees, [&](int x, int y, int sx, int sy) {
    if (0 <= sx && sx < width && 0 <= sy && sy < height) map[static_cast<std::size_t>(y) * width + x] = sy * width + sx;
  });
}

void turn_by_map(const Bitmap& upright, const std::vector<int>& map, Bitmap& turned) {
  turned.set_size(upright.width(), upright.height());
  if (turned.empty()) return;
  const Pixel* from = upright.data();
  Pixel* to = turned.data();
  for (std::size_t i = 0; i < map.size(); ++i) to[i] = map[i] < 0 ? Black : from[map[i]];
}

void release_pictures(TSprite_Types_Record& type) {
  type.Image_Strip.release();
  type.Mask_Strip.release();
}

// The rotated-frame store holds five frames of a bounded size; a type that does
// not fit is refused rather than drawn from frames that do not exist.
bool rotatable_shape_acceptable(TAnimation& engine, const TSprite_Types_Record& type) {
  const std::string prefix = "Define_New_Sprite_Type - Error: The \"" + type.Sprite_Type_Name + "\" sprite ";
  if (type.Number_Of_Frames > Max_Rotated_Frames) {
    engine.Show_Message(Message_Kind::Error, prefix + "is rotatable and has " + std::to_string(type.Number_Of_Frames) +
                                                 " frames; a rotatable sprite may have at most " +
                                                 std::to_string(Max_Rotated_Frames) + " frames.");
    return false;
  }
  if (type.Frame_Width < 0 || type.Frame_Height < 0 || type.Frame_Width > Max_Rotatable_Frame_Side ||
      type.Frame_Height > Max_Rotatable_Frame_Side) {
    engine.Show_Message(Message_Kind::Error,
                        prefix + "is rotatable and its frames of " + std::to_string(type.Frame_Width) + " x " +
                            std::to_string(type.Frame_Height) + " pixels cannot be rotated; the largest is " +
                            std::to_string(Max_Rotatable_Frame_Side) + " x " +
                            std::to_string(Max_Rotatable_Frame_Side) + " pixels.");
    return false;
  }
  return true;
}

}  // namespace

std::uint16_t TAnimation::Define_New_Sprite_Type(
    const std::string& Name, std::uint8_t Sprite_Class, std::int16_t Frame_Width, std::int16_t Frame_Height,
    double Collision_Radius, std::uint16_t Number_Of_Frames, std::uint16_t Normal_First_Frame,
    std::uint16_t Normal_Last_Frame, std::uint16_t Thrust_First_Frame, std::uint16_t Thrust_Last_Frame,
    std::uint8_t Draw_Layer, std::uint8_t Animation_Mode, std::uint16_t Millisec_Between_Frames,
    std::uint16_t Collision_Points, std::uint16_t Hit_Points, std::uint16_t Gun_Reload_Millisec,
    const std::string& Image_File_Name, const std::string& Motion_Sound_File, const std::string& Rotate_Sound_File,
    const std::string& Thrust_Sound_File, const std::string& Destroyed_Sound_File, const std::string& Appear_Sound_File,
    std::uint8_t Loop_Rotate_Sound, std::uint8_t Loop_Thrust_Sound, std::uint8_t Loop_Motion_Sound,
    std::uint8_t Rotatable, std::uint16_t Turn_Rate, std::int16_t Gun_Point_X, std::int16_t Gun_Point_Y,
    std::uint16_t Thrust_Power, std::uint16_t Max_Speed, std::uint8_t Random_Speed_Mode,
    std::uint16_t Max_Bullets_On_Screen, std::uint8_t Bullet_Kind, std::uint8_t Group_Random_Direction,
    std::uint16_t Change_Direction_Increment, std::uint16_t Intentional_Bullet_Error_Degrees,
    std::uint32_t Lifetime_Millisec, std::uint32_t Frame_Increment_Change_Every_Millisec,
    std::uint32_t Frame_Delay_Change_Every_Millisec, std::uint8_t Frame_Variation_Mode) {
  if (Sprite_Type_Count >= Max_Sprite_Types) {
    Show_Message(Message_Kind::Error,
                 "Define_New_Sprite_Type - Error: The maximum number of sprite types has been exceeded.  The "
                 "current limit is : 255 sprite types.");
    return 0;
  }
  const auto number = static_cast<std::uint16_t>(Sprite_Type_Count + 1);
  TSprite_Types_Record& type = Sprite_Types[number];
  type.Sprite_Type_Name = Name;
  type.Sprite_Class = Sprite_Class;
  type.Draw_Layer = Draw_Layer;
  type.Animation_Mode = Animation_Mode;
  type.Bullet_Travel_Distance = 0;
  type.Millisec_Between_Frames = Millisec_Between_Frames;
  type.Base_Millisec_Between_Frames = Millisec_Between_Frames;
  type.Collision_Points = Collision_Points;
  type.Hit_Points = Hit_Points;
  type.Gun_Reload_Millisec = Gun_Reload_Millisec;
  type.Image_File_Name = Image_File_Name;

  std::string reason;
  if (!type.Image_Strip.load_file(Image_File_Name, reason)) {
    if (Data_File_Missing(Image_File_Name)) reason.clear();  // the message itself says so
    release_pictures(type);
    Show_Message(Message_Kind::Error, not_loaded_message(Name, Image_File_Name, reason));
    return 0;
  }
  type.Mask_Strip = type.Image_Strip;
  type.Mask_Strip.make_mask();

  type.Number_Of_Frames = Number_Of_Frames;
  derive_frame_size(type, Frame_Width, Frame_Height);
  if (Rotatable == 1 && !rotatable_shape_acceptable(*this, type)) {
    release_pictures(type);
    return 0;
  }
  type.Collision_Radius = Collision_Radius >= 0.1 ? Collision_Radius
                                                  : std::sqrt(double(type.Frame_Width / 2) * (type.Frame_Width / 2) +
                                                              double(type.Frame_Height / 2) * (type.Frame_Height / 2));
  clamp_range(Normal_First_Frame, Normal_Last_Frame, type.Number_Of_Frames, type.Normal_First_Frame,
              type.Normal_Last_Frame);
  clamp_range(Thrust_First_Frame, Thrust_Last_Frame, type.Number_Of_Frames, type.Thrust_First_Frame,
              type.Thrust_Last_Frame);

  type.Motion_Sound_File = Motion_Sound_File;
  type.Rotate_Sound_File = Rotate_Sound_File;
  type.Thrust_Sound_File = Thrust_Sound_File;
  type.Destroyed_Sound_File = Destroyed_Sound_File;
  type.Appear_Sound_File = Appear_Sound_File;
  Direct_Sound__Load_Sound_Into_Buffer(Appear_Sound_File, type.Appear_Sound_Buffer);
  Direct_Sound__Load_Sound_Into_Buffer(Thrust_Sound_File, type.Thrust_Sound_Buffer);
  Direct_Sound__Load_Sound_Into_Buffer(Motion_Sound_File, type.Motion_Sound_Buffer);
  Direct_Sound__Load_Sound_Into_Buffer(Rotate_Sound_File, type.Rotate_Sound_Buffer);
  Direct_Sound__Load_Sound_Into_Buffer(Destroyed_Sound_File, type.Destroyed_Sound_Buffer);

  type.Loop_Rotate_Sound = Loop_Rotate_Sound;
  type.Loop_Thrust_Sound = Loop_Thrust_Sound;
  type.Loop_Motion_Sound = Loop_Motion_Sound;
  type.Motion_Sound_Playing = type.Rotate_Sound_Playing = type.Thrust_Sound_Playing = 0;
  type.Appear_Sound_Playing = type.Destroyed_Sound_Playing = 0;

  type.Rotatable = Rotatable;
  type.Turn_Rate = 0;
  type.Gun_Point_X = Gun_Point_X;
  type.Gun_Point_Y = Gun_Point_Y;
  if (Rotatable == 1) {
    type.Turn_Rate = Turn_Rate;
    if (Gun_Point_X == 0 || Gun_Point_Y == 0) find_gun_point(type);
  }
  type.Rotated.reset();

  type.Thrust_Power = Thrust_Power;
  type.Max_Speed = Max_Speed * 0.1;
  type.Random_Speed_Mode = Random_Speed_Mode;
  type.Owner_Type = 0;
  type.Bullet_Type = 0;
  type.Max_Bullets_On_Screen = Max_Bullets_On_Screen;
  type.Bullet_Kind = (Sprite_Class == Class_Rocket_Bullet || Sprite_Class == Class_Saucer_Bullet) ? Bullet_Kind : 0;
  type.Group_Random_Direction = Group_Random_Direction;
  type.Change_Direction_Increment = Change_Direction_Increment;
  type.Change_Direction_Every_Millisec = 0;
  type.Explosion_Type = 0;
  type.Score = 0;
  type.Intentional_Bullet_Error_Degrees = Intentional_Bullet_Error_Degrees;
  type.Lifetime_Millisec = Lifetime_Millisec;
  type.Frame_Increment_Change_Every_Millisec = Frame_Increment_Change_Every_Millisec;
  type.Frame_Delay_Change_Every_Millisec = Frame_Delay_Change_Every_Millisec;
  type.Frame_Variation_Mode = Frame_Variation_Mode;

  Sprite_Type_Count = number;
  return number;
}

void TAnimation::Generate_Rotated_Sprites(Rotation_Progress* progress) {
  int rotatable_types = 0, frame_total = 0;
  for (int t = 1; t <= Sprite_Type_Count; ++t)
    if (Sprite_Types[t].Rotatable == 1) {
      ++rotatable_types;
      frame_total += Sprite_Types[t].Number_Of_Frames;
    }
  if (progress) {
    progress->set_range(0, rotatable_types * 360);
    progress->set_position(0);
  }
  int value = 0;
  // Types whose frames are of one size turn through the same maps.
  std::array<std::vector<int>, Angle_Steps> maps;
  int maps_width = -1, maps_height = -1;
  for (int t = 1; t <= Sprite_Type_Count; ++t) {
    TSprite_Types_Record& type = Sprite_Types[t];
    if (type.Rotatable != 1) continue;
    const int hw = type.Frame_Width / 2, hh = type.Frame_Height / 2;
    const int frames = std::min<int>(type.Number_Of_Frames, Max_Rotated_Frames);
    Bitmap work(type.Frame_Width, type.Frame_Height);
    if (work.width() != maps_width || work.height() != maps_height) {
      for (std::vector<int>& map : maps) map.clear();
      maps_width = work.width();
      maps_height = work.height();
    }
    type.Rotated = std::make_unique<Rotated_Frames>();
    for (int a = 0; a < Angle_Steps; ++a) {
      const int angle = 5 * a;
      const double radians = angle * std::numbers::pi / 180.0;
      const double c = Portable_Cos(radians), s = Portable_Sin(radians);
      type.Gun_Point_X_Offsets[angle] =
          static_cast<std::int16_t>(std::nearbyint(c * (type.Gun_Point_X - hw) - s * (type.Gun_Point_Y - hh)));
      type.Gun_Point_Y_Offsets[angle] =
          static_cast<std::int16_t>(std::nearbyint(s * (type.Gun_Point_X - hw) + c * (type.Gun_Point_Y - hh)));
      std::vector<int>& map = maps[a];
      if (map.empty()) turn_map(work.width(), work.height(), angle, map);
      for (int f = 1; f <= frames; ++f) {
        Bitmap& image = type.Rotated->Images[f][a];
        Bitmap& mask = type.Rotated->Masks[f][a];
        work.copy_rect({0, 0, work.width(), work.height()}, type.Image_Strip,
                       {type.Frame_Width * (f - 1), 0, type.Frame_Width * f, type.Frame_Height}, Raster_Op::Copy);
        turn_by_map(work, map, image);
        mask = image;
        mask.make_mask();
      }
      value += 5;
      if (a % 10 == 0 || a == Angle_Steps - 1) {
        if (progress) {
          progress->set_position(value);
          progress->set_text("Rotating Sprite " + std::to_string(t) + " of " + std::to_string(rotatable_types) +
                             " with " + std::to_string(frame_total) + " frames by " + std::to_string(angle) +
                             " degrees ...");
        }
        Process_Pending_Messages();
      }
    }
  }
  if (progress) progress->set_position(rotatable_types * 360);
  Process_Pending_Messages();
}

void TAnimation::Rotate_Bitmap(const Bitmap& Source, Bitmap& Destination, double Angle_Degrees, int Left, int Top,
                               int Right, int Bottom, Pixel Background_Colour, int Source_Offset_X, int Source_Offset_Y,
                               std::uint8_t Resize_Destination) {
  if (Source.width() < Left || Source.height() < Top) return;
  Right = std::min(Right, Source.width());
  Bottom = std::min(Bottom, Source.height());
  if (Resize_Destination == 1) Destination.set_size(Right, Bottom);
  // The right and bottom edges are inclusive, as the rectangle was always
  // walked; pixels that fall outside either bitmap are left alone or read as
  // the background colour.
  const int width = Destination.width(), height = Destination.height();
  walk_turn(Left, Top, Right, Bottom, width, height, Angle_Degrees, [&](int x, int y, int sx, int sy) {
    const bool inside = Left <= sx && sx <= width && Top <= sy && sy <= height;
    Destination.set_pixel(
        x, y,
        inside ? Source.pixel_or(sx - Source_Offset_X, sy - Source_Offset_Y, Background_Colour) : Background_Colour);
  });
}

}  // namespace orbivar
