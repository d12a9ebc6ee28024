// The two short sounds of scanning, made in code: a soft tick when the light
// steps and a brighter one when the switch picks the lit button.
#pragma once

#include "sound/Sound_Device.h"

namespace orbivar {

Pcm_Sound Scan_Step_Tick();
Pcm_Sound Scan_Pick_Tick();

}  // namespace orbivar
