// Watching a network game in the cabinet's window: handed the game as the players agree on
// it, then their confirmed inputs, it runs a few ticks behind them at the tick pace, with its
// pictures and sounds, and nothing this end does reaches the game.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "net/Net_Match.h"

class QLabel;

namespace orbivar {

class Cabinet_Rollback;
class Input_Driver;
class Key_State;
class Scripted_Key_State;
class TMainForm1;
class Virtual_Clock;

// A watcher stays this many confirmed ticks behind the players, as the line allows.
inline constexpr std::size_t Watch_Behind_Ticks = 4;

// One tick's time of a watched game: its next confirmed tick, or two when it has fallen
// more than twice Watch_Behind_Ticks behind, so it catches up; never past `limit`. Each
// tick is checked against the players' hash where one came for it.
struct Watched_Ticks {
  int run = 0;
  std::uint32_t agreed = 0;                // the players' hashes this game matched
  std::optional<std::uint32_t> parted_at;  // the tick where it did not (nothing runs after it)
};
Watched_Ticks Run_Watched_Ticks(net::Net_Match& match, net::Rollback_Game& game, std::uint32_t& tick,
                                std::uint32_t limit = UINT32_MAX);

class Net_Watch final : public QObject {
 public:
  // Takes the window's game from the end of its start-up; `settings` are the host's.
  Net_Watch(TMainForm1& main_form, const net::Settings_Packet& settings, Virtual_Clock& clock, Scripted_Key_State& keys,
            Key_State& live_keys, net::Net_Match& match);
  ~Net_Watch() override;

  // The tick the window shows; ticks run here since it was handed the game.
  std::uint32_t tick() const { return tick_; }
  std::uint32_t ticks_run() const { return ticks_run_; }
  // The players' hashes that came and matched this window's game at their ticks.
  std::uint32_t hashes_agreed() const { return hashes_agreed_; }
  const QLabel& status() const { return *status_; }
  // Told once when the watching ends: the game ended or went out of step (with what to tell
  // the viewer), or the viewer stopped watching (nothing to tell). Called from inside a step.
  std::function<void(const std::string& message)> Ended;
  // One look at the network and, when one is due, a tick or two; the pacer calls it.
  void step();
  // A press of the viewer's switch: the first says how to stop, a second soon after stops.
  void switch_pressed();

  static constexpr std::chrono::milliseconds Second_Press_Within{4000};

 protected:
  // The cabinet's buttons are the players': a click on them changes nothing here.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void begin();
  void end(std::string message);
  void show_status(const QString& text);

  TMainForm1& main_form_;
  Virtual_Clock& clock_;
  Scripted_Key_State& keys_;
  Key_State& live_keys_;
  net::Net_Match& match_;
  std::unique_ptr<Input_Driver> driver_;
  std::unique_ptr<Cabinet_Rollback> game_;
  QLabel* status_ = nullptr;  // the window's child
  QTimer pacer_;
  QTimer status_hider_;
  std::chrono::steady_clock::time_point next_tick_{};
  std::optional<std::chrono::steady_clock::time_point> first_press_;
  bool pad_down_ = false;
  bool stepping_ = false;
  bool ended_ = false;
  std::uint32_t tick_ = 0;
  std::uint32_t ticks_run_ = 0;
  std::uint32_t hashes_agreed_ = 0;
};

}  // namespace orbivar
