// Two rollback sessions joined by a simulated network on a simulated clock: delay,
// jitter, loss and duplicates as configured, the same run every time for one seed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "net/Net_Recording.h"
#include "net/Rollback_Session.h"
#include "net/Toy_Game.h"

namespace orbivar::net::test {

struct Line_Model {
  int delay_ms = 0;      // one way
  int jitter_ms = 0;     // each datagram a further 0 .. jitter_ms
  double loss = 0;       // of input datagrams; the reliable channel resends, so it only delays
  double duplicate = 0;  // of input datagrams
};

// One direction of the line. Input datagrams may be lost, doubled or overtaken; as on
// ENet's sequenced channel, one older than the newest delivered is discarded.
class Virtual_Line final : public Packet_Sink {
 public:
  Virtual_Line(Line_Model model, std::uint32_t seed, const std::uint32_t& now)
      : model_(model), random_(seed), now_(now) {}

  void send_reliable(std::span<const std::uint8_t> bytes) override {
    // A lost reliable packet comes again after a round trip; the order holds.
    std::uint32_t at = now_ + static_cast<std::uint32_t>(model_.delay_ms);
    while (chance(model_.loss)) at += static_cast<std::uint32_t>(2 * model_.delay_ms + 10);
    at = std::max(at, last_reliable_at_);
    last_reliable_at_ = at;
    queue_.push_back({at, 0, true, {bytes.begin(), bytes.end()}});
  }
  void send_unreliable(std::span<const std::uint8_t> bytes) override {
    ++sequence_;
    if (chance(model_.loss)) return;
    const int copies = chance(model_.duplicate) ? 2 : 1;
    for (int i = 0; i < copies; ++i) queue_.push_back({arrival(), sequence_, false, {bytes.begin(), bytes.end()}});
  }

  void change(Line_Model model) { model_ = model; }
  // What a link would measure: the trip both ways, with the jitter's mean.
  std::uint32_t round_trip_ms() const { return static_cast<std::uint32_t>(2 * model_.delay_ms + model_.jitter_ms); }

  // Hands every datagram due by now to the receiving session.
  void deliver(Rollback_Session& to) {
    for (auto it = queue_.begin(); it != queue_.end();) {
      if (it->at > now_) {
        ++it;
        continue;
      }
      if (it->reliable || it->sequence > delivered_sequence_) {
        if (!it->reliable) delivered_sequence_ = it->sequence;
        to.receive(it->bytes);
      }
      it = queue_.erase(it);
    }
  }

 private:
  struct Datagram {
    std::uint32_t at;
    std::uint32_t sequence;
    bool reliable;
    std::vector<std::uint8_t> bytes;
  };
  bool chance(double p) { return p > 0 && std::uniform_real_distribution<double>(0, 1)(random_) < p; }
  std::uint32_t arrival() {
    const int jitter = model_.jitter_ms > 0 ? std::uniform_int_distribution<int>(0, model_.jitter_ms)(random_) : 0;
    return now_ + static_cast<std::uint32_t>(model_.delay_ms + jitter);
  }

  Line_Model model_;
  std::mt19937 random_;
  const std::uint32_t& now_;
  std::deque<Datagram> queue_;
  std::uint32_t sequence_ = 0;
  std::uint32_t delivered_sequence_ = 0;
  std::uint32_t last_reliable_at_ = 0;
};

struct Virtual_Run {
  Session_Stats host, joiner;
  std::uint64_t host_hash = 0, joiner_hash = 0;
  std::uint32_t host_loud_ticks = 0, joiner_loud_ticks = 0;
  bool finished = false;
  std::string host_message, joiner_message;
  std::uint32_t widest_tick_gap_late = 0;  // between the ends, over the second half of the run
  std::vector<std::array<Net_Input, 2>> host_inputs, joiner_inputs;  // confirmed on each end
  std::string host_recording_error = "not written", joiner_recording_error = "not written";
};

struct Virtual_Setup {
  Line_Model line;
  std::uint32_t ticks = 600;
  int tick_ms = 30;
  int joiner_starts_after_ms = 0;  // the start packet's trip
  int host_starts_after_ms = 0;    // the other way round, as the joiner's start message makes it
  std::uint32_t joiner_start_wait_ticks = 0;
  int input_delay_ticks = 0;
  bool adapt_input_delay = false;  // the delay follows the line's round trip, input_delay_ticks the least
  Line_Model line_later{};         // from line_changes_at_ms on, in both directions
  int line_changes_at_ms = -1;     // never
  std::uint32_t joiner_fault_from_tick = 0;
  std::uint32_t seed = 1;
  std::string recording_folder{};  // where each end writes its recording when the run ends; none if empty
};

// Runs both ends at the tick pace until both have finished (or a simulated minute is up).
inline Virtual_Run run_virtual(const Virtual_Setup& setup) {
  std::uint32_t now = 0;
  Toy_Game host_game, joiner_game;
  joiner_game.fault_from_tick = setup.joiner_fault_from_tick;
  Virtual_Line to_joiner(setup.line, setup.seed, now), to_host(setup.line, setup.seed + 1, now);
  Session_Config config{.local_player = 0,
                        .input_delay_ticks = setup.input_delay_ticks,
                        .tick_limit = setup.ticks,
                        .adapt_input_delay = setup.adapt_input_delay,
                        .tick_milliseconds = setup.tick_ms};
  Rollback_Session host(host_game, to_joiner, config);
  config.local_player = 1;
  config.start_wait_ticks = setup.joiner_start_wait_ticks;
  Rollback_Session joiner(joiner_game, to_host, config);
  std::uint32_t gap = 0;
  std::uint32_t host_next = static_cast<std::uint32_t>(setup.host_starts_after_ms),
                joiner_next = static_cast<std::uint32_t>(setup.joiner_starts_after_ms);
  for (; now < 60000 && !(host.finished() && joiner.finished()) && !(host.ended() && joiner.ended()); ++now) {
    if (static_cast<int>(now) == setup.line_changes_at_ms) {
      to_host.change(setup.line_later);
      to_joiner.change(setup.line_later);
    }
    host.observe_round_trip(to_joiner.round_trip_ms());
    joiner.observe_round_trip(to_host.round_trip_ms());
    to_host.deliver(host);
    to_joiner.deliver(joiner);
    if (now == host_next) {
      host.tick(scripted_input(0, host.current_tick()));
      host_next += static_cast<std::uint32_t>(setup.tick_ms);
    }
    if (now == joiner_next) {
      joiner.tick(scripted_input(1, joiner.current_tick()));
      joiner_next += static_cast<std::uint32_t>(setup.tick_ms);
    }
    const std::uint32_t lower = std::min(host.current_tick(), joiner.current_tick());
    if (lower > setup.ticks / 2 && std::max(host.current_tick(), joiner.current_tick()) < setup.ticks)
      gap = std::max(gap, std::max(host.current_tick(), joiner.current_tick()) - lower);
  }
  Virtual_Run run;
  run.host = host.stats();
  run.joiner = joiner.stats();
  run.host_hash = host_game.state_hash();
  run.joiner_hash = joiner_game.state_hash();
  run.host_loud_ticks = host_game.loud_ticks;
  run.joiner_loud_ticks = joiner_game.loud_ticks;
  run.finished = host.finished() && joiner.finished();
  run.host_message = host.end_message();
  run.joiner_message = joiner.end_message();
  run.widest_tick_gap_late = gap;
  run.host_inputs = host.confirmed_inputs();
  run.joiner_inputs = joiner.confirmed_inputs();
  if (!setup.recording_folder.empty()) {
    const Settings_Packet settings{.seed = setup.seed, .playfield_width = 705, .playfield_height = 529};
    run.host_recording_error = write_net_recording(setup.recording_folder + "/" + net_recording_name(0), settings, host,
                                                   0, host.end_message());
    run.joiner_recording_error = write_net_recording(setup.recording_folder + "/" + net_recording_name(1), settings,
                                                     joiner, 1, joiner.end_message());
  }
  return run;
}

}  // namespace orbivar::net::test
