// "Let the application process pending messages": the game calls this in the middle
// of long work (start-up, a tick) so the windows stay responsive while it runs.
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
