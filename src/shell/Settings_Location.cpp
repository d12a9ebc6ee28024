#include "shell/Settings_Location.h"

#include <unistd.h>

#include <QDir>
#include <cstdlib>

namespace orbivar {

std::string Choose_Settings_File_Path(const std::string& program_folder) {
  const std::string beside = program_folder + (program_folder.empty() || program_folder.back() == '/' ? "" : "/");
  const std::string local_file = beside + "Orbivar.INI";
  const bool file_ok = ::access(local_file.c_str(), F_OK) != 0 || ::access(local_file.c_str(), W_OK) == 0;
  if (::access(beside.empty() ? "." : beside.c_str(), W_OK) == 0 && file_ok) return local_file;
  // An installed copy: the program's folder belongs to the system.
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  QString config = xdg && *xdg ? QString::fromLocal8Bit(xdg)
                               : QString::fromLocal8Bit(home ? home : ".") + QStringLiteral("/.config");
  const QString folder = config + QStringLiteral("/orbivar");
  QDir().mkpath(folder);
  return (folder + QStringLiteral("/Orbivar.INI")).toStdString();
}

}  // namespace orbivar
