// The slot is a plain value, so its bytes are its wire form (both ends run the same build:
// the protocol version says so). What comes back is read into a scratch buffer first, and
// only bytes that make valid fields reach a slot.
#include "game/Handed_State.h"

#include <zlib.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>

namespace orbivar {

static_assert(std::is_trivially_copyable_v<Game_State_Slot>, "the slot travels as its bytes");

namespace {

// The bools of the slot: any byte other than 0 or 1 there is no bool at all.
std::size_t bool_offset(std::size_t player, std::size_t which) {
  const std::size_t press = offsetof(Game_State_Slot, cabinet) + offsetof(Cabinet, switches) +
                            player * sizeof(Cabinet::Switch) + offsetof(Cabinet::Switch, press);
  constexpr std::size_t fields[] = {offsetof(Switch_Press, down), offsetof(Switch_Press, waiting),
                                    offsetof(Switch_Press, released)};
  return press + fields[which];
}

bool finite(double value) { return std::isfinite(value); }

std::string check_sprite(const TSprite_On_Screen_Record& s, const Handed_State_Limits& limits) {
  if (s.Sprite_Type == 0 || s.Sprite_Type > limits.type_count) return "a sprite of a type this game has not";
  const std::uint16_t frames = limits.frames[s.Sprite_Type];
  if (s.Frame_Index > frames || s.First_Frame > frames || s.Last_Frame > frames) return "a frame past its type's";
  if (s.Angle_Rounded < 0 || s.Angle_Rounded > 360) return "an angle out of range";
  if (s.Owner_Slot > Max_Sprites_On_Screen) return "an owner past the sprite table";
  for (double value : {s.X, s.Y, s.Step_X, s.Step_Y, s.Distance_Travelled, s.Angle, s.Current_Speed, s.Vertical_Speed,
                       s.Horizontal_Speed, s.Vertical_Thrust, s.Horizontal_Thrust})
    if (!finite(value)) return "a position or speed that is not a number";
  return {};
}

std::string check_slot(const Game_State_Slot& slot, const Handed_State_Limits& limits) {
  const Engine_Slot& e = slot.engine;
  if (e.sprite_count > Max_Sprites_On_Screen) return "more sprites than the table holds";
  if (e.type_count != limits.type_count) return "another table of sprite types";
  if (e.playfield_width != limits.playfield_width || e.playfield_height != limits.playfield_height)
    return "another playfield";
  for (std::size_t s = 1; s <= e.sprite_count; ++s)
    if (std::string fault = check_sprite(e.sprites[s], limits); !fault.empty()) return fault;
  for (std::size_t s = e.sprite_count + 1u; s < e.sprites.size(); ++s)
    if (e.sprites[s].Angle_Rounded < 0 || e.sprites[s].Angle_Rounded > 360) return "an angle out of range";
  for (std::size_t t = 1; t <= e.type_count; ++t)
    if (e.types[t].bullet_type > e.type_count || e.types[t].owner_type > e.type_count)
      return "a type that names a type this game has not";
  if (e.random.index > Random_Generator::Words) return "a random generator out of its words";
  const Cabinet& c = slot.cabinet;
  if (c.mode > Mode_Exiting) return "an unknown mode";
  if (c.next_game_type < 0 || c.next_game_type > 2) return "an unknown game type";
  if (static_cast<std::uint8_t>(c.leave_choice) > static_cast<std::uint8_t>(Leave_Choice::Start_Type_2) ||
      static_cast<std::uint8_t>(c.stepped_light) > static_cast<std::uint8_t>(Stepped_Light::Switch_Page))
    return "an unknown choice on the cabinet";
  for (const Scan_Light* light : {&c.pause_light, &c.confirm_light, &c.switch_page_light})
    if (light->lit < 0 || light->lit > 64 || light->rounds_done < 0) return "a light on no button";
  for (const Cabinet::Switch& s : c.switches)
    if (static_cast<std::uint8_t>(s.light_at_press) > static_cast<std::uint8_t>(Stepped_Light::Switch_Page))
      return "an unknown light at a press";
  return {};
}

}  // namespace

Handed_State_Limits Limits_Of(const TAnimation& engine) {
  Handed_State_Limits limits;
  limits.type_count = static_cast<std::uint16_t>(engine.Sprite_Type_Count);
  limits.playfield_width = static_cast<std::uint16_t>(engine.Playfield_Width);
  limits.playfield_height = static_cast<std::uint16_t>(engine.Playfield_Height);
  for (int t = 1; t <= engine.Sprite_Type_Count && t <= Max_Sprite_Types; ++t)
    limits.frames[static_cast<std::size_t>(t)] = engine.Sprite_Types[static_cast<std::size_t>(t)].Number_Of_Frames;
  return limits;
}

std::vector<std::uint8_t> Pack_State(const Game_State_Slot& slot) {
  uLongf size = compressBound(sizeof slot);
  std::vector<std::uint8_t> out(size);
  if (compress2(out.data(), &size, reinterpret_cast<const Bytef*>(&slot), sizeof slot, Z_BEST_COMPRESSION) != Z_OK)
    return {};
  out.resize(size);
  return out;
}

bool Unpack_State(std::span<const std::uint8_t> bytes, std::uint64_t hash, const Handed_State_Limits& limits,
                  Game_State_Slot& slot, std::string& why) {
  // Inflating stops at the slot's size, however the bytes claim to go on.
  auto raw = std::make_unique<std::array<std::uint8_t, sizeof(Game_State_Slot)>>();
  uLongf size = raw->size();
  const int inflated = uncompress(raw->data(), &size, bytes.data(), static_cast<uLong>(bytes.size()));
  if (inflated != Z_OK || size != raw->size()) {
    why = "the game sent is not a whole state";
    return false;
  }
  for (std::size_t player = 0; player < 2; ++player)
    for (std::size_t which = 0; which < 3; ++which)
      if ((*raw)[bool_offset(player, which)] > 1) {
        why = "the game sent has a switch in no state";
        return false;
      }
  auto taken = std::make_unique<Game_State_Slot>();
  std::memcpy(static_cast<void*>(taken.get()), raw->data(), raw->size());
  if (std::string fault = check_slot(*taken, limits); !fault.empty()) {
    why = "the game sent has " + fault;
    return false;
  }
  if (Hash_Slot(*taken) != hash) {
    why = "the game sent is not the game its digest names";
    return false;
  }
  slot = *taken;
  return true;
}

namespace {

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
void put_u64(std::vector<std::uint8_t>& out, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Reads little-endian fields from the front of `rest`; false once it runs short.
struct Reader {
  std::span<const std::uint8_t> rest;
  bool take(std::size_t count, std::uint64_t& value) {
    if (rest.size() < count) return false;
    value = 0;
    for (std::size_t i = 0; i < count; ++i) value |= std::uint64_t{rest[i]} << (8 * i);
    rest = rest.subspan(count);
    return true;
  }
  bool part(std::span<const std::uint8_t>& bytes) {
    std::uint64_t length = 0;
    if (!take(4, length) || length > rest.size()) return false;
    bytes = rest.first(static_cast<std::size_t>(length));
    rest = rest.subspan(static_cast<std::size_t>(length));
    return true;
  }
};

}  // namespace

std::vector<std::uint8_t> Pack_Handover(const Game_State_Slot& game, const std::vector<Handed_Hold>& holds) {
  const std::vector<std::uint8_t> packed = Pack_State(game);
  if (packed.empty()) return {};
  std::vector<std::uint8_t> out;
  put_u32(out, static_cast<std::uint32_t>(packed.size()));
  out.insert(out.end(), packed.begin(), packed.end());
  out.push_back(static_cast<std::uint8_t>(holds.size()));
  for (const Handed_Hold& hold : holds) {
    const std::vector<std::uint8_t> start = Pack_State(*hold.at_start);
    if (start.empty()) return {};
    out.push_back(static_cast<std::uint8_t>(hold.player));
    put_u32(out, hold.since);
    put_u64(out, Hash_Slot(*hold.at_start));
    put_u32(out, static_cast<std::uint32_t>(start.size()));
    out.insert(out.end(), start.begin(), start.end());
  }
  return out;
}

bool Unpack_Handover(std::span<const std::uint8_t> bytes, std::uint64_t hash, const Handed_State_Limits& limits,
                     Game_State_Slot& game, std::vector<Handed_Hold>& holds, std::string& why) {
  Reader read{bytes};
  std::span<const std::uint8_t> main;
  std::uint64_t count = 0;
  if (!read.part(main) || !read.take(1, count) || count > 2) {
    why = "the game sent is not a whole state";
    return false;
  }
  auto taken = std::make_unique<Game_State_Slot>();
  if (!Unpack_State(main, hash, limits, *taken, why)) return false;
  std::vector<Handed_Hold> kept(static_cast<std::size_t>(count));
  for (Handed_Hold& hold : kept) {
    std::uint64_t player = 0, since = 0, digest = 0;
    std::span<const std::uint8_t> start;
    if (!read.take(1, player) || !read.take(4, since) || !read.take(8, digest) || !read.part(start) ||
        (player != 1 && player != 2) || (&hold != kept.data() && kept.front().player == static_cast<int>(player))) {
      why = "the game sent has a hold on no switch";
      return false;
    }
    hold.player = static_cast<int>(player);
    hold.since = static_cast<std::uint32_t>(since);
    if (!Unpack_State(start, digest, limits, *hold.at_start, why)) {
      why = "where a hold began: " + why;
      return false;
    }
  }
  if (!read.rest.empty()) {
    why = "the game sent goes on past its end";
    return false;
  }
  game = *taken;
  holds = std::move(kept);
  return true;
}

}  // namespace orbivar
