// The text helpers the layout record is read with.
#include <gtest/gtest.h>

#include "shell/Text_Fields.h"

namespace orbivar {
namespace {

TEST(Text_Fields_Test, ReplaceAllText) {
  struct Case {
    const char* text;
    const char* find;
    const char* replacement;
    const char* expected;
  };
  // An empty find text leaves the input as it is, and an empty replacement deletes each match, so
  // "xabx" becomes "xx".
  const Case cases[] = {
      {"a-b-c", "-", "+", "a+b+c"}, {"aaa", "a", "aa", "aaaaaa"},  // the find text inside the replacement must not loop
      {"xabx", "ab", "", "xx"},     {"", "a", "b", ""},
      {"abc", "", "z", "abc"},      {"aXbX", "X", "XY", "aXYbXY"},
  };
  for (const Case& c : cases) EXPECT_EQ(Replace_All_Text(c.text, c.find, c.replacement), c.expected) << c.text;
}

TEST(Text_Fields_Test, TextToIntegerKeepsDigitsAndOneLeadingSign) {
  struct Case {
    const char* text;
    std::int64_t expected;
  };
  // Characters other than digits are skipped instead of ending the number, so "1-2" and "a1b2"
  // both give 12, and text with no digits gives 0. The long run of nines must come back as a
  // shorter one that fits 64 bits, not wrapped.
  const Case cases[] = {
      {"705", 705}, {"-12", -12}, {"+7", 7},  {"1-2", 12}, {"a1b2", 12},
      {"", 0},      {"-", 0},     {"W/H", 0}, {"--5", -5}, {"99999999999999999999999", 999999999999999999}};
  for (const Case& c : cases) EXPECT_EQ(Text_To_Integer(c.text), c.expected) << c.text;
}

TEST(Text_Fields_Test, GetFieldAsIntegerCountsFromOne) {
  const std::string line = "76 75 44 25 9 Button1";
  EXPECT_EQ(Get_Field_As_Integer(line, " ", 1), 76);
  EXPECT_EQ(Get_Field_As_Integer(line, " ", 3), 44);
  EXPECT_EQ(Get_Field_As_Integer(line, " ", 5), 9);
  // Field 6 is "Button1", whose letters are dropped in the conversion.
  EXPECT_EQ(Get_Field_As_Integer(line, " ", 6), 1) << "the name's digits";
  EXPECT_EQ(Get_Field_As_Integer("705 529 W/H Mainform1", " ", 2), 529);
}

}  // namespace
}  // namespace orbivar
