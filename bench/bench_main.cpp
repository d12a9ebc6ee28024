// Runs every registered figure and prints "name: value" lines, in registration order.
#include "Bench_Registry.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace bench {

std::vector<Figure>& figures() {
  static std::vector<Figure> all;
  return all;
}

double median_us(const std::function<void()>& fn, int repeats) {
  std::vector<double> times;
  times.reserve(static_cast<std::size_t>(repeats));
  for (int i = 0; i < repeats; ++i) {
    auto start = std::chrono::steady_clock::now();
    fn();
    auto stop = std::chrono::steady_clock::now();
    times.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

double memcpy_us(std::size_t bytes, int repeats) {
  std::vector<unsigned char> a(bytes, 1), b(bytes, 2);
  return median_us([&] {
    std::memcpy(b.data(), a.data(), bytes);
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }, repeats);
}

}  // namespace bench

int main(int argc, char** argv) {
  QGuiApplication::setAttribute(Qt::AA_Use96Dpi);
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QGuiApplication app(argc, argv);
  auto all = bench::figures();
  std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
  const char* only = argc > 1 ? argv[1] : nullptr;
  for (const auto& figure : all) {
    if (only && figure.name.find(only) == std::string::npos) continue;
    double value = figure.measure();
    std::printf("%s: %.3f\n", figure.name.c_str(), value);
    std::fflush(stdout);
  }
  return 0;
}
