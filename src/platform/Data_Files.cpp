#include "platform/Data_Files.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orbivar {

namespace fs = std::filesystem;

namespace {

bool same_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Empty parts are dropped, so "\bitmaps\\a.bmp" gives "bitmaps" and "a.bmp". No part holds a
// slash, which matters because joining an absolute part would replace the base folder.
std::vector<std::string> split_parts(std::string_view name) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : name) {
    if (c == '\\' || c == '/') {
      if (!current.empty()) parts.push_back(current);
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  if (!current.empty()) parts.push_back(current);
  return parts;
}

}  // namespace

Data_Files::Data_Files() : base_(executable_folder()) {}

Data_Files::Data_Files(std::string base_folder) : base_(std::move(base_folder)) {
  while (base_.size() > 1 && base_.back() == '/') base_.pop_back();
}

std::string Data_Files::executable_folder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::current_path(ec).string();
  return exe.parent_path().string();
}

std::string Data_Files::resolve(std::string_view relative_name) const {
  fs::path path(base_);
  bool found_so_far = true;
  for (const std::string& part : split_parts(relative_name)) {
    if (found_so_far) {
      std::error_code ec;
      // The exact spelling wins when two names differ only in case, and it saves listing the
      // folder.
      if (fs::exists(path / part, ec)) {
        path /= part;
        continue;
      }
      // Stays false when the scan finds no match; the remaining parts are then joined as written,
      // without further lookups.
      found_so_far = false;
      for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        std::string candidate = it->path().filename().string();
        if (same_ignoring_case(candidate, part)) {
          path /= candidate;
          found_so_far = true;
          break;
        }
      }
      if (found_so_far) continue;
    }
    path /= part;
  }
  return path.string();
}

std::string Data_Files::find_data_folder(const std::string& program_folder) {
  std::error_code ec;
  if (fs::is_directory(Data_Files(program_folder).resolve("bitmaps"), ec)) return program_folder;
  // A program in /usr/bin looks in /usr/share/orbivar.
  const std::string installed = (fs::path(program_folder) / ".." / "share" / "orbivar").lexically_normal().string();
  if (fs::is_directory(Data_Files(installed).resolve("bitmaps"), ec)) return installed;
  return program_folder;
}

bool file_exists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

bool Data_File_Missing(const std::string& path) {
  struct stat info {};
  // lstat does not follow links, so a dangling link counts as present, as does a name that fails
  // for another reason, such as a folder that may not be searched.
  return path.empty() || (::lstat(path.c_str(), &info) != 0 && errno == ENOENT);
}

int Open_Data_File(const std::string& path, std::uint64_t max_bytes, std::string& reason) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    reason = errno == ENOENT ? "the file does not exist" : std::string("it cannot be opened: ") + std::strerror(errno);
    return -1;
  }
  struct stat info {};
  // Asks the descriptor, not the path, so the checks hold for the very file that was opened even
  // if the name is replaced meanwhile.
  const bool looked = ::fstat(fd, &info) == 0;
  if (!looked || !S_ISREG(info.st_mode))
    reason = looked && S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file";
  else if (info.st_size == 0)
    reason = "the file is empty";
  else if (static_cast<std::uint64_t>(info.st_size) > max_bytes)
    reason = "the file is larger than " + std::to_string(max_bytes / (1024 * 1024)) + " MB";
  else
    return fd;
  ::close(fd);
  return -1;
}

bool Read_Data_File(const std::string& path, std::uint64_t max_bytes, std::string& bytes, std::string& reason) {
  bytes.clear();
  const int fd = Open_Data_File(path, max_bytes, reason);
  if (fd < 0) return false;
  struct stat info {};
  ::fstat(fd, &info);
  bytes.resize(static_cast<std::size_t>(info.st_size));
  std::size_t done = 0;
  // One read may return fewer bytes than asked for, so it repeats until the buffer is full.
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // an error, or the file shrank: what is there is judged as it is
    done += static_cast<std::size_t>(n);
  }
  // Cuts off the zero bytes that resize put where nothing was read.
  bytes.resize(done);
  ::close(fd);
  return true;
}

}  // namespace orbivar
