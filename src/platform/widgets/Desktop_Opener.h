// Hands a document or a web address to the desktop, and says when that surely
// failed, so the game can offer its own window instead of nothing at all.
#pragma once

#include <QString>

namespace orbivar {

// False when the desktop cannot show it: a missing file, no opener program, or
// (outside a sandbox, where the portal decides) no program registered for the
// file's type. True once the desktop has accepted it.
bool Open_With_Desktop(const QString& file_or_address);

}  // namespace orbivar
