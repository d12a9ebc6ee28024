// Steady figures: samples of thread CPU time, subject and floor interleaved,
// taken until the median holds still.
#include "Bench_Registry.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

std::vector<Figure>& figures() {
  static std::vector<Figure> all;
  return all;
}

namespace {

// Long enough that the clock's own cost and resolution vanish in it.
constexpr double Min_Sample_Us = 1000.0;
constexpr int Warm_Up_Calls = 3;
// Checked every so often once Min_Seconds have passed: the median has settled
// when it moved less than this fraction since the last check.
constexpr double Check_Every_Seconds = 0.25;
constexpr double Settled_Change = 0.002;

double thread_cpu_us() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

double median_of(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// One timed subject: how many calls make a sample, and the time of one call.
class Timed {
 public:
  Timed(const std::function<void()>& subject, const std::function<void()>& prepare)
      : subject_(subject), prepare_(prepare) {
    double one = 0;
    for (int i = 0; i < Warm_Up_Calls; ++i) one = sample_us();
    if (!prepare_ && one > 0 && one < Min_Sample_Us)
      calls_ = static_cast<int>(std::min(1e6, std::ceil(Min_Sample_Us / one)));
  }

  // CPU time of one call, averaged over the sample's calls.
  double sample_us() {
    if (prepare_) prepare_();
    const double start = thread_cpu_us();
    for (int i = 0; i < calls_; ++i) subject_();
    return (thread_cpu_us() - start) / calls_;
  }

 private:
  const std::function<void()>& subject_;
  const std::function<void()>& prepare_;
  int calls_ = 1;
};

// Gathers samples from `take` until the median has settled, and returns it.
template <typename Take>
double settled_median(Take take) {
  using Wall = std::chrono::steady_clock;
  const auto start = Wall::now();
  const auto seconds = [&] { return std::chrono::duration<double>(Wall::now() - start).count(); };
  std::vector<double> samples;
  samples.reserve(4096);
  double next_check = Min_Seconds, last = -1;
  for (;;) {
    samples.push_back(take());
    const double now = seconds();
    if (now < next_check) continue;
    const double median = median_of(samples);
    if (now >= Max_Seconds || (last > 0 && std::abs(median - last) <= Settled_Change * last)) return median;
    last = median;
    next_check = now + Check_Every_Seconds;
  }
}

}  // namespace

double steady_us(const std::function<void()>& subject, const std::function<void()>& prepare) {
  Timed timed(subject, prepare);
  return settled_median([&] { return timed.sample_us(); });
}

double steady_ratio(const std::function<void()>& subject, const std::function<void()>& floor,
                    const std::function<void()>& prepare) {
  Timed timed_subject(subject, prepare);
  const std::function<void()> nothing;
  Timed timed_floor(floor, nothing);
  return settled_median([&] {
    const double s = timed_subject.sample_us();
    const double f = timed_floor.sample_us();
    return f > 0 ? s / f : 0.0;
  });
}

double steady_ratio_vs_copy(const std::function<void()>& subject, void* to, const void* from, std::size_t bytes,
                            const std::function<void()>& prepare) {
  const std::function<void()> copy = [&] {
    std::memcpy(to, from, bytes);
    benchmark::DoNotOptimize(to);
    benchmark::ClobberMemory();
  };
  return steady_ratio(subject, copy, prepare);
}

double steady_ratio_vs_memcpy(const std::function<void()>& subject, std::size_t bytes,
                              const std::function<void()>& prepare) {
  std::vector<unsigned char> from(bytes, 1), to(bytes, 2);
  return steady_ratio_vs_copy(subject, to.data(), from.data(), bytes, prepare);
}

}  // namespace bench
