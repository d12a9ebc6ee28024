// Defining sprite types: derivations, bad pictures, the rotatable limits,
// sound loading order, and the rotated frames with their progress reports.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

#include "Sprite_Fixtures.h"

namespace orbivar {
namespace {

using testing::define;
using testing::Test_Engine;
using testing::Type_Args;
using testing::write_strip;

// Each row defines one type in a fresh engine, so the new type is number 1. The want_ columns show
// what is stored for arguments that are zero, out of range or in conflict.
TEST(Sprite_Types, FrameSizeRadiusAndRangesAreDerived) {
  const std::string strip60 = write_strip(testing::coloured_strip(3, 20, 16), "strip_60x16.bmp");
  const std::string strip62 = write_strip(Bitmap(62, 16, White), "strip_62x16.bmp");
  // The rows below fill this struct by position, so a field added or moved here has to be added or
  // moved in each row too.
  struct Case {
    const char* what;
    std::string image;
    std::int16_t w, h;
    std::uint16_t frames;
    double radius;
    std::uint16_t normal_first, normal_last, thrust_first, thrust_last;
    int want_w, want_h;
    double want_radius;
    int want_normal_first, want_normal_last, want_thrust_first, want_thrust_last;
  };
  // Unless both sizes are given, both come from the strip: 60 / 3 frames is 20 wide, and 62 / 3 is
  // 20 with two columns left over. A zero radius becomes the half diagonal, from 10 and 8 for 20 x
  // 16, or from 3 and 2 for 7 x 5. Range ends are pulled into 1 to the frame count: a normal range
  // of 1 to 9 ends at 3, a thrust range of 3 to 1 becomes 3 to 3, and zeros become 1.
  const Case cases[] = {
      {"sizes from the strip", strip60, 0, 0, 3, 0, 1, 3, 2, 3, 20, 16, std::sqrt(10.0 * 10 + 8 * 8), 1, 3, 2, 3},
      {"remainder lost", strip62, 0, 0, 3, 0, 0, 0, 0, 0, 20, 16, std::sqrt(10.0 * 10 + 8 * 8), 1, 1, 1, 1},
      {"width alone is not enough", strip60, 7, 0, 3, 0, 1, 9, 3, 1, 20, 16, std::sqrt(10.0 * 10 + 8 * 8), 1, 3, 3, 3},
      {"both sizes given", strip60, 9, 5, 3, 2.5, 2, 2, 1, 2, 9, 5, 2.5, 2, 2, 1, 2},
      {"no frames keeps zero sizes", strip60, 0, 0, 0, 0.05, 1, 1, 1, 1, 0, 0, 0.0, 1, 1, 1, 1},
      {"odd halves round down", strip60, 7, 5, 3, 0, 1, 1, 1, 1, 7, 5, std::sqrt(3.0 * 3 + 2 * 2), 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    Test_Engine t;
    Type_Args a;
    a.image = c.image;
    a.frame_width = c.w;
    a.frame_height = c.h;
    a.frames = c.frames;
    a.collision_radius = c.radius;
    a.normal_first = c.normal_first;
    a.normal_last = c.normal_last;
    a.thrust_first = c.thrust_first;
    a.thrust_last = c.thrust_last;
    // A failed ASSERT leaves the whole test, so the later rows do not run either; without a type
    // at number 1 the checks below would mean nothing.
    ASSERT_EQ(define(*t, a), 1) << c.what;
    const TSprite_Types_Record& type = t->Sprite_Types[1];
    EXPECT_EQ(type.Frame_Width, c.want_w) << c.what;
    EXPECT_EQ(type.Frame_Height, c.want_h) << c.what;
    EXPECT_DOUBLE_EQ(type.Collision_Radius, c.want_radius) << c.what;
    EXPECT_EQ(type.Normal_First_Frame, c.want_normal_first) << c.what;
    EXPECT_EQ(type.Normal_Last_Frame, c.want_normal_last) << c.what;
    EXPECT_EQ(type.Thrust_First_Frame, c.want_thrust_first) << c.what;
    EXPECT_EQ(type.Thrust_Last_Frame, c.want_thrust_last) << c.what;
  }
}

// Two types are defined from the same arguments apart from their class, so a difference between
// their stored fields comes from the class alone.
TEST(Sprite_Types, ArgumentsLandInTheirFieldsWithTheirRules) {
  Test_Engine t;
  const std::string image = write_strip(testing::coloured_strip(1, 6, 6), "strip_6x6.bmp");
  Type_Args ship;
  ship.image = image;
  ship.sprite_class = Class_Rocket_Ship;
  ship.bullet_kind = 2;  // ships keep no bullet kind
  ship.turn_rate = 20;   // nor a turn rate unless rotatable
  ship.gun_x = 0;        // and are searched for no gun point
  ship.gun_y = 4;
  ship.max_speed = 37;
  ship.millisec_between_frames = 321;
  ship.lifetime = 750;
  // The copy is taken after the ship's fields are set; an argument set on the ship below this
  // point would not reach the bullet.
  Type_Args bullet = ship;
  bullet.sprite_class = Class_Saucer_Bullet;
  const std::uint16_t s = define(*t, ship), b = define(*t, bullet);
  ASSERT_EQ(s, 1);
  ASSERT_EQ(b, 2);
  EXPECT_EQ(t->Sprite_Type_Count, 2);
  const TSprite_Types_Record& ship_type = t->Sprite_Types[s];
  EXPECT_EQ(ship_type.Bullet_Kind, 0);
  EXPECT_EQ(t->Sprite_Types[b].Bullet_Kind, 2);
  EXPECT_EQ(ship_type.Turn_Rate, 0);
  EXPECT_EQ(ship_type.Gun_Point_X, 0);
  EXPECT_EQ(ship_type.Gun_Point_Y, 4);
  // The speed is given in tenths: 37 is stored as 3.7. That has no exact binary form, hence the
  // comparison with a small tolerance.
  EXPECT_DOUBLE_EQ(ship_type.Max_Speed, 3.7);
  EXPECT_EQ(ship_type.Millisec_Between_Frames, 321u);
  // The interval is kept in two fields, and both start out with the given value.
  EXPECT_EQ(ship_type.Base_Millisec_Between_Frames, 321u);
  EXPECT_EQ(ship_type.Lifetime_Millisec, 750u);
  // The mask is white where the picture is black. The strip's corner (0, 0) is its one black
  // pixel, so the mask is white there and black at the coloured neighbour (1, 0).
  EXPECT_EQ(ship_type.Mask_Strip.pixel(0, 0), White);
  EXPECT_EQ(ship_type.Mask_Strip.pixel(1, 0), Black);
  EXPECT_TRUE(t.messages.entries.empty());
}

TEST(Sprite_Types, GunPointIsTheFirstColouredPixelOfTheFirstFrame) {
  struct Case {
    const char* what;
    int x, y;  // the one coloured pixel of a 2-frame strip of 8 x 8
    std::int16_t given_x, given_y;
    int want_x, want_y;
  };
  // The frames are 8 wide, so frame 1 has columns 0 to 7 and column 8 already belongs to frame 2.
  // A pixel there is still found, one in column 9 is not, and the point then stays (0, 0). The
  // given point counts only when both of its parts are non-zero: (5, 0) is replaced by the found
  // (3, 1).
  const Case cases[] = {
      {"nose near the top", 3, 1, 0, 0, 3, 1},
      {"the column just right of frame 1 is scanned", 8, 2, 0, 0, 8, 2},
      {"further right is not", 9, 2, 0, 0, 0, 0},
      {"given point kept when both non-zero", 3, 1, 5, 6, 5, 6},
      {"one zero argument searches", 3, 1, 5, 0, 3, 1},
  };
  for (const Case& c : cases) {
    Bitmap strip(16, 8);
    strip.set_pixel(c.x, c.y, rgb(0, 255, 255));
    strip.set_pixel(c.x, 7, rgb(0, 255, 255));  // a lower pixel never wins
    Test_Engine t;
    Type_Args a;
    // The same file is written again for each row, so this relies on the definition reading the
    // picture before it returns.
    a.image = write_strip(strip, "gun_strip.bmp");
    a.frames = 2;
    // The search and the turn rate both depend on this flag: the ship in the test above is not
    // rotatable, and it keeps its given (0, 4) and gets a turn rate of 0.
    a.rotatable = 1;
    a.turn_rate = 20;
    a.gun_x = c.given_x;
    a.gun_y = c.given_y;
    ASSERT_EQ(define(*t, a), 1) << c.what;
    EXPECT_EQ(t->Sprite_Types[1].Gun_Point_X, c.want_x) << c.what;
    EXPECT_EQ(t->Sprite_Types[1].Gun_Point_Y, c.want_y) << c.what;
    EXPECT_EQ(t->Sprite_Types[1].Turn_Rate, 20) << c.what;
  }
}

std::string write_bytes(const std::string& name, const std::string& bytes) {
  const std::string path = testing::output_path(name);
  // The stream is a temporary, destroyed at the end of this statement, so the bytes are flushed
  // and the file closed before the path is handed out. Binary mode keeps them as given.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// Opened without blocking: with no writer, a FIFO would otherwise hang the load.
std::string make_fifo(const std::string& name) {
  const std::string path = testing::output_path(name);
  ::unlink(path.c_str());
  // mkfifo fails when the name exists, so a FIFO left by an earlier run is unlinked first. The
  // result of that unlink is not checked, since on a first run there is nothing to remove.
  EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0);
  return path;
}

TEST(Sprite_Types, BadPictureFilesAreReportedAndDefineNothing) {
  const std::string good = write_strip(testing::coloured_strip(3, 20, 16), "strip_good.bmp");
  std::ifstream in(good, std::ios::binary);
  const std::string whole{std::istreambuf_iterator<char>(in), {}};
  // The first 54 bytes of a BMP are its 14-byte file header and 40-byte info header, with the
  // width stored low byte first from offset 18. Setting three of its bytes to 7f and leaving the
  // top one at 0 gives 0x7f7f7f = 8355711. No pixel data follows, yet the size is the reason
  // expected, so the size has to be judged before the file's length.
  std::string absurd = whole.substr(0, 54);
  absurd[18] = absurd[19] = absurd[20] = '\x7f';  // width of about eight million
  struct Case {
    const char* what;
    std::string path;
    std::string reason;  // what the loader found, after the message; none for a missing file
  };
  // The files are written while this array is being filled, before the first definition runs. Each
  // reason starts with its own two spaces because it is appended straight to the message, and the
  // cut at 40 bytes falls inside the info header.
  const Case cases[] = {
      {"missing", testing::output_path("no_such_strip.bmp"), ""},
      {"empty", write_bytes("strip_empty.bmp", ""), "  (the file is empty)"},
      {"truncated", write_bytes("strip_truncated.bmp", whole.substr(0, whole.size() - 7)), "  (the file is truncated)"},
      {"damaged header", write_bytes("strip_header.bmp", whole.substr(0, 40)), "  (the BMP header is damaged)"},
      {"not a BMP", write_bytes("strip_text.bmp", "GIF89a, or so it says"), "  (the file is not a BMP picture)"},
      {"absurd dimensions", write_bytes("strip_absurd.bmp", absurd),
       "  (the picture declares an absurd size (8355711 x 16 pixels))"},
      {"a folder", testing::build_dir() + "/test-output", "  (it is a folder)"},
      {"a FIFO", make_fifo("strip_fifo.bmp"), "  (it is not a regular file)"},
  };
  for (const Case& c : cases) {
    Test_Engine t;
    Type_Args a;
    a.name = "Saucer";
    a.image = c.path;
    EXPECT_EQ(define(*t, a), 0) << c.what;
    EXPECT_EQ(t->Sprite_Type_Count, 0) << c.what;
    ASSERT_EQ(t.messages.entries.size(), 1u) << c.what;
    EXPECT_EQ(t.messages.entries[0].kind, Message_Kind::Error);
    EXPECT_EQ(t.messages.entries[0].text,
              "Define_New_Sprite_Type - Error: The \"Saucer\" sprite image file \"" + c.path +
                  "\" could not be found / loaded.  Please check the file exists and try again." + c.reason)
        << c.what;
    // The number stays free for the next definition.
    a.image = good;
    EXPECT_EQ(define(*t, a), 1) << c.what;
  }
}

TEST(Sprite_Types, TheTableHoldsTwoHundredAndFiftyFiveTypes) {
  Test_Engine t;
  Type_Args a;
  a.image = write_strip(Bitmap(2, 2, White), "strip_2x2.bmp");
  // Types are numbered from 1 in the order of definition, and 0 is the answer for a refusal, so
  // the numbers run from 1 to 255.
  for (int i = 1; i <= 255; ++i) ASSERT_EQ(define(*t, a), i);
  EXPECT_EQ(define(*t, a), 0);
  EXPECT_EQ(t->Sprite_Type_Count, 255);
  // The count is asserted first because indexing an empty list on the next line would be
  // undefined.
  ASSERT_EQ(t.message_texts().size(), 1u);
  EXPECT_EQ(t.message_texts()[0],
            "Define_New_Sprite_Type - Error: The maximum number of sprite types has been exceeded.  The current "
            "limit is : 255 sprite types.");
}

// The rotated-frame store has room for five frames of a bounded size; beyond
// that a definition is refused with a clear error rather than truncated.
TEST(Sprite_Types, RotatableTypesBeyondTheStoreAreRefused) {
  struct Case {
    const char* what;
    int frames, w, h;
    const char* text;
  };
  // Each row breaks just one limit: six frames of a small size, then a single frame whose width of
  // 300 is over 256 while its height of 20 is not.
  const Case cases[] = {
      {"six frames", 6, 8, 8,
       "Define_New_Sprite_Type - Error: The \"Thing\" sprite is rotatable and has 6 frames; a rotatable sprite may "
       "have at most 5 frames."},
      {"huge frames", 1, 300, 20,
       "Define_New_Sprite_Type - Error: The \"Thing\" sprite is rotatable and its frames of 300 x 20 pixels cannot "
       "be rotated; the largest is 256 x 256 pixels."},
  };
  for (const Case& c : cases) {
    Test_Engine t;
    Type_Args a;
    // No frame size is given, so it is derived from this strip, which is made exactly frames * w
    // wide to come out as w x h.
    a.image = write_strip(Bitmap(c.frames * c.w, c.h, White), "strip_rotatable.bmp");
    a.frames = static_cast<std::uint16_t>(c.frames);
    a.rotatable = 1;
    EXPECT_EQ(define(*t, a), 0) << c.what;
    EXPECT_EQ(t->Sprite_Type_Count, 0) << c.what;
    EXPECT_EQ(t.message_texts(), std::vector<std::string>{c.text}) << c.what;
    a.frames = 5;  // five frames of a fitting size are fine
    // 40 / 5 gives frames of 8 x 8. The number 1 shows that the refused definition used up no
    // number.
    a.image = write_strip(Bitmap(40, 8, White), "strip_rotatable_5.bmp");
    EXPECT_EQ(define(*t, a), 1) << c.what;
  }
}

TEST(Sprite_Types, SoundsLoadInTheirOrderAndMissingOnesDoNotStopTheType) {
  Test_Engine t;
  Type_Args a;
  a.image = write_strip(Bitmap(4, 4, White), "strip_4x4.bmp");
  a.motion_sound = "/nowhere/motion.wav";
  a.rotate_sound = "/nowhere/rotate.wav";
  a.thrust_sound = "/nowhere/thrust.wav";
  a.destroyed_sound = "/nowhere/destroyed.wav";
  a.appear_sound = "/nowhere/appear.wav";
  EXPECT_EQ(define(*t, a), 1);
  std::vector<std::string> expected;
  // The loading order is read from the error messages, one for each missing file. It differs from
  // the order of the arguments, where motion comes first and appear last.
  for (const char* name : {"appear", "thrust", "motion", "rotate", "destroyed"})
    expected.push_back(std::string("Direct_Sound__Load_Sound_Into_Buffer - Error: The following sound file does NOT "
                                   "exist : /nowhere/") +
                       name + ".wav");
  EXPECT_EQ(t.message_texts(), expected);
  // The file name is kept in the type even though its sound could not be loaded.
  EXPECT_EQ(t->Sprite_Types[1].Destroyed_Sound_File, "/nowhere/destroyed.wav");
}

class Recording_Progress final : public Rotation_Progress {
 public:
  void set_range(int minimum, int maximum) override { range = {minimum, maximum}; }
  void set_position(int p) override { positions.push_back(p); }
  void set_text(const std::string& text) override { texts.push_back(text); }
  // The range starts at a value the test does not expect, so a set_range that never came would
  // show up as a failure.
  std::pair<int, int> range{-1, -1};
  std::vector<int> positions;
  std::vector<std::string> texts;
};

// A picture that shows which way it was turned: an arrow pointing up.
Bitmap arrow_strip(int frames) {
  // Eleven is odd, so each frame has a true centre pixel at (5, 5) and quarter turns land exactly
  // on pixels. The shaft is column 5, rows 1 to 8, and its blue part grows by 50 a frame, which
  // tells the frames apart.
  Bitmap strip(frames * 11, 11);
  for (int f = 0; f < frames; ++f) {
    strip.fill_rect({f * 11 + 5, 1, f * 11 + 6, 9}, rgb(0, 255, static_cast<std::uint8_t>(f * 50)));
    strip.set_pixel(f * 11 + 4, 2, White);
    strip.set_pixel(f * 11 + 6, 2, White);
  }
  return strip;
}

TEST(Sprite_Types, RotatedFramesTurnClockwiseAndReportProgress) {
  Test_Engine t;
  Type_Args a;
  a.image = write_strip(arrow_strip(3), "arrow_strip.bmp");
  a.frames = 3;
  a.rotatable = 1;
  define(*t, a);
  Type_Args plain;
  plain.image = write_strip(Bitmap(4, 4, White), "strip_4x4.bmp");
  define(*t, plain);  // not rotatable: skipped, but counts in the type numbers
  define(*t, a);
  Recording_Progress progress;
  const int pumps_before = t.pump.calls;
  t->Generate_Rotated_Sprites(&progress);

  // The two rotatable types bring 360 degrees each, hence 720. There are nine texts for each type,
  // from 0 to 360 degrees, which makes 18, and texts[8] is the last one of type 1. The 6 frames
  // are those of both types together, and the first number in a text is the type's number, so the
  // last text names 3.
  EXPECT_EQ(progress.range, std::make_pair(0, 720));
  ASSERT_EQ(progress.texts.size(), 18u);
  EXPECT_EQ(progress.texts.front(), "Rotating Sprite 1 of 2 with 6 frames by 0 degrees ...");
  EXPECT_EQ(progress.texts[8], "Rotating Sprite 1 of 2 with 6 frames by 360 degrees ...");
  EXPECT_EQ(progress.texts.back(), "Rotating Sprite 3 of 2 with 6 frames by 360 degrees ...");
  EXPECT_EQ(progress.positions[1], 5);  // after angle step 0
  EXPECT_EQ(progress.positions.back(), 720);
  EXPECT_EQ(t.pump.calls - pumps_before, 19);
  EXPECT_FALSE(t->Sprite_Types[2].Rotated);

  const TSprite_Types_Record& type = t->Sprite_Types[1];
  ASSERT_TRUE(type.Rotated);
  // The first index is the frame, counted from 1, and the second the angle in steps of 5 degrees:
  // 18 is 90 degrees and 72 is a full turn.
  const Bitmap& up = type.Rotated->Images[2][0];
  const Bitmap& right = type.Rotated->Images[2][18];
  const Bitmap& full_turn = type.Rotated->Images[2][72];
  ASSERT_EQ(up.width(), 11);
  EXPECT_EQ(up.pixel(5, 1), rgb(0, 255, 50));  // frame 2, not frame 1
  // Turned 90 degrees clockwise the tip (5, 1) lands at (9, 5) and the tail at the left.
  EXPECT_EQ(right.pixel(9, 5), rgb(0, 255, 50));
  EXPECT_EQ(right.pixel(5, 1), Black);
  // A clockwise quarter turn takes an offset (x, y) from the centre to (-y, x). The barb at (4, 2)
  // is (-1, -3) from (5, 5), which becomes (3, -1) and lands here; the other barb, (1, -3), lands
  // at (8, 6).
  EXPECT_EQ(right.pixel(8, 4), White);
  EXPECT_EQ(right.pixel(8, 6), White);
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 11; ++x) {
      ASSERT_EQ(full_turn.pixel(x, y), up.pixel(x, y));
      ASSERT_EQ(type.Rotated->Masks[2][18].pixel(x, y), right.pixel(x, y) == Black ? White : Black);
    }
  // The nose (5, 1) is 4 above the centre (5, 5): at 90 degrees it is 4 to the right.
  EXPECT_EQ(type.Gun_Point_X, 5);
  EXPECT_EQ(type.Gun_Point_Y, 1);
  // Unlike the pictures, the offsets are indexed by whole degrees. They are measured from the
  // frame's centre with y growing downwards, so -4 is up.
  EXPECT_EQ(type.Gun_Point_X_Offsets[0], 0);
  EXPECT_EQ(type.Gun_Point_Y_Offsets[0], -4);
  EXPECT_EQ(type.Gun_Point_X_Offsets[90], 4);
  EXPECT_EQ(type.Gun_Point_Y_Offsets[90], 0);
  EXPECT_EQ(type.Gun_Point_X_Offsets[180], 0);
  EXPECT_EQ(type.Gun_Point_Y_Offsets[180], 4);
}

TEST(Sprite_Types, RotateBitmapReadsNothingOutsideTheSource) {
  // A destination larger than the source, not resized: the corner (4, 4) of the
  // walked rectangle maps to source column 5, inside the destination's bounds
  // but past the source, which must give the background colour.
  const Bitmap source(4, 4, White);
  Bitmap destination(9, 9, Grey);
  // With the centre at (2, 2), the corner (4, 4) reads column 2 + 4 * 0.707 = 4.83, rounded to 5,
  // in row 2. The source has columns 0 to 3 only.
  TAnimation::Rotate_Bitmap(source, destination, 45, 0, 0, 9, 9, rgb(1, 2, 3), 0, 0, 0);
  EXPECT_EQ(destination.pixel(4, 4), rgb(1, 2, 3));
  // This corner falls off the other side: 2 - 2.83 = -0.83 rounds to column -1. The centre checked
  // next maps to itself at any angle.
  EXPECT_EQ(destination.pixel(0, 0), rgb(1, 2, 3));
  EXPECT_EQ(destination.pixel(2, 2), White);
  EXPECT_EQ(destination.pixel(8, 8), Grey) << "the rectangle is cut to the source's size";
  // A rectangle starting beyond the source draws nothing at all.
  Bitmap untouched(3, 3, Grey);
  // The last argument asks for the destination to be resized, but with the rectangle starting at
  // column 5 of a 4-wide source the destination has to keep its size as well as its pixels.
  TAnimation::Rotate_Bitmap(source, untouched, 30, 5, 0, 9, 3, Black, 0, 0, 1);
  EXPECT_EQ(untouched.width(), 3);
  EXPECT_EQ(untouched.pixel(1, 1), Grey);
}

}  // namespace
}  // namespace orbivar

namespace orbivar {
namespace {

// The rotation written out as plainly as possible, for comparison.
Bitmap reference_rotation(const Bitmap& source, double angle) {
  const int w = source.width(), h = source.height(), cx = w / 2, cy = h / 2;
  // The angle is negated because the loop walks the turned picture and asks where each pixel came
  // from, which leaves no holes. The fmod makes 360 degrees exactly 0, so a full turn gives the
  // picture back unchanged.
  const double theta = -std::fmod(angle, 360.0) * 3.14159265358979323846 / 180.0;
  const double c = std::cos(theta), s = std::sin(theta);
  Bitmap out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // At 90 degrees in an 11 x 11 picture, (9, 5) reads (5, 1), the tip of the arrow above.
      // Points outside the source become Black. Floating-point sums depend on the order of their
      // terms, so rearranging these, or rounding in another way, could move a pixel that falls
      // close to a half.
      const int sx = static_cast<int>(std::nearbyint((x - cx) * c + cx - (y - cy) * s));
      const int sy = static_cast<int>(std::nearbyint((x - cx) * s + cy + (y - cy) * c));
      out.set_pixel(x, y, source.pixel_or(sx, sy, Black));
    }
  return out;
}

TEST(Sprite_Types, RotationMatchesThePlainInverseMappingAtEveryStep) {
  // An odd square, an even square and unequal sides: with an even side, the centre w / 2 lies half
  // a pixel off the true middle.
  for (auto [w, h] : {std::pair{11, 11}, std::pair{32, 32}, std::pair{7, 12}}) {
    // The pattern leaves gaps of Black among the colours, and the blue part of 1 keeps a painted
    // pixel from being Black itself, even where the casts wrap round.
    Bitmap picture(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if ((x * 7 + y * 3) % 5 != 0)
          picture.set_pixel(x, y, rgb(static_cast<std::uint8_t>(x * 9), static_cast<std::uint8_t>(y * 9), 1));
    for (int a = 0; a < Angle_Steps; ++a) {
      // It starts empty and takes its size from the call, so the width is asserted before any
      // pixel is read.
      Bitmap turned;
      TAnimation::Rotate_Bitmap(picture, turned, 5 * a, 0, 0, w, h, Black, 0, 0, 1);
      const Bitmap expected = reference_rotation(picture, 5 * a);
      ASSERT_EQ(turned.width(), w);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          ASSERT_EQ(turned.pixel(x, y), expected.pixel(x, y)) << w << "x" << h << " at " << 5 * a << " degrees";
    }
  }
}

// The stored frames are made from one mapping per angle, shared by all frames
// and by types of the same size; each must still be what turning that frame on
// its own gives, mask included, for frames of odd, even and unequal sides.
TEST(Sprite_Types, RotatedFramesEqualTurningEachFrameAlone) {
  constexpr int Frames = 3;
  // The first two sizes are equal, so these types can share a mapping, while 7 x 12 and 12 x 7
  // would expose one that confuses width with height.
  const std::pair<int, int> sizes[] = {{11, 11}, {11, 11}, {32, 32}, {7, 12}, {12, 7}};
  Test_Engine t;
  std::vector<Bitmap> strips;
  for (auto [w, h] : sizes) {
    // The number of strips so far is the index of this one. It shifts the pattern, so the two 11 x
    // 11 types have different pictures and one showing the other's frames would be noticed; it
    // also gives each strip a file of its own.
    Bitmap strip(Frames * w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < Frames * w; ++x)
        if ((x * 7 + y * 3 + static_cast<int>(strips.size())) % 5 != 0)
          strip.set_pixel(x, y, rgb(static_cast<std::uint8_t>(x * 9), static_cast<std::uint8_t>(y * 9), 1));
    Type_Args a;
    a.image = write_strip(strip, "turn_strip_" + std::to_string(strips.size()) + ".bmp");
    a.frames = Frames;
    a.rotatable = 1;
    ASSERT_NE(define(*t, a), 0);
    strips.push_back(strip);
  }
  // The progress reporter is optional: with none given, the frames are still made.
  t->Generate_Rotated_Sprites(nullptr);
  for (std::size_t i = 0; i < strips.size(); ++i) {
    const auto [w, h] = sizes[i];
    const TSprite_Types_Record& type = t->Sprite_Types[i + 1];
    ASSERT_TRUE(type.Rotated);
    for (int f = 1; f <= Frames; ++f) {
      Bitmap upright(w, h);
      // Frames count from 1 but columns from 0: frame 2 of a 7-wide type is columns 7 to 13.
      upright.copy_rect({0, 0, w, h}, strips[i], {(f - 1) * w, 0, f * w, h}, Raster_Op::Copy);
      for (int step = 0; step < Angle_Steps; ++step) {
        Bitmap expected;
        TAnimation::Rotate_Bitmap(upright, expected, 5 * step, 0, 0, w, h, Black, 0, 0, 1);
        const Bitmap& image = type.Rotated->Images[f][step];
        const Bitmap& mask = type.Rotated->Masks[f][step];
        ASSERT_EQ(image.width(), w);
        ASSERT_EQ(image.height(), h);
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x) {
            ASSERT_EQ(image.pixel(x, y), expected.pixel(x, y))
                << "type " << i + 1 << " frame " << f << " at " << 5 * step << " degrees";
            // The mask follows the turned picture's colours, so the pattern's black gaps are white
            // in it just like the corners the turn leaves empty.
            ASSERT_EQ(mask.pixel(x, y), expected.pixel(x, y) == Black ? White : Black);
          }
      }
    }
  }
}

}  // namespace
}  // namespace orbivar
