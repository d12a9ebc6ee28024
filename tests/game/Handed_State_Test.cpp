// The game handed to another machine: what is sent comes back as the same game, small, and
// bytes that are not such a game (cut, inflated past a game, fields no tick may trust, or
// not the game their digest names) are refused, each for its reason, leaving the slot alone.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "game/Handed_State.h"

namespace orbivar {
namespace {

Handed_State_Limits some_limits() {
  Handed_State_Limits limits{.type_count = 3, .playfield_width = 640, .playfield_height = 480};
  limits.frames[1] = 4;
  limits.frames[2] = 1;
  limits.frames[3] = 6;
  return limits;
}

std::unique_ptr<Game_State_Slot> some_game() {
  auto slot = std::make_unique<Game_State_Slot>();
  Engine_Slot& e = slot->engine;
  e.sprite_count = 2;
  e.sprites[1] = {.Sprite_Type = 1, .X = 100.5, .Y = 200.25, .Frame_Index = 3, .Angle = 45, .Angle_Rounded = 45};
  e.sprites[2] = {.Sprite_Type = 3, .X = 12, .Y = 7, .Frame_Index = 6, .Owner_Slot = 1};
  e.type_count = 3;
  e.types[1].score = 1500;
  e.types[3].bullet_type = 2;
  e.playfield_width = 640;
  e.playfield_height = 480;
  e.random.index = 17;
  e.random.words[5] = 0x1234;
  slot->cabinet.mode = Mode_Co_Op;
  slot->cabinet.lives = {3, 2};
  slot->cabinet.switches[1].press.down = true;
  slot->clock.tick = 4321;
  return slot;
}

std::vector<std::uint8_t> deflate(const void* bytes, std::size_t size) {
  uLongf out_size = compressBound(size);
  std::vector<std::uint8_t> out(out_size);
  EXPECT_EQ(compress(out.data(), &out_size, static_cast<const Bytef*>(bytes), size), Z_OK);
  out.resize(out_size);
  return out;
}

TEST(Handed_State, a_game_sent_comes_back_whole_and_small) {
  const auto sent = some_game();
  const std::vector<std::uint8_t> bytes = Pack_State(*sent);
  // The sprite table is mostly empty: a game goes in a few datagrams.
  EXPECT_LT(bytes.size(), sizeof(Game_State_Slot) / 20) << bytes.size() << " of " << sizeof(Game_State_Slot);
  auto taken = std::make_unique<Game_State_Slot>();
  std::string why;
  ASSERT_TRUE(Unpack_State(bytes, Hash_Slot(*sent), some_limits(), *taken, why)) << why;
  EXPECT_EQ(Hash_Slot(*taken), Hash_Slot(*sent));
  EXPECT_EQ(taken->engine.sprites[1].X, 100.5);
  EXPECT_EQ(taken->clock.tick, 4321u);
  EXPECT_TRUE(taken->cabinet.switches[1].press.down);
}

TEST(Handed_State, bytes_that_are_not_this_game_are_refused_for_their_reason) {
  using Edit = std::function<void(Game_State_Slot&)>;
  const struct {
    const char* what;
    Edit edit;
    const char* says;
  } edits[] = {
      {"more sprites than the table", [](Game_State_Slot& s) { s.engine.sprite_count = Max_Sprites_On_Screen + 1; },
       "more sprites"},
      {"a sprite of type 0", [](Game_State_Slot& s) { s.engine.sprites[2].Sprite_Type = 0; }, "a type this game"},
      {"a sprite of a type past the table", [](Game_State_Slot& s) { s.engine.sprites[1].Sprite_Type = 4; },
       "a type this game"},
      {"a frame past its type's", [](Game_State_Slot& s) { s.engine.sprites[1].Frame_Index = 5; }, "frame"},
      {"an angle past a turn", [](Game_State_Slot& s) { s.engine.sprites[1].Angle_Rounded = 361; }, "angle"},
      {"an unused slot's angle past a turn", [](Game_State_Slot& s) { s.engine.sprites[9].Angle_Rounded = -1; },
       "angle"},
      {"a position that is no number", [](Game_State_Slot& s) { s.engine.sprites[2].Y = std::nan(""); }, "number"},
      {"a speed without end", [](Game_State_Slot& s) { s.engine.sprites[1].Current_Speed = INFINITY; }, "number"},
      {"an owner past the table", [](Game_State_Slot& s) { s.engine.sprites[2].Owner_Slot = 300; }, "owner"},
      {"another table of types", [](Game_State_Slot& s) { s.engine.type_count = 2; }, "another table"},
      {"a bullet of no type", [](Game_State_Slot& s) { s.engine.types[3].bullet_type = 9; }, "names a type"},
      {"another playfield", [](Game_State_Slot& s) { s.engine.playfield_width = 641; }, "another playfield"},
      {"a random generator past its words", [](Game_State_Slot& s) { s.engine.random.index = 313; }, "random"},
      {"an unknown mode", [](Game_State_Slot& s) { s.cabinet.mode = 6; }, "mode"},
      {"an unknown game type", [](Game_State_Slot& s) { s.cabinet.next_game_type = 3; }, "game type"},
      {"an unknown choice", [](Game_State_Slot& s) { s.cabinet.leave_choice = static_cast<Leave_Choice>(6); },
       "choice"},
      {"a light on no button", [](Game_State_Slot& s) { s.cabinet.pause_light.lit = -1; }, "light"},
  };
  const std::uint64_t before = Hash_Slot(*some_game());
  for (const auto& e : edits) {
    auto bad = some_game();
    e.edit(*bad);
    // The digest fits the bytes: only the field's own check can refuse them.
    const std::uint64_t hash = Hash_Slot(*bad);
    auto slot = some_game();
    std::string why;
    EXPECT_FALSE(Unpack_State(Pack_State(*bad), hash, some_limits(), *slot, why)) << e.what;
    EXPECT_NE(why.find(e.says), std::string::npos) << e.what << ": " << why;
    EXPECT_EQ(Hash_Slot(*slot), before) << e.what << ": the slot is left as it was";
  }

  const auto game = some_game();
  const std::vector<std::uint8_t> whole = Pack_State(*game);
  const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2));
  const std::vector<std::uint8_t> zeros(4 * sizeof(Game_State_Slot));
  std::vector<std::uint8_t> raw(sizeof(Game_State_Slot));
  std::memcpy(raw.data(), static_cast<const void*>(game.get()), raw.size());
  // A switch's bool given a byte that is neither 0 nor 1.
  std::vector<std::uint8_t> no_bool = raw;
  no_bool[offsetof(Game_State_Slot, cabinet) + offsetof(Cabinet, switches) + offsetof(Cabinet::Switch, press) +
          offsetof(Switch_Press, released)] = 2;
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::uint64_t hash;
    const char* says;
  } wrong[] = {
      {"nothing", {}, Hash_Slot(*game), "not a whole state"},
      {"cut short", cut, Hash_Slot(*game), "not a whole state"},
      {"not deflated", raw, Hash_Slot(*game), "not a whole state"},
      {"inflating past a game", deflate(zeros.data(), zeros.size()), 0, "not a whole state"},
      {"one byte short of a game", deflate(raw.data(), raw.size() - 1), Hash_Slot(*game), "not a whole state"},
      {"a switch in no state", deflate(no_bool.data(), no_bool.size()), Hash_Slot(*game), "switch in no state"},
      {"not the game its digest names", whole, Hash_Slot(*game) ^ 1, "digest"},
  };
  for (const auto& w : wrong) {
    auto slot = some_game();
    slot->clock.tick = 99;
    std::string why;
    EXPECT_FALSE(Unpack_State(w.bytes, w.hash, some_limits(), *slot, why)) << w.what;
    EXPECT_NE(why.find(w.says), std::string::npos) << w.what << ": " << why;
    EXPECT_EQ(slot->clock.tick, 99u) << w.what;
  }
}

// The game with the holds under way in it: each comes back whole, and a frame that is not
// such a message (cut, a hold on no switch or twice on one, a hold that is not the game its
// digest names, bytes past the end) is refused with game and holds left alone.
TEST(Handed_State, a_game_with_its_holds_comes_back_whole_and_a_wrong_frame_is_refused) {
  const auto game = some_game();
  const auto hold_of = [](int player, std::uint32_t since) {
    Handed_Hold hold;
    hold.player = player;
    hold.since = since;
    *hold.at_start = *some_game();
    hold.at_start->engine.sprites[1].X = 50.0 + player;
    return hold;
  };
  std::vector<Handed_Hold> sent;
  sent.push_back(hold_of(2, 7777));
  const std::vector<std::uint8_t> bytes = Pack_Handover(*game, sent);
  auto taken = std::make_unique<Game_State_Slot>();
  std::vector<Handed_Hold> holds;
  std::string why;
  ASSERT_TRUE(Unpack_Handover(bytes, Hash_Slot(*game), some_limits(), *taken, holds, why)) << why;
  EXPECT_EQ(Hash_Slot(*taken), Hash_Slot(*game));
  ASSERT_EQ(holds.size(), 1u);
  EXPECT_EQ(holds[0].player, 2);
  EXPECT_EQ(holds[0].since, 7777u);
  EXPECT_EQ(holds[0].at_start->engine.sprites[1].X, 52.0);
  ASSERT_TRUE(Unpack_Handover(Pack_Handover(*game, {}), Hash_Slot(*game), some_limits(), *taken, holds, why)) << why;
  EXPECT_TRUE(holds.empty()) << "no hold under way";

  const auto framed = [&game](std::vector<Handed_Hold> with) { return Pack_Handover(*game, with); };
  std::vector<Handed_Hold> no_switch, twice;
  no_switch.push_back(hold_of(3, 1));
  twice.push_back(hold_of(1, 1));
  twice.push_back(hold_of(1, 2));
  std::vector<std::uint8_t> past_end = bytes, cut = bytes, wrong_digest = bytes;
  past_end.push_back(0);
  cut.resize(cut.size() - 3);
  // The hold's digest sits after its player and press time, past the game's part.
  const std::size_t game_part = 4 + Pack_State(*game).size() + 1;
  wrong_digest[game_part + 1 + 4] ^= 1;
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* says;
  } wrong[] = {
      {"nothing", {}, "not a whole state"},
      {"the game alone, unframed", Pack_State(*game), "not a whole state"},
      {"a hold cut short", cut, "a hold on no switch"},
      {"a hold on no switch", framed(std::move(no_switch)), "a hold on no switch"},
      {"two holds on one switch", framed(std::move(twice)), "a hold on no switch"},
      {"a hold that is not the game its digest names", wrong_digest, "where a hold began"},
      {"bytes past the end", past_end, "past its end"},
  };
  for (const auto& w : wrong) {
    auto slot = some_game();
    slot->clock.tick = 99;
    std::vector<Handed_Hold> left;
    left.push_back(hold_of(1, 5));
    EXPECT_FALSE(Unpack_Handover(w.bytes, Hash_Slot(*game), some_limits(), *slot, left, why)) << w.what;
    EXPECT_NE(why.find(w.says), std::string::npos) << w.what << ": " << why;
    EXPECT_EQ(slot->clock.tick, 99u) << w.what;
    ASSERT_EQ(left.size(), 1u) << w.what;
    EXPECT_EQ(left[0].since, 5u) << w.what;
  }
}

}  // namespace
}  // namespace orbivar
