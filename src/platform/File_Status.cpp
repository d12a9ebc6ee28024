// File status on Linux: "open by another program" is an advisory lock held by
// another process, of either kind (fcntl record locks or flock).
#include "platform/File_Status.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace orbivar {

namespace {

bool exists(const std::string& file_name) {
  struct stat info {};
  return !file_name.empty() && ::stat(file_name.c_str(), &info) == 0;
}

// Whether another process holds a lock on the open file.
bool locked_by_another(int fd) {
  struct flock probe {};
  probe.l_type = F_WRLCK;
  probe.l_whence = SEEK_SET;
  probe.l_start = 0;
  probe.l_len = 0;
  if (::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK) return true;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return errno == EWOULDBLOCK;
  ::flock(fd, LOCK_UN);
  return false;
}

}  // namespace

std::string Get_File_Status(const std::string& file_name) {
  if (!exists(file_name)) return "";
  const int fd = ::open(file_name.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return "NOT FOUND";
    return "ERROR";
  }
  const bool locked = locked_by_another(fd);
  ::close(fd);
  return locked ? "OPEN" : "CLOSED";
}

bool Set_File_Attributes(const std::string& file_name, bool read_only, bool, bool, bool) {
  struct stat info {};
  if (file_name.empty() || ::stat(file_name.c_str(), &info) != 0) return false;
  const mode_t wanted = read_only ? (info.st_mode & ~S_IWUSR) : (info.st_mode | S_IWUSR);
  if (::chmod(file_name.c_str(), wanted & 07777) != 0) return false;
  if (::stat(file_name.c_str(), &info) != 0) return false;
  return ((info.st_mode & S_IWUSR) == 0) == read_only;
}

bool Erase_File(const std::string& file_name) {
  if (!exists(file_name)) return false;
  Set_File_Attributes(file_name, false, false, false, false);
  if (Get_File_Status(file_name) == "CLOSED") ::unlink(file_name.c_str());
  return !exists(file_name);
}

}  // namespace orbivar
