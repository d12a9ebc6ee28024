// Arbitrary bytes as an input file: the reader must refuse them with a line number
// or read them, and whatever it reads must write out as a file that reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/Input_Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orbivar;
  const Input_Script_Result read = parse_input_script(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read.error.empty()) {
    if (read.error_line < 1) std::abort();  // a refusal of the text names its line
    return 0;
  }
  const Input_Script& script = read.script;
  if (script.setting_lines.size() != script.settings.size()) std::abort();
  for (std::size_t i = 1; i < script.events.size(); ++i)
    if (script.events[i].tick < script.events[i - 1].tick) std::abort();  // ticks never fall
  const Input_Script_Result again = parse_input_script(format_input_script(script, "state: the end"));
  if (!again.error.empty() || again.script.events != script.events || again.script.seed != script.seed ||
      again.script.window != script.window || again.script.settings != script.settings)
    std::abort();
  return 0;
}
