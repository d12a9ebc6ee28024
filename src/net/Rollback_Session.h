// Rollback netplay between two ends: the local input plays at once, the remote one is
// predicted as unchanged, and a wrong guess is undone by loading a saved tick and re-running.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "net/Net_Packets.h"

namespace orbivar::net {

// What the session needs of a game, in GGPO's shape. The game preallocates
// `Rollback_Session::slot_count()` save slots.
class Rollback_Game {
 public:
  virtual ~Rollback_Game() = default;
  virtual void save_state(int slot) = 0;
  virtual void load_state(int slot) = 0;
  // One tick with both players' inputs (index 0 is player 1, the host). A re-simulated
  // tick plays no sound and draws nothing.
  virtual void advance_tick(const std::array<Net_Input, 2>& inputs, bool resimulating) = 0;
  virtual std::uint64_t state_hash() const = 0;
  // The game as it stands now, as bytes another machine can take (empty: this game cannot
  // be handed over), and such bytes taken in place of it, checked against `hash`.
  virtual std::vector<std::uint8_t> pack_state() const { return {}; }
  // The same of the state kept in a save slot, and its hash.
  virtual std::vector<std::uint8_t> pack_saved(int slot, std::uint64_t& hash) const {
    (void)slot;
    hash = 0;
    return {};
  }
  virtual bool take_state(std::span<const std::uint8_t> bytes, std::uint64_t hash, std::string& why) {
    (void)bytes;
    (void)hash;
    why = "this game cannot be handed over";
    return false;
  }
};

// Where the session's packets go: the handshake's reliable channel or the inputs' one.
class Packet_Sink {
 public:
  virtual ~Packet_Sink() = default;
  virtual void send_reliable(std::span<const std::uint8_t> bytes) = 0;
  virtual void send_unreliable(std::span<const std::uint8_t> bytes) = 0;
};

inline constexpr int Max_Rollback_Limit = 16;
// Save slots a game keeps: the deepest rollback's start and every tick after it.
inline constexpr int Rollback_Slot_Count = Max_Rollback_Limit + 2;
inline constexpr int Max_Input_Delay_Ticks = 8;
// Both ends hash the state after every this many ticks; part of the protocol.
inline constexpr std::uint32_t Hash_Interval_Ticks = 15;

struct Session_Config {
  int local_player = 0;       // 0: the host (player 1); 1: the joiner (player 2)
  int input_delay_ticks = 0;  // the least, when the delay follows the round trip
  int max_rollback_ticks = 8;
  std::uint32_t tick_limit = 0;  // stop after this many ticks (scripted runs); 0: no limit
  // This end's delay grows with the round trip given to observe_round_trip() and shrinks
  // again, slowly, when it improves. Each end's delay is its own: the other end only ever
  // sees one input a tick.
  bool adapt_input_delay = false;
  int tick_milliseconds = 30;
  // Ticks to wait before the first: an end that starts the other by telling it so runs
  // ahead of it by the message's trip, and would otherwise stall once it has run that far.
  std::uint32_t start_wait_ticks = 0;
  // The bits of an input that are held states; the others are presses, which a tick
  // repeated for a growing delay must not count twice.
  Net_Input held_bits = 0xffff;
  // A game handed over goes on from this tick: both ends stand there, all before it settled.
  std::uint32_t first_tick = 0;
};

struct Session_Stats {
  std::uint32_t ticks = 0;
  std::uint32_t rollbacks = 0;
  std::uint32_t longest_rollback = 0;
  std::uint32_t resimulated_ticks = 0;
  std::uint32_t stalls = 0;
  std::uint32_t sync_waits = 0;
  std::uint32_t mismatches = 0;
  std::uint32_t dropped_packets = 0;
  std::uint32_t input_delay = 0;  // now
  std::uint32_t least_input_delay = 0;
  std::uint32_t most_input_delay = 0;
  std::uint32_t round_trip_sum = 0;  // of the round trips observed, for their mean
  std::uint32_t round_trip_samples = 0;
};

enum class Tick_Outcome { Advanced, Stalled, Waited, Finished, Ended };

class Rollback_Session {
 public:
  Rollback_Session(Rollback_Game& game, Packet_Sink& sink, Session_Config config);

  static constexpr int slot_count() { return Rollback_Slot_Count; }

  // One tick of real time: runs the next game tick with this local input unless the
  // session must wait for the other end. Sends this end's inputs either way.
  Tick_Outcome tick(Net_Input local_input);
  // Sends the outstanding inputs and acknowledgements without ticking (a finished or
  // paused end keeps the other one supplied).
  void send_inputs();
  // The round trip to the other end as the link measures it now; the delay follows it.
  // Known before the first tick (the handshake measured it), the delay starts there.
  void observe_round_trip(std::uint32_t milliseconds);

  // A game handed over: these inputs of the tick it goes on from and after are already
  // known, this end's own (the host that played them) or the other end's (the one coming
  // back). At most Max_Input_Delay_Ticks of them count.
  void preload(bool local, std::span<const Net_Input> inputs);
  // The figures and confirmed inputs of the session this one continues, so a game's line
  // counts all of it and a watcher is fed without a gap.
  void carry(const Rollback_Session& earlier);
  // The last tick both ends agree on as bytes another machine can take, its tick and hash,
  // leaving the game as it is (what a watcher is handed).
  std::vector<std::uint8_t> pack_confirmed(std::uint32_t& tick, std::uint64_t& hash) const;
  // Brings the confirmed inputs up to what is known now.
  void record_confirmed();
  // Puts the game back to the last tick both ends agree on and stops ticking there; that
  // tick, and this end's own inputs from it on (what a host hands over with its game).
  std::uint32_t rewind_to_confirmed();
  std::vector<Net_Input> local_inputs_since(std::uint32_t tick) const;

  // A packet from the other end. Inputs, hashes and byes are the session's own; any other
  // well-formed packet comes back for the caller. Malformed ones are dropped and counted.
  std::optional<Packet> receive(std::span<const std::uint8_t> bytes);

  // Stops the session, telling the other end why (nothing is sent for a vanished peer).
  void end(Bye_Reason reason, std::string message, bool tell_peer = true);

  bool ended() const { return ended_; }
  const std::string& end_message() const { return end_message_; }
  // Every tick up to tick_limit is run and confirmed here, and the other end holds all of ours.
  bool finished() const;
  std::uint32_t current_tick() const { return current_tick_; }
  std::uint32_t confirmed_ticks() const;
  const Session_Stats& stats() const { return stats_; }
  // The hash of the state after `tick` ticks, once that tick is confirmed here.
  std::optional<std::uint64_t> confirmed_hash(std::uint32_t tick) const;
  // Both players' inputs (player 1 first) of every confirmed tick from history_first(), for
  // a recording and for watchers.
  const std::vector<std::array<Net_Input, 2>>& confirmed_inputs() const { return history_; }
  std::uint32_t history_first() const { return history_first_; }

 private:
  static constexpr std::uint32_t Ring = 256;
  static constexpr std::size_t Sync_Window = 8;
  static constexpr std::size_t Hash_Memory = 32;
  struct Tick_Hash {
    std::uint32_t tick = 0;
    std::uint64_t hash = 0;
    bool known = false;
  };

  bool accept_inputs(const Inputs_Packet& packet);
  void accept_hash(const Hash_Packet& packet);
  void roll_back_if_needed();
  void simulate(std::uint32_t tick, bool resimulating);
  Net_Input remote_input_for(std::uint32_t tick) const;
  void exchange_confirmed_hashes();
  void compare_hash(std::uint32_t tick);
  void update_time_sync();
  int adapted_delay_change(Net_Input local_input);
  bool delay_short_of_trip() const;
  int slot_of(std::uint32_t tick) const { return static_cast<int>(tick % static_cast<std::uint32_t>(slot_count())); }

  Rollback_Game& game_;
  Packet_Sink& sink_;
  Session_Config config_;
  Session_Stats stats_;

  std::uint32_t current_tick_ = 0;  // ticks run so far
  std::uint32_t local_count_ = 0;   // local inputs known (ticks 0 .. local_count_ - 1)
  std::uint32_t remote_count_ = 0;  // remote inputs confirmed (ticks 0 .. remote_count_ - 1)
  std::uint32_t acked_ = 0;         // local inputs the other end holds
  int delay_ = 0;                   // local inputs run this many ticks after they are read
  std::optional<std::uint32_t> round_trip_ms_;
  std::uint32_t ticks_delay_too_long_ = 0;
  std::optional<std::uint32_t> first_wrong_;
  std::array<Net_Input, Ring> local_inputs_{};
  std::array<Net_Input, Ring> remote_inputs_{};
  std::array<Net_Input, Ring> used_remote_{};

  std::array<Tick_Hash, Rollback_Slot_Count> slot_hashes_{};
  std::array<Tick_Hash, Hash_Memory> own_hashes_{};
  std::array<Tick_Hash, Hash_Memory> remote_hashes_{};
  std::uint32_t next_hash_tick_ = Hash_Interval_Ticks;

  std::uint32_t remote_tick_ = 0;
  std::int16_t remote_advantage_ = 0;
  std::array<int, Sync_Window> own_advantages_{};
  std::array<int, Sync_Window> remote_advantages_{};
  std::size_t sync_samples_ = 0;
  bool sync_wait_pending_ = false;
  std::uint32_t start_waits_ = 0;

  std::vector<std::array<Net_Input, 2>> history_;
  std::uint32_t history_first_ = 0;  // the tick of history_[0]
  bool rewound_ = false;

  bool ended_ = false;
  std::string end_message_;
  std::array<std::uint8_t, Max_Inputs_Packet_Bytes> send_buffer_{};
};

}  // namespace orbivar::net
