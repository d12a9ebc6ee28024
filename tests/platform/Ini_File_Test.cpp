// The private-profile rules the settings file is read and written by, and the
// guarantees of its atomic write.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/Ini_File.h"

namespace orbivar {
namespace {

// Checks Ini_File in two ways. Some tests parse text in memory with from_text(), edit it and
// compare text() byte for byte; others load a real file in a temporary folder, save it and compare
// what is on disk. The path through the class is the same in both: load, read or write keys, then
// take the text or save. The saving tests also look at the backup and at what a refused save
// leaves behind.
std::string read_all(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<unreadable>");
}

// Replaces what the file held. ASSERT_TRUE can be used here because the function returns void; on
// failure it leaves this helper, not the calling test.
void write_all(const QString& name, const std::string& bytes) {
  QFile file(name);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

TEST(Ini_File, IntegersFollowTheProfileRules) {
  // Hexadecimal is taken as a 32-bit pattern, so 0xFFFFFFFF gives -1, while decimal must fit the
  // signed range, so 2147483648 is refused. One sign is allowed, before decimal digits but not
  // before 0x. Spaces around the number are ignored, but anything else left over refuses the whole
  // text instead of giving the part that parsed.
  const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
      {"42", 42},
      {"-1", -1},
      {"+7", 7},
      {"  12  ", 12},
      {"0x1F", 31},
      {"0X1f", 31},
      {"0xFFFFFFFF", -1},
      {"0x7fffffff", 2147483647},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"2147483648", std::nullopt},
      {"0x100000000", std::nullopt},
      {"0x", std::nullopt},
      {"0xG", std::nullopt},
      {"x1F", std::nullopt},
      {"", std::nullopt},
      {"12abc", std::nullopt},
      {"1 2", std::nullopt},
      {"--1", std::nullopt},
      {"++1", std::nullopt},
      {"-0x1F", std::nullopt},
      {"1.5", std::nullopt},
      {"abc", std::nullopt}};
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
  // The spaces around the name and value are dropped, and the later speed=4 loses to the first
  // entry.
  EXPECT_EQ(file.read_integer("game", "SPEED", 0), 3);
  EXPECT_EQ(file.read_integer("Game", "Other", -1), -1) << "keys of a repeated section are not merged";
  // The line has the form of a key, but its semicolon makes it a comment, so the default comes
  // back.
  EXPECT_EQ(file.read_integer("Game", "comment", -1), -1);
  EXPECT_EQ(file.read_integer("", "orphan", -1), -1) << "keys before any section belong to none";
  EXPECT_EQ(file.read_string("Game", "Name"), "quoted");
  EXPECT_EQ(file.read_string("Game", "Missing"), std::nullopt);
  // The value is 3, so any number other than 0 and not just 1 has to count as true here.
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
  // The value is replaced on its own line, and the file keeps its spelling Key1 although the
  // caller wrote KEY1.
  file.write_integer("a", "KEY1", 5);
  // A new key goes after the section's last line that is not blank, so the empty line before [B]
  // still separates the two sections.
  file.write_integer("A", "Key2", -1);
  // The last line, x=1, has no line ending. It must gain one first, or the new key would run on
  // from it as x=1y=1.
  file.write_bool("b", "y", true);
  // A missing section is added at the end after a blank line, with the CRLF endings the file
  // already uses.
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
  // The byte-order mark is no part of the first section's name when reading, yet it is kept for
  // writing back. The value also keeps its form 0x10 and does not become 16.
  EXPECT_EQ(crlf.text(), "\xEF\xBB\xBF[S]\r\nk=0x10\r\n");
  EXPECT_EQ(lf.text(), "[S]\nk=16\n");
  // Empty text has no line ending to copy, so LF is used, and no blank line is put before the
  // first section.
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

  // A new object reads the file afresh, so this shows what reached the disk and not what the first
  // object remembers.
  Ini_File second(name.toStdString());
  EXPECT_EQ(second.read_integer("orbivar", "mainform1_top", 0), 20);
  second.write_integer("Orbivar", "MainForm1_Top", 33);
  ASSERT_TRUE(second.save().ok);
  EXPECT_EQ(read_all(name), "[Orbivar]\nMainForm1_Top=33\n");
  EXPECT_EQ(read_all(name + ".bak"), "[Orbivar]\nMainForm1_Top=20\n");
  // The settings file and its backup, with no working file left beside them.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);
}

TEST(Ini_File, AFileThatCannotBeReadIsNeverOverwritten) {
  QTemporaryDir folder;
  // A folder where the file should be: it exists but cannot be read as a file.
  const QString name = folder.filePath("Orbivar.INI");
  ASSERT_TRUE(QDir().mkpath(name));
  Ini_File file(name.toStdString());
  // A failed load is remembered in the object instead of being taken for an empty file. Otherwise
  // the later save would replace settings that were never read.
  EXPECT_FALSE(file.read_error().empty());
  file.write_integer("S", "k", 1);
  const Ini_Write_Result result = file.save();
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.reason.empty());
  EXPECT_TRUE(QFileInfo(name).isDir());
}

// The permission bits decide, so this holds for the superuser too, whom the
// kernel would let write anyway.
TEST(Ini_File, AReadOnlyFileOrFolderRefusesTheSaveAndStaysWhole) {
  QTemporaryDir folder;
  const QString name = folder.filePath("locked.ini");
  write_all(name, "[S]\nk=1\n");
  ::chmod(name.toLocal8Bit().constData(), 0444);
  // The file can still be read, so loading succeeds and the refusal has to come from save().
  Ini_File file(name.toStdString());
  file.write_integer("S", "k", 2);
  EXPECT_FALSE(file.save().ok);
  EXPECT_EQ(read_all(name), "[S]\nk=1\n");

  ::chmod(name.toLocal8Bit().constData(), 0644);
  ::chmod(folder.path().toLocal8Bit().constData(), 0555);
  // The file itself is writable again and just the folder is locked. An atomic write has to create
  // and rename files in the folder, so this must fail as well.
  Ini_File in_locked_folder(name.toStdString());
  in_locked_folder.write_integer("S", "k", 3);
  // The result is kept and checked after the folder's permissions are restored, so that a failed
  // check cannot leave a locked folder that QTemporaryDir is unable to remove.
  const Ini_Write_Result result = in_locked_folder.save();
  ::chmod(folder.path().toLocal8Bit().constData(), 0755);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(read_all(name), "[S]\nk=1\n");
  struct stat info {};
  ASSERT_EQ(::stat(name.toLocal8Bit().constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u) << "a refused save leaves the permissions alone";
}

// Things in the settings file's place that are not a settings file: each must be
// refused at once (a FIFO would block the read for ever, a device would fill
// memory), read as defaults and never written over.
TEST(Ini_File, WhatIsNotASmallRegularFileIsRefusedUnreadAndKept) {
  QTemporaryDir folder;
  struct Case {
    const char* what;
    std::function<void(const QString&)> make;
    const char* reason;
  } cases[] = {
      {"a FIFO", [](const QString& n) { ASSERT_EQ(::mkfifo(n.toLocal8Bit().constData(), 0644), 0); },
       "not a regular file"},
      {"a link to a device", [](const QString& n) { ASSERT_TRUE(QFile::link("/dev/zero", n)); }, "not a regular file"},
      {"a file over 16 MB",
       [](const QString& n) {
         write_all(n, "[S]\nk=5\n");
         // Lengthens the file to one byte past the limit, mostly as a hole that takes little disk
         // space. It still begins with a valid k=5, so reading even its start would show up below
         // as 5 instead of the default 7.
         ASSERT_EQ(::truncate(n.toLocal8Bit().constData(), Ini_File::Largest_File + 1), 0);
       },
       "larger than 16 MB"},
      {"a folder", [](const QString& n) { ASSERT_TRUE(QDir().mkpath(n)); }, "folder"},
  };
  int n = 0;
  for (const Case& c : cases) {
    const QString name = folder.filePath(QString("case%1.ini").arg(n++));
    c.make(name);
    // Taken after the thing is made and before Ini_File touches it, to compare with its state
    // after the refused save.
    const QFileInfo before(name);
    Ini_File file(name.toStdString());
    EXPECT_NE(file.read_error().find(c.reason), std::string::npos) << c.what << ": " << file.read_error();
    EXPECT_EQ(file.read_integer("S", "k", 7), 7) << c.what;
    file.write_integer("S", "k", 1);
    EXPECT_FALSE(file.save().ok) << c.what;
    const QFileInfo after(name);
    // Renaming a new file over a link would replace the link itself, which this would show.
    EXPECT_EQ(after.isSymLink(), before.isSymLink()) << c.what;
    EXPECT_EQ(after.size(), before.size()) << c.what;
    EXPECT_FALSE(QFile::exists(name + ".bak")) << c.what;
  }
}

TEST(Ini_File, Utf16FilesAreReadAndWrittenBackInTheirOwnEncoding) {
  // "; Réglages" as a comment, a value, and CRLF endings, as a Windows editor saves them.
  const std::u16string plain = u"; R\u00e9glages\r\n[Orbivar_Settings]\r\nGame_Time_Limit_In_Seconds_SpinEdit=45\r\n";
  // Text that opens with what looks like a second (or swapped) byte-order mark,
  // and a character beyond the first 65536, must come back unchanged too.
  const std::u16string marked =
      u"\uFEFF\uFFFE; \U0001F680\r\n[Orbivar_Settings]\r\nGame_Time_Limit_In_Seconds_SpinEdit=45\r\n";
  // Both texts are tried in both byte orders. The marked one has U+FEFF as its first character
  // after the real mark, so a reader that strips more than one mark, or switches order at U+FFFE,
  // would lose or garble it.
  for (const auto& [text, big_endian] :
       {std::pair{plain, false}, std::pair{plain, true}, std::pair{marked, false}, std::pair{marked, true}}) {
    std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
      const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
      // The high byte comes first in big-endian: M, U+004D, is written as 00 4D there and as 4D 00
      // in little-endian.
      bytes += big_endian ? high : low;
      bytes += big_endian ? low : high;
    }
    Ini_File file = Ini_File::from_text(bytes);
    EXPECT_EQ(file.read_integer("orbivar_settings", "game_time_limit_in_seconds_spinedit", 0), 45) << big_endian;
    EXPECT_EQ(file.text(), bytes) << "an untouched file is written back byte for byte";
    file.write_integer("Orbivar", "MainForm1_Top", 9);
    const std::string written = file.text();
    // Adding a section must leave the earlier bytes as they were, mark included, so the new text
    // is exactly what follows them.
    EXPECT_EQ(written.substr(0, bytes.size()), bytes) << big_endian;
    std::u16string tail;
    // Puts the added bytes back together in the file's own order. Had they been written as UTF-8
    // or in the other order, the comparison below would fail.
    for (std::size_t i = bytes.size(); i + 1 < written.size(); i += 2) {
      const auto a = static_cast<unsigned char>(written[i]), b = static_cast<unsigned char>(written[i + 1]);
      tail += static_cast<char16_t>(big_endian ? (a << 8 | b) : (b << 8 | a));
    }
    EXPECT_EQ(tail, u"\r\n[Orbivar]\r\nMainForm1_Top=9\r\n") << big_endian;
  }
}

TEST(Ini_File, TheBackupIsReplacedWholeAndOnlyWhenAsked) {
  QTemporaryDir folder;
  const QString name = folder.filePath("Orbivar.INI");
  write_all(name, "[S]\nk=1\n");
  write_all(name + ".bak", "[S]\nk=0\n");
  Ini_File file(name.toStdString());
  file.write_integer("S", "k", 2);
  ASSERT_TRUE(file.save(Ini_Backup::None).ok);
  EXPECT_EQ(read_all(name + ".bak"), "[S]\nk=0\n") << "a later save of the same run keeps the first backup";
  // The disk now holds k=2 from the save without a backup. The next backup must hold that and not
  // the k=1 this object first loaded.
  file.write_integer("S", "k", 3);
  ASSERT_TRUE(file.save(Ini_Backup::Keep_Previous).ok);
  EXPECT_EQ(read_all(name + ".bak"), "[S]\nk=2\n");
  // Hidden files are counted too, since a temporary file may have a name that starts with a dot.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary file is left";
}

TEST(Ini_File, SaveAsCarriesEveryOtherLineToTheNewFile) {
  QTemporaryDir folder;
  const QString from = folder.filePath("from.ini"), to = folder.filePath("to.ini");
  write_all(from, "; mine\r\n[Other]\r\nx=1\r\n[S]\r\nk=1\r\n");
  Ini_File file(from.toStdString());
  file.write_integer("S", "k", 2);
  // The edit goes to the new file alone: the source keeps k=1, and the comment and the unrelated
  // section are carried over with their CRLF endings.
  ASSERT_TRUE(file.save_as(to.toStdString(), Ini_Backup::Keep_Previous).ok);
  EXPECT_EQ(read_all(to), "; mine\r\n[Other]\r\nx=1\r\n[S]\r\nk=2\r\n");
  EXPECT_EQ(read_all(from), "; mine\r\n[Other]\r\nx=1\r\n[S]\r\nk=1\r\n");
}

}  // namespace
}  // namespace orbivar
