// The rollback bookkeeping: which inputs are confirmed, which were guessed, where to
// roll back to, when to wait for the other end, and the hashes both ends compare.
#include "net/Rollback_Session.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace orbivar::net {

namespace {

// A delay that has covered more than the trip for this long comes down a tick.
constexpr std::uint32_t Shrink_After_Ticks = 100;

std::string player_left_message(int local_player) {
  return "Player " + std::to_string(local_player == 0 ? 2 : 1) + " has left";
}

}  // namespace

Rollback_Session::Rollback_Session(Rollback_Game& game, Packet_Sink& sink, Session_Config config)
    : game_(game), sink_(sink), config_(config) {
  config_.local_player = config_.local_player == 0 ? 0 : 1;
  config_.input_delay_ticks = std::clamp(config_.input_delay_ticks, 0, Max_Input_Delay_Ticks);
  config_.max_rollback_ticks = std::clamp(config_.max_rollback_ticks, 1, Max_Rollback_Limit);
  config_.tick_milliseconds = std::max(config_.tick_milliseconds, 1);
  delay_ = config_.input_delay_ticks;
  start_waits_ = std::min<std::uint32_t>(config_.start_wait_ticks, Ring);
  stats_.input_delay = stats_.least_input_delay = stats_.most_input_delay = static_cast<std::uint32_t>(delay_);
  const std::uint32_t first = config_.first_tick;
  current_tick_ = remote_count_ = acked_ = remote_tick_ = history_first_ = first;
  stats_.ticks = first;
  // The first hash tick not already behind us.
  next_hash_tick_ =
      std::max(Hash_Interval_Ticks, (first + Hash_Interval_Ticks - 1) / Hash_Interval_Ticks * Hash_Interval_Ticks);
  // The delayed ticks at the start have no input: both ends count them as released.
  local_count_ = first + static_cast<std::uint32_t>(delay_);
  // A few minutes of play before the history grows again.
  history_.reserve(1u << 13);
}

Tick_Outcome Rollback_Session::tick(Net_Input local_input) {
  if (ended_) return Tick_Outcome::Ended;
  if (rewound_) return Tick_Outcome::Stalled;
  roll_back_if_needed();
  record_confirmed();
  exchange_confirmed_hashes();
  if (ended_) return Tick_Outcome::Ended;
  if (config_.tick_limit != 0 && current_tick_ >= config_.tick_limit) {
    send_inputs();
    return Tick_Outcome::Finished;
  }
  if (current_tick_ >= remote_count_ + static_cast<std::uint32_t>(config_.max_rollback_ticks)) {
    ++stats_.stalls;
    send_inputs();
    return Tick_Outcome::Stalled;
  }
  if (sync_wait_pending_ || start_waits_ > 0) {
    if (!sync_wait_pending_) --start_waits_;
    sync_wait_pending_ = false;
    ++stats_.sync_waits;
    send_inputs();
    return Tick_Outcome::Waited;
  }
  if (local_count_ - acked_ >= Ring - 1) {
    end(Bye_Reason::Quit, "The other end stopped acknowledging inputs");
    return Tick_Outcome::Ended;
  }
  // A tick's input, once sent, never changes: a longer delay fills the tick it skips, a
  // shorter one lets this input go only when it repeats the one already sent.
  const int change = adapted_delay_change(local_input);
  if (change > 0) {
    const Net_Input last = local_count_ == 0 ? Net_Input{0} : local_inputs_[(local_count_ - 1) % Ring];
    local_inputs_[local_count_ % Ring] = static_cast<Net_Input>(last & config_.held_bits);
    ++local_count_;
  }
  if (change >= 0) {
    local_inputs_[local_count_ % Ring] = local_input;
    ++local_count_;
  }
  delay_ += change;
  stats_.input_delay = static_cast<std::uint32_t>(delay_);
  stats_.least_input_delay = std::min(stats_.least_input_delay, stats_.input_delay);
  stats_.most_input_delay = std::max(stats_.most_input_delay, stats_.input_delay);
  simulate(current_tick_, false);
  ++current_tick_;
  stats_.ticks = current_tick_;
  record_confirmed();
  exchange_confirmed_hashes();
  send_inputs();
  update_time_sync();
  return Tick_Outcome::Advanced;
}

void Rollback_Session::preload(bool local, std::span<const Net_Input> inputs) {
  const std::uint32_t first = config_.first_tick;
  const std::size_t count = std::min<std::size_t>(inputs.size(), Max_Input_Delay_Ticks);
  if (current_tick_ != first) return;
  if (local) {
    for (std::uint32_t tick = first; tick < local_count_; ++tick) local_inputs_[tick % Ring] = 0;
    for (std::size_t i = 0; i < count; ++i) local_inputs_[(first + i) % Ring] = inputs[i];
    local_count_ = std::max(local_count_, first + static_cast<std::uint32_t>(count));
    delay_ = static_cast<int>(local_count_ - first);
    stats_.input_delay = static_cast<std::uint32_t>(delay_);
  } else {
    for (std::size_t i = 0; i < count; ++i) remote_inputs_[(first + i) % Ring] = inputs[i];
    remote_count_ = first + static_cast<std::uint32_t>(count);
  }
}

void Rollback_Session::carry(const Rollback_Session& session) {
  const Session_Stats& earlier = session.stats_;
  if (session.history_first_ <= history_first_) {
    const std::size_t kept = std::min<std::size_t>(session.history_.size(), history_first_ - session.history_first_);
    if (kept == history_first_ - session.history_first_) {
      history_.assign(session.history_.begin(), session.history_.begin() + static_cast<std::ptrdiff_t>(kept));
      history_first_ = session.history_first_;
    }
  }
  const std::uint32_t delay = stats_.input_delay;
  stats_ = earlier;
  stats_.ticks = current_tick_;
  stats_.input_delay = delay;
  stats_.least_input_delay = std::min(stats_.least_input_delay, delay);
  stats_.most_input_delay = std::max(stats_.most_input_delay, delay);
}

std::uint32_t Rollback_Session::rewind_to_confirmed() {
  // What is agreed is kept whole, so a session that goes on from here carries all of it.
  record_confirmed();
  const std::uint32_t confirmed = confirmed_ticks();
  // The state after `confirmed` ticks was saved before the tick that followed it.
  if (!rewound_ && confirmed < current_tick_) game_.load_state(slot_of(confirmed));
  rewound_ = true;
  return confirmed;
}

std::vector<std::uint8_t> Rollback_Session::pack_confirmed(std::uint32_t& tick, std::uint64_t& hash) const {
  tick = confirmed_ticks();
  if (tick == current_tick_ || rewound_) {
    hash = game_.state_hash();
    return game_.pack_state();
  }
  return game_.pack_saved(slot_of(tick), hash);
}

std::vector<Net_Input> Rollback_Session::local_inputs_since(std::uint32_t tick) const {
  std::vector<Net_Input> inputs;
  for (std::uint32_t t = tick; t < local_count_ && inputs.size() < Max_Input_Delay_Ticks; ++t)
    inputs.push_back(local_inputs_[t % Ring]);
  return inputs;
}

void Rollback_Session::send_inputs() {
  if (ended_ || rewound_ || local_count_ == 0) return;
  Inputs_Packet packet;
  // Everything the other end has not acknowledged; when it holds all, the newest again so
  // the acknowledgement and the time-sync figures still travel.
  packet.first_tick = std::min(acked_, local_count_ - 1);
  packet.count = static_cast<std::uint8_t>(
      std::min<std::uint32_t>(local_count_ - packet.first_tick, static_cast<std::uint32_t>(Max_Inputs_Per_Packet)));
  for (std::uint32_t i = 0; i < packet.count; ++i) packet.inputs[i] = local_inputs_[(packet.first_tick + i) % Ring];
  packet.received_ticks = remote_count_;
  packet.sender_tick = current_tick_;
  packet.sender_advantage = static_cast<std::int16_t>(
      std::clamp<std::int64_t>(std::int64_t{current_tick_} - std::int64_t{remote_tick_}, -30000, 30000));
  const std::size_t size = write_inputs(packet, send_buffer_);
  sink_.send_unreliable(std::span<const std::uint8_t>(send_buffer_.data(), size));
}

std::optional<Packet> Rollback_Session::receive(std::span<const std::uint8_t> bytes) {
  Read_Result read = read_packet(bytes);
  if (!read.packet) {
    ++stats_.dropped_packets;
    return std::nullopt;
  }
  if (ended_) return std::nullopt;
  Packet& packet = *read.packet;
  if (const auto* inputs = std::get_if<Inputs_Packet>(&packet)) {
    if (!accept_inputs(*inputs)) ++stats_.dropped_packets;
    return std::nullopt;
  }
  if (const auto* hash = std::get_if<Hash_Packet>(&packet)) {
    accept_hash(*hash);
    return std::nullopt;
  }
  if (const auto* bye = std::get_if<Bye_Packet>(&packet)) {
    if (bye->reason == Bye_Reason::Out_Of_Step) {
      end(bye->reason, "The games went out of step at tick " + std::to_string(bye->tick), false);
      return std::nullopt;
    }
    if (bye->reason == Bye_Reason::Quit) {
      end(bye->reason, player_left_message(config_.local_player), false);
      return std::nullopt;
    }
  }
  return std::move(read.packet);
}

void Rollback_Session::end(Bye_Reason reason, std::string message, bool tell_peer) {
  if (ended_) return;
  if (tell_peer) {
    const auto bytes = write_packet(Bye_Packet{reason, current_tick_});
    sink_.send_reliable(bytes);
  }
  ended_ = true;
  end_message_ = std::move(message);
}

bool Rollback_Session::finished() const {
  const std::uint32_t limit = config_.tick_limit;
  return !ended_ && limit != 0 && current_tick_ >= limit && remote_count_ >= limit && acked_ >= limit &&
         remote_tick_ >= limit && !first_wrong_;
}

std::uint32_t Rollback_Session::confirmed_ticks() const {
  const std::uint32_t confirmed = std::min(current_tick_, remote_count_);
  return first_wrong_ ? std::min(confirmed, *first_wrong_) : confirmed;
}

std::optional<std::uint64_t> Rollback_Session::confirmed_hash(std::uint32_t tick) const {
  const Tick_Hash& own = own_hashes_[(tick / Hash_Interval_Ticks) % Hash_Memory];
  if (!own.known || own.tick != tick) return std::nullopt;
  return own.hash;
}

// An honest end never acknowledges inputs it was not sent, never skips past what we hold,
// and never runs far ahead of us (it stalls first); anything else is not trusted.
bool Rollback_Session::accept_inputs(const Inputs_Packet& packet) {
  const std::uint32_t end_tick = packet.first_tick + packet.count;
  if (packet.received_ticks > local_count_ || packet.first_tick > remote_count_ || end_tick > current_tick_ + Ring / 2)
    return false;
  acked_ = std::max(acked_, packet.received_ticks);
  for (std::uint32_t tick = remote_count_; tick < end_tick; ++tick) {
    const Net_Input input = packet.inputs[tick - packet.first_tick];
    remote_inputs_[tick % Ring] = input;
    if (tick < current_tick_ && used_remote_[tick % Ring] != input && !first_wrong_) first_wrong_ = tick;
  }
  remote_count_ = std::max(remote_count_, end_tick);
  if (packet.sender_tick >= remote_tick_) {
    remote_tick_ = packet.sender_tick;
    remote_advantage_ = packet.sender_advantage;
  }
  return true;
}

void Rollback_Session::accept_hash(const Hash_Packet& packet) {
  if (packet.tick == 0 || packet.tick % Hash_Interval_Ticks != 0) {
    ++stats_.dropped_packets;
    return;
  }
  remote_hashes_[(packet.tick / Hash_Interval_Ticks) % Hash_Memory] = {packet.tick, packet.hash, true};
  compare_hash(packet.tick);
}

void Rollback_Session::roll_back_if_needed() {
  if (!first_wrong_) return;
  const std::uint32_t from = *first_wrong_;
  first_wrong_.reset();
  if (from >= current_tick_) return;
  const std::uint32_t depth = current_tick_ - from;
  game_.load_state(slot_of(from));
  for (std::uint32_t tick = from; tick < current_tick_; ++tick) simulate(tick, true);
  ++stats_.rollbacks;
  stats_.longest_rollback = std::max(stats_.longest_rollback, depth);
  stats_.resimulated_ticks += depth;
}

// Saves the state before the tick (the state after `tick` ticks), hashing it on the
// hash ticks, then runs the tick with the inputs known or guessed now.
void Rollback_Session::simulate(std::uint32_t tick, bool resimulating) {
  const int slot = slot_of(tick);
  game_.save_state(slot);
  if (tick != 0 && tick % Hash_Interval_Ticks == 0)
    slot_hashes_[static_cast<std::size_t>(slot)] = {tick, game_.state_hash(), true};
  std::array<Net_Input, 2> inputs{};
  const Net_Input remote = remote_input_for(tick);
  used_remote_[tick % Ring] = remote;
  inputs[static_cast<std::size_t>(config_.local_player)] = local_inputs_[tick % Ring];
  inputs[static_cast<std::size_t>(1 - config_.local_player)] = remote;
  game_.advance_tick(inputs, resimulating);
}

// The remote player's input as confirmed, or else guessed as held since its last one.
Net_Input Rollback_Session::remote_input_for(std::uint32_t tick) const {
  if (tick < remote_count_) return remote_inputs_[tick % Ring];
  return remote_count_ == 0 ? Net_Input{0} : remote_inputs_[(remote_count_ - 1) % Ring];
}

void Rollback_Session::record_confirmed() {
  for (std::uint32_t tick = history_first_ + static_cast<std::uint32_t>(history_.size()); tick < confirmed_ticks();
       ++tick) {
    std::array<Net_Input, 2> inputs{};
    inputs[static_cast<std::size_t>(config_.local_player)] = local_inputs_[tick % Ring];
    inputs[static_cast<std::size_t>(1 - config_.local_player)] = remote_inputs_[tick % Ring];
    history_.push_back(inputs);
  }
}

void Rollback_Session::exchange_confirmed_hashes() {
  while (!ended_ && !first_wrong_ && next_hash_tick_ < current_tick_ && next_hash_tick_ <= remote_count_) {
    const std::uint32_t tick = next_hash_tick_;
    next_hash_tick_ += Hash_Interval_Ticks;
    const Tick_Hash& saved = slot_hashes_[static_cast<std::size_t>(slot_of(tick))];
    if (!saved.known || saved.tick != tick) continue;
    own_hashes_[(tick / Hash_Interval_Ticks) % Hash_Memory] = saved;
    const auto bytes = write_packet(Hash_Packet{tick, saved.hash});
    sink_.send_reliable(bytes);
    compare_hash(tick);
  }
}

void Rollback_Session::compare_hash(std::uint32_t tick) {
  const std::size_t index = (tick / Hash_Interval_Ticks) % Hash_Memory;
  const Tick_Hash& own = own_hashes_[index];
  const Tick_Hash& remote = remote_hashes_[index];
  if (!own.known || !remote.known || own.tick != tick || remote.tick != tick || own.hash == remote.hash) return;
  ++stats_.mismatches;
  end(Bye_Reason::Out_Of_Step, "The games went out of step at tick " + std::to_string(tick));
}

// The trip one way is longer than the delay covers (a tenth of a tick's grace).
bool Rollback_Session::delay_short_of_trip() const {
  if (!round_trip_ms_ || delay_ >= Max_Input_Delay_Ticks) return false;
  const std::int64_t tick = config_.tick_milliseconds;
  const std::int64_t one_way = *round_trip_ms_ / 2;
  return one_way > delay_ * tick + tick / 10;
}

// The delay that covers the trip one way hides the other end's lag: its inputs arrive by the
// time they are played. It rises at once, a tick at a time, and falls a tick only after one
// tick fewer has covered the trip for a while, at a tick that holds what the last one held,
// so nothing is lost; the margins keep a trip near a whole number of ticks from moving it to
// and fro, and a loopback's few milliseconds from costing a tick.
int Rollback_Session::adapted_delay_change(Net_Input local_input) {
  if (!config_.adapt_input_delay || !round_trip_ms_) return 0;
  const std::int64_t tick = config_.tick_milliseconds;
  const std::int64_t one_way = *round_trip_ms_ / 2;
  if (delay_short_of_trip()) {
    ticks_delay_too_long_ = 0;
    return 1;
  }
  if (delay_ > config_.input_delay_ticks && one_way <= (delay_ - 1) * tick + tick / 30) {
    ++ticks_delay_too_long_;
  } else {
    ticks_delay_too_long_ = 0;
  }
  if (ticks_delay_too_long_ < Shrink_After_Ticks) return 0;
  const Net_Input last = local_inputs_[(local_count_ - 1) % Ring];
  if (local_input != last || (local_input & ~config_.held_bits) != 0) return 0;
  ticks_delay_too_long_ = 0;
  return -1;
}

// Until this end has read an input, every input it has sent is a delayed start's empty
// one, so the delay may start higher at once: the first real inputs already cover the
// trip, and the other end has none of the first seconds' guesses to take back.
void Rollback_Session::observe_round_trip(std::uint32_t milliseconds) {
  round_trip_ms_ = milliseconds;
  if (stats_.round_trip_sum <= UINT32_MAX - milliseconds) {
    stats_.round_trip_sum += milliseconds;
    ++stats_.round_trip_samples;
  }
  if (!config_.adapt_input_delay || current_tick_ != 0 || local_count_ != static_cast<std::uint32_t>(delay_)) return;
  while (delay_short_of_trip()) ++delay_;
  local_count_ = static_cast<std::uint32_t>(delay_);
  stats_.input_delay = stats_.least_input_delay = stats_.most_input_delay = static_cast<std::uint32_t>(delay_);
}

// GGPO's time sync: each end knows how far it runs ahead of what it last heard from the
// other, and hears the same figure back; half the difference is how far ahead it really
// is, whatever the network's delay. The end ahead by a tick or more waits one tick.
void Rollback_Session::update_time_sync() {
  const std::size_t at = sync_samples_ % Sync_Window;
  // The peer's figure is outside input: bounded before it is summed, so no sum overflows.
  static constexpr std::int64_t Bound = 1 << 16;
  const auto bounded = [](std::int64_t value) { return static_cast<int>(std::clamp(value, -Bound, Bound)); };
  own_advantages_[at] = bounded(std::int64_t{current_tick_} - std::int64_t{remote_tick_});
  remote_advantages_[at] = bounded(remote_advantage_);
  if (++sync_samples_ < Sync_Window) return;
  const std::int64_t own = std::accumulate(own_advantages_.begin(), own_advantages_.end(), std::int64_t{0});
  const std::int64_t remote = std::accumulate(remote_advantages_.begin(), remote_advantages_.end(), std::int64_t{0});
  if (own - remote >= 2 * std::int64_t{Sync_Window}) {
    sync_wait_pending_ = true;
    sync_samples_ = 0;
  }
}

}  // namespace orbivar::net
