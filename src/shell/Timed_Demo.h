// The timed demo: after the real start-up, N ticks of the demo at the configured
// frame limit, then one line of figures and the ordinary close (settings saved).
#pragma once

#include <QObject>
#include <cstdint>
#include <vector>

namespace orbivar {

class TMainForm1;

class Timed_Demo final : public QObject {
 public:
  Timed_Demo(TMainForm1& main_form, int ticks);

  // "timedemo: <frames> frames, <seconds> s, mean tick <ms> ms, p99 tick <ms> ms, cpu <percent> %"
  std::string Report() const;

 private:
  void on_tick();
  static double process_cpu_seconds();

  TMainForm1& main_form_;
  int ticks_wanted_;
  std::vector<double> intervals_ms_;
  double first_tick_ms_ = -1.0, last_tick_ms_ = -1.0;
  double cpu_at_first_tick_ = 0.0, cpu_at_end_ = 0.0;
  std::uint64_t frames_ = 0;
  bool finished_ = false;
};

}  // namespace orbivar
