// The input file: one game's seed, settings and per-tick key changes and clock
// readings as text, so a game can be recorded, replayed, scripted and measured.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orbivar {

inline constexpr std::string_view Input_Script_Header = "orbivar-input 1";
// A bigger file is no game anyone recorded: refused before reading a byte.
inline constexpr std::uint64_t Input_Script_Max_Bytes = 64ull * 1024 * 1024;

enum class Input_Kind { Down, Up, Clock, Window, Click, Setting };

// The longest name a "click" line may give a control.
inline constexpr std::size_t Input_Control_Name_Max = 64;

// Something that happens just before tick `tick` (1 is the first tick after start-up).
struct Input_Event {
  std::uint32_t tick = 0;
  Input_Kind kind = Input_Kind::Down;
  std::int64_t value = 0;   // the key code, the clock's reading in milliseconds, the window's width, a setting's value
  std::int32_t height = 0;  // the window's height
  std::string control{};    // the control a person clicked, by its object name; a window's "full" in full
                            // screen; a changed setting's key
  bool operator==(const Input_Event&) const = default;
};

struct Window_Size {
  std::int32_t width = 0, height = 0;
  bool operator==(const Window_Size&) const = default;
};

struct Input_Script {
  std::optional<std::uint32_t> seed;
  // The inside of the main window at start-up; the playfield follows it.
  std::optional<Window_Size> window;
  std::vector<std::pair<std::string, std::string>> settings;  // key, value, in file order
  std::vector<int> setting_lines;                             // the line of each, for messages
  std::vector<Input_Event> events;                            // ticks never fall
};

struct Input_Script_Result {
  Input_Script script;
  // Empty when the text was good; otherwise what is wrong, and on which line (0: the whole file).
  std::string error;
  int error_line = 0;
};

// Unknown line kinds are skipped, so files from later versions still play.
Input_Script_Result parse_input_script(std::string_view text);

// Reads a regular file of at most Input_Script_Max_Bytes without ever blocking on
// a FIFO or a device. The error names the file, and the line when there is one.
Input_Script_Result load_input_script(const std::string& path);

// The file's text; `last_comment` (may be empty) becomes a final "# ..." line.
std::string format_input_script(const Input_Script& script, std::string_view last_comment = {});

// One event as its line, without the newline.
std::string format_input_event(const Input_Event& event);

}  // namespace orbivar
