// A tiny registry for the figures orbivar_bench prints as "name: value" lines.
// Each figure is a function measured within the one run, usually as a ratio
// against a memcpy of the same size, so that the machine's speed cancels out.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Figure {
  std::string name;
  std::function<double()> measure;
  int order;
};

std::vector<Figure>& figures();

struct Register {
  Register(std::string name, std::function<double()> measure, int order = 100) {
    figures().push_back({std::move(name), std::move(measure), order});
  }
};

// Median wall time of `repeats` calls of fn, in microseconds.
double median_us(const std::function<void()>& fn, int repeats);

// Median time of one memcpy of `bytes` bytes (cold buffers larger than the caches), in microseconds.
double memcpy_us(std::size_t bytes, int repeats = 31);

}  // namespace bench
