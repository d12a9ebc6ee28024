// Private-profile reading and writing kept line by line, so a rewrite leaves every
// comment, blank line, foreign key, line ending and text encoding of the user's file.
#include "platform/Ini_File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>

#include "platform/Whole_File_Write.h"

namespace orbivar {

namespace {

constexpr std::string_view Utf8_Bom = "\xEF\xBB\xBF";
constexpr std::string_view Utf16_Le_Bom = "\xFF\xFE";
constexpr std::string_view Utf16_Be_Bom = "\xFE\xFF";

std::string_view trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Names match in any case, as the profile functions match them.
std::string fold(std::string_view name) {
  std::string folded(name);
  for (char& c : folded)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return folded;
}

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

// FNV-1a over the name in lower case, so that names equal in any case hash alike.
std::uint64_t name_hash(std::string_view name) {
  std::uint64_t hash = 14695981039346656037ull;
  for (char c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  }
  return hash;
}

// "[name]" -> name; anything else is not a section header.
std::optional<std::string_view> section_name(std::string_view line) {
  line = trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  const auto close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return trim(line.substr(1, close - 1));
}

struct Key_Line {
  std::string_view key;
  std::string_view value;
};

std::optional<Key_Line> key_line(std::string_view line) {
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const auto key = trim(line.substr(0, equals));
  if (key.empty() || key.front() == ';') return std::nullopt;
  return Key_Line{key, trim(line.substr(equals + 1))};
}

// The profile functions hand back a value without one pair of enclosing quotes.
std::string_view unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

struct Read_Outcome {
  bool exists = false;
  std::string bytes;
  std::string error;
};

std::string errno_text(int error) { return std::strerror(error); }

// Only a regular file of bounded size is read, and it is opened without blocking:
// a FIFO in the file's place would hang start-up and a link to a device would
// fill memory.
Read_Outcome read_bounded(const std::string& path) {
  Read_Outcome out;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno != ENOENT) {
      out.exists = true;
      out.error = errno_text(errno);
    }
    return out;
  }
  out.exists = true;
  if (S_ISDIR(info.st_mode)) {
    out.error = "it is a folder";
    return out;
  }
  if (!S_ISREG(info.st_mode)) {
    out.error = "it is not a regular file";
    return out;
  }
  if (info.st_size > Ini_File::Largest_File) {
    out.error = "it is larger than 16 MB";
    return out;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    out.error = errno_text(errno);
    return out;
  }
  // The name may have been pointed elsewhere between the look and the open.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    out.error = "it is not a regular file";
    ::close(fd);
    return out;
  }
  out.bytes.resize(static_cast<std::size_t>(info.st_size));
  std::size_t filled = 0;
  while (true) {
    if (filled == out.bytes.size()) {
      // A file that grows while it is read is allowed up to the limit.
      if (out.bytes.size() > static_cast<std::size_t>(Ini_File::Largest_File)) {
        out.error = "it is larger than 16 MB";
        break;
      }
      out.bytes.resize(out.bytes.size() + 4096);
    }
    const ssize_t got = ::read(fd, out.bytes.data() + filled, out.bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      out.error = errno_text(errno);
      break;
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  ::close(fd);
  out.bytes.resize(filled);
  if (!out.error.empty()) out.bytes.clear();
  return out;
}

// Converted by hand rather than through QString, which reads a leading U+FFFE
// as a swapped byte-order mark and would turn the rest of such a file around.
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string utf16_to_utf8(std::string_view bytes, bool big_endian) {
  const std::size_t count = bytes.size() / 2;
  const auto unit = [&](std::size_t i) -> char32_t {
    const auto a = static_cast<unsigned char>(bytes[2 * i]);
    const auto b = static_cast<unsigned char>(bytes[2 * i + 1]);
    return big_endian ? (char32_t{a} << 8 | b) : (char32_t{b} << 8 | a);
  };
  std::string out;
  out.reserve(bytes.size() * 3 / 2);
  for (std::size_t i = 0; i < count; ++i) {
    char32_t c = unit(i);
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < count && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;  // a lone surrogate has no character to stand for
    }
    append_utf8(out, c);
  }
  return out;
}

std::string utf8_to_utf16(const std::string& text, bool big_endian) {
  std::string bytes;
  bytes.reserve(text.size() * 2);
  const auto put = [&](char32_t u) {
    const auto high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
    bytes += big_endian ? high : low;
    bytes += big_endian ? low : high;
  };
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    char32_t c = 0xFFFD;
    bool whole = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
    if (whole) {
      c = length == 1 ? lead : lead & (0xFF >> (length + 1));
      for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) whole = false;
        c = (c << 6) | (next & 0x3F);
      }
    }
    if (!whole || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      c = 0xFFFD;
      i += 1;  // a stray byte stands for itself alone
    } else {
      i += static_cast<std::size_t>(length);
    }
    if (c >= 0x10000) {
      put(0xD800 + ((c - 0x10000) >> 10));
      put(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      put(c);
    }
  }
  return bytes;
}

std::string folder_of(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Permission bits speak for the owner even to the superuser, whom the kernel
// would let write anyway.
bool has_no_write_bit(const struct stat& info) { return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0; }

// A settings file kept as a link (to a folder of dotfiles, say) is written where
// the link points; the link stays. A dangling link is left for the writer to refuse.
Ini_Write_Result to_ini_result(const Whole_Write_Result& written) { return {written.ok, written.reason}; }

std::string link_target(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_symlink(path, error)) return path;
  const auto target = std::filesystem::canonical(path, error);
  return error ? path : target.string();
}

}  // namespace

Ini_File::Ini_File(std::string path) : path_(std::move(path)) {
  Read_Outcome read = read_bounded(path_);
  read_error_ = std::move(read.error);
  if (read.exists && read_error_.empty()) parse(read.bytes);
}

Ini_File Ini_File::from_text(std::string_view bytes, std::string path) {
  Ini_File file;
  file.path_ = std::move(path);
  file.parse(bytes);
  return file;
}

void Ini_File::parse(std::string_view bytes) {
  sections_.assign(1, Section{});
  section_index_.clear();
  std::string decoded;
  encoding_ = Encoding::Bytes;
  if (bytes.substr(0, 2) == Utf16_Le_Bom || bytes.substr(0, 2) == Utf16_Be_Bom) {
    encoding_ = bytes.substr(0, 2) == Utf16_Le_Bom ? Encoding::Utf16_Le : Encoding::Utf16_Be;
    decoded = utf16_to_utf8(bytes.substr(2), encoding_ == Encoding::Utf16_Be);
    bytes = decoded;
  } else if (bytes.substr(0, Utf8_Bom.size()) == Utf8_Bom) {
    encoding_ = Encoding::Utf8_Bom;
    bytes.remove_prefix(Utf8_Bom.size());
  }
  const auto first_newline = bytes.find('\n');
  crlf_ = first_newline != std::string_view::npos && first_newline > 0 && bytes[first_newline - 1] == '\r';
  while (!bytes.empty()) {
    const auto newline = bytes.find('\n');
    std::string_view line = bytes.substr(0, newline);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (const auto name = section_name(line)) {
      section_index_.emplace(fold(*name), sections_.size());
      sections_.push_back(Section{std::string(line), {}, {}});
    } else {
      add_line(sections_.back(), std::string(line));
    }
    if (newline == std::string_view::npos) break;
    bytes.remove_prefix(newline + 1);
  }
}

void Ini_File::add_line(Section& section, std::string line) {
  // emplace keeps the first of duplicate keys, the one the profile functions read.
  if (const auto entry = key_line(line)) section.keys.emplace(name_hash(entry->key), section.lines.size());
  section.lines.push_back(std::move(line));
}

const Ini_File::Section* Ini_File::find_section(std::string_view section) const {
  const auto found = section_index_.find(fold(section));
  return found == section_index_.end() ? nullptr : &sections_[found->second];
}

std::optional<std::size_t> Ini_File::find_key(const Section& section, std::string_view key) {
  const auto indexed = section.keys.find(name_hash(key));
  // Every key's hash is in the index, so a hash that is not means no such key.
  if (indexed == section.keys.end()) return std::nullopt;
  if (same_name(key_line(section.lines[indexed->second])->key, key)) return indexed->second;
  // Two names with one hash: the index holds the first, so look the slow way.
  for (std::size_t i = 0; i < section.lines.size(); ++i) {
    const auto entry = key_line(section.lines[i]);
    if (entry && same_name(entry->key, key)) return i;
  }
  return std::nullopt;
}

std::optional<std::string> Ini_File::read_string(std::string_view section, std::string_view key) const {
  const Section* found = find_section(section);
  if (found == nullptr) return std::nullopt;
  const auto line = find_key(*found, key);
  if (!line) return std::nullopt;
  return std::string(unquote(key_line(found->lines[*line])->value));
}

std::optional<std::int32_t> Ini_File::parse_integer(std::string_view value) {
  value = trim(value);
  if (value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X')) {
    const auto digits = value.substr(2);
    // Eight hex digits fill 32 bits; 0xFFFFFFFF is -1, as the file's authors expect.
    if (digits.size() > 8) return std::nullopt;
    std::uint32_t bits = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return static_cast<std::int32_t>(bits);
  }
  if (!value.empty() && value.front() == '+') value.remove_prefix(1);
  if (value.empty() || value.front() == '+') return std::nullopt;
  std::int32_t number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number, 10);
  if (error != std::errc{} || end != value.data() + value.size()) return std::nullopt;
  return number;
}

std::int32_t Ini_File::read_integer(std::string_view section, std::string_view key, std::int32_t default_value) const {
  const auto text = read_string(section, key);
  if (!text) return default_value;
  return parse_integer(*text).value_or(default_value);
}

bool Ini_File::read_bool(std::string_view section, std::string_view key, bool default_value) const {
  return read_integer(section, key, default_value ? 1 : 0) != 0;
}

void Ini_File::write_string(std::string_view section, std::string_view key, std::string_view value) {
  std::string line = std::string(key) + "=" + std::string(value);
  const auto found = section_index_.find(fold(section));
  if (found == section_index_.end()) {
    Section& last = sections_.back();
    const bool file_empty = sections_.size() == 1 && last.lines.empty();
    const std::string& last_line = last.lines.empty() ? last.header : last.lines.back();
    if (!file_empty && !trim(last_line).empty()) last.lines.emplace_back();
    section_index_.emplace(fold(section), sections_.size());
    sections_.push_back(Section{"[" + std::string(section) + "]", {}, {}});
    add_line(sections_.back(), std::move(line));
    return;
  }
  Section& target = sections_[found->second];
  if (const auto existing = find_key(target, key)) {
    // Keep the key as the file spells it; only the value changes.
    std::string& old = target.lines[*existing];
    old = old.substr(0, old.find('=') + 1) + std::string(value);
    return;
  }
  // A new key goes after the section's last non-blank line, before the gap that
  // separates it from the next section. Only blank lines move, so no key's index does.
  std::size_t insert_at = target.lines.size();
  while (insert_at > 0 && trim(target.lines[insert_at - 1]).empty()) --insert_at;
  target.keys.emplace(name_hash(key), insert_at);
  target.lines.insert(target.lines.begin() + static_cast<std::ptrdiff_t>(insert_at), std::move(line));
}

void Ini_File::write_integer(std::string_view section, std::string_view key, std::int32_t value) {
  write_string(section, key, std::to_string(value));
}

void Ini_File::write_bool(std::string_view section, std::string_view key, bool value) {
  write_string(section, key, value ? "1" : "0");
}

std::string Ini_File::utf8_text() const {
  const std::string_view ending = crlf_ ? "\r\n" : "\n";
  std::size_t size = 0;
  for (const Section& section : sections_) {
    size += section.header.size() + ending.size();
    for (const auto& line : section.lines) size += line.size() + ending.size();
  }
  std::string out;
  out.reserve(size);
  for (std::size_t s = 0; s < sections_.size(); ++s) {
    if (s > 0) {
      out += sections_[s].header;
      out += ending;
    }
    for (const auto& line : sections_[s].lines) {
      out += line;
      out += ending;
    }
  }
  return out;
}

std::string Ini_File::text() const {
  switch (encoding_) {
    case Encoding::Bytes: return utf8_text();
    case Encoding::Utf8_Bom: return std::string(Utf8_Bom) + utf8_text();
    case Encoding::Utf16_Le: return std::string(Utf16_Le_Bom) + utf8_to_utf16(utf8_text(), false);
    case Encoding::Utf16_Be: return std::string(Utf16_Be_Bom) + utf8_to_utf16(utf8_text(), true);
  }
  return utf8_text();
}

Ini_Write_Result Ini_File::save(Ini_Backup backup) const { return save_as(path_, backup); }

Ini_Write_Result Ini_File::save_as(const std::string& path, Ini_Backup backup) const {
  if (path.empty()) return {false, "no file name was given"};
  if (!read_error_.empty()) return {false, "it could not be read first (" + read_error_ + ")"};
  struct stat info {};
  const bool exists = ::stat(path.c_str(), &info) == 0;
  if (exists && !S_ISREG(info.st_mode)) return {false, "it is not a regular file"};
  if (exists && has_no_write_bit(info)) return {false, "the file is read-only"};
  struct stat folder {};
  if (::stat(folder_of(path).c_str(), &folder) == 0 && has_no_write_bit(folder))
    return {false, "its folder is read-only"};
  return to_ini_result(write_file_whole(
      link_target(path), text(),
      backup == Ini_Backup::Keep_Previous ? Whole_Write_Backup::Keep_Previous : Whole_Write_Backup::None));
}

}  // namespace orbivar
