// A tiny registry for the figures orbivar_bench prints as "name: value" lines,
// and the steady measuring every figure should go through.
#pragma once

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

// Adds a figure at namespace scope of its own file:
//   const bench::Register mine("my_thing_vs_memcpy", [] { return ...; }, 40);
// Figures print in ascending `order`, then in registration order.
struct Register {
  Register(std::string name, std::function<double()> measure, int order = 100) {
    figures().push_back({std::move(name), std::move(measure), order});
  }
};

// How figures are measured, so that five runs on an idle machine agree within a
// few per cent:
//  - a sample is the calling thread's CPU time of one or more calls (enough
//    calls that a sample lasts a fair fraction of a millisecond), so another
//    program taking the processor away does not count;
//  - samples are taken until at least `Min_Seconds` have passed and the median
//    has stopped moving (or `Max_Seconds` have passed), and the median is kept;
//  - a ratio times its subject and its floor alternately in the same loop and
//    keeps the median of the pairwise ratios, so that both see the same caches,
//    clock frequency and neighbours.
// `prepare`, when given, runs untimed before every call of the subject (to
// restore a state the subject consumes). Calls with a `prepare` are timed one
// by one.
constexpr double Min_Seconds = 2.0;
constexpr double Max_Seconds = 8.0;

// Median time of one call of `subject`, in microseconds.
double steady_us(const std::function<void()>& subject, const std::function<void()>& prepare = {});

// Median of (time of one `subject` call) / (time of one `floor` call).
double steady_ratio(const std::function<void()>& subject, const std::function<void()>& floor,
                    const std::function<void()>& prepare = {});

// steady_ratio against one memcpy of `bytes` bytes between two buffers of that
// size: what copying the picture once costs, the floor of composing it.
double steady_ratio_vs_memcpy(const std::function<void()>& subject, std::size_t bytes,
                              const std::function<void()>& prepare = {});

// The same against one memcpy of `bytes` from `from` to `to`: buffers the subject
// itself works in, so subject and floor meet the same caches wherever those lie.
double steady_ratio_vs_copy(const std::function<void()>& subject, void* to, const void* from, std::size_t bytes,
                            const std::function<void()>& prepare = {});

}  // namespace bench
