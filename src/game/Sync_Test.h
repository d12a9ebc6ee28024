// The sync test: after every tick of a scripted run, the state of K ticks earlier
// is restored and those K ticks run again silently; the hashes must agree.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/Game_State.h"
#include "platform/Input_Script.h"
#include "platform/Scripted_Key_State.h"

namespace orbivar {

class Scripted_Ticks;
class Switch_Aliases;

class Sync_Test {
 public:
  // Everything is allocated here, once: the run itself allocates nothing more.
  Sync_Test(int rollback_ticks, Scripted_Ticks& driver, Scripted_Key_State& keys, Switch_Aliases& switches);
  ~Sync_Test();

  // Before each tick: `next` is the index of the tick's first input line.
  void before_tick(std::size_t next);
  // After each tick: rolls back, runs the ticks again from the same input lines and compares.
  void after_tick(const std::vector<Input_Event>& events);

  int mismatches() const { return mismatches_; }
  // "sync-test: N ticks, rollback K, mismatches M", and the first difference when there is one.
  std::vector<std::string> Report() const;

 private:
  struct Entry;
  Entry& entry_of(std::uint32_t tick);
  // The three steps scripts/bench-instructions counts, kept out of line for it.
  [[gnu::noinline]] void keep(Entry& entry, std::size_t next);
  [[gnu::noinline]] void roll_back(const Entry& entry);
  static bool changes_settings(const std::vector<Input_Event>& events, std::size_t next, std::uint32_t last_tick);
  [[gnu::noinline]] void resimulate(const std::vector<Input_Event>& events, std::size_t next);

  int rollback_;
  Scripted_Ticks& driver_;
  Scripted_Key_State& keys_;
  Switch_Aliases& switches_;
  std::vector<std::unique_ptr<Entry>> ring_;
  std::unique_ptr<Game_State_Slot> first_run_;
  std::uint32_t ticks_ = 0;
  int mismatches_ = 0;
  int unchecked_ = 0;
  std::uint32_t first_mismatch_tick_ = 0;
  std::string first_mismatch_parts_;
};

}  // namespace orbivar
