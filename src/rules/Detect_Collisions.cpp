// The collision step: circles of the two sides are tested pair by pair, and a
// hit takes each party's hit points from the other, removes whoever falls to
// zero (with its explosion) and scores for the other party's type.
#include <cmath>

#include "engine/Animation_Unit.h"
#include "rules/Rules.h"

namespace orbivar {

namespace {

bool rocket_side(std::uint8_t c) { return c == Class_Rocket_Ship || c == Class_Rocket_Bullet; }
bool saucer_side(std::uint8_t c) { return c == Class_Saucer_Ship || c == Class_Saucer_Bullet; }

bool opposite_sides(std::uint8_t a, std::uint8_t b) {
  return (rocket_side(a) && saucer_side(b)) || (saucer_side(a) && rocket_side(b));
}

// Bullets of the two sides pass through each other; every other meeting of the
// two sides involves a ship and does damage.
bool damage_pair(std::uint8_t a, std::uint8_t b) {
  return !((a == Class_Rocket_Bullet && b == Class_Saucer_Bullet) ||
           (a == Class_Saucer_Bullet && b == Class_Rocket_Bullet));
}

struct Circle {
  double x, y, radius;
  std::uint8_t sprite_class;
};

Circle circle_of(const TAnimation& engine, int slot) {
  const TSprite_On_Screen_Record& sprite = engine.Sprites_On_Screen[slot];
  const TSprite_Types_Record& type = engine.Sprite_Types[sprite.Sprite_Type];
  return {sprite.X + type.Frame_Width / 2, sprite.Y + type.Frame_Height / 2, type.Collision_Radius, type.Sprite_Class};
}

// Strict: circles that only meet at one point do not touch. Pairs clearly
// apart or clearly overlapping are settled on the squares; only those within a
// hair of contact take the square root, so the answer is the root's exactly.
bool touching(const Circle& a, const Circle& b) {
  const double dx = a.x - b.x;
  const double dy = a.y - b.y;
  const double squared = dx * dx + dy * dy;
  const double reach = a.radius + b.radius;
  const double reach_squared = reach * reach;
  if (squared > reach_squared * (1 + 1e-9)) return false;
  if (squared < reach_squared * (1 - 1e-9)) return reach > 0;
  return reach > std::sqrt(squared);
}

struct Hit {
  bool first_destroyed = false;
  bool second_destroyed = false;
};

Hit settle_hit(TAnimation& engine, std::uint16_t a, std::uint16_t b) {
  TSprite_On_Screen_Record& first = engine.Sprites_On_Screen[a];
  TSprite_On_Screen_Record& second = engine.Sprites_On_Screen[b];
  TSprite_Types_Record& first_type = engine.Sprite_Types[first.Sprite_Type];
  TSprite_Types_Record& second_type = engine.Sprite_Types[second.Sprite_Type];
  const std::uint8_t ca = first_type.Sprite_Class;
  const std::uint8_t cb = second_type.Sprite_Class;
  if (ca == cb) return {};
  if (ca == Class_Rocket_Ship || cb == Class_Rocket_Ship)
    engine.Flash_Request_Player = 1;
  else if (ca == Class_Saucer_Ship || cb == Class_Saucer_Ship)
    engine.Flash_Request_Saucer = 1;
  // Both from the values before the hit, wrapping as the 32-bit field would.
  const std::uint32_t before_a = static_cast<std::uint32_t>(first.Hit_Points_Left);
  const std::uint32_t before_b = static_cast<std::uint32_t>(second.Hit_Points_Left);
  first.Hit_Points_Left = static_cast<std::int32_t>(before_a - before_b);
  second.Hit_Points_Left = static_cast<std::int32_t>(before_b - before_a);
  const Hit hit{first.Hit_Points_Left <= 0, second.Hit_Points_Left <= 0};
  // The points always go to the other party's type, never to the destroyed one's.
  if (hit.first_destroyed) second_type.Score += first_type.Collision_Points;
  if (hit.second_destroyed) first_type.Score += second_type.Collision_Points;
  // The higher slot first, so that the lower slot number still names its sprite.
  const bool a_is_higher = a > b;
  const bool high_destroyed = a_is_higher ? hit.first_destroyed : hit.second_destroyed;
  const bool low_destroyed = a_is_higher ? hit.second_destroyed : hit.first_destroyed;
  if (high_destroyed) engine.Remove_Sprite_From_Screen(a_is_higher ? a : b, 1);
  if (low_destroyed) engine.Remove_Sprite_From_Screen(a_is_higher ? b : a, 1);
  return hit;
}

Hit test_pair(TAnimation& engine, const Circle& first, int i, int j) {
  const Circle second = circle_of(engine, j);
  if (!opposite_sides(first.sprite_class, second.sprite_class)) return {};
  if (!touching(first, second) || !damage_pair(first.sprite_class, second.sprite_class)) return {};
  return settle_hit(engine, static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(j));
}

// Tests the sprite in slot i against every later slot. Returns false when the
// sprite in slot i was destroyed.
bool test_against_later_slots(TAnimation& engine, int i) {
  const Circle first = circle_of(engine, i);
  if (!rocket_side(first.sprite_class) && !saucer_side(first.sprite_class)) return true;
  int j = i + 1;
  while (j <= engine.Sprites_On_Screen_Count) {
    const Hit hit = test_pair(engine, first, i, j);
    if (hit.first_destroyed) return false;
    // A destroyed partner's slot now holds the next sprite, not yet tested against i.
    if (!hit.second_destroyed) ++j;
  }
  return true;
}

}  // namespace

void Collide_Two_Sprites(TAnimation& engine, std::uint16_t a, std::uint16_t b) {
  const int count = engine.Sprites_On_Screen_Count;
  if (a < 1 || a > count || b < 1 || b > count || a == b) return;
  settle_hit(engine, a, b);
}

// Pairs (i, j), i < j, both ascending. After a removal the pass resumes on the
// sprites that closed up into the freed slots: if slot j's sprite goes, the
// sprite now in slot j is tested against i next; if slot i's sprite goes, the
// sprite now in slot i starts its own row from i + 1. A closed-up sprite has
// only ever been tested against lower slots, so no pair comes up twice and no
// removed sprite is touched again.
void Detect_Collisions(TAnimation& engine) {
  if (engine.Collision_Detection_Disabled == 1) return;
  int i = 1;
  while (i < engine.Sprites_On_Screen_Count)
    if (test_against_later_slots(engine, i)) ++i;
}

}  // namespace orbivar
