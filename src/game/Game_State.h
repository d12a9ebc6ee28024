// The game as one value: everything that decides the next tick, saved into a
// preallocated slot, put back, and hashed the same way on every build.
//
// For netplay and rollback (how to use it):
//   Game_State state(engine, cabinet, clock, game_clock);  // binds the live game, owns nothing
//   Game_State_Slot slot;                                  // preallocate: a ring of these
//   state.save(slot);   state.restore(slot);               // copies only; no allocation
//   state.hash();       Hash_Slot(slot);                   // the same 64 bits on every build
//   Game_Tick(state, input, step_ms, Tick_Mode::Resimulate);  // see Game_Tick.h
// The cabinet (src/shell) is the Game_Cabinet: its rules still run in its tick;
// after a restore it shows the restored pause panel, result and score labels.
// The playfield size is in the state: a resize between two ticks is the cabinet's,
// not an input.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Animation_Unit.h"
#include "game/Cabinet.h"
#include "game/Tick_Input.h"
#include "platform/Game_Clock.h"
#include "platform/Random_Generator.h"

namespace orbivar {

class Virtual_Clock;

using Cabinet_Slot = Cabinet;

// What a game changes in the sprite-type table; the rest is settings.
struct Type_Slot {
  std::uint8_t sprite_class = 0;
  std::uint16_t bullet_type = 0, owner_type = 0;
  std::uint32_t score = 0;
  std::uint8_t motion_sound = 0, rotate_sound = 0, thrust_sound = 0, appear_sound = 0, destroyed_sound = 0;
  // What the speaker does, not what the rules read: kept so that a rollback sounds as
  // the game did, and left out of the hash.
  std::uint8_t loops_sounding = 0;
};

struct Engine_Slot {
  std::uint16_t sprite_count = 0;
  std::array<TSprite_On_Screen_Record, Max_Sprites_On_Screen + 1> sprites{};
  std::uint16_t type_count = 0;
  std::array<Type_Slot, Max_Sprite_Types + 1> types{};
  std::uint16_t playfield_width = 0, playfield_height = 0;
  std::uint8_t flash_active = 0, flash_request_player = 0, flash_request_saucer = 0;
  std::uint32_t flash_start_tick = 0;
  std::uint8_t sound_effects_enabled = 0, background_sound_playing = 0;
  std::uint16_t frames_counted = 0;
  Random_Generator::State random{};
};

// The clocks and the tick count: the millisecond clock's reading, where game time
// stood at its last change of pace, and the one-second timer's phase.
struct Clock_Slot {
  std::uint32_t tick = 0;
  std::uint32_t now_ms = 0;
  Game_Clock::Bases game_clock{};
  std::uint8_t second_running = 0;
  std::uint32_t second_due = 0;
};

struct Game_State_Slot {
  Engine_Slot engine;
  Cabinet_Slot cabinet;
  Clock_Slot clock;
};

// The engine's part of the game alone: the rules keep it where a hold began, to put
// the game back there when the hold becomes a pause. The restore holds the sounds back
// and redraws the whole next frame, as a whole restore does.
void Save_Engine(const TAnimation& engine, Engine_Slot& slot);
void Restore_Engine(TAnimation& engine, const Engine_Slot& slot);

// The parts a hash is made of, so a difference can be named.
enum class State_Part { Sprites, Types_And_Scores, Random, Engine_Flags, Cabinet, Clock };
inline constexpr int State_Part_Count = 6;
const char* State_Part_Name(State_Part part);
std::array<std::uint64_t, State_Part_Count> Hash_Parts(const Game_State_Slot& slot);
// Named fields only, integers as they are and reals by their IEEE bits: never
// padding, pointers or uninitialised bytes.
std::uint64_t Hash_Slot(const Game_State_Slot& slot);
// "hash: <16 hex digits>"
std::string Hash_Line(std::uint64_t hash);

enum class Tick_Mode {
  Live,        // sounds and picture follow the tick
  Resimulate,  // a tick run again after a restore: no sound, no drawing, no file read
};

// While it lives nothing the engine plays reaches the device; the next live tick
// brings the device in line with the game (TAnimation::Bring_Sounds_In_Line).
class Sounds_Held {
 public:
  explicit Sounds_Held(TAnimation& engine) : engine_(engine), before_(engine.Sounds_Held_Back) {
    engine_.Sounds_Held_Back = 1;
    engine_.Sounds_Out_Of_Line = 1;
  }
  ~Sounds_Held() { engine_.Sounds_Held_Back = before_; }
  Sounds_Held(const Sounds_Held&) = delete;
  Sounds_Held& operator=(const Sounds_Held&) = delete;

 private:
  TAnimation& engine_;
  std::uint8_t before_;
};

// The cabinet's rules, as the game sees them (the main window implements this).
class Game_Cabinet {
 public:
  virtual ~Game_Cabinet() = default;
  virtual void save_cabinet(Cabinet_Slot& slot) const = 0;
  // A step begins (or ends, Live again): a re-simulated one, its input included, is unseen.
  virtual void tick_mode(Tick_Mode mode) { (void)mode; }
  // Puts the state back and shows it: the panel, the result, the score labels.
  virtual void restore_cabinet(const Cabinet_Slot& slot) = 0;
  // The players' inputs of this tick, as the keys and key handler would give them.
  virtual void apply_input(const Tick_Input& input) = 0;
  // The tick itself (when its timer runs), then the pending events of a live tick.
  virtual void run_tick(Tick_Mode mode) = 0;
  // The once-a-second timer: the game clock's second and the frame counter.
  virtual void second_passed() = 0;
  virtual bool tick_timer_running() const = 0;
  virtual bool second_timer_running() const = 0;
  virtual std::uint32_t tick_interval_ms() const = 0;
  virtual std::uint32_t second_interval_ms() const = 0;
};

class Game_State {
 public:
  // `clock` is the millisecond clock the game reads; only a virtual one can be
  // stepped and set back (a live clock gives a state to hash, not to restore).
  Game_State(TAnimation& engine, Game_Cabinet& cabinet, Clock& clock, Game_Clock& game_clock);

  void save(Game_State_Slot& slot) const;
  void restore(const Game_State_Slot& slot);
  std::uint64_t hash() const;

  TAnimation& engine() { return engine_; }
  Game_Cabinet& cabinet() { return cabinet_; }
  std::uint32_t tick() const { return tick_; }

  // The one-second timer's phase on the game clock (see Game_Tick).
  void watch_second_timer();
  // A clock that runs by itself (real time, or a replay's clock let go) is read, not stepped.
  void begin_tick(std::uint32_t step_ms);
  // Goes on from where another binding of the same game stands: its tick count
  // and the one-second timer's phase (a replay that hands the game to the player).
  void continue_from(const Game_State& other);

 private:
  TAnimation& engine_;
  Game_Cabinet& cabinet_;
  Clock& clock_;
  Virtual_Clock* settable_clock_;
  Game_Clock& game_clock_;
  std::uint32_t tick_ = 0;
  bool second_running_ = false;
  std::uint32_t second_due_ = 0;
  // Hashing works on a slot; this one is made once, so hash() allocates nothing.
  mutable std::unique_ptr<Game_State_Slot> scratch_ = std::make_unique<Game_State_Slot>();
};

}  // namespace orbivar
