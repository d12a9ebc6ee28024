// The platform services the cabinet runs on, chosen by the program entry (the
// real ones) or by a test (a hand-driven clock, recorded messages, held keys).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Clock.h"
#include "platform/Key_State.h"
#include "platform/Message_Pump.h"
#include "platform/Messages.h"
#include "sound/Sound_Device.h"

class QKeyEvent;

namespace orbivar {

struct Shell_Services {
  Clock& clock;
  Message_Sink& messages;
  Message_Pump& pump;
  Key_State& keys;
  // Called once, when start-up creates the engine.
  std::function<std::unique_ptr<Sound_Device>()> make_sound_device;
  // Names a key event by its Windows virtual-key code (0: none).
  std::function<std::int32_t(const QKeyEvent&)> to_virtual_key;
  std::string program_folder;      // bitmaps/, sounds/ and the help document
  std::string settings_file_path;  // "Orbivar.INI"
  std::string developer_folder;    // where the frame-sheet tool writes
  // Where start-up reads the settings when that is not where they are saved (the
  // player's file beside a read-only program); empty: settings_file_path.
  std::string settings_read_path = {};
};

}  // namespace orbivar
