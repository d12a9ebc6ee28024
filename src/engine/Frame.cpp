// The engine's part of a frame, round the rule steps: background, sprites by layer,
// the three digit groups and the flash composed in the back buffer, which is then
// presented. Also the background's (re)building and the right-aligned digits.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "engine/Animation_Unit.h"
#include "engine/Digit_Face.h"
#include "platform/Data_Files.h"

namespace orbivar {

namespace {

const std::string Digit_Font_Name = "Square_Digits";

// Cut toward zero, so a sprite at -0.5 draws at 0 like one at +0.5, and kept
// inside int so that a runaway coordinate cannot overflow.
bool truncated(double v, int& out) {
  if (!std::isfinite(v)) return false;
  out = static_cast<int>(std::trunc(std::clamp(v, -1.0e9, 1.0e9)));
  return true;
}

bool sprite_target(double x, double y, const TSprite_Types_Record& type, Rect& target) {
  return truncated(x, target.left) && truncated(y, target.top) && truncated(type.Frame_Width + x, target.right) &&
         truncated(type.Frame_Height + y, target.bottom);
}

// One axis of a picture between ticks: `fraction` of the way from `from` to `to`.
// A step longer than half the field is no step: a wrapping sprite left on one side
// and came in on the other, so it goes on the short way, out over the edge, never
// back across the whole field; any other such jump is simply shown where it lands.
double between(double from, double to, double fraction, double field, double frame, bool wraps) {
  const double step = to - from;
  if (std::abs(step) * 2.0 > field) {
    if (!wraps) return to;
    from += step > 0.0 ? field + frame : -(field + frame);
  }
  return from + (to - from) * fraction;
}

// One sprite's picture as it is laid on the frame.
struct Sprite_Blit {
  Rect target, source;
  const Bitmap* image;
  const Bitmap* mask;
};

// Where and from which picture a sprite is drawn; false when it is not drawn.
bool sprite_blit(const TSprite_On_Screen_Record& sprite, const TSprite_Types_Record& type, double x, double y,
                 Sprite_Blit& blit) {
  if (!sprite_target(x, y, type, blit.target)) return false;
  const int f = sprite.Frame_Index;
  if (type.Rotatable == 1) {
    const int a = sprite.Angle_Rounded / 5;
    // A frame or angle the store does not hold is not drawn rather than read wildly.
    if (!type.Rotated || f < 1 || f > Max_Rotated_Frames || f > type.Number_Of_Frames || sprite.Angle_Rounded < 0 ||
        a >= Angle_Steps)
      return false;
    blit.image = &type.Rotated->Images[f][a];
    blit.mask = &type.Rotated->Masks[f][a];
    blit.source = {0, 0, type.Frame_Width, type.Frame_Height};
    return true;
  }
  blit.image = &type.Image_Strip;
  blit.mask = &type.Mask_Strip;
  blit.source = {type.Frame_Width * (f - 1), 0, type.Frame_Width * f, type.Frame_Height};
  return true;
}

// The background and then every sprite over it, by layer, inside `patch` only.
void compose_patch(Bitmap& frame, const Bitmap& background, const Sprite_Blit* blits, int count, Rect patch) {
  frame.copy_rect(patch, background, patch, Raster_Op::Copy);
  for (int i = 0; i < count; ++i) {
    const Sprite_Blit& b = blits[i];
    if (b.target.intersects(patch)) frame.mask_paint_rect(b.target, *b.image, *b.mask, b.source, patch);
  }
}

Rect clipped(Rect r, int w, int h) {
  return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, w), std::min(r.bottom, h)};
}

long long area(const Rect& r) { return static_cast<long long>(r.width()) * r.height(); }

// Adds a patch to the list, joined with any patch whose bounding box covers no
// more than the two of them did: a sprite's old and new places become one patch,
// and no pixel is composed twice for it.
void add_patch(std::vector<Rect>& patches, Rect r) {
  for (std::size_t i = 0; i < patches.size();) {
    const Rect& p = patches[i];
    const Rect both{std::min(p.left, r.left), std::min(p.top, r.top), std::max(p.right, r.right),
                    std::max(p.bottom, r.bottom)};
    if (area(both) <= area(p) + area(r)) {
      r = both;
      patches[i] = patches.back();
      patches.pop_back();
      i = 0;  // the larger patch may now join one passed over
    } else {
      ++i;
    }
  }
  patches.push_back(r);
}

// Every pixel of a composed frame comes from the background, a sprite's picture
// or the white digits, so unless one of them holds grey nothing can bound the
// flash and it simply covers the whole frame.
bool sprites_may_hold_grey(const TAnimation& engine) {
  std::array<bool, Max_Sprite_Types + 1> checked{};
  for (int s = 1; s <= engine.Sprites_On_Screen_Count; ++s) {
    const std::uint16_t t = engine.Sprites_On_Screen[s].Sprite_Type;
    if (checked[t]) continue;
    checked[t] = true;
    if (engine.Sprite_Types[t].Image_Strip.contains(Grey)) return true;
  }
  return false;
}

}  // namespace

void TAnimation::begin_frame() {
  if (Background_Reload_Needed == 1) {
    Background_Bitmap.release();
    Back_Buffer_Bitmap.release();
    Initialise_and_Load_Background_Bitmap();
  }
  if (smooth_motion_) note_previous_places();
}

void TAnimation::end_frame(Frame_Target* Form, std::int32_t Seconds) {
  if (smooth_motion_)
    compose<true>(Seconds, 0.0, Form);
  else
    compose<false>(Seconds, 0.0, Form);
  if (Form) Form->present(Back_Buffer_Bitmap, Playfield_Left, Playfield_Top, changed_rects_);
  Frames_Drawn_Count = static_cast<std::uint16_t>(Frames_Drawn_Count + 1);
  // No events are let through here: a frame is part of a tick, and whoever runs the
  // ticks lets the waiting events through between two of them.
}

void TAnimation::end_unseen_frame() {
  Frames_Drawn_Count = static_cast<std::uint16_t>(Frames_Drawn_Count + 1);
  // The picture on screen no longer shows the table: the next one is composed whole.
  whole_frame_next_ = true;
}

void TAnimation::Compose_Frame(std::int32_t Seconds) { compose<false>(Seconds, 0.0); }

void TAnimation::Set_Smooth_Motion(bool on) {
  smooth_motion_ = on;
  places_count_ = 0;
}

void TAnimation::note_previous_places() {
  places_count_ = Sprites_On_Screen_Count;
  for (int s = 1; s <= places_count_; ++s) previous_places_[s] = {Sprites_On_Screen[s].X, Sprites_On_Screen[s].Y};
}

// A soft flash is a white edge round the playfield, drawn for one picture, and for
// a new flash only a third of a second after the last: never three a second.
bool TAnimation::soft_flash_due() {
  if (soft_flash_seen_ && Flash_Start_Tick - soft_flash_shown_tick_ < 333) return false;
  if (soft_flash_seen_ && Flash_Start_Tick == soft_flash_shown_tick_) return false;
  soft_flash_seen_ = true;
  soft_flash_shown_tick_ = Flash_Start_Tick;
  return true;
}

void TAnimation::draw_soft_flash(Bitmap& frame) {
  const int w = frame.width(), h = frame.height(), edge = std::max(2, std::min(w, h) / 60);
  frame.fill_rect(Rect{0, 0, w, edge}, White);
  frame.fill_rect(Rect{0, h - edge, w, h}, White);
  frame.fill_rect(Rect{0, 0, edge, h}, White);
  frame.fill_rect(Rect{w - edge, 0, w, h}, White);
}

void TAnimation::Present_Without_Flash(Frame_Target* Form) {
  if (Back_Buffer_Bitmap.empty()) return;
  const std::uint8_t look = Flash_Look;
  Flash_Look = Flash_Off;
  whole_frame_next_ = true;
  compose<false>(Drawn_Digits[2], 0.0, Form);
  whole_frame_next_ = true;
  Flash_Look = look;
  if (Form) Form->present(Back_Buffer_Bitmap, Playfield_Left, Playfield_Top, changed_rects_);
}

void TAnimation::Present_Between_Ticks(Frame_Target* Form, double fraction) {
  // Before the first frame, or with a new background due, the picture waits for the tick.
  if (!smooth_motion_ || Background_Reload_Needed == 1 || Back_Buffer_Bitmap.empty()) return;
  compose<true>(Drawn_Digits[2], fraction >= 0.0 ? std::min(fraction, 1.0) : 0.0, Form);
  if (Form) Form->present(Back_Buffer_Bitmap, Playfield_Left, Playfield_Top, changed_rects_);
}

// Only what changed since the last frame is composed again: the places of this
// frame's sprites and of the last frame's, and of digits that changed.
// Everything else in the back buffer is still as the last frame left it.
// `Between`: sprites with a noted place are drawn `fraction` of the way on from it.
// `view`: where the view nudges a sprite, it is drawn there.
template <bool Between>
void TAnimation::compose(std::int32_t Seconds, double fraction, const Frame_Target* view) {
  Bitmap& frame = Back_Buffer_Bitmap;
  const int w = frame.width(), h = frame.height();
  const int right = w * 99 / 100, size = h / 10;
  const int rocket_side = Total_Score_Of_Class(Class_Rocket_Ship) + Total_Score_Of_Class(Class_Rocket_Bullet);
  const int saucer_side = Total_Score_Of_Class(Class_Saucer_Ship) + Total_Score_Of_Class(Class_Saucer_Bullet);
  const std::array<std::int32_t, 3> values = {rocket_side, saucer_side, Seconds};
  const std::array<std::string, 3> digits = {std::to_string(rocket_side), std::to_string(saucer_side),
                                             (Seconds < 10 ? "0" : "") + std::to_string(Seconds)};
  const std::array<int, 3> digit_tops = {h * 30 / 100, h * 55 / 100, h * 80 / 100};

  std::array<Sprite_Blit, Max_Sprites_On_Screen> blits;
  int count = 0;
  for (int layer = 1; layer <= 5; ++layer)
    for (int s = Sprites_On_Screen_Count; s >= 1; --s) {
      const TSprite_On_Screen_Record& sprite = Sprites_On_Screen[s];
      const TSprite_Types_Record& type = Sprite_Types[sprite.Sprite_Type];
      if (type.Draw_Layer != layer) continue;
      double x = sprite.X, y = sprite.Y;
      if constexpr (Between) {
        if (s <= places_count_) {
          const bool wraps = sprite.Edge_Behaviour == Edge_Wrap;
          x = between(previous_places_[s].x, x, fraction, Playfield_Width, type.Frame_Width, wraps);
          y = between(previous_places_[s].y, y, fraction, Playfield_Height, type.Frame_Height, wraps);
        }
      }
      if (double dx = 0.0, dy = 0.0; view != nullptr && view->sprite_nudge(sprite, dx, dy)) {
        x += dx;
        y += dy;
      }
      if (sprite_blit(sprite, type, x, y, blits[count])) ++count;
    }

  next_drawn_rects_.clear();
  for (int i = 0; i < count; ++i) next_drawn_rects_.push_back(clipped(blits[i].target, w, h));
  // The digits are drawn over whatever patches cross them; only a group whose value
  // or place changed needs its old and new places composed again.
  std::array<Rect, 3> digit_rects;
  std::array<Rect, 6> digit_changes;
  std::array<bool, 3> digit_redrawn{};
  std::size_t digit_changed = 0;
  for (std::size_t d = 0; d < 3; ++d) {
    digit_rects[d] = clipped({right - Digit_Face_Text_Width(digits[d], size), digit_tops[d], right,
                              digit_tops[d] + Digit_Face_Pixel_Height(size)},
                             w, h);
    if (values[d] == Drawn_Digits[d] && digit_rects[d] == digit_rects_[d]) continue;
    digit_redrawn[d] = true;
    digit_changes[digit_changed++] = digit_rects_[d];
    digit_changes[digit_changed++] = digit_rects[d];
  }
  const std::span<const Rect> digits_changed(digit_changes.data(), digit_changed);

  // A background of another size is stretched over the whole frame; a flash
  // covers it. Patches that would cover half the frame are not worth their upkeep.
  const Rect whole{0, 0, w, h};
  bool compose_whole =
      whole_frame_next_ || Flash_Active == 1 || Background_Bitmap.width() != w || Background_Bitmap.height() != h;
  changed_rects_.clear();
  if (!compose_whole) {
    long long changed_area = 0;
    for (std::span<const Rect> list :
         {std::span<const Rect>(drawn_rects_), std::span<const Rect>(next_drawn_rects_), digits_changed})
      for (const Rect& r : list) changed_area += r.empty() ? 0 : area(r);
    compose_whole = 2 * changed_area > area(whole);
  }
  if (!compose_whole)
    for (std::span<const Rect> list :
         {std::span<const Rect>(drawn_rects_), std::span<const Rect>(next_drawn_rects_), digits_changed})
      for (const Rect& r : list)
        if (!r.empty()) add_patch(changed_rects_, r);

  if (!compose_whole) {
    for (const Rect& patch : changed_rects_) compose_patch(frame, Background_Bitmap, blits.data(), count, patch);
  } else if (Background_Bitmap.width() == w && Background_Bitmap.height() == h) {
    // Band by band, each copied and drawn on while it is still in the processor's
    // cache, instead of drawing sprites on a whole frame that has already left it.
    constexpr int Band_Rows = 64;
    for (int top = 0; top < h; top += Band_Rows)
      compose_patch(frame, Background_Bitmap, blits.data(), count, {0, top, w, std::min(top + Band_Rows, h)});
  } else {
    frame.copy_rect(Back_Buffer_Rect, Background_Bitmap, {0, 0, w, h}, Raster_Op::Copy);
    for (int i = 0; i < count; ++i)
      frame.mask_paint_rect(blits[i].target, *blits[i].image, *blits[i].mask, blits[i].source);
  }
  if (compose_whole && !whole.empty()) changed_rects_.push_back(whole);
  std::swap(drawn_rects_, next_drawn_rects_);
  digit_rects_ = digit_rects;

  // A group that nothing composed this frame crosses still stands in the buffer as drawn.
  for (std::size_t d = 0; d < 3; ++d) {
    bool redraw = compose_whole || digit_redrawn[d];
    for (std::size_t p = 0; !redraw && p < changed_rects_.size(); ++p)
      redraw = changed_rects_[p].intersects(digit_rects[d]);
    if (redraw) Draw_Text_Right_Aligned(frame, digits[d], right, digit_tops[d], Digit_Font_Name, size, White);
  }
  Drawn_Digits = values;

  picture_flashed_ = false;
  if (Flash_Active == 1 && Flash_Look == Flash_Full) {
    if (background_may_hold_grey_ || sprites_may_hold_grey(*this))
      frame.flood_fill_bounded(0, 0, White, Grey, flood_fill_work_);
    else
      frame.fill(White);
    picture_flashed_ = true;
  } else if (Flash_Active == 1 && Flash_Look == Flash_Soft && soft_flash_due()) {
    draw_soft_flash(frame);
    picture_flashed_ = true;
  }
  // A flash leaves nothing of the background showing, so the frame after it starts afresh.
  whole_frame_next_ = Flash_Active == 1;
}

void TAnimation::Initialise_and_Load_Background_Bitmap() {
  std::string reason;
  // The picture is stretched over the playfield as it loads.
  const bool loaded =
      Background_Bitmap.load_file_stretched(Background_File_Name, Playfield_Width, Playfield_Height, reason);
  if (!loaded) {
    if (Data_File_Missing(Background_File_Name)) reason.clear();  // the message itself says so
    Show_Message(Message_Kind::Error,
                 "Initialise_and_Load_Background_Bitmap - Error: The background image \"" + Background_File_Name +
                     "\" could not be found / loaded.  Please check the file exists and try again." +
                     (reason.empty() ? "" : "  (" + reason + ")"));
    // Without a picture the playfield is black, at its current size, so a frame
    // never draws into a bitmap that was released or sized for another playfield.
    Background_Bitmap.set_size(Playfield_Width, Playfield_Height);
  }
  Background_Rect = {0, 0, Background_Bitmap.width(), Background_Bitmap.height()};
  background_may_hold_grey_ = Background_Bitmap.contains(Grey);
  Back_Buffer_Bitmap.set_size(Background_Bitmap.width(), Background_Bitmap.height());
  Back_Buffer_Rect = {0, 0, Back_Buffer_Bitmap.width(), Back_Buffer_Bitmap.height()};
  whole_frame_next_ = true;
  Engine_Destroyed = 0;
  Background_Reload_Needed = 0;
}

void TAnimation::Draw_Text_Right_Aligned(Bitmap& Target, const std::string& Text, std::int32_t Right_X,
                                         std::int32_t Top_Y, const std::string& /*Font_Name*/, std::int32_t Size,
                                         Pixel Colour) {
  // Square_Digits is the one face the game draws text in; any other name gets it too.
  Draw_Digit_Face_Text(Target, Text, Right_X - Digit_Face_Text_Width(Text, Size), Top_Y, Size, Colour);
}

bool TAnimation::Save_Rotated_Frames_Bitmap(std::uint16_t type_number, const std::string& File_Name) {
  if (!Valid_Type(type_number) || Sprite_Types[type_number].Rotatable != 1) return false;
  const TSprite_Types_Record& type = Sprite_Types[type_number];
  const int fw = type.Frame_Width, fh = type.Frame_Height;
  Bitmap sheet(fw * type.Number_Of_Frames, Angle_Steps * fh);
  if (type.Rotated)
    for (int f = 1; f <= type.Number_Of_Frames && f <= Max_Rotated_Frames; ++f)
      for (int a = 0; a < Angle_Steps; ++a)
        sheet.copy_rect({(f - 1) * fw, a * fh, f * fw, (a + 1) * fh}, type.Rotated->Images[f][a], {0, 0, fw, fh},
                        Raster_Op::Copy);
  std::string reason;
  if (sheet.save_file(File_Name, reason)) return true;
  Show_Message(Message_Kind::Error, "Save_Rotated_Frames_Bitmap - Error: The rotated frames of \"" +
                                        type.Sprite_Type_Name + "\" could not be saved to \"" + File_Name +
                                        "\": " + reason + ".");
  return false;
}

}  // namespace orbivar
