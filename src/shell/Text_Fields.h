// The small text helpers the cabinet's layout record is written and read with:
// whole-text replacement, lenient integer parsing and space-separated fields.
#pragma once

#include <cstdint>
#include <string>

namespace orbivar {

std::string Replace_All_Text(std::string text, const std::string& find, const std::string& replacement);
// Keeps "+-0123456789", drops signs after the first character; no digits left gives 0.
std::int64_t Text_To_Integer(const std::string& text);
// Field n (1-based) of the line, as Text_To_Integer reads it.
std::int64_t Get_Field_As_Integer(const std::string& line, const std::string& separator, int n);

}  // namespace orbivar
