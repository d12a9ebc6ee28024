// Runs every registered figure (or those whose name holds the first argument)
// and prints one "name: value" line for each, in the figures' order.
#include "Bench_Registry.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include <QGuiApplication>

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
