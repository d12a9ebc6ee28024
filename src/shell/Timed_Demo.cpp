#include "shell/Timed_Demo.h"

#include <sys/resource.h>

#include <QMetaObject>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>

#include "shell/Orbivarp.h"

namespace orbivar {

namespace {

double wall_ms() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Timed_Demo::Timed_Demo(TMainForm1& main_form, int ticks) : main_form_(main_form), ticks_wanted_(ticks) {
  intervals_ms_.reserve(static_cast<std::size_t>(std::max(ticks, 1)));
  main_form_.Tick_Observer = [this] { on_tick(); };
}

double Timed_Demo::process_cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Counted from the first demo tick, so start-up (rendering the rotations) is not in the figures.
void Timed_Demo::on_tick() {
  if (finished_ || main_form_.Game_Mode() != Mode_Demo) return;
  const double now = wall_ms();
  if (first_tick_ms_ < 0.0) {
    first_tick_ms_ = now;
    cpu_at_first_tick_ = process_cpu_seconds();
  } else {
    intervals_ms_.push_back(now - last_tick_ms_);
  }
  last_tick_ms_ = now;
  ++frames_;
  if (static_cast<int>(frames_) < ticks_wanted_) return;
  finished_ = true;
  cpu_at_end_ = process_cpu_seconds();
  std::printf("%s\n", Report().c_str());
  std::fflush(stdout);
  // Close once this tick is over, the way a player's close would.
  QMetaObject::invokeMethod(&main_form_, [this] { main_form_.close(); }, Qt::QueuedConnection);
}

std::string Timed_Demo::Report() const {
  std::vector<double> sorted = intervals_ms_;
  std::sort(sorted.begin(), sorted.end());
  const double mean = sorted.empty() ? 0.0 : std::accumulate(sorted.begin(), sorted.end(), 0.0) / sorted.size();
  const double p99 = sorted.empty() ? 0.0 : sorted[std::min(sorted.size() - 1, (sorted.size() * 99) / 100)];
  const double seconds = first_tick_ms_ < 0.0 ? 0.0 : (last_tick_ms_ - first_tick_ms_) / 1000.0;
  const double cpu = seconds > 0.0 ? 100.0 * (cpu_at_end_ - cpu_at_first_tick_) / seconds : 0.0;
  char line[200];
  std::snprintf(line, sizeof line, "timedemo: %llu frames, %.3f s, mean tick %.2f ms, p99 tick %.2f ms, cpu %.1f %%",
                static_cast<unsigned long long>(frames_), seconds, mean, p99, cpu);
  return line;
}

}  // namespace orbivar
