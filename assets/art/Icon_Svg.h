// The desktop icon as a vector drawing, for desktops that scale icons freely:
// the same scene as the pixel icon, a rocket climbing towards a saucer.
#pragma once

#include <QString>

namespace orbivar_art {

QString desktop_icon_svg();

}  // namespace orbivar_art
