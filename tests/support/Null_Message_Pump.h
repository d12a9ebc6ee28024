// A message pump that runs nothing and counts how often the game asked it to,
// so tests can check where the game lets the windows breathe.
#pragma once

#include "platform/Message_Pump.h"

namespace orbivar {

class Null_Message_Pump final : public Message_Pump {
 public:
  void process_pending() override { ++calls; }
  int calls = 0;
};

}  // namespace orbivar
