// Runs every registered figure (or those whose name holds the first argument)
// and prints one "name: value" line for each, in the figures' order.
#include "Bench_Registry.h"

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <string>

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
  const char* only = argc > 1 ? argv[1] : nullptr;
  for (const auto& figure : all) {
    if (only && figure.name.find(only) == std::string::npos) continue;
    double value = figure.measure();
    std::printf("%s: %.3f\n", figure.name.c_str(), value);
    std::fflush(stdout);
  }
  return 0;
}
