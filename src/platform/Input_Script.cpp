#include "platform/Input_Script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>

namespace orbivar {

namespace {

// The casts matter: isspace is undefined for negative values, which a plain char can hold for
// bytes above 127.
std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// The words are views into `s`, so the text behind it must outlive them.
std::vector<std::string_view> split_words(std::string_view s) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    const std::size_t start = i;
    while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    // Blanks at the end of the text leave `start` at its end, and no empty word may come of that.
    if (i > start) words.push_back(s.substr(start, i - start));
  }
  return words;
}

// Plain decimal only: no sign unless negatives are allowed, no spaces, no hex.
template <typename T>
std::optional<T> parse_number(std::string_view word) {
  T value{};
  if (word.empty() || word.front() == '+') return std::nullopt;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // Stopping early is a failure too, so "12x" gives nothing rather than 12. A minus sign is read
  // only when T is signed: "-5" works for int32 and fails for uint32.
  if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

bool is_kind_word(std::string_view word) { return !word.empty() && std::isalpha(static_cast<unsigned char>(word[0])); }

bool is_setting_key(std::string_view key) {
  if (key.empty()) return false;
  for (char c : key)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

bool is_control_name(std::string_view word) {
  if (word.empty() || word.size() > Input_Control_Name_Max) return false;
  for (const char c : word)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

constexpr const char* Window_Error = "\"window\" takes a width and a height in pixels, from 1 to 32767";

class Parser {
 public:
  Input_Script_Result run(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int number = 0;
    while (!text.empty() || number == 0) {
      const std::size_t end = text.find('\n');
      std::string_view line = text.substr(0, end);
      // Without the npos case, `end + 1` would wrap to 0 and the last line would be read again
      // forever.
      text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
      ++number;
      line_number_ = number;
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      const std::string error = number == 1 ? header(line) : body(line);
      if (!error.empty()) {
        // What was read before the bad line stays in the result's script, so callers must look at
        // `error` first.
        result_.error = error;
        result_.error_line = number;
        return std::move(result_);
      }
      if (text.empty()) break;
    }
    return std::move(result_);
  }

 private:
  std::string header(std::string_view line) {
    return trim(line) == Input_Script_Header ? ""
                                             : "the first line must be \"" + std::string(Input_Script_Header) + "\"";
  }

  std::string body(std::string_view line) {
    // The comment is cut off before any kind is looked at, so it also ends a setting's value:
    // "setting Name=a#b" stores "a".
    const std::size_t hash = line.find('#');
    const std::vector<std::string_view> words = split_words(line.substr(0, hash));
    if (words.empty()) return "";
    if (words[0] == "seed") return seed(words);
    if (words[0] == "setting") return setting(line.substr(0, hash));
    if (words[0] == "window") return start_window(words);
    if (is_kind_word(words[0])) return "";  // a kind from a later version
    return tick_line(words);
  }

  // A later seed line replaces an earlier one.
  std::string seed(const std::vector<std::string_view>& words) {
    const auto value = words.size() == 2 ? parse_number<std::uint32_t>(words[1]) : std::nullopt;
    if (!value) return "\"seed\" takes one whole number from 0 to 4294967295";
    result_.script.seed = *value;
    return "";
  }

  static std::optional<Window_Size> window_size(std::string_view w, std::string_view h) {
    const auto width = parse_number<std::int32_t>(w), height = parse_number<std::int32_t>(h);
    if (!width || !height || *width < 1 || *height < 1 || *width > 32767 || *height > 32767) return std::nullopt;
    return Window_Size{*width, *height};
  }

  std::string start_window(const std::vector<std::string_view>& words) {
    const auto size = words.size() == 3 ? window_size(words[1], words[2]) : std::nullopt;
    if (!size) return Window_Error;
    result_.script.window = size;
    return "";
  }

  std::string setting(std::string_view line) {
    // body() has already matched the first word as exactly "setting", so this substr stays within
    // the line.
    const std::string_view rest = trim(trim(line).substr(std::strlen("setting")));
    // Only the first '=' divides: "setting Name = a=b" gives the key "Name" and the value "a=b".
    // An empty value is accepted, an empty key is not.
    const std::size_t equals = rest.find('=');
    const std::string_view key = equals == std::string_view::npos ? rest : trim(rest.substr(0, equals));
    if (equals == std::string_view::npos || !is_setting_key(key))
      return "\"setting\" takes <Key>=<value>, the key as the settings file names it";
    result_.script.settings.emplace_back(std::string(key), std::string(trim(rest.substr(equals + 1))));
    // Pushed together with the setting, so the same index in both vectors means the same line.
    result_.script.setting_lines.push_back(line_number_);
    return "";
  }

  std::string tick_line(const std::vector<std::string_view>& words) {
    const auto tick = parse_number<std::uint32_t>(words[0]);
    if (!tick || *tick == 0) return "a line must begin with a tick from 1 to 4294967295 or a kind of line";
    if (*tick < last_tick_)
      return "tick " + std::to_string(*tick) + " is earlier than tick " + std::to_string(last_tick_) +
             " on a line before it (ticks never fall)";
    if (words.size() < 2) return "tick " + std::to_string(*tick) + " says nothing (down, up or clock)";
    last_tick_ = *tick;
    const std::string_view kind = words[1];
    if (kind == "window") {
      // A full screen's size is laid out as full screen is (it may keep the cabinet's shape where a window does not).
      const bool full = words.size() == 5 && words[4] == "full";
      const auto size = words.size() == 4 || full ? window_size(words[2], words[3]) : std::nullopt;
      if (!size) return Window_Error;
      result_.script.events.push_back(
          {*tick, Input_Kind::Window, size->width, size->height, full ? std::string("full") : std::string()});
      return "";
    }
    if (kind == "click") {
      if (words.size() != 3 || !is_control_name(words[2]))
        return "\"click\" takes the name of one of the cabinet's controls (letters, digits and _)";
      result_.script.events.push_back({*tick, Input_Kind::Click, 0, 0, std::string(words[2])});
      return "";
    }
    if (kind == "setting") return changed_setting(*tick, words);
    if (kind != "down" && kind != "up" && kind != "clock") return "";
    if (words.size() != 3) return "\"" + std::string(kind) + "\" takes one number";
    Input_Event event{*tick, kind == "down" ? Input_Kind::Down : kind == "up" ? Input_Kind::Up : Input_Kind::Clock, 0};
    if (event.kind == Input_Kind::Clock) {
      const auto ms = parse_number<std::uint32_t>(words[2]);
      if (!ms) return "\"clock\" takes milliseconds from 0 to 4294967295";
      event.value = *ms;
    } else {
      const auto code = parse_number<std::int32_t>(words[2]);
      if (!code) return "\"" + std::string(kind) + "\" takes a key code (a whole 32-bit number)";
      event.value = *code;
    }
    result_.script.events.push_back(event);
    return "";
  }

  // A setting a person changed in the settings window during the game: KEY=VALUE, one word.
  std::string changed_setting(std::uint32_t tick, const std::vector<std::string_view>& words) {
    const std::string_view pair = words.size() == 3 ? words[2] : std::string_view{};
    const std::size_t equals = pair.find('=');
    const std::string_view key = equals == std::string_view::npos ? pair : pair.substr(0, equals);
    const auto value =
        equals == std::string_view::npos ? std::nullopt : parse_number<std::int32_t>(pair.substr(equals + 1));
    if (!is_control_name(key) || !value)
      return "a tick's \"setting\" takes <Key>=<whole number>, the key as the settings file names it";
    result_.script.events.push_back({tick, Input_Kind::Setting, *value, 0, std::string(key)});
    return "";
  }

  Input_Script_Result result_;
  // Zero lies below the smallest tick accepted, so the first tick line always passes the order
  // check.
  std::uint32_t last_tick_ = 0;
  int line_number_ = 0;
};

std::string file_error(const std::string& path, const std::string& what) {
  return "The input file \"" + path + "\" " + what;
}

// Closes the descriptor on every way out of the reader. Copying is deleted because two owners
// would close the same number twice.
class File_Descriptor {
 public:
  explicit File_Descriptor(int fd) : fd_(fd) {}
  ~File_Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  File_Descriptor(const File_Descriptor&) = delete;
  File_Descriptor& operator=(const File_Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Empty on success; the whole file lands in `bytes`.
std::string read_regular_file(const std::string& path, std::string& bytes) {
  // Opening without blocking: a FIFO with no writer would otherwise hang here.
  const File_Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) return file_error(path, std::string("cannot be opened: ") + std::strerror(errno));
  struct stat status {};
  // Asks about the open descriptor, not the path, so the type and size belong to the very file
  // being read even if the path is replaced meanwhile.
  if (::fstat(fd.get(), &status) != 0) return file_error(path, std::string("cannot be read: ") + std::strerror(errno));
  if (!S_ISREG(status.st_mode)) return file_error(path, "is not a regular file");
  // Must come before the resize below, which allocates as much as the file claims to hold.
  if (static_cast<std::uint64_t>(status.st_size) > Input_Script_Max_Bytes)
    return file_error(path, "is larger than 64 MB");
  bytes.resize(static_cast<std::size_t>(status.st_size));
  std::size_t done = 0;
  // One read may return fewer bytes than asked for, so it repeats until the size taken above is
  // reached; anything appended later is not read.
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return file_error(path, std::string("cannot be read: ") + std::strerror(errno));
    if (n == 0) break;  // shrank while we read: take what is there
    done += static_cast<std::size_t>(n);
  }
  // Drops the zero bytes left by the first resize when the file turned out shorter.
  bytes.resize(done);
  return "";
}

}  // namespace

Input_Script_Result parse_input_script(std::string_view text) { return Parser().run(text); }

Input_Script_Result load_input_script(const std::string& path) {
  std::string bytes;
  const std::string error = read_regular_file(path, bytes);
  if (!error.empty()) return {{}, error, 0};
  // A recording the disk filled up in the middle of: its last line may read as
  // something else (a shorter number, an unknown kind), so it is not played at all.
  if (!bytes.empty() && bytes.back() != '\n') {
    const auto line = 1 + std::count(bytes.begin(), bytes.end(), '\n');
    return {{},
            "The input file \"" + path + "\", line " + std::to_string(line) + ": the line is cut off (no line end)",
            static_cast<int>(line)};
  }
  Input_Script_Result result = parse_input_script(bytes);
  if (!result.error.empty())
    result.error = "The input file \"" + path + "\", line " + std::to_string(result.error_line) + ": " + result.error;
  return result;
}

std::string format_input_event(const Input_Event& event) {
  const std::string tick = std::to_string(event.tick);
  switch (event.kind) {
    case Input_Kind::Down: return tick + " down " + std::to_string(event.value);
    case Input_Kind::Up: return tick + " up " + std::to_string(event.value);
    case Input_Kind::Clock: return tick + " clock " + std::to_string(event.value);
    case Input_Kind::Window:
      return tick + " window " + std::to_string(event.value) + " " + std::to_string(event.height) +
             (event.control == "full" ? " full" : "");
    case Input_Kind::Click: return tick + " click " + event.control;
    case Input_Kind::Setting: return tick + " setting " + event.control + "=" + std::to_string(event.value);
  }
  return tick;
}

// The header goes first because the parser accepts it nowhere else, and each line gets its line
// end because loading refuses a file without a final one. `last_comment` must be a single line:
// text after a line break in it would be parsed as a line of its own.
std::string format_input_script(const Input_Script& script, std::string_view last_comment) {
  std::string text(Input_Script_Header);
  text += '\n';
  if (script.seed) text += "seed " + std::to_string(*script.seed) + '\n';
  if (script.window)
    text += "window " + std::to_string(script.window->width) + " " + std::to_string(script.window->height) + '\n';
  for (const auto& [key, value] : script.settings) text += "setting " + key + "=" + value + '\n';
  for (const Input_Event& event : script.events) text += format_input_event(event) + '\n';
  if (!last_comment.empty()) text += "# " + std::string(last_comment) + '\n';
  return text;
}

}  // namespace orbivar
