// "Let the application process pending messages": the game calls this at the
// points where the original let window messages run in the middle of its work.
#pragma once

namespace orbivar {

class Message_Pump {
 public:
  virtual ~Message_Pump() = default;
  virtual void process_pending() = 0;
};

class Null_Message_Pump final : public Message_Pump {
 public:
  void process_pending() override { ++calls; }
  int calls = 0;
};

}  // namespace orbivar
