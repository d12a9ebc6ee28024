// Netplay in the cabinet's window: this end's player on the live keys, the other end's
// inputs over the network, each tick through the rollback session at the tick pace.
#pragma once

#include <QObject>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/Net_Match.h"

class QLabel;
class QWidget;

namespace orbivar {

class Cabinet_Rollback;
class Input_Driver;
class Key_State;
class Scripted_Key_State;
class TMainForm1;
class Virtual_Clock;

// The host's settings as a network game plays them: the engine's playfield keeps its
// design size on both ends (each window scales the picture to its own size), and a
// one-player game type becomes co-op, since two players are in the game.
void Shape_For_Network(net::Settings_Packet& settings);

struct Net_Play_Options {
  int input_delay_ticks = 0;  // the least, while the delay follows the round trip
  int max_rollback_ticks = 8;
  std::string recordings_folder;  // where the recordings of a game that went out of step go
  bool adapt_input_delay = true;  // else the delay is always input_delay_ticks
};

// The host's "netplay: others join at ..." line on stdout once the address to give is known,
// and on stderr what to do when the router opened no port; nullopt while it is not known yet
// (and after it was told).
std::optional<net::Net_Match::Join_Line> Print_Join_Line(net::Net_Match& match);

// This player's own network settings, from the settings file with `overrides` (an input
// file's setting lines) over it, clamped; no recordings folder. A line's Net_Input_Delay_Ticks
// is "auto" (the delay follows the round trip) or a number, a delay that stays; the file's
// number is the least of a delay that follows the trip unless Net_Input_Delay_Auto is 0.
Net_Play_Options Read_Net_Play_Options(const std::string& settings_path,
                                       const std::vector<std::pair<std::string, std::string>>& overrides = {});

// How this end's session plays: its own delay and rollback limit, the delay following the
// round trip, and `tick_milliseconds` the game's tick.
net::Session_Config Session_Config_Of(const Net_Play_Options& options, std::uint32_t tick_milliseconds);

// The line over the top of the cabinet that says what the network is doing (hidden until
// shown), and showing it there with `text`, centred and above the picture.
QLabel* Make_Net_Status_Label(QWidget& form);
void Show_Net_Status(QLabel& label, const QWidget& form, const QString& text);

class Net_Play final : public QObject {
 public:
  // Takes the window's game from the end of its start-up; `settings` are the host's
  // (their seed seeds this end's game). The settings file is left as it is.
  Net_Play(TMainForm1& main_form, const net::Settings_Packet& settings, Virtual_Clock& clock, Scripted_Key_State& keys,
           Key_State& live_keys, net::Net_Match& match, Net_Play_Options options);
  ~Net_Play() override;

  // Ticks this window's game has run since the session began (also alone, after the other end left).
  std::uint32_t ticks() const { return ticks_; }
  // Why the network game stopped; empty while it runs or waits.
  const std::string& message() const { return message_; }
  const QLabel& status() const { return *status_; }
  // Told once when the network game ends by the other end (it left, by the panel or by
  // going away, or the games went out of step), with what to tell this player, or by this
  // end's Demo (with nothing to tell): the window's own player goes back to a game of its
  // own. Null: this window plays on alone.
  // Called from inside a tick: whatever it does to the window waits for the event loop.
  std::function<void(const std::string& message)> Ended;
  // One look at the network and, when one is due, one tick; the pacer calls it.
  void step();

 protected:
  // A click on the cabinet's own buttons would change one end's game alone: in a shared
  // game the panel is worked by the switches and keys, which both ends hear.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void begin();
  void start_session();
  void stop_session();
  void play_alone();
  void watch_leaving();
  void end_by_other_end(std::string message);
  void tick_session();
  net::Net_Input local_input();
  void show_status(const std::string& text);
  void show_watchers();
  std::string waiting_line() const;
  void write_recordings();

  TMainForm1& main_form_;
  Virtual_Clock& clock_;
  Scripted_Key_State& keys_;
  Key_State& live_keys_;
  net::Net_Match& match_;
  Net_Play_Options options_;
  std::unique_ptr<Input_Driver> driver_;
  std::unique_ptr<Cabinet_Rollback> game_;
  net::Rollback_Session* session_ = nullptr;
  QLabel* status_ = nullptr;    // the window's child
  QLabel* watchers_ = nullptr;  // how many watch the host's game, in a corner of the cabinet
  std::size_t watchers_shown_ = 0;
  QTimer pacer_;
  std::chrono::steady_clock::time_point next_tick_{};
  std::optional<std::chrono::steady_clock::time_point> stalled_since_;  // waiting on the other end's inputs
  static constexpr std::chrono::milliseconds Stall_Shown_After{500};
  std::optional<net::Net_Input> pending_;
  std::vector<std::int32_t> presses_;  // keys the window got since the last tick
  std::array<bool, 3> gates_{};        // the mouse, keys-elsewhere and message gates, as the window set them
  bool stepping_ = false;              // a tick pumps events, and the pacer's may be among them
  bool alone_ = false;                 // the other end has gone: this window plays on by itself
  bool left_ = false;                  // a player left by the panel (or the game ended for the other end)
  std::uint32_t ticks_ = 0;
  std::string message_;
  std::string router_advice_;  // what to do when the router opened no port
};

}  // namespace orbivar
