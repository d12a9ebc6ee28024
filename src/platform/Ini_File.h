// The settings file in the private-profile format the game's players already have:
// case-blind section and key names, edits in place, one atomic write for many keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbivar {

// What came of writing the file back: empty reason when it worked.
struct Ini_Write_Result {
  bool ok = true;
  std::string reason;
};

class Ini_File {
 public:
  // Reads the file when it exists and can be read; otherwise starts empty (every
  // key then reads as its default, and the first save creates the file).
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
  // only when complete; the previous file is kept as "<name>.bak". On failure the
  // old file is untouched and the reason says why.
  Ini_Write_Result save() const;

  // The whole file as it would be written.
  std::string text() const;

  // The integer rules on their own, for values that do not come from a file.
  static std::optional<std::int32_t> parse_integer(std::string_view value);

 private:
  Ini_File() = default;
  void parse(std::string_view bytes);
  struct Section_Range {
    std::size_t header;  // line of "[name]"
    std::size_t end;     // one past the section's last line
  };
  std::optional<Section_Range> find_section(std::string_view section) const;
  std::optional<std::size_t> find_key(const Section_Range& range, std::string_view key) const;

  std::string path_;
  std::string read_error_;
  std::vector<std::string> lines_;
  bool crlf_ = false;
  bool bom_ = false;
};

}  // namespace orbivar
