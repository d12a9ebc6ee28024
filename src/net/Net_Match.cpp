// The handshake as a small state machine on each end; every packet is read through the
// checked reader, and anything out of place for the phase is dropped and counted.
#include "net/Net_Match.h"

#include <algorithm>
#include <utility>

namespace orbivar::net {

namespace {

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
  match->no_host_message_ = "No host answered at " + address.host + ":" + std::to_string(address.port) + " within " +
                            std::to_string((wait_milliseconds + 999) / 1000) + " s";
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

Net_Match::Phase Net_Match::service(std::uint32_t wait_milliseconds) {
  link_->service(*this, wait_milliseconds);
  if (relay_ && phase_ != Phase::Ended) {
    if (std::string trouble = relay_->trouble(); !trouble.empty()) {
      if (session_) session_->end(Bye_Reason::Quit, trouble, false);
      fail(std::move(trouble));
    }
  }
  if (phase_ == Phase::Playing && link_->connected()) session_->observe_round_trip(link_->round_trip_milliseconds());
  if (phase_ == Phase::Playing && session_->ended()) fail(session_->end_message());
  return phase_;
}

Rollback_Session& Net_Match::begin(Rollback_Game& game, Session_Config config) {
  config.local_player = local_player();
  // The host's first tick follows our start by its trip, half the round trip: waited in
  // whole ticks, so the host's first inputs are here before we may need them.
  if (!hosting_ && link_->connected()) {
    const std::uint32_t one_way = link_->round_trip_milliseconds() / 2;
    const auto tick = static_cast<std::uint32_t>(std::max(config.tick_milliseconds, 1));
    config.start_wait_ticks = one_way < tick / 2 ? 0 : (one_way + tick - 1) / tick;
  }
  session_ = std::make_unique<Rollback_Session>(game, *link_, config);
  if (link_->connected()) session_->observe_round_trip(link_->round_trip_milliseconds());
  phase_ = Phase::Playing;
  if (!hosting_) send(start_);
  return *session_;
}

void Net_Match::say_finished() {
  if (said_finished_ || !session_) return;
  said_finished_ = true;
  send(Bye_Packet{Bye_Reason::Game_Over, session_->current_tick()});
}

void Net_Match::leave() {
  if (session_) {
    session_->end(Bye_Reason::Quit, "You left the game");
  } else {
    send(Bye_Packet{Bye_Reason::Quit, 0});
  }
  link_->disconnect();
  if (phase_ != Phase::Ended) fail("You left the game");
}

std::uint32_t Net_Match::dropped_packets() const {
  return dropped_packets_ + link_->dropped_packets() + (session_ ? session_->stats().dropped_packets : 0);
}

void Net_Match::on_connected() {
  if (!hosting_) send(Hello_Packet{version_});
}

void Net_Match::on_packet(std::uint8_t channel, std::span<const std::uint8_t> bytes) {
  if (phase_ == Phase::Ended) return;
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
  if (hosting_) {
    handshake_as_host(*read.packet);
  } else {
    handshake_as_joiner(*read.packet);
  }
}

void Net_Match::handshake_as_host(const Packet& packet) {
  // The joiner's start says its game is built and running: the host's tick 0 follows.
  if (std::holds_alternative<Start_Packet>(packet) && welcomed_) {
    phase_ = Phase::Ready;
    return;
  }
  const auto* hello = std::get_if<Hello_Packet>(&packet);
  if (hello == nullptr || welcomed_) {
    ++dropped_packets_;
    return;
  }
  if (hello->version != Protocol_Version) {
    send(Refused_Packet{Refusal::Version_Mismatch, Protocol_Version});
    link_->disconnect();
    fail(version_message("Player 2's copy", hello->version, Protocol_Version));
    return;
  }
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
  if (phase_ == Phase::Playing) {
    // After a scripted game both ends have all they need: the other going is no fault.
    if (peer_finished_ && session_->finished()) {
      fail("The game is over on both ends");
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
  if (phase_ == Phase::Ended) return;
  phase_ = Phase::Ended;
  message_ = std::move(message);
}

void Net_Match::send(const Packet& packet) {
  const auto bytes = write_packet(packet);
  link_->send_reliable(bytes);
}

}  // namespace orbivar::net
