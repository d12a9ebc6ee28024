#include "game/Sync_Test.h"

#include "game/Scripted_Ticks.h"

#include "platform/Switch_Aliases.h"

namespace orbivar {

// The state before a tick and the inputs in force then (held keys, where the
// presses go, the first input line of the tick): enough to run the tick again.
struct Sync_Test::Entry {
  Game_State_Slot slot;
  Scripted_Key_State::Held held;
  Switch_Aliases::Routing routing;
  std::size_t next = 0;
};

Sync_Test::Sync_Test(int rollback_ticks, Scripted_Ticks& driver, Scripted_Key_State& keys, Switch_Aliases& switches)
    : rollback_(rollback_ticks),
      driver_(driver),
      keys_(keys),
      switches_(switches),
      first_run_(std::make_unique<Game_State_Slot>()) {
  for (int i = 0; i <= rollback_; ++i) ring_.push_back(std::make_unique<Entry>());
}

Sync_Test::~Sync_Test() = default;

Sync_Test::Entry& Sync_Test::entry_of(std::uint32_t tick) {
  return *ring_[tick % static_cast<std::uint32_t>(ring_.size())];
}

void Sync_Test::keep(Entry& entry, std::size_t next) {
  driver_.state()->save(entry.slot);
  entry.held = keys_.held();
  entry.routing = switches_.routing();
  entry.next = next;
}

void Sync_Test::roll_back(const Entry& entry) {
  driver_.state()->restore(entry.slot);
  keys_.set_held(entry.held);
  switches_.set_routing(entry.routing);
}

void Sync_Test::resimulate(const std::vector<Input_Event>& events, std::size_t next) {
  for (int i = 0; i < rollback_; ++i) driver_.script_tick(events, next, Tick_Mode::Resimulate);
}

void Sync_Test::before_tick(std::size_t next) {
  Game_State* state = driver_.state();
  if (!state || rollback_ <= 0) return;
  keep(entry_of(state->tick() + 1), next);
}

void Sync_Test::after_tick(const std::vector<Input_Event>& events) {
  Game_State* state = driver_.state();
  if (!state || rollback_ <= 0) return;
  ++ticks_;
  const std::uint32_t tick = state->tick();
  if (tick < static_cast<std::uint32_t>(rollback_)) return;
  state->save(*first_run_);
  const Scripted_Key_State::Held held_after = keys_.held();
  const Switch_Aliases::Routing routing_after = switches_.routing();
  // Back to the state before the oldest of the last K ticks, and through them again.
  const Entry& from = entry_of(tick - static_cast<std::uint32_t>(rollback_) + 1);
  // The settings lie outside the game's value (as the settings window holds them), so
  // ticks run again across a change in the window would run on the changed settings.
  if (changes_settings(events, from.next, tick)) {
    ++unchecked_;
    return;
  }
  roll_back(from);
  resimulate(events, from.next);
  // The inputs after the last tick are the first run's (its lines were read again identically).
  keys_.set_held(held_after);
  switches_.set_routing(routing_after);
  if (state->hash() == Hash_Slot(*first_run_)) return;
  ++mismatches_;
  if (mismatches_ > 1) return;
  first_mismatch_tick_ = tick;
  const auto again = std::make_unique<Game_State_Slot>();
  state->save(*again);
  const auto first = Hash_Parts(*first_run_), second = Hash_Parts(*again);
  for (int p = 0; p < State_Part_Count; ++p)
    if (first[static_cast<std::size_t>(p)] != second[static_cast<std::size_t>(p)])
      first_mismatch_parts_ +=
          std::string(first_mismatch_parts_.empty() ? "" : ", ") + State_Part_Name(static_cast<State_Part>(p));
}

bool Sync_Test::changes_settings(const std::vector<Input_Event>& events, std::size_t next, std::uint32_t last_tick) {
  for (std::size_t i = next; i < events.size() && events[i].tick <= last_tick; ++i)
    if (events[i].kind == Input_Kind::Setting) return true;
  return false;
}

std::vector<std::string> Sync_Test::Report() const {
  std::vector<std::string> lines{"sync-test: " + std::to_string(ticks_) + " ticks, rollback " +
                                 std::to_string(rollback_) + ", mismatches " + std::to_string(mismatches_)};
  if (unchecked_ > 0)
    lines.push_back("sync-test: " + std::to_string(unchecked_) +
                    " ticks not run again (a setting changed in the settings window within them)");
  if (mismatches_ > 0)
    lines.push_back("sync-test: first mismatch after tick " + std::to_string(first_mismatch_tick_) + " in " +
                    first_mismatch_parts_);
  return lines;
}

}  // namespace orbivar
