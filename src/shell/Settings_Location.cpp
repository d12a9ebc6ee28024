/*
 * Picks the settings paths by asking the file system on each call, with nothing cached, so two
 * calls can differ if permissions or files change in between. The configuration folder is created
 * only when the place beside the program is refused.
 */
#include "shell/Settings_Location.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <cstdlib>

namespace orbivar {

namespace {

bool exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

// An empty XDG_CONFIG_HOME counts as unset; with HOME unset too, the path starts at the current
// directory: ./.config/orbivar/Orbivar.INI.
std::string config_file() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  QString config = xdg && *xdg ? QString::fromLocal8Bit(xdg)
                               : QString::fromLocal8Bit(home ? home : ".") + QStringLiteral("/.config");
  const QString folder = config + QStringLiteral("/orbivar");
  QDir().mkpath(folder);
  return (folder + QStringLiteral("/Orbivar.INI")).toStdString();
}

}  // namespace

bool Can_Write(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return false;
  // access() also answers for immutable files and read-only mounts.
  return ::access(path.c_str(), W_OK) == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

Settings_Files Choose_Settings_Files(const std::string& program_folder) {
  // An empty folder gets no slash, which would point at the root: "" gives "Orbivar.INI",
  // "/opt/game" gives "/opt/game/Orbivar.INI".
  const std::string beside = program_folder + (program_folder.empty() || program_folder.back() == '/' ? "" : "/");
  const std::string local_file = beside + "Orbivar.INI";
  // A missing file must pass here, because Can_Write answers false when stat finds nothing.
  const bool file_ok = !exists(local_file) || Can_Write(local_file);
  if (Can_Write(beside.empty() ? "." : beside) && file_ok) return {local_file, local_file};
  // An installed copy, or a player who locked the file: keep the settings apart.
  const std::string config = config_file();
  return {exists(config) || !exists(local_file) ? config : local_file, config};
}

std::string Choose_Settings_File_Path(const std::string& program_folder) {
  return Choose_Settings_Files(program_folder).save_path;
}

}  // namespace orbivar
