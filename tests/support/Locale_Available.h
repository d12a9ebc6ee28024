// Whether the machine has a locale, asked without leaving it in force: the
// tests run the game under a German desktop's locale where there is one.
#pragma once

#include <clocale>
#include <string>

namespace orbivar::test {

inline bool Locale_Available(const char* name) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  const bool there = std::setlocale(LC_ALL, name) != nullptr;
  std::setlocale(LC_ALL, before.c_str());
  return there;
}

}  // namespace orbivar::test
