// "Let the window process pending messages" in a Qt program: timers, paints,
// keys and clicks queued so far run now, on the one user-interface thread.
#pragma once

#include "platform/Message_Pump.h"

namespace orbivar {

class Qt_Message_Pump final : public Message_Pump {
 public:
  void process_pending() override;
};

}  // namespace orbivar
