// Every allocation of the test program counted, so a test can hold a path to none:
// linked only into the programs whose tests ask (it replaces the global operator new).
#pragma once

namespace orbivar::testing {

// Calls of the global operator new (every form) since the program began, on any thread.
long Allocations_So_Far();

}  // namespace orbivar::testing
