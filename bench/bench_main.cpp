// Runs every registered figure (or those whose name holds the argument) and
// prints one "name: value" line for each, in the figures' order; with
// --repeat N each figure is measured N times and the line gives the median,
// then the least and the greatest.
#include "Bench_Registry.h"

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QGuiApplication>

int main(int argc, char** argv) {
  // glibc raises its thresholds for returning memory as large blocks are freed,
  // so a figure measured after the 1080p ones would start up on memory that
  // earlier figures left mapped. Fixed at their defaults, every figure sees
  // memory as a freshly started game does, whatever ran before it.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  mallopt(M_TRIM_THRESHOLD, 128 * 1024);
  QGuiApplication::setAttribute(Qt::AA_Use96Dpi);
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QGuiApplication app(argc, argv);
  auto all = bench::figures();
  std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
  const char* only = nullptr;
  int repeat = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--repeat" && i + 1 < argc) {
      repeat = std::max(1, std::atoi(argv[++i]));
    } else if (argument.rfind("--", 0) == 0) {
      std::fprintf(stderr, "usage: orbivar_bench [--repeat N] [part of a figure's name]\n");
      return 2;
    } else {
      only = argv[i];
    }
  }
  for (const auto& figure : all) {
    if (only && figure.name.find(only) == std::string::npos) continue;
    std::vector<double> values;
    for (int run = 0; run < repeat; ++run) values.push_back(figure.measure());
    std::sort(values.begin(), values.end());
    const double median = values[values.size() / 2];
    if (repeat == 1)
      std::printf("%s: %.3f\n", figure.name.c_str(), median);
    else
      std::printf("%s: %.3f (min %.3f, max %.3f, %d runs)\n", figure.name.c_str(), median, values.front(),
                  values.back(), repeat);
    std::fflush(stdout);
  }
  return 0;
}
