// Arbitrary bytes as the guide's page: whatever they hold, the page the viewer is
// given nests no deeper than the bounds, holds no more pictures, and closes every element.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "settings/Guide_Html.h"

namespace {

constexpr int Max_Depth = 6;
constexpr int Max_Tables = 2;
constexpr int Max_Pictures = 3;

bool is_void(std::string_view name) {
  for (const std::string_view v :
       {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param", "source", "track", "wbr"})
    if (name == v) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const orbivar::Bounded_Html bounded = orbivar::Bound_Html_Nesting(
      std::string_view(reinterpret_cast<const char*>(data), size), {Max_Depth, Max_Tables, Max_Pictures});
  // Every '<' of the result opens a tag written anew: "<name ...>" or "</name>".
  const std::string_view html = bounded.html;
  int depth = 0, tables = 0, pictures = 0;
  for (std::size_t i = html.find('<'); i != std::string_view::npos; i = html.find('<', i + 1)) {
    const bool closing = i + 1 < html.size() && html[i + 1] == '/';
    const std::size_t start = i + (closing ? 2 : 1);
    const std::size_t end = html.find_first_of(" >", start);
    if (end == std::string_view::npos || end == start) std::abort();
    const std::string_view name = html.substr(start, end - start);
    if (name == "img" && ++pictures > Max_Pictures) std::abort();
    if (is_void(name)) continue;
    depth += closing ? -1 : 1;
    if (name == "table") tables += closing ? -1 : 1;
    if (depth < 0 || depth > Max_Depth || tables < 0 || tables > Max_Tables) std::abort();
  }
  if (depth != 0) std::abort();
  return 0;
}
