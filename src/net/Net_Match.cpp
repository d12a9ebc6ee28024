// The handshake as a small state machine on each end; every packet is read through the
// checked reader, and anything out of place for the phase is dropped and counted.
#include "net/Net_Match.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace orbivar::net {

namespace {

// A joiner calls its host again this often while the line is quiet: a fresh connect gets
// through as soon as the line does, where ENet's own would back off ever longer.
constexpr std::uint32_t Redial_Milliseconds = 3000;

std::uint32_t now_ms() {
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

// Takes two ends from connection to a running rollback session and on to one final message. The
// joiner sends a hello, the host answers with welcome, settings and start, and the joiner returns
// the start once its own session exists. Link callbacks, run from inside service, move the phase;
// begin makes the session, and from then on packets go to it first. Every ending passes through
// fail, which keeps the first reason given.
std::string version_message(const char* other, std::uint16_t theirs, std::uint16_t ours) {
  return std::string(other) + " speaks netplay protocol version " + std::to_string(theirs) + ", this one " +
         std::to_string(ours) + ": both players need the same version of Orbivar Simulator";
}

}  // namespace

Net_Match::Net_Match(std::unique_ptr<Enet_Link> link, bool hosting) : link_(std::move(link)), hosting_(hosting) {}

Net_Match::~Net_Match() = default;

std::unique_ptr<Net_Match> Net_Match::host(const Net_Address& address, Settings_Packet settings, Start_Packet start,
                                           std::string& error, std::string code) {
  auto link = Enet_Link::host(address, error, code);
  if (!link) return nullptr;
  std::unique_ptr<Net_Match> match(new Net_Match(std::move(link), true));
  match->code_ = std::move(code);
  match->address_to_give_ = local_address_for(address) + ":" + std::to_string(match->link_->port());
  match->settings_ = std::move(settings);
  match->start_ = start;
  match->read_reconnect_setting();
  return match;
}

std::unique_ptr<Net_Match> Net_Match::join(const Net_Address& address, std::string& error, std::uint16_t version,
                                           std::uint32_t wait_milliseconds, std::string code) {
  auto link = Enet_Link::join(address, error, wait_milliseconds, code);
  if (!link) return nullptr;
  std::unique_ptr<Net_Match> match(new Net_Match(std::move(link), false));
  match->code_ = std::move(code);
  match->version_ = version;
  match->join_wait_milliseconds_ = wait_milliseconds;
  match->address_ = address;
  match->no_host_message_ = "No host answered at " + address.host + ":" + std::to_string(address.port) + " within " +
                            std::to_string((wait_milliseconds + 999) / 1000) + " s";
  return match;
}

std::unique_ptr<Net_Match> Net_Match::watch(const Net_Address& address, std::string& error,
                                            std::uint32_t wait_milliseconds, std::string code) {
  auto match = join(address, error, Protocol_Version, wait_milliseconds, std::move(code));
  if (match) match->watching_ = true;
  return match;
}

void Net_Match::open_port() {
  if (hosting_ && !mapping_) mapping_ = std::make_unique<Port_Mapping>(link_->port());
}

void Net_Match::go_through(std::unique_ptr<Turn_Relay> relay, const std::string& far_end) {
  relay_ = std::move(relay);
  if (hosting_) {
    address_to_give_ = relay_->relayed_text();
  } else {
    no_host_message_ = "No host answered at " + far_end + " through the relay within " +
                       std::to_string((join_wait_milliseconds_ + 999) / 1000) + " s";
  }
}

std::optional<Net_Match::Join_Line> Net_Match::take_join_line() {
  if (!hosting_ || told_join_line_) return std::nullopt;
  if (relay_) {
    told_join_line_ = true;
    return Join_Line{
        "netplay: others join at " + address_to_give_ + " code " + (code_.empty() ? "none" : code_) + " (by relay)",
        {}};
  }
  Port_Mapped mapped;
  if (mapping_) {
    const auto known = mapping_->result();
    if (!known) return std::nullopt;
    mapped = *known;
    if (mapped.method != Mapping_Method::None)
      address_to_give_ = mapped.external_address + ":" + std::to_string(mapped.external_port);
  }
  told_join_line_ = true;
  return Join_Line{"netplay: others join at " + address_to_give_ + " code " + (code_.empty() ? "none" : code_) +
                       " (by " + mapping_method_name(mapped.method) + ")",
                   mapping_ ? mapped.failure : std::string()};
}

// The host's setting decides for both ends, so both give up at the same time. A game with
// no such setting (an older host's) does not wait.
void Net_Match::read_reconnect_setting() {
  const std::string value = setting_of(settings_, "Net_Reconnect_Seconds");
  int seconds = 0;
  for (char c : value) {
    if (c < '0' || c > '9' || seconds > Max_Reconnect_Seconds) break;
    seconds = seconds * 10 + (c - '0');
  }
  reconnect_ms_ = static_cast<std::uint32_t>(std::min(seconds, Max_Reconnect_Seconds)) * 1000u;
}

std::uint32_t Net_Match::seconds_left() const {
  if (phase_ != Phase::Reconnecting) return 0;
  const std::uint32_t left = reconnect_deadline_ - std::min(now_ms(), reconnect_deadline_);
  return (left + 999) / 1000;
}

std::string Net_Match::waiting_text() const {
  if (phase_ != Phase::Reconnecting) return {};
  return "Waiting for player " + std::string(hosting_ ? "2" : "1") + " \u2014 " + std::to_string(seconds_left()) + " s";
}

Net_Match::Phase Net_Match::service(std::uint32_t wait_milliseconds) {
  link_->service(*this, wait_milliseconds);
  if (relay_ && phase_ != Phase::Ended) {
    if (std::string trouble = relay_->trouble(); !trouble.empty()) {
      if (session_) session_->end(Bye_Reason::Quit, trouble, false);
      fail(std::move(trouble));
    }
  }
  if (redial_due_) redial();
  if (phase_ == Phase::Reconnecting && static_cast<std::int32_t>(now_ms() - reconnect_deadline_) >= 0) {
    // Both ends reach this after the same wait from about the same moment, and say the same.
    fail("The line stayed quiet for " + std::to_string(reconnect_ms_ / 1000) + " s: the network game is over");
    link_->disconnect();
  }
  if (phase_ == Phase::Playing && link_->connected() && session_)
    session_->observe_round_trip(link_->round_trip_milliseconds());
  if (hosting_ && !watchers_.empty()) feed_watchers();
  if (phase_ == Phase::Playing && session_ && session_->ended()) fail(session_->end_message());
  return phase_;
}

Rollback_Session& Net_Match::begin(Rollback_Game& game, Session_Config config) {
  config.local_player = local_player();
  game_ = &game;
  config_ = config;
  if (!hosting_ && handover_) {
    // A joiner started again, given the game it left: it goes on from there.
    const Handover_Packet handover = std::move(*handover_);
    handover_.reset();
    if (take_handover(handover)) {
      resume(handover.tick, false, std::span<const Net_Input>(handover.inputs.data(), handover.count));
      ++reconnections_;
      send(start_);
      return *session_;
    }
    session_ = std::make_unique<Rollback_Session>(game, *this, config);
    session_->end(Bye_Reason::Quit, message_);
    return *session_;
  }
  // The host's first tick follows our start by its trip, half the round trip: waited in
  // whole ticks, so the host's first inputs are here before we may need them.
  if (!hosting_ && link_->connected()) {
    const std::uint32_t one_way = link_->round_trip_milliseconds() / 2;
    const auto tick = static_cast<std::uint32_t>(std::max(config.tick_milliseconds, 1));
    config.start_wait_ticks = one_way < tick / 2 ? 0 : (one_way + tick - 1) / tick;
  }
  session_ = std::make_unique<Rollback_Session>(game, *this, config);
  if (link_->connected()) session_->observe_round_trip(link_->round_trip_milliseconds());
  phase_ = Phase::Playing;
  if (!hosting_) send(start_);
  return *session_;
}

void Net_Match::send_reliable(std::span<const std::uint8_t> bytes) { link_->send_reliable(bytes); }

void Net_Match::send_unreliable(std::span<const std::uint8_t> bytes) { link_->send_unreliable(bytes); }

// Each end stands at the last tick it knows both agree on; the host's is the one both go on
// from, so it makes the game it will hand over now, while that tick is still in its slots.
void Net_Match::pause_for_reconnection() {
  phase_ = Phase::Reconnecting;
  reconnect_deadline_ = now_ms() + reconnect_ms_;
  const std::uint32_t tick = session_->rewind_to_confirmed();
  if (!hosting_) {
    redial_due_ = true;
    return;
  }
  Handover_Packet handover;
  handover.tick = tick;
  handover.hash = game_->state_hash();
  // The inputs this end has already read go on with the game; those it ran ahead with alone
  // were never the other end's, and go.
  const std::vector<Net_Input> since = session_->local_inputs_since(tick);
  handover.count = static_cast<std::uint8_t>(std::min<std::size_t>(since.size(), session_->stats().input_delay));
  std::copy_n(since.begin(), handover.count, handover.inputs.begin());
  handover.state = game_->pack_state();
  if (handover.state.empty() || handover.state.size() > Max_Handed_State_Bytes) {
    fail("Player 2 has left (this game cannot be handed over)");
    return;
  }
  handed_state_bytes_ = handover.state.size();
  handover_ = std::move(handover);
  link_->open_seat();
}

void Net_Match::redial() {
  redial_due_ = false;
  if (phase_ != Phase::Reconnecting) return;
  const std::uint32_t left = reconnect_deadline_ - std::min(now_ms(), reconnect_deadline_);
  if (left == 0) return;
  std::string error;
  auto link = Enet_Link::join(address_, error, std::min(left, Redial_Milliseconds), code_);
  if (!link) {
    fail(error);
    return;
  }
  link_ = std::move(link);
}

bool Net_Match::take_handover(const Handover_Packet& handover) {
  std::string why;
  if (game_ == nullptr || !game_->take_state(handover.state, handover.hash, why)) {
    fail("The game could not be taken over: " + (why.empty() ? std::string("no game to take it") : why));
    return false;
  }
  handed_state_bytes_ = handover.state.size();
  return true;
}

void Net_Match::resume(std::uint32_t tick, bool local_preload, std::span<const Net_Input> inputs) {
  std::unique_ptr<Rollback_Session> earlier_session = std::move(session_);
  const bool earlier = earlier_session != nullptr;
  Session_Config config = config_;
  config.first_tick = tick;
  session_ = std::make_unique<Rollback_Session>(*game_, *this, config);
  session_->preload(local_preload, inputs);
  if (earlier) session_->carry(*earlier_session);
  peer_finished_ = false;
  said_finished_ = false;
  phase_ = Phase::Playing;
}

// A joiner that knows the game says so and is handed it; one started again says hello and
// is told the game as a new joiner is, with the game handed over before the start.
void Net_Match::reconnect_as_host(const Packet& packet) {
  const auto version_of = [](const Packet& p) -> std::optional<std::uint16_t> {
    if (const auto* hello = std::get_if<Hello_Packet>(&p)) return hello->version;
    if (const auto* rejoin = std::get_if<Rejoin_Packet>(&p); rejoin && rejoin->role == Rejoin_Role::Player)
      return rejoin->version;
    return std::nullopt;
  };
  if (std::holds_alternative<Start_Packet>(packet) && handover_) {
    const Handover_Packet handover = std::move(*handover_);
    handover_.reset();
    resume(handover.tick, true, std::span<const Net_Input>(handover.inputs.data(), handover.count));
    ++reconnections_;
    return;
  }
  const auto version = version_of(packet);
  if (!version || !handover_) {
    ++dropped_packets_;
    return;
  }
  if (*version != Protocol_Version) {
    send(Refused_Packet{Refusal::Version_Mismatch, Protocol_Version});
    link_->disconnect();
    return;
  }
  if (std::holds_alternative<Hello_Packet>(packet)) {
    send(Welcome_Packet{Protocol_Version, 1});
    send(settings_);
    send(*handover_);
    send(start_);
  } else {
    send(*handover_);
  }
}

void Net_Match::reconnect_as_joiner(const Packet& packet) {
  if (const auto* handover = std::get_if<Handover_Packet>(&packet)) {
    if (!take_handover(*handover)) {
      send(Bye_Packet{Bye_Reason::Quit, handover->tick});
      return;
    }
    resume(handover->tick, false, std::span<const Net_Input>(handover->inputs.data(), handover->count));
    ++reconnections_;
    send(start_);
  } else if (const auto* bye = std::get_if<Bye_Packet>(&packet)) {
    fail(bye->reason == Bye_Reason::Quit ? "Player 1 has left" : "The host closed the game");
  } else {
    ++dropped_packets_;
  }
}

void Net_Match::say_finished() {
  // Said once at most, and only when there is a session to take the tick from.
  if (said_finished_ || !session_) return;
  said_finished_ = true;
  send(Bye_Packet{Bye_Reason::Game_Over, session_->current_tick()});
}

void Net_Match::leave() {
  if (session_) {
    // With a session running, the ending goes through it; without one, the goodbye is sent
    // directly with tick 0.
    session_->end(Bye_Reason::Quit, "You left the game");
  } else {
    send(Bye_Packet{Bye_Reason::Quit, 0});
  }
  // Comes after the goodbye, since the link's disconnect lets queued packets go first. The caller
  // has to keep servicing for that to happen.
  link_->disconnect();
  if (phase_ != Phase::Ended) fail("You left the game");
}

std::uint32_t Net_Match::dropped_packets() const {
  // Three separate counts: what the link turned away, what did not fit the phase here, and what
  // the session rejected.
  return dropped_packets_ + link_->dropped_packets() + (session_ ? session_->stats().dropped_packets : 0);
}

void Net_Match::on_watcher_joined(std::uint32_t id) {
  watchers_.push_back({id, 0, false});
  ++watchers_seen_;
}

void Net_Match::on_watcher_left(std::uint32_t id) {
  std::erase_if(watchers_, [id](const Watcher& w) { return w.id == id; });
}

// Each watcher is handed the game at the last tick both players agree on, then every
// confirmed tick's inputs as they settle: it is never sent a guess.
void Net_Match::feed_watchers() {
  if (!session_ || phase_ == Phase::Waiting || phase_ == Phase::Ready) return;
  session_->record_confirmed();
  const auto& history = session_->confirmed_inputs();
  const std::uint32_t first = session_->history_first();
  const std::uint32_t end = first + static_cast<std::uint32_t>(history.size());
  for (Watcher& w : watchers_) {
    if (w.handed && w.next < first) w.handed = false;  // a game handed over with a gap: hand it again
    if (!w.handed) {
      if (phase_ != Phase::Playing) continue;
      Handover_Packet handover;
      handover.state = session_->pack_confirmed(handover.tick, handover.hash);
      if (handover.state.empty() || handover.state.size() > Max_Handed_State_Bytes) continue;
      link_->send_to_watcher(w.id, write_packet(settings_));
      link_->send_to_watcher(w.id, write_packet(handover));
      w.next = handover.tick;
      w.next_hash = (handover.tick / Hash_Interval_Ticks + 1) * Hash_Interval_Ticks;
      w.handed = true;
    }
    // The players' hashes go too, so a watcher that parts from their game says so.
    while (const auto hash = session_->confirmed_hash(w.next_hash)) {
      link_->send_to_watcher(w.id, write_packet(Hash_Packet{w.next_hash, *hash}));
      w.next_hash += Hash_Interval_Ticks;
    }
    while (w.next < end) {
      Watched_Inputs_Packet packet;
      packet.first_tick = w.next;
      packet.count = static_cast<std::uint8_t>(std::min<std::uint32_t>(end - w.next, Max_Inputs_Per_Packet));
      for (std::uint32_t i = 0; i < packet.count; ++i) packet.inputs[i] = history[w.next - first + i];
      link_->send_to_watcher(w.id, write_packet(packet));
      w.next += packet.count;
    }
  }
}

void Net_Match::disconnect() {
  if (hosting_ && !watchers_.empty()) feed_watchers();
  link_->disconnect();
}

bool Net_Match::begin_watching(Rollback_Game& game) {
  game_ = &game;
  if (!handover_ || !take_handover(*handover_)) return false;
  handover_.reset();
  phase_ = Phase::Playing;
  return true;
}

std::optional<std::uint64_t> Net_Match::watched_hash(std::uint32_t tick) const {
  const Hash_Packet& known = watched_hashes_[(tick / Hash_Interval_Ticks) % watched_hashes_.size()];
  if (known.tick != tick || tick == 0) return std::nullopt;
  return known.hash;
}

std::optional<std::array<Net_Input, 2>> Net_Match::next_watched() {
  if (watched_at_ >= watched_.size()) return std::nullopt;
  const auto inputs = watched_[watched_at_++];
  // What has been played is let go now and then, so a long game holds only what is to come.
  if (watched_at_ >= 4096) {
    watched_.erase(watched_.begin(), watched_.begin() + static_cast<std::ptrdiff_t>(watched_at_));
    watched_base_ += static_cast<std::uint32_t>(watched_at_);
    watched_at_ = 0;
  }
  return inputs;
}

void Net_Match::as_watcher(std::uint8_t channel, const Packet& packet) {
  if (channel != Reliable_Channel) return;
  if (phase_ == Phase::Waiting) {
    if (const auto* settings = std::get_if<Settings_Packet>(&packet)) {
      settings_ = *settings;
      has_settings_ = true;
    } else if (const auto* handover = std::get_if<Handover_Packet>(&packet); handover && has_settings_) {
      handover_ = *handover;
      // The inputs that follow are kept from here, however long the game takes to be built.
      watched_base_ = handover->tick;
      watched_.clear();
      watched_at_ = 0;
      phase_ = Phase::Ready;
    } else if (std::holds_alternative<Refused_Packet>(packet)) {
      fail("The host has no room for another watcher");
    } else {
      ++dropped_packets_;
    }
    return;
  }
  if (const auto* hash = std::get_if<Hash_Packet>(&packet); hash && hash->tick % Hash_Interval_Ticks == 0) {
    watched_hashes_[(hash->tick / Hash_Interval_Ticks) % watched_hashes_.size()] = *hash;
    return;
  }
  const auto* watched = std::get_if<Watched_Inputs_Packet>(&packet);
  if (watched == nullptr || (phase_ != Phase::Playing && phase_ != Phase::Ready)) {
    if (const auto* bye = std::get_if<Bye_Packet>(&packet); bye && phase_ == Phase::Playing)
      fail("The host closed the game");
    else
      ++dropped_packets_;
    return;
  }
  const std::uint32_t have = watched_base_ + static_cast<std::uint32_t>(watched_.size());
  if (watched->first_tick > have) {
    fail("The watched game skipped ticks " + std::to_string(have) + " to " + std::to_string(watched->first_tick - 1));
    return;
  }
  for (std::uint32_t i = have - watched->first_tick; i < watched->count; ++i) watched_.push_back(watched->inputs[i]);
}

void Net_Match::on_connected() {
  if (hosting_) return;
  if (watching_) {
    send(Rejoin_Packet{version_, Rejoin_Role::Watcher});
    return;
  }
  if (phase_ == Phase::Reconnecting) {
    send(Rejoin_Packet{version_, Rejoin_Role::Player});
  } else {
    send(Hello_Packet{version_});
  }
}

void Net_Match::on_packet(std::uint8_t channel, std::span<const std::uint8_t> bytes) {
  if (phase_ == Phase::Ended) return;
  if (watching_) {
    Read_Result read = read_packet(bytes);
    if (read.packet)
      as_watcher(channel, *read.packet);
    else
      ++dropped_packets_;
    return;
  }
  if (phase_ == Phase::Playing) {
    play(bytes);
    return;
  }
  // Inputs may overtake the start on the other channel; they are sent again until held.
  if (channel == Inputs_Channel) return;
  Read_Result read = read_packet(bytes);
  if (!read.packet) {
    ++dropped_packets_;
    return;
  }
  if (phase_ == Phase::Reconnecting) {
    if (hosting_)
      reconnect_as_host(*read.packet);
    else
      reconnect_as_joiner(*read.packet);
  } else if (hosting_) {
    handshake_as_host(*read.packet);
  } else {
    handshake_as_joiner(*read.packet);
  }
}

void Net_Match::handshake_as_host(const Packet& packet) {
  // The joiner's start says its game is built and running: the host's tick 0 follows.
  if (std::holds_alternative<Start_Packet>(packet) && welcomed_) {
    // A start that comes before the welcome does not get here; it fails the hello test below and
    // is dropped.
    phase_ = Phase::Ready;
    return;
  }
  const auto* hello = std::get_if<Hello_Packet>(&packet);
  // A repeated hello is dropped, so the settings and start are not sent twice.
  if (hello == nullptr || welcomed_) {
    ++dropped_packets_;
    return;
  }
  if (hello->version != Protocol_Version) {
    // Queued before the disconnect so the joiner learns which version the host speaks and not just
    // that the connection closed.
    send(Refused_Packet{Refusal::Version_Mismatch, Protocol_Version});
    link_->disconnect();
    fail(version_message("Player 2's copy", hello->version, Protocol_Version));
    return;
  }
  // The order matters: the joiner takes settings only after a welcome and a start only after
  // settings. The reliable channel keeps it.
  send(Welcome_Packet{Protocol_Version, 1});
  send(settings_);
  send(start_);
  welcomed_ = true;
}

void Net_Match::handshake_as_joiner(const Packet& packet) {
  if (const auto* welcome = std::get_if<Welcome_Packet>(&packet)) {
    welcomed_ = true;
    if (welcome->version != version_) fail(version_message("The host's copy", welcome->version, version_));
  } else if (const auto* refused = std::get_if<Refused_Packet>(&packet)) {
    fail(refused->reason == Refusal::Busy ? "The host already has a second player"
                                          : version_message("The host's copy", refused->version, version_));
  } else if (const auto* settings = std::get_if<Settings_Packet>(&packet); settings && welcomed_) {
    settings_ = *settings;
    has_settings_ = true;
    read_reconnect_setting();
  } else if (const auto* handover = std::get_if<Handover_Packet>(&packet); handover && has_settings_) {
    // The game is under way: this joiner takes the place of one that left.
    handover_ = *handover;
  } else if (const auto* start = std::get_if<Start_Packet>(&packet); start && has_settings_) {
    start_ = *start;
    phase_ = Phase::Ready;
  } else if (const auto* bye = std::get_if<Bye_Packet>(&packet)) {
    fail(bye->reason == Bye_Reason::Version_Mismatch ? "The host's copy speaks another netplay protocol"
                                                     : "The host closed the game");
  } else {
    ++dropped_packets_;
  }
}

void Net_Match::play(std::span<const std::uint8_t> bytes) {
  auto packet = session_->receive(bytes);
  if (!packet) return;
  if (const auto* bye = std::get_if<Bye_Packet>(&*packet); bye && bye->reason == Bye_Reason::Game_Over) {
    peer_finished_ = true;
  } else {
    // A pause travels with the inputs; the handshake's packets have no business here.
    ++dropped_packets_;
  }
}

void Net_Match::on_peer_left() {
  if (phase_ == Phase::Ended) return;
  if (watching_) {
    fail(phase_ == Phase::Playing     ? "The game is over"
         : welcomed_ || has_settings_ ? "The host closed the connection"
                                      : no_host_message_);
    return;
  }
  if (phase_ == Phase::Reconnecting) {
    // A call that did not get through, or a joiner that went again before it was given the game.
    if (hosting_)
      link_->open_seat();
    else
      redial_due_ = true;
    return;
  }
  if (phase_ == Phase::Playing) {
    // After a scripted game both ends have all they need: the other going is no fault.
    if (peer_finished_ && session_->finished()) {
      fail("The game is over on both ends");
      return;
    }
    if (reconnect_ms_ > 0 && !session_->ended()) {
      pause_for_reconnection();
      return;
    }
    const std::string left = std::string("Player ") + (hosting_ ? "2" : "1") + " has left";
    session_->end(Bye_Reason::Quit, left, false);
    fail(left);
  } else if (hosting_) {
    // The joiner went before the game began; the host goes on waiting for none other.
    fail("Player 2 left before the game began");
  } else if (const auto refusal = link_->refusal()) {
    if (*refusal == Refusal_Note::Full)
      fail("The host already has a second player");
    else
      fail(code_.empty() ? "The host wants a join code: ask the host for it"
                         : "The host did not take the join code " + code_ + ": ask the host for it again");
  } else {
    fail(welcomed_ ? "The host closed the connection" : no_host_message_);
  }
}

void Net_Match::fail(std::string message) {
  // The first reason wins: a joiner told that the host is busy keeps that message when the
  // disconnect follows.
  if (phase_ == Phase::Ended) return;
  phase_ = Phase::Ended;
  message_ = std::move(message);
}

void Net_Match::send(const Packet& packet) {
  const auto bytes = write_packet(packet);
  // Does nothing while no peer is connected, so callers need not check first.
  link_->send_reliable(bytes);
}

}  // namespace orbivar::net
