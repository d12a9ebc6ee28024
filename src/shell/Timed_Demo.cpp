#include "shell/Timed_Demo.h"

#include <sys/resource.h>

#include <QMetaObject>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <system_error>

#include "game/Sync_Test.h"
#include "platform/Scripted_Key_State.h"
#include "platform/Virtual_Clock.h"
#include "shell/Input_Driver.h"
#include "shell/Orbivarp.h"
#include "shell/State_Line.h"

namespace orbivar {

namespace {

double wall_ms() {
  using namespace std::chrono;
  // A steady clock does not jump when the system time is set, but its start is arbitrary, so only
  // differences between two readings mean anything.
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double process_cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void print_line(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

}  // namespace

// The counter's address is kept and read again later, so the counter must outlive this object.
Tick_Figures::Tick_Figures(const std::uint64_t& pictures_presented)
    : histogram_(Bins, 0), pictures_presented_(&pictures_presented) {}

void Tick_Figures::tick() {
  const double now = wall_ms();
  // The first tick only sets the starting points: N ticks give N - 1 intervals.
  if (first_tick_ms_ < 0.0) {
    first_tick_ms_ = now;
    cpu_at_first_tick_ = process_cpu_seconds();
    pictures_at_first_tick_ = *pictures_presented_;
  } else {
    const double interval = now - last_tick_ms_;
    // An interval of 16.684 ms falls in bin 1668, which covers 16.68 to 16.69 ms. Anything of a
    // second or more is held to the last bin, so the index stays inside the histogram.
    ++histogram_[std::min(Bins - 1, static_cast<std::size_t>(std::max(0.0, interval) / Bin_Ms))];
    ++intervals_;
    interval_sum_ms_ += interval;
    longest_ms_ = std::max(longest_ms_, interval);
  }
  last_tick_ms_ = now;
  ++frames_;
}

void Tick_Figures::finish() {
  cpu_at_end_ = process_cpu_seconds();
  pictures_at_end_ = *pictures_presented_;
}

// The upper edge of the bin holding the interval a sorted list would have at
// 99 % of its length: never below the exact figure, at most a bin above it.
double Tick_Figures::percentile_99() const {
  if (intervals_ == 0) return 0.0;
  // Zero-based: with 200 intervals the rank is 198, the 199th shortest, and the loop stops at the
  // first bin that brings the count to 199.
  const std::uint64_t rank = std::min(intervals_ - 1, intervals_ * 99 / 100);
  std::uint64_t seen = 0;
  // The last bin is left out because it has no upper edge; a rank that falls there is answered
  // with the longest interval.
  for (std::size_t bin = 0; bin + 1 < Bins; ++bin) {
    seen += histogram_[bin];
    if (seen > rank) return std::min(longest_ms_, static_cast<double>(bin + 1) * Bin_Ms);
  }
  return longest_ms_;
}

namespace {

// Scripts read this line: "0.120", never "0,120" under a German desktop, which
// printf would follow once Qt has set the program's locale from the desktop's.
std::string c_fixed(double value, int decimals) {
  char text[64];
  const auto [end, fault] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  return fault == std::errc{} ? std::string(text, end) : "-";
}

}  // namespace

std::string Tick_Figures::Report() const {
  const double mean = intervals_ == 0 ? 0.0 : interval_sum_ms_ / static_cast<double>(intervals_);
  const double p99 = percentile_99();
  const double seconds = first_tick_ms_ < 0.0 ? 0.0 : (last_tick_ms_ - first_tick_ms_) / 1000.0;
  const double cpu = seconds > 0.0 ? 100.0 * (cpu_at_end_ - cpu_at_first_tick_) / seconds : 0.0;
  return "timedemo: " + std::to_string(frames_) + " frames, " + c_fixed(seconds, 3) + " s, mean tick " +
         c_fixed(mean, 2) + " ms, p99 tick " + c_fixed(p99, 2) + " ms, cpu " + c_fixed(cpu, 1) + " %, pictures " +
         std::to_string(pictures_at_end_ - pictures_at_first_tick_);
}

Timed_Demo::Timed_Demo(TMainForm1& main_form, int ticks)
    : main_form_(main_form), ticks_wanted_(ticks), figures_(main_form.Pictures_Presented) {
  // The observer holds a bare this, so this object must still exist whenever the form calls it.
  main_form_.Tick_Observer = [this] { on_tick(); };
}

// Counted from the first demo tick, so start-up (rendering the rotations) is not in the figures.
// A game started from the demo (a press of the switch) is counted on: the run ends all the same.
void Timed_Demo::on_tick() {
  // The close is only queued when the run ends, so further ticks may arrive before it; finished_
  // keeps them from being counted or reported twice.
  if (finished_ || main_form_.Game_Mode() == Mode_Exiting) return;
  if (figures_.frames() == 0 && main_form_.Game_Mode() != Mode_Demo) return;
  figures_.tick();
  if (static_cast<int>(figures_.frames()) < ticks_wanted_) return;
  finished_ = true;
  figures_.finish();
  print_line(figures_.Report());
  // Close once this tick is over, the way a player's close would.
  QMetaObject::invokeMethod(
      &main_form_,
      [this] {
        // Read in the queued call, because on_tick runs inside the last tick and the state could
        // still change before that tick is over.
        print_line(State_Line(main_form_));
        if (main_form_.The_Animation) {
          const Game_State state(*main_form_.The_Animation, main_form_, main_form_.Game_Time().real(),
                                 main_form_.Game_Time());
          print_line(Hash_Line(state.hash()));
        }
        main_form_.close();
      },
      Qt::QueuedConnection);
}

void Prepare_Replay(TMainForm1& main_form, const Input_Script& script) {
  // A file without a seed gets a fixed one, so that it plays the same way each time.
  main_form.Random_Seed = script.seed.value_or(1);
  main_form.Start_Client_Size = script.window ? QSize(script.window->width, script.window->height)
                                              : QSize(Design_Client_Width, Design_Client_Height);
  main_form.Keep_Settings_File = true;
}

// Only references to the clock, keys and driver are captured, and they are used when Started
// fires, so all three must live until then. If owner is destroyed first, Qt drops the queued run.
void Drive_From_File(TMainForm1& main_form, const Input_Script& script, QObject* owner, Virtual_Clock& clock,
                     Scripted_Key_State& keys, std::unique_ptr<Input_Driver>& driver, std::function<void()> run) {
  Prepare_Replay(main_form, script);
  main_form.Window_Key_Handler = [](std::int32_t) {};  // only the file plays
  // The game's timers are taken over at once; the loop waits until start-up is over.
  main_form.Started = [&main_form, owner, &clock, &keys, &driver, run = std::move(run)] {
    driver = std::make_unique<Input_Driver>(main_form, clock, keys);
    QMetaObject::invokeMethod(owner, run, Qt::QueuedConnection);
  };
}

Scripted_Timed_Demo::Scripted_Timed_Demo(TMainForm1& main_form, Input_Script script, int ticks, Virtual_Clock& clock,
                                         Scripted_Key_State& keys, int sync_rollback)
    : main_form_(main_form),
      script_(std::move(script)),
      ticks_wanted_(ticks),
      clock_(clock),
      keys_(keys),
      figures_(main_form.Pictures_Presented),
      sync_rollback_(sync_rollback) {
  // Passes the member script_, since the parameter has already been moved from. driver_ stays
  // empty until Started fires, which is before run() is called.
  Drive_From_File(main_form_, script_, this, clock_, keys_, driver_, [this] { run(); });
}

Scripted_Timed_Demo::~Scripted_Timed_Demo() = default;

void Scripted_Timed_Demo::run() {
  std::unique_ptr<Sync_Test> sync;
  // Created here and not in the constructor because it needs the driver, which exists only after
  // start-up.
  if (sync_rollback_ > 0) sync = std::make_unique<Sync_Test>(sync_rollback_, *driver_, keys_, main_form_.Switch_Keys());
  std::size_t next = 0;
  for (int i = 0; i < ticks_wanted_ && main_form_.Game_Mode() != Mode_Exiting; ++i) {
    figures_.tick();
    // Must come before script_tick, which moves next past this tick's input lines; the sync test
    // has to store where they begin. Its saving and re-running fall between two figures_.tick()
    // calls, so they count in the tick times.
    if (sync) sync->before_tick(next);
    driver_->script_tick(script_.events, next);
    if (sync) sync->after_tick(script_.events);
  }
  figures_.finish();
  print_line(figures_.Report());
  final_state_ = State_Line(main_form_);
  print_line(final_state_);
  // Without a game state no hash line is printed and final_hash_ stays 0.
  if (Game_State* state = driver_->state()) {
    final_hash_ = state->hash();
    print_line(Hash_Line(final_hash_));
  }
  if (sync) {
    for (const std::string& line : sync->Report()) print_line(line);
    sync_mismatches_ = sync->mismatches();
  }
  main_form_.close();
}

}  // namespace orbivar
