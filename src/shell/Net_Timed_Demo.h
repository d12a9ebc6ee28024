// Scripted netplay: two processes, each driven by its own input file, play one game
// over the network at the real tick pace, then print the state, the hash and the figures.
#pragma once

#include <QObject>

class QLabel;
#include <cstdint>
#include <memory>
#include <string>

#include "net/Net_Match.h"
#include "platform/Input_Script.h"
#include "shell/Net_Play.h"

namespace orbivar {

class Input_Driver;
class Scripted_Key_State;
class TMainForm1;
class Virtual_Clock;
class Cabinet_Rollback;

// The host's part of the handshake: its seed, playfield and every setting the rules
// read, from its settings file with its input file's setting lines over them.
net::Settings_Packet Host_Game_Settings(const Input_Script& script, const std::string& settings_path);

// The joiner plays the host's game: the host's seed, playfield and settings replace its own.
void Take_Host_Settings(Input_Script& script, const net::Settings_Packet& settings);

// This end's relay, "USER@HOST:PORT" or empty, from its settings file with `overrides` (an
// input file's setting lines) over it.
std::string Read_Relay_Setting(const std::string& settings_path,
                               const std::vector<std::pair<std::string, std::string>>& overrides);

// "netplay: ticks N, rollbacks R, longest rollback L, stalls S, waits W, input delay D-E, rtt-ms A
// (mean B), mismatches M, reconnections C, watchers V", D and E the least and the most input delay
// this end played with, A the round trip at the end and B over the game
std::string Netplay_Line(const net::Session_Stats& stats, std::uint32_t round_trip_ms, std::uint32_t reconnections,
                         std::uint32_t watchers);

class Net_Timed_Demo final : public QObject {
 public:
  // `options`: this end's own, from its settings file and its input file's setting lines.
  Net_Timed_Demo(TMainForm1& main_form, Input_Script script, int ticks, Virtual_Clock& clock, Scripted_Key_State& keys,
                 net::Net_Match& match, Net_Play_Options options, std::string settings_folder);
  ~Net_Timed_Demo() override;

  // 0 when both ends reached the last tick; 1 when the game stopped early (message on stderr).
  int exit_code() const { return exit_code_; }

 private:
  void run();
  net::Net_Input local_input(std::uint32_t tick);
  void report_stop();
  // A run that reached its tick: the state, hash and netplay lines, then the window closes (exit 0).
  void finish(const std::string& netplay_line);
  void skip_to(std::uint32_t tick);
  void watch();
  void show_waiting(const std::string& text);

  TMainForm1& main_form_;
  Input_Script script_;
  int ticks_wanted_;
  Virtual_Clock& clock_;
  Scripted_Key_State& keys_;
  net::Net_Match& match_;
  Net_Play_Options options_;
  std::string settings_folder_;
  std::unique_ptr<Input_Driver> driver_;
  std::unique_ptr<Cabinet_Rollback> game_;
  std::unique_ptr<Scripted_Key_State> local_keys_;
  std::size_t next_event_ = 0;
  bool gate_ = false;  // the file's mouse press over the cabinet, as in a replay
  int exit_code_ = 1;
  QLabel* waiting_ = nullptr;  // the window's child
  std::string shown_waiting_;
};

}  // namespace orbivar
