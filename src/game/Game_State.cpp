// Saving copies only what a game changes (the sprites in use, the types' game
// fields); hashing mixes every named field of the slot, part by part.
#include "game/Game_State.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <type_traits>

#include "platform/Virtual_Clock.h"

namespace orbivar {

namespace {

// A 64-bit mix of whole words: the same result for the same values on every machine.
class Hasher {
 public:
  // Turns one value into one 64-bit word. A double goes in by its bit pattern, so 0.0 and -0.0
  // hash differently. Signed integers are sign-extended, so -1 gives the same word whatever its
  // width. Only double has the bit path: a float would count as signed and lose its fraction.
  template <typename T>
  Hasher& operator<<(T value) {
    if constexpr (std::is_same_v<T, double>)
      mix(std::bit_cast<std::uint64_t>(value));
    else if constexpr (std::is_signed_v<T>)
      mix(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
    else
      mix(static_cast<std::uint64_t>(value));
    return *this;
  }
  // Works on a copy of the state, so more values can be mixed in afterwards. The shifts carry the
  // high bits down, so that a late change reaches the whole result.
  std::uint64_t digest() const {
    std::uint64_t z = h_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

 private:
  void mix(std::uint64_t v) {
    // The rotation and multiplication make the order of the values count. The added constant keeps
    // the state moving even when state and word are both zero.
    h_ ^= v * 0x9E3779B97F4A7C15ULL;
    h_ = std::rotl(h_, 27) * 0xFF51AFD7ED558CCDULL + 0x2545F4914F6CDD1DULL;
  }
  // Every hash starts from this value; changing it, or a constant above, changes all hashes.
  std::uint64_t h_ = 0x6F72626976617221ULL;
};

// Both the choice and the order of fields shape the hash: moving or adding one changes the result,
// and a field left out can differ between two games unnoticed.
void hash_sprite(Hasher& h, const TSprite_On_Screen_Record& s) {
  h << s.Sprite_Type << s.X << s.Y << s.Step_X << s.Step_Y << s.Distance_Travelled << s.Frame_Increment << s.Frame_Index
    << s.First_Frame << s.Last_Frame << s.Player_Controlled << s.Edge_Behaviour << s.Motion_Pattern << s.Hit_Points_Left
    << s.Last_Frame_Change_Tick << s.Last_Shot_Tick << s.Control_Mode << s.Angle << s.Angle_Rounded << s.Current_Speed
    << s.Vertical_Speed << s.Horizontal_Speed << s.Vertical_Thrust << s.Horizontal_Thrust << s.Owner_Slot
    << s.Shots_On_Screen << s.Last_Direction_Change_Tick << s.Rotate_Command << s.Thrust_Command << s.Fire_Command
    << s.Created_Tick << s.Last_Frame_Increment_Change_Tick << s.Last_Frame_Delay_Change_Tick << s.Animation_Direction;
}

// With a count of 3, sprites 1 to 3 are hashed whole and those from 4 on by two fields. Element 0
// is saved but not hashed.
std::uint64_t hash_sprites(const Engine_Slot& e) {
  Hasher h;
  h << e.sprite_count;
  for (int s = 1; s <= e.sprite_count; ++s) hash_sprite(h, e.sprites[static_cast<std::size_t>(s)]);
  // What a new sprite inherits from the slot it takes.
  for (std::size_t s = e.sprite_count + 1u; s < e.sprites.size(); ++s)
    h << e.sprites[s].Frame_Index << e.sprites[s].Angle_Rounded;
  return h.digest();
}

// Entries past the count are not read, since a reused slot may still hold values there from an
// earlier save.
std::uint64_t hash_types(const Engine_Slot& e) {
  Hasher h;
  h << e.type_count;
  for (int t = 1; t <= e.type_count; ++t) {
    const Type_Slot& y = e.types[static_cast<std::size_t>(t)];
    h << y.sprite_class << y.bullet_type << y.owner_type << y.score << y.motion_sound << y.rotate_sound
      << y.thrust_sound << y.appear_sound << y.destroyed_sound;
  }
  return h.digest();
}

// The index is mixed in with the words, so two generators with equal words but different indexes
// do not pass as equal.
std::uint64_t hash_random(const Engine_Slot& e) {
  Hasher h;
  h << e.random.index;
  for (std::uint64_t word : e.random.words) h << word;
  return h.digest();
}

std::uint64_t hash_engine_flags(const Engine_Slot& e) {
  Hasher h;
  h << e.playfield_width << e.playfield_height << e.flash_active << e.flash_request_player << e.flash_request_saucer
    << e.flash_start_tick << e.sound_effects_enabled << e.background_sound_playing << e.frames_counted;
  return h.digest();
}

std::uint64_t hash_cabinet(const Cabinet& c) {
  Hasher h;
  h << c.mode << c.awaiting_respawn[0] << c.awaiting_respawn[1] << c.death_tick[0] << c.death_tick[1] << c.lives[0]
    << c.lives[1] << c.saucers_reforming << c.saucers_cleared_tick << c.game_over_holding << c.game_over_tick
    << c.paused << c.panel_shown;
  // A light's button count belongs to its window, not to the game.
  for (const Scan_Light* l : {&c.pause_light, &c.confirm_light, &c.switch_page_light})
    h << l->lit << l->rounds_done << l->resting << l->last_move;
  h << c.confirm_shown << static_cast<std::uint8_t>(c.leave_choice) << static_cast<std::uint8_t>(c.stepped_light);
  for (const Cabinet::Switch& s : c.switches) {
    h << s.press.down << s.pressed << s.hold_paused << s.from_demo << s.press.down_since;
    // Without an acceptance or release time these stay 0 and add nothing, so the games
    // recorded before them keep their hashes.
    if (s.press.waiting || s.press.released)
      h << s.press.waiting << s.press.released << s.press.released_at << s.lit_at_press
        << static_cast<std::uint8_t>(s.light_at_press);
    // Only toggle steering sets these: held steering leaves the hashes as they were.
    if (s.steering || s.press_toggled) h << s.steering << s.press_toggled;
  }
  h << c.seconds_elapsed << c.next_game_type << c.tick_timer_running << c.second_timer_running << c.game_fresh_from_demo
    << c.switch_page_shown;
  // The page's values after the first six came later and are 0 as the factory has them:
  // 0 adds nothing, so the games recorded before them keep their hashes.
  for (std::size_t v = 0; v < c.switch_page_values.size(); ++v)
    if (v < 6 || c.switch_page_values[v] != 0) h << c.switch_page_values[v];
  if (c.switch_page_more != 0) h << c.switch_page_more;
  return h.digest();
}

std::uint64_t hash_clock(const Clock_Slot& c) {
  Hasher h;
  h << c.tick << c.now_ms << c.game_clock.real << c.game_clock.game << c.second_running << c.second_due;
  return h.digest();
}

}  // namespace

// Without a default case a compiler can warn when a new part has no name here. The question mark
// is left for a value outside the enumeration.
const char* State_Part_Name(State_Part part) {
  switch (part) {
    case State_Part::Sprites: return "sprites";
    case State_Part::Types_And_Scores: return "sprite types and scores";
    case State_Part::Random: return "random generator";
    case State_Part::Engine_Flags: return "playfield, flash, sound and frame counter";
    case State_Part::Cabinet: return "cabinet (mode, lives, formation, pause, panel, game clock)";
    case State_Part::Clock: return "clocks and tick count";
  }
  return "?";
}

// The parts stand in the order of the cases in State_Part_Name. Each has its own Hasher, so a
// difference in one part leaves the other hashes alone and shows where two games diverged.
std::array<std::uint64_t, State_Part_Count> Hash_Parts(const Game_State_Slot& slot) {
  return {hash_sprites(slot.engine),      hash_types(slot.engine),    hash_random(slot.engine),
          hash_engine_flags(slot.engine), hash_cabinet(slot.cabinet), hash_clock(slot.clock)};
}

std::uint64_t Hash_Slot(const Game_State_Slot& slot) {
  Hasher h;
  for (std::uint64_t part : Hash_Parts(slot)) h << part;
  return h.digest();
}

// Padded to sixteen digits so that lines compare as text: 255 gives "hash: 00000000000000ff". That
// is 22 characters and the terminator, well within the buffer.
std::string Hash_Line(std::uint64_t hash) {
  char text[32];
  std::snprintf(text, sizeof text, "hash: %016llx", static_cast<unsigned long long>(hash));
  return text;
}

// The cast gives null for a clock that is not a Virtual_Clock; restore and begin_tick then leave
// the time alone.
Game_State::Game_State(TAnimation& engine, Game_Cabinet& cabinet, Clock& clock, Game_Clock& game_clock)
    : engine_(engine),
      cabinet_(cabinet),
      clock_(clock),
      settable_clock_(dynamic_cast<Virtual_Clock*>(&clock)),
      game_clock_(game_clock) {}

void Save_Engine(const TAnimation& engine, Engine_Slot& e) {
  e.sprite_count = engine.Sprites_On_Screen_Count;
  std::copy_n(engine.Sprites_On_Screen.begin(), e.sprite_count + 1, e.sprites.begin());
  // A new sprite keeps the frame index and angle its slot last held (the rules
  // set them before it is drawn, but a tick may read them first): of the slots
  // past the count, those two are part of the game.
  for (std::size_t s = e.sprite_count + 1u; s < e.sprites.size(); ++s) {
    e.sprites[s].Frame_Index = engine.Sprites_On_Screen[s].Frame_Index;
    e.sprites[s].Angle_Rounded = engine.Sprites_On_Screen[s].Angle_Rounded;
  }
  e.type_count = engine.Sprite_Type_Count;
  for (int t = 1; t <= e.type_count; ++t) {
    const TSprite_Types_Record& type = engine.Sprite_Types[static_cast<std::size_t>(t)];
    e.types[static_cast<std::size_t>(t)] = {
        type.Sprite_Class,           type.Bullet_Type,          type.Owner_Type,           type.Score,
        type.Motion_Sound_Playing,   type.Rotate_Sound_Playing, type.Thrust_Sound_Playing, type.Appear_Sound_Playing,
        type.Destroyed_Sound_Playing};
    e.types[static_cast<std::size_t>(t)].loops_sounding = type.Loops_Sounding;
  }
  e.playfield_width = engine.Playfield_Width;
  e.playfield_height = engine.Playfield_Height;
  e.flash_active = engine.Flash_Active;
  e.flash_request_player = engine.Flash_Request_Player;
  e.flash_request_saucer = engine.Flash_Request_Saucer;
  e.flash_start_tick = engine.Flash_Start_Tick;
  e.sound_effects_enabled = engine.Sound_Effects_Enabled;
  e.background_sound_playing = engine.Background_Sound_Playing;
  e.frames_counted = engine.Frames_Drawn_Count;
  e.random = engine.Random.state();
}

void Game_State::save(Game_State_Slot& slot) const {
  Save_Engine(engine_, slot.engine);
  cabinet_.save_cabinet(slot.cabinet);
  Clock_Slot& c = slot.clock;
  c.tick = tick_;
  c.now_ms = clock_.now_ms();
  c.game_clock = game_clock_.bases();
  c.second_running = second_running_ ? 1 : 0;
  c.second_due = second_due_;
}

namespace {

// Put back after the cabinet: its settings go back through their handlers, and the
// sound switch's handler stops sounds and clears these flags.
void restore_sound_flags(TAnimation& engine, const Engine_Slot& e) {
  for (int t = 1; t <= e.type_count && t <= engine.Sprite_Type_Count; ++t) {
    TSprite_Types_Record& type = engine.Sprite_Types[static_cast<std::size_t>(t)];
    const Type_Slot& y = e.types[static_cast<std::size_t>(t)];
    type.Motion_Sound_Playing = y.motion_sound;
    type.Rotate_Sound_Playing = y.rotate_sound;
    type.Thrust_Sound_Playing = y.thrust_sound;
    type.Appear_Sound_Playing = y.appear_sound;
    type.Destroyed_Sound_Playing = y.destroyed_sound;
    type.Loops_Sounding = y.loops_sounding;
  }
  engine.Sound_Effects_Enabled = e.sound_effects_enabled;
  engine.Background_Sound_Playing = e.background_sound_playing;
}

// The tables and flags; the sound flags are the caller's to put back last.
void restore_engine_tables(TAnimation& engine, const Engine_Slot& e) {
  std::copy_n(e.sprites.begin(), e.sprite_count + 1, engine.Sprites_On_Screen.begin());
  for (std::size_t s = e.sprite_count + 1u; s < e.sprites.size(); ++s) {
    engine.Sprites_On_Screen[s].Frame_Index = e.sprites[s].Frame_Index;
    engine.Sprites_On_Screen[s].Angle_Rounded = e.sprites[s].Angle_Rounded;
  }
  engine.Sprites_On_Screen_Count = e.sprite_count;
  engine.Forget_Previous_Places();
  for (int t = 1; t <= e.type_count && t <= engine.Sprite_Type_Count; ++t) {
    TSprite_Types_Record& type = engine.Sprite_Types[static_cast<std::size_t>(t)];
    const Type_Slot& y = e.types[static_cast<std::size_t>(t)];
    type.Sprite_Class = y.sprite_class;
    type.Bullet_Type = y.bullet_type;
    type.Owner_Type = y.owner_type;
    type.Score = y.score;
  }
  if (engine.Playfield_Width != e.playfield_width || engine.Playfield_Height != e.playfield_height)
    engine.Set_Playfield(engine.Playfield_Top, engine.Playfield_Left, e.playfield_width, e.playfield_height);
  engine.Flash_Active = e.flash_active;
  engine.Flash_Request_Player = e.flash_request_player;
  engine.Flash_Request_Saucer = e.flash_request_saucer;
  engine.Flash_Start_Tick = e.flash_start_tick;
  engine.Frames_Drawn_Count = e.frames_counted;
  engine.Random.set_state(e.random);
  engine.Compose_Whole_Next_Frame();
}

}  // namespace

void Restore_Engine(TAnimation& engine, const Engine_Slot& slot) {
  const Sounds_Held held(engine);
  restore_engine_tables(engine, slot);
  restore_sound_flags(engine, slot);
}

void Game_State::restore(const Game_State_Slot& slot) {
  const Sounds_Held held(engine_);
  restore_engine_tables(engine_, slot.engine);
  const Clock_Slot& c = slot.clock;
  tick_ = c.tick;
  if (settable_clock_) settable_clock_->set(c.now_ms);
  game_clock_.set_bases(c.game_clock);
  second_running_ = c.second_running != 0;
  second_due_ = c.second_due;
  cabinet_.restore_cabinet(slot.cabinet);
  restore_sound_flags(engine_, slot.engine);
}

// Goes through save, so a running game and a slot saved from it are hashed alike. Although const,
// it overwrites the shared scratch slot, so two calls must not overlap.
std::uint64_t Game_State::hash() const {
  save(*scratch_);
  return Hash_Slot(*scratch_);
}

// Brings second_running_ in line with the cabinet's timer. While the timer keeps running, further
// calls leave the due time as it is.
void Game_State::watch_second_timer() {
  if (!cabinet_.second_timer_running()) {
    second_running_ = false;
  } else if (!second_running_) {
    // Started since the last look: everything between two ticks happens at the earlier reading.
    second_running_ = true;
    second_due_ = clock_.now_ms() + cabinet_.second_interval_ms();
  }
}

// The timer is looked at before the clock advances, so one started since the last tick counts from
// the earlier reading. However long the step, second_passed is called at most once.
void Game_State::begin_tick(std::uint32_t step_ms) {
  watch_second_timer();
  ++tick_;
  if (settable_clock_ && !settable_clock_->is_free()) settable_clock_->advance(step_ms);
  const std::uint32_t now = clock_.now_ms();
  // The signed difference survives the millisecond counter wrapping: due at 4294967290 and now 10
  // gives 16, so it is due. This holds while the two are less than 2^31 ms apart.
  if (!second_running_ || static_cast<std::int32_t>(now - second_due_) < 0) return;
  // Like a precise timer: the next one is due an interval after this one was, unless that too has passed.
  const std::uint32_t interval = cabinet_.second_interval_ms();
  // With an interval of 1000 and due at 6000, a tick at 6016 sets 7000, so lateness does not add
  // up. A tick at 8500 finds 7000 passed too and sets 9500, dropping the missed seconds.
  second_due_ += interval;
  if (static_cast<std::int32_t>(now - second_due_) >= 0) second_due_ = now + interval;
  cabinet_.second_passed();
  // Looks again in case second_passed stopped the timer, so a save right after this tick records
  // it as stopped.
  watch_second_timer();
}

// Takes over only the tick count and the second timer; engine, cabinet and clocks are not touched.
void Game_State::continue_from(const Game_State& other) {
  tick_ = other.tick_;
  second_running_ = other.second_running_;
  second_due_ = other.second_due_;
}

}  // namespace orbivar
