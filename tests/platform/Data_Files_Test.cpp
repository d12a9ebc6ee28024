// Data files are named the Windows way (backslashes, any letter case) and must
// still be found on a case-sensitive file system.
#include "platform/Data_Files.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;
using orbivar::Data_Files;

namespace {

// Builds a small data tree in a fresh temporary folder for each fixture test, then asks Data_Files
// to turn loosely spelled names into paths and compares them with the spelling on disk. The tests
// go from single names to a missing folder, then to the choice of data folder and documents. The
// last test needs no tree and looks at the running program's own folder.
class Data_Files_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests running at the same time out of each other's
    // folders.
    root = fs::temp_directory_path() / ("orbivar-data-files-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that died before TearDown may have left a folder under a reused process id; stale
    // files would change what is found.
    fs::remove_all(root);
    fs::create_directories(root / "bitmaps");
    fs::create_directories(root / "sounds");
    std::ofstream(root / "bitmaps" / "tv_screen.bmp") << "x";
    std::ofstream(root / "bitmaps" / "Rocket.bmp") << "x";
    std::ofstream(root / "sounds" / "hum.wav") << "x";
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

TEST_F(Data_Files_Test, FindsFilesWhateverTheSeparatorsAndLetterCase) {
  Data_Files files(root.string());
  struct Case {
    const char* written;
    fs::path expected;
  } cases[] = {
      {"Bitmaps\\tv_screen.bmp", root / "bitmaps" / "tv_screen.bmp"},
      {"bitmaps\\background.bmp", root / "bitmaps" / "background.bmp"},  // absent: the name as written
      {"bitmaps\\ROCKET.BMP", root / "bitmaps" / "Rocket.bmp"},
      {"SOUNDS/hum.wav", root / "sounds" / "hum.wav"},
      {"Orbivar.INI", root / "Orbivar.INI"},
  };
  for (const Case& c : cases) EXPECT_EQ(fs::path(files.resolve(c.written)), c.expected) << c.written;
}

TEST_F(Data_Files_Test, AMissingFolderKeepsTheRestOfTheNameAsWritten) {
  Data_Files files(root.string());
  // Rocket.bmp does exist, but under bitmaps. A folder that matches nothing must not send the
  // search elsewhere.
  EXPECT_EQ(fs::path(files.resolve("Pictures\\Rocket.bmp")), root / "Pictures" / "Rocket.bmp");
  EXPECT_FALSE(orbivar::file_exists(files.resolve("Pictures\\Rocket.bmp")));
  EXPECT_TRUE(orbivar::file_exists(files.resolve("Bitmaps\\Rocket.bmp")));
}

// A copy installed under a prefix keeps the program in bin/ and its files under
// share/orbivar, the guide too: a system without share/doc still has Help. A
// self-contained folder (or the build folder) keeps them beside the program.
TEST_F(Data_Files_Test, FindsTheDataAndTheGuideBesideTheProgramFirstThenUnderShare) {
  const fs::path prefix = root / "usr";
  const fs::path installed = prefix / "share" / "orbivar";
  fs::create_directories(prefix / "bin");
  fs::create_directories(installed / "Bitmaps");
  fs::create_directories(installed / "help");
  std::ofstream(installed / "Orbivar.PDF") << "x";
  std::ofstream(installed / "help" / "Orbivar.html") << "x";
  std::ofstream(root / "Orbivar.PDF") << "x";
  fs::create_directories(root / "empty");

  struct Case {
    fs::path program_folder, data_folder, guide;
  } cases[] = {
      {root, root, root / "Orbivar.PDF"},                                // self-contained
      {prefix / "bin", installed, installed / "Orbivar.PDF"},            // installed
      {root / "empty", root / "empty", root / "empty" / "Orbivar.PDF"},  // nothing anywhere: as before
  };
  for (const Case& c : cases) {
    const std::string data_folder = Data_Files::find_data_folder(c.program_folder.string());
    EXPECT_EQ(fs::path(data_folder), c.data_folder) << c.program_folder;
    EXPECT_EQ(fs::path(Data_Files(data_folder).resolve_document("Orbivar.PDF")), c.guide) << c.program_folder;
  }
  EXPECT_TRUE(orbivar::file_exists(Data_Files(installed.string()).resolve_document("help/Orbivar.html")));
}

TEST(Data_Files, ExecutableFolderHoldsTheRunningProgram) {
  fs::path folder = Data_Files::executable_folder();
  // This is the file name of the test program itself, so renaming its build target means changing
  // it here too.
  EXPECT_TRUE(fs::exists(folder / "orbivar_platform_tests"));
}

}  // namespace
