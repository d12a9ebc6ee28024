// The stand-ins tests give the game in place of the clock, the keys, the
// message boxes and the message pump.
#pragma once

#include "support/Fake_Key_State.h"
#include "support/Manual_Clock.h"
#include "support/Null_Message_Pump.h"
#include "support/Recording_Messages.h"
