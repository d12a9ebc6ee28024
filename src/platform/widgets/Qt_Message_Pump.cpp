/*
 * Pumps Qt's event queue on demand.
 */
#include "platform/widgets/Qt_Message_Pump.h"

#include <QCoreApplication>

namespace orbivar {

// Without WaitForMoreEvents, an empty queue returns at once.
void Qt_Message_Pump::process_pending() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace orbivar
