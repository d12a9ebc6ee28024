// Private-profile reading and writing kept line by line, so a rewrite leaves every
// comment, blank line, foreign key and line ending of the user's file where it was.
#include "platform/Ini_File.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include <charconv>

namespace orbivar {

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

std::string_view trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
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

}  // namespace

Ini_File::Ini_File(std::string path) : path_(std::move(path)) {
  QFile file(QString::fromStdString(path_));
  if (!file.exists()) return;
  if (!file.open(QIODevice::ReadOnly)) {
    read_error_ = file.errorString().toStdString();
    return;
  }
  const QByteArray bytes = file.readAll();
  parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

Ini_File Ini_File::from_text(std::string_view bytes, std::string path) {
  Ini_File file;
  file.path_ = std::move(path);
  file.parse(bytes);
  return file;
}

void Ini_File::parse(std::string_view bytes) {
  lines_.clear();
  bom_ = bytes.substr(0, Bom.size()) == Bom;
  if (bom_) bytes.remove_prefix(Bom.size());
  const auto first_newline = bytes.find('\n');
  crlf_ = first_newline != std::string_view::npos && first_newline > 0 && bytes[first_newline - 1] == '\r';
  while (!bytes.empty()) {
    const auto newline = bytes.find('\n');
    std::string_view line = bytes.substr(0, newline);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines_.emplace_back(line);
    if (newline == std::string_view::npos) break;
    bytes.remove_prefix(newline + 1);
  }
}

std::optional<Ini_File::Section_Range> Ini_File::find_section(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const auto name = section_name(lines_[i]);
    if (!name || !same_name(*name, section)) continue;
    std::size_t end = i + 1;
    while (end < lines_.size() && !section_name(lines_[end])) ++end;
    return Section_Range{i, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> Ini_File::find_key(const Section_Range& range, std::string_view key) const {
  for (std::size_t i = range.header + 1; i < range.end; ++i) {
    const auto entry = key_line(lines_[i]);
    if (entry && same_name(entry->key, key)) return i;
  }
  return std::nullopt;
}

std::optional<std::string> Ini_File::read_string(std::string_view section, std::string_view key) const {
  const auto range = find_section(section);
  if (!range) return std::nullopt;
  const auto line = find_key(*range, key);
  if (!line) return std::nullopt;
  return std::string(unquote(key_line(lines_[*line])->value));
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
  auto range = find_section(section);
  if (!range) {
    if (!lines_.empty() && !trim(lines_.back()).empty()) lines_.emplace_back();
    lines_.push_back("[" + std::string(section) + "]");
    lines_.push_back(std::move(line));
    return;
  }
  if (const auto existing = find_key(*range, key)) {
    // Keep the key as the file spells it; only the value changes.
    const auto equals = lines_[*existing].find('=');
    lines_[*existing] = lines_[*existing].substr(0, equals + 1) + std::string(value);
    return;
  }
  // A new key goes after the section's last non-blank line, before the gap that
  // separates it from the next section.
  std::size_t insert_at = range->end;
  while (insert_at > range->header + 1 && trim(lines_[insert_at - 1]).empty()) --insert_at;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insert_at), std::move(line));
}

void Ini_File::write_integer(std::string_view section, std::string_view key, std::int32_t value) {
  write_string(section, key, std::to_string(value));
}

void Ini_File::write_bool(std::string_view section, std::string_view key, bool value) {
  write_string(section, key, value ? "1" : "0");
}

std::string Ini_File::text() const {
  const std::string_view ending = crlf_ ? "\r\n" : "\n";
  std::string out;
  if (bom_) out += Bom;
  for (const auto& line : lines_) {
    out += line;
    out += ending;
  }
  return out;
}

Ini_Write_Result Ini_File::save() const {
  const QString name = QString::fromStdString(path_);
  if (name.isEmpty()) return {false, "no file name was given"};
  if (!read_error_.empty()) return {false, "it could not be read first (" + read_error_ + ")"};
  if (QFile::exists(name)) {
    // The copy is a convenience for the user; a failure to make it must not stop the save.
    const QString backup = name + ".bak";
    QFile::remove(backup);
    QFile::copy(name, backup);
  }
  QSaveFile file(name);
  // Unbuffered, so that a short write (a full disk, a file-size limit) shows in
  // write()'s result: a buffered QSaveFile has been seen to commit a cut-off file.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return {false, file.errorString().toStdString()};
  const std::string bytes = text();
  const auto expected = static_cast<qint64>(bytes.size());
  if (file.write(bytes.data(), expected) != expected || file.size() != expected) {
    std::string reason = file.errorString().toStdString();
    if (reason.empty() || reason == "Unknown error") reason = "the disk is full or the file is too large";
    file.cancelWriting();
    return {false, reason};
  }
  if (!file.commit()) return {false, file.errorString().toStdString()};
  return {};
}

}  // namespace orbivar
