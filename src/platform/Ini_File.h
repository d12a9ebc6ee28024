// The settings file in the private-profile format the game's players already have:
// case-blind section and key names, edits in place, one atomic write for many keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orbivar {

// What came of writing the file back: empty reason when it worked.
struct Ini_Write_Result {
  bool ok = true;
  std::string reason;
};

// Whether a save first keeps the file as it is on disk in "<name>.bak".
enum class Ini_Backup { Keep_Previous, None };

class Ini_File {
 public:
  // Anything larger is not a settings file: it is refused unread.
  static constexpr std::int64_t Largest_File = 16 * 1024 * 1024;

  // Reads the file when it exists and is a readable regular file (after links) of
  // at most Largest_File bytes; otherwise starts empty (every key then reads as its
  // default). A missing file is no fault: the first save creates it.
  explicit Ini_File(std::string path);
  // For text that is already in memory (tests, the fuzzer); saving needs a path.
  static Ini_File from_text(std::string_view bytes, std::string path = {});

  const std::string& path() const { return path_; }
  // Why a file that exists could not be read; empty when it was read or is absent.
  // Writing back over a file that could not be read would lose its other content.
  const std::string& read_error() const { return read_error_; }

  // The trimmed value of the first matching key in the first matching section.
  std::optional<std::string> read_string(std::string_view section, std::string_view key) const;
  // Decimal, or hexadecimal after a "0x"/"0X" prefix; anything else, or a number
  // that does not fit 32 bits, gives the default.
  std::int32_t read_integer(std::string_view section, std::string_view key, std::int32_t default_value) const;
  // Read as an integer: any nonzero number is true.
  bool read_bool(std::string_view section, std::string_view key, bool default_value) const;

  // Edits the text in memory; nothing reaches the disk before save().
  void write_string(std::string_view section, std::string_view key, std::string_view value);
  void write_integer(std::string_view section, std::string_view key, std::int32_t value);
  void write_bool(std::string_view section, std::string_view key, bool value);

  // Writes every edit at once through a temporary file that replaces the old one
  // only when complete, keeping its mode and group. With Keep_Previous the file on
  // disk becomes "<name>.bak" once the new text is whole. On failure the old file is untouched and the
  // reason says why; a file or folder without write permission is refused even
  // for the superuser, who would otherwise replace a file its owner locked.
  Ini_Write_Result save(Ini_Backup backup = Ini_Backup::Keep_Previous) const;
  // The same text written to another file (the settings moving to a writable folder).
  Ini_Write_Result save_as(const std::string& path, Ini_Backup backup) const;

  // The whole file as it would be written, in the encoding it was read in.
  std::string text() const;

  // The integer rules on their own, for values that do not come from a file.
  static std::optional<std::int32_t> parse_integer(std::string_view value);

 private:
  Ini_File() = default;
  void parse(std::string_view bytes);
  std::string utf8_text() const;

  // Lines are kept per section, and both names indexed once, so that reading or
  // writing a key costs the same in a file of five lines or of five million.
  struct Section {
    std::string header;              // "[name]" as written; empty for the lines before the first
    std::vector<std::string> lines;  // every line up to the next header
    // Hash of the folded key -> first line holding it. Hashes, not names: a file
    // of a quarter of a million keys would otherwise cost as many allocations.
    std::unordered_map<std::uint64_t, std::size_t> keys;
  };
  enum class Encoding { Bytes, Utf8_Bom, Utf16_Le, Utf16_Be };

  const Section* find_section(std::string_view section) const;
  static std::optional<std::size_t> find_key(const Section& section, std::string_view key);
  void add_line(Section& section, std::string line);

  std::string path_;
  std::string read_error_;
  std::vector<Section> sections_{Section{}};
  std::unordered_map<std::string, std::size_t> section_index_;  // folded name -> first section
  bool crlf_ = false;
  Encoding encoding_ = Encoding::Bytes;
};

}  // namespace orbivar
