// Every step of the write checked by hand (POSIX calls, not QSaveFile) so that a
// short write on a full disk or under a file-size limit is never committed.
#include "platform/Whole_File_Write.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

namespace orbivar {

namespace {

std::string errno_text(int error) { return std::strerror(error); }

// When this program began, in whole seconds rounded down: nothing this run writes
// is dated before it, and a file a killed run left in the same second waits for a
// later run.
const std::time_t Program_Start = std::time(nullptr);

std::string folder_of(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() { reset(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // The close's own result: on some file systems a delayed write error shows only here.
  int close() {
    const int result = fd_ >= 0 ? ::close(fd_) : 0;
    fd_ = -1;
    return result;
  }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

std::string name_of(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The process id in "<name>.new-<pid>-<count>", the name create_beside gives; 0
// for any other name.
pid_t temporary_owner(std::string_view entry, std::string_view name) {
  const std::string_view marker = ".new-";
  if (entry.size() <= name.size() + marker.size() || entry.substr(0, name.size()) != name ||
      entry.substr(name.size(), marker.size()) != marker)
    return 0;
  entry.remove_prefix(name.size() + marker.size());
  const auto digits = [](std::string_view s) {
    return !s.empty() && s.size() <= 10 && s.find_first_not_of("0123456789") == std::string_view::npos;
  };
  const auto dash = entry.find('-');
  if (dash == std::string_view::npos || !digits(entry.substr(0, dash)) || !digits(entry.substr(dash + 1))) return 0;
  long long pid = 0;
  for (const char c : entry.substr(0, dash)) pid = pid * 10 + (c - '0');
  return pid > 0 && pid <= 0x7fffffff ? static_cast<pid_t>(pid) : 0;
}

bool alive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// A save killed between making its temporary file and renaming it leaves that file
// for ever. Ours are recognised by their name, owner and kind; one is taken away
// only when written before this program started, by a process that is gone (or
// whose number this one has inherited): a save another copy of the game is making
// now is never touched. Whatever goes wrong here, the save goes on.
void remove_stale_temporaries(const std::string& path) {
  const std::string name = name_of(path);
  const int folder = ::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  DIR* entries = ::fdopendir(folder);
  if (entries == nullptr) {
    ::close(folder);
    return;
  }
  while (const dirent* entry = ::readdir(entries)) {
    const pid_t owner = temporary_owner(entry->d_name, name);
    if (owner == 0 || (owner != ::getpid() && alive(owner))) continue;
    struct stat info {};
    if (::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid() || info.st_mtime >= Program_Start) continue;
    ::unlinkat(folder, entry->d_name, 0);
  }
  ::closedir(entries);
}

// A temporary name beside `path`, created exclusively (never an existing file or
// link), with the permissions a new file gets from the umask.
Fd create_beside(const std::string& path, std::string& temporary, std::string& reason) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = path + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0) return Fd(fd);
    if (errno != EEXIST) {
      reason = errno_text(errno);
      return Fd();
    }
  }
  reason = "no temporary file could be made beside it";
  return Fd();
}

// The old file's group (and, for the superuser, its owner) and mode, so a save
// never widens who may read the file nor moves it out of its group. A group the
// user is not in cannot be kept; the mode still is.
void take_over_ownership(int fd, const struct stat& old) {
  const uid_t owner = ::geteuid() == 0 ? old.st_uid : static_cast<uid_t>(-1);
  [[maybe_unused]] const int ignored = ::fchown(fd, owner, old.st_gid);
  [[maybe_unused]] const int kept = ::fchmod(fd, old.st_mode & 07777);
}

std::string write_all(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno_text(errno);
    if (n == 0) return "the disk is full or the file is too large";
    done += static_cast<std::size_t>(n);
  }
  return "";
}

// Writes the temporary file whole and flushed; empty reason when it is.
std::string fill(int fd, std::string_view bytes, const struct stat* old) {
  if (old != nullptr) take_over_ownership(fd, *old);
  std::string reason = write_all(fd, bytes);
  if (!reason.empty()) return reason;
  if (::fsync(fd) != 0) return errno_text(errno);
  struct stat written {};
  if (::fstat(fd, &written) != 0) return errno_text(errno);
  if (static_cast<std::uint64_t>(written.st_size) != bytes.size()) return "the disk is full or the file is too large";
  return "";
}

std::string read_whole(const std::string& path, std::string& bytes) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW));
  struct stat info {};
  if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0) return errno_text(errno);
  if (!S_ISREG(info.st_mode)) return "it is not a regular file";
  bytes.resize(static_cast<std::size_t>(info.st_size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno_text(errno);
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return "";
}

bool is_regular_or_absent(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT;
  return S_ISREG(info.st_mode);
}

// The previous file as "<name>.bak". A failure here never stops the save: an
// earlier backup, whole, stays where it was.
void keep_backup(const std::string& path, const struct stat& old) {
  const std::string backup = path + ".bak";
  if (!is_regular_or_absent(backup)) return;
  std::string temporary, reason;
  {
    // Reserve a fresh name, then put a link to the old file in its place.
    Fd reserved = create_beside(backup, temporary, reason);
    if (reserved.get() < 0) return;
  }
  ::unlink(temporary.c_str());
  if (::link(path.c_str(), temporary.c_str()) != 0) {
    std::string bytes;
    if (!read_whole(path, bytes).empty()) return;
    Fd copy(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (copy.get() < 0) return;
    if (!fill(copy.get(), bytes, &old).empty() || copy.close() != 0) {
      ::unlink(temporary.c_str());
      return;
    }
  }
  if (::rename(temporary.c_str(), backup.c_str()) != 0) ::unlink(temporary.c_str());
}

void sync_folder(const std::string& path) {
  Fd folder(::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() >= 0) ::fsync(folder.get());
}

}  // namespace

Whole_Write_Result write_file_whole(const std::string& path, std::string_view bytes, Whole_Write_Backup backup) {
  if (path.empty()) return {false, "no file name was given"};
  struct stat old {};
  const bool exists = ::lstat(path.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return {false, errno_text(errno)};
  if (exists && S_ISLNK(old.st_mode)) return {false, "it is a symbolic link"};
  if (exists && S_ISDIR(old.st_mode)) return {false, "it is a folder"};
  if (exists && !S_ISREG(old.st_mode)) return {false, "it is not a regular file"};
  // First, so that the room they took is there for this save.
  remove_stale_temporaries(path);
  if (backup == Whole_Write_Backup::Keep_Previous) remove_stale_temporaries(path + ".bak");
  std::string temporary, reason;
  Fd fd = create_beside(path, temporary, reason);
  if (fd.get() < 0) return {false, reason};
  reason = fill(fd.get(), bytes, exists ? &old : nullptr);
  if (reason.empty() && fd.close() != 0) reason = errno_text(errno);
  if (!reason.empty()) {
    ::unlink(temporary.c_str());
    return {false, reason};
  }
  if (exists && backup == Whole_Write_Backup::Keep_Previous) keep_backup(path, old);
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    reason = errno_text(errno);
    ::unlink(temporary.c_str());
    return {false, reason};
  }
  sync_folder(path);
  return {};
}

}  // namespace orbivar
