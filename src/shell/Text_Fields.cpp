#include "shell/Text_Fields.h"

namespace orbivar {

namespace {

// Replaces from the start again after every hit, as the layout record expects.
std::string replace_restarting(std::string text, const std::string& find, const std::string& replacement) {
  for (auto at = text.find(find); at != std::string::npos; at = text.find(find))
    text.replace(at, find.size(), replacement);
  return text;
}

}  // namespace

std::string Replace_All_Text(std::string text, const std::string& find, const std::string& replacement) {
  if (text.empty() || find.empty()) return text;
  if (replacement.find(find) == std::string::npos) return replace_restarting(std::move(text), find, replacement);
  // The replacement holds the find text: restarting would find it again forever,
  // so go through a marker no real text contains.
  const std::string marker("\x01\x02\x03\x04\x05\x01");
  return replace_restarting(replace_restarting(std::move(text), find, marker), marker, replacement);
}

std::int64_t Text_To_Integer(const std::string& text) {
  std::string kept;
  for (char c : text) {
    const bool sign = c == '+' || c == '-';
    if (!(sign || (c >= '0' && c <= '9'))) continue;
    if (sign && !kept.empty()) continue;
    kept += c;
  }
  bool negative = false;
  std::size_t i = 0;
  if (!kept.empty() && (kept[0] == '+' || kept[0] == '-')) negative = kept[i++] == '-';
  // A sign without digits reads as 0, like an empty text.
  std::int64_t value = 0;
  for (; i < kept.size(); ++i) {
    if (value > (INT64_MAX - 9) / 10) break;  // absurdly long numbers stop growing instead of overflowing
    value = value * 10 + (kept[i] - '0');
  }
  return negative ? -value : value;
}

std::int64_t Get_Field_As_Integer(const std::string& line, const std::string& separator, int n) {
  std::string rest = line;
  if (!separator.empty()) {
    for (int i = 1; i < n; ++i) {
      const auto at = rest.find(separator);
      rest = at == std::string::npos ? rest : rest.substr(at + separator.size());
    }
    const auto end = rest.find(separator);
    if (end != std::string::npos) rest.erase(end);
  }
  return Text_To_Integer(rest);
}

}  // namespace orbivar
