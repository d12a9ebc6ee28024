// The private-profile rules the settings file is read and written by, and the
// guarantees of its atomic write.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/Ini_File.h"

namespace orbivar {
namespace {

std::string read_all(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<unreadable>");
}

void write_all(const QString& name, const std::string& bytes) {
  QFile file(name);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

TEST(Ini_File, IntegersFollowTheProfileRules) {
  const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
      {"42", 42},          {"-1", -1},          {"+7", 7},           {"  12  ", 12},      {"0x1F", 31},
      {"0X1f", 31},        {"0xFFFFFFFF", -1},  {"0x7fffffff", 2147483647},              {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},    {"2147483648", std::nullopt},
      {"0x100000000", std::nullopt},            {"0x", std::nullopt}, {"0xG", std::nullopt}, {"x1F", std::nullopt},
      {"", std::nullopt},  {"12abc", std::nullopt}, {"1 2", std::nullopt}, {"--1", std::nullopt},
      {"++1", std::nullopt}, {"-0x1F", std::nullopt}, {"1.5", std::nullopt}, {"abc", std::nullopt}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(Ini_File::parse_integer(text), expected) << '"' << text << '"';
}

TEST(Ini_File, NamesMatchInAnyCaseAndTheFirstOfDuplicatesWins) {
  const Ini_File file = Ini_File::from_text(
      "orphan=1\n"
      "; comment=5\n"
      "[Game]\n"
      "  Speed = 3 \n"
      "speed=4\n"
      "Name=\"quoted\"\n"
      "[GAME]\n"
      "Speed=9\n"
      "Other=8\n");
  EXPECT_EQ(file.read_integer("game", "SPEED", 0), 3);
  EXPECT_EQ(file.read_integer("Game", "Other", -1), -1) << "keys of a repeated section are not merged";
  EXPECT_EQ(file.read_integer("Game", "comment", -1), -1);
  EXPECT_EQ(file.read_integer("", "orphan", -1), -1) << "keys before any section belong to none";
  EXPECT_EQ(file.read_string("Game", "Name"), "quoted");
  EXPECT_EQ(file.read_string("Game", "Missing"), std::nullopt);
  EXPECT_TRUE(file.read_bool("Game", "Speed", false));
  EXPECT_FALSE(file.read_bool("Game", "Name", false));
}

TEST(Ini_File, WritesEditInPlaceAndKeepEverythingElse) {
  Ini_File file = Ini_File::from_text(
      "; top comment\r\n"
      "[A]\r\n"
      "Key1=old\r\n"
      "; inside A\r\n"
      "\r\n"
      "[B]\r\n"
      "x=1");
  file.write_integer("a", "KEY1", 5);
  file.write_integer("A", "Key2", -1);
  file.write_bool("b", "y", true);
  file.write_string("C", "z", "new");
  EXPECT_EQ(file.text(),
            "; top comment\r\n"
            "[A]\r\n"
            "Key1=5\r\n"
            "; inside A\r\n"
            "Key2=-1\r\n"
            "\r\n"
            "[B]\r\n"
            "x=1\r\n"
            "y=1\r\n"
            "\r\n"
            "[C]\r\n"
            "z=new\r\n");
}

TEST(Ini_File, ABomAndLineEndingsReadAlikeAndSurviveARewrite) {
  const Ini_File crlf = Ini_File::from_text("\xEF\xBB\xBF[S]\r\nk=0x10\r\n");
  const Ini_File lf = Ini_File::from_text("[S]\nk=16\n");
  EXPECT_EQ(crlf.read_integer("S", "k", 0), 16);
  EXPECT_EQ(lf.read_integer("S", "k", 0), 16);
  EXPECT_EQ(crlf.text(), "\xEF\xBB\xBF[S]\r\nk=0x10\r\n");
  EXPECT_EQ(lf.text(), "[S]\nk=16\n");
  Ini_File empty = Ini_File::from_text("");
  empty.write_integer("S", "k", 1);
  EXPECT_EQ(empty.text(), "[S]\nk=1\n");
}

TEST(Ini_File, SaveCreatesTheFileAndKeepsThePreviousOneAsBak) {
  QTemporaryDir folder;
  const QString name = folder.filePath("Orbivar.INI");
  Ini_File first(name.toStdString());
  first.write_integer("Orbivar", "MainForm1_Top", 20);
  ASSERT_TRUE(first.save().ok);
  EXPECT_EQ(read_all(name), "[Orbivar]\nMainForm1_Top=20\n");
  EXPECT_FALSE(QFile::exists(name + ".bak"));

  Ini_File second(name.toStdString());
  EXPECT_EQ(second.read_integer("orbivar", "mainform1_top", 0), 20);
  second.write_integer("Orbivar", "MainForm1_Top", 33);
  ASSERT_TRUE(second.save().ok);
  EXPECT_EQ(read_all(name), "[Orbivar]\nMainForm1_Top=33\n");
  EXPECT_EQ(read_all(name + ".bak"), "[Orbivar]\nMainForm1_Top=20\n");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);
}

TEST(Ini_File, AFileThatCannotBeReadIsNeverOverwritten) {
  QTemporaryDir folder;
  // A folder where the file should be: it exists but cannot be read as a file.
  const QString name = folder.filePath("Orbivar.INI");
  ASSERT_TRUE(QDir().mkpath(name));
  Ini_File file(name.toStdString());
  EXPECT_FALSE(file.read_error().empty());
  file.write_integer("S", "k", 1);
  const Ini_Write_Result result = file.save();
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.reason.empty());
  EXPECT_TRUE(QFileInfo(name).isDir());
}

TEST(Ini_File, AReadOnlyFileOrFolderRefusesTheSaveAndStaysWhole) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  QTemporaryDir folder;
  const QString name = folder.filePath("locked.ini");
  write_all(name, "[S]\nk=1\n");
  ::chmod(name.toLocal8Bit().constData(), 0444);
  Ini_File file(name.toStdString());
  file.write_integer("S", "k", 2);
  EXPECT_FALSE(file.save().ok);
  EXPECT_EQ(read_all(name), "[S]\nk=1\n");

  ::chmod(name.toLocal8Bit().constData(), 0644);
  ::chmod(folder.path().toLocal8Bit().constData(), 0555);
  Ini_File in_locked_folder(name.toStdString());
  in_locked_folder.write_integer("S", "k", 3);
  const Ini_Write_Result result = in_locked_folder.save();
  ::chmod(folder.path().toLocal8Bit().constData(), 0755);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(read_all(name), "[S]\nk=1\n");
}

}  // namespace
}  // namespace orbivar
