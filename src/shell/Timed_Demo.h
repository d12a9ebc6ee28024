// Timed runs: N ticks of the demo in real time, or N ticks driven by an input file
// on a virtual clock as fast as the machine allows; each prints its figures and
// the state line, then closes.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Input_Script.h"

namespace orbivar {

class Input_Driver;
class Scripted_Key_State;
class Sync_Test;
class TMainForm1;
class Virtual_Clock;

// Tick intervals, processor time and pictures of a run, reported as the "timedemo:"
// line. The intervals are counted in a histogram of fixed size, so a run of any
// length costs the same memory.
class Tick_Figures {
 public:
  // `pictures_presented`: the window's count of pictures, read at the first tick and at the end.
  explicit Tick_Figures(const std::uint64_t& pictures_presented);
  void tick();  // at the start of every counted tick
  void finish();
  // "timedemo: <frames> frames, <seconds> s, mean tick <ms> ms, p99 tick <ms> ms, cpu <percent> %,
  // pictures <pictures>"
  std::string Report() const;
  std::uint64_t frames() const { return frames_; }

 private:
  double percentile_99() const;

  // Hundredths of a millisecond up to a second; the last bin holds everything longer.
  static constexpr std::size_t Bins = 100'000 + 1;
  static constexpr double Bin_Ms = 0.01;
  std::vector<std::uint32_t> histogram_;
  std::uint64_t intervals_ = 0;
  double interval_sum_ms_ = 0.0, longest_ms_ = 0.0;
  double first_tick_ms_ = -1.0, last_tick_ms_ = -1.0;
  double cpu_at_first_tick_ = 0.0, cpu_at_end_ = 0.0;
  std::uint64_t frames_ = 0;
  const std::uint64_t* pictures_presented_;
  std::uint64_t pictures_at_first_tick_ = 0, pictures_at_end_ = 0;
};

// After the real start-up, N ticks of the demo at the configured frame limit,
// then the figures, the state line and the ordinary close (settings saved).
class Timed_Demo final : public QObject {
 public:
  Timed_Demo(TMainForm1& main_form, int ticks);
  std::string Report() const { return figures_.Report(); }

 private:
  void on_tick();

  TMainForm1& main_form_;
  int ticks_wanted_;
  Tick_Figures figures_;
  bool finished_ = false;
};

// N ticks driven by an input file on a virtual clock: nothing waits for real time.
// The settings file is read (under the file's settings) and never written.
class Scripted_Timed_Demo final : public QObject {
 public:
  // With `sync_rollback` K > 0, every tick is also checked by rolling back K ticks (see Sync_Test).
  Scripted_Timed_Demo(TMainForm1& main_form, Input_Script script, int ticks, Virtual_Clock& clock,
                      Scripted_Key_State& keys, int sync_rollback = 0);
  ~Scripted_Timed_Demo() override;

  // The state line the run ended in; empty until it has run.
  const std::string& Final_State() const { return final_state_; }
  // The game's hash after the last tick.
  std::uint64_t Final_Hash() const { return final_hash_; }
  // Ticks whose re-simulation gave another hash (always 0 without a sync test).
  int Sync_Mismatches() const { return sync_mismatches_; }

 private:
  void run();

  TMainForm1& main_form_;
  Input_Script script_;
  int ticks_wanted_;
  Virtual_Clock& clock_;
  Scripted_Key_State& keys_;
  std::unique_ptr<Input_Driver> driver_;
  Tick_Figures figures_;
  int sync_rollback_;
  std::string final_state_;
  std::uint64_t final_hash_ = 0;
  int sync_mismatches_ = 0;
};

// What every replay of a file sets before start-up: seed, start-up window, no settings written.
void Prepare_Replay(TMainForm1& main_form, const Input_Script& script);
// A run the file alone plays: prepared as a replay, the window's keys ignored, and once
// start-up is over an Input_Driver takes the game's timers and `run` is queued on `owner`.
void Drive_From_File(TMainForm1& main_form, const Input_Script& script, QObject* owner, Virtual_Clock& clock,
                     Scripted_Key_State& keys, std::unique_ptr<Input_Driver>& driver, std::function<void()> run);

}  // namespace orbivar
