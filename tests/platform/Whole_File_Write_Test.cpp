// Writing a file whole: what it refuses to replace, what a full disk or a size
// limit leaves behind, the order of backup and save, and the mode and group kept.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <ctime>
#include <string>

#include "platform/Ini_File.h"
#include "platform/Whole_File_Write.h"

namespace orbivar {
namespace {

// Saves through write_file_whole and Ini_File, then looks at what is really on disk as well as at
// the returned result. The helpers here read and write with plain QFile, so the expected contents
// do not depend on the code being tested; a file that cannot be opened reads as "(none)", which
// matches no expected text. Failures are produced for real, by a tiny tmpfs or by a size limit in
// a child process. Tests that need root or mount rights skip themselves when those are lacking.
std::string read_all(const std::string& path) {
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(none)";
}

// A failed ASSERT leaves only this helper, not the test that called it, though the test is still
// marked as failed.
void put(const std::string& path, const std::string& bytes) {
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

class Whole_Write : public ::testing::Test {
 protected:
  std::string path(const char* name) const { return QDir(folder.path()).filePath(name).toStdString(); }
  // Only the named files: no temporary file may be left behind.
  QStringList names() const {
    // QDir::System is needed for the FIFO to be listed; without it the count of four in the first
    // test would come out short.
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
  }
  // A tmpfs of `kilobytes` over a folder of its own; empty when this machine will not mount one.
  std::string tiny_disk(int kilobytes) {
    const std::string where = path("disk");
    ::mkdir(where.c_str(), 0755);
    const std::string options = "size=" + std::to_string(kilobytes) + "k";
    if (::mount("tmpfs", where.c_str(), "tmpfs", 0, options.c_str()) != 0) return "";
    // Set only after the mount succeeded, so TearDown never tries to unmount a plain folder.
    mounted_ = where;
    return where;
  }
  void TearDown() override {
    // TearDown runs before the members are destroyed, so the mount is gone when QTemporaryDir
    // deletes the tree. MNT_DETACH lets it go even if something in it is still open.
    if (!mounted_.empty()) ::umount2(mounted_.c_str(), MNT_DETACH);
  }
  QTemporaryDir folder;
  std::string mounted_;
};

TEST_F(Whole_Write, WhatIsNotARegularFileIsNeverReplaced) {
  put(path("target.txt"), "precious");
  ASSERT_EQ(::symlink(path("target.txt").c_str(), path("link").c_str()), 0);
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0644), 0);
  ASSERT_EQ(::mkdir(path("folder").c_str(), 0755), 0);
  const struct {
    const char* name;
    const char* reason;
    mode_t type;
  } cases[] = {{"link", "it is a symbolic link", S_IFLNK},
               {"fifo", "it is not a regular file", S_IFIFO},
               {"folder", "it is a folder", S_IFDIR}};
  for (const auto& c : cases) {
    const Whole_Write_Result r = write_file_whole(path(c.name), "new text\n");
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_EQ(r.reason, c.reason) << c.name;
    struct stat info {};
    // lstat looks at the link itself; stat would follow it and report the regular file behind it.
    ASSERT_EQ(::lstat(path(c.name).c_str(), &info), 0) << c.name;
    EXPECT_EQ(info.st_mode & S_IFMT, c.type) << c.name;
  }
  EXPECT_EQ(read_all(path("target.txt")), "precious") << "a link's target is not written through";
  // The four are target.txt, link, fifo and folder.
  EXPECT_EQ(names().size(), 4) << names().join(' ').toStdString();
}

// A save killed before its rename leaves "<name>.new-<pid>-<n>" behind: the next
// save takes away the ones a gone process left before this one started, and
// nothing else.
TEST_F(Whole_Write, ASaveTakesAwayTheTemporaryFilesOfSavesThatWereKilled) {
  put(path("Orbivar.INI"), "[Orbivar]\nMainForm1_Top=1\n");
  put(path("precious"), "keep me");
  std::string pid_max = "4194304";
  if (QFile limit("/proc/sys/kernel/pid_max"); limit.open(QIODevice::ReadOnly))
    pid_max = limit.readAll().trimmed().toStdString();
  const std::string gone = std::to_string(std::stoll(pid_max) + 1);  // no process has it
  const std::string ours = std::to_string(::getpid()), running = std::to_string(::getppid());
  enum Kind { File, Link, Folder };
  const struct {
    std::string name;
    Kind kind;
    bool old;  // written before this program started
    bool removed;
  } cases[] = {
      {"Orbivar.INI.new-" + gone + "-0", File, true, true},
      {"Orbivar.INI.new-" + ours + "-7", File, true, true},  // a killed run whose number this one has
      {"Orbivar.INI.bak.new-" + gone + "-1", File, true, true},
      {"Orbivar.INI.new-" + gone + "-1", File, false, false},
      {"Orbivar.INI.new-" + running + "-0", File, true, false},  // perhaps saving right now
      {"orbivar.ini.new-" + gone + "-0", File, true, false},
      {"Orbivar.INI.new-" + gone + "-0.txt", File, true, false},
      {"Orbivar.INI.new-" + gone, File, true, false},
      {"Orbivar.INI.new-x" + gone + "-0", File, true, false},
      {"Orbivar.INI.new--0", File, true, false},
      {"Other.INI.new-" + gone + "-0", File, true, false},
      {"Orbivar.INI.new-" + gone + "-2", Link, true, false},
      {"Orbivar.INI.new-" + gone + "-3", Folder, true, false},
  };
  const timespec hour_ago[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
  for (const auto& c : cases) {
    const std::string where = path(c.name.c_str());
    const int made = c.kind == Link     ? ::symlink(path("precious").c_str(), where.c_str())
                     : c.kind == Folder ? ::mkdir(where.c_str(), 0755)
                                        : (put(where, std::string(1000, 'x')), 0);
    ASSERT_EQ(made, 0) << c.name;
    const int dated = c.old ? ::utimensat(AT_FDCWD, where.c_str(), hour_ago, AT_SYMLINK_NOFOLLOW) : 0;
    ASSERT_EQ(dated, 0) << c.name;
  }
  Ini_File file(path("Orbivar.INI"));
  file.write_integer("Orbivar", "MainForm1_Top", 2);
  ASSERT_TRUE(file.save(Ini_Backup::Keep_Previous).ok);
  for (const auto& c : cases) {
    struct stat info {};
    EXPECT_EQ(::lstat(path(c.name.c_str()).c_str(), &info) != 0, c.removed) << c.name;
  }
  EXPECT_EQ(read_all(path("precious")), "keep me");
  EXPECT_EQ(Ini_File(path("Orbivar.INI")).read_integer("Orbivar", "MainForm1_Top", 0), 2);
}

TEST_F(Whole_Write, ModeAndGroupAreKeptOnTheFileAndItsBackup) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving the file a group of another user's needs root";
  const group* other = ::getgrnam("nogroup");
  if (other == nullptr) GTEST_SKIP() << "no group \"nogroup\" on this machine";
  put(path("Orbivar.INI"), "[Orbivar]\nA=1\n");
  ASSERT_EQ(::chmod(path("Orbivar.INI").c_str(), 0600), 0);
  // The test runs as root, so a replacement file would belong to root unless the save hands over
  // the owner and group set here.
  ASSERT_EQ(::chown(path("Orbivar.INI").c_str(), 65534, other->gr_gid), 0);
  ASSERT_TRUE(write_file_whole(path("Orbivar.INI"), "[Orbivar]\nA=2\n", Whole_Write_Backup::Keep_Previous).ok);
  for (const char* name : {"Orbivar.INI", "Orbivar.INI.bak"}) {
    struct stat info {};
    ASSERT_EQ(::stat(path(name).c_str(), &info), 0) << name;
    // The mask drops the file type and keeps the permission bits along with setuid, setgid and
    // sticky.
    EXPECT_EQ(info.st_mode & 07777, 0600u) << name;
    EXPECT_EQ(info.st_gid, other->gr_gid) << name;
    EXPECT_EQ(info.st_uid, 65534u) << name << ": the superuser saving a player's file leaves it the player's";
  }
  EXPECT_EQ(read_all(path("Orbivar.INI.bak")), "[Orbivar]\nA=1\n");
  EXPECT_EQ(read_all(path("Orbivar.INI")), "[Orbivar]\nA=2\n");
}

// 40 KB of settings on a 96 KB disk: the new text fits beside the old one, but
// not beside the old one and a copy of it made first.
TEST_F(Whole_Write, TheBackupDoesNotTakeTheRoomTheSaveNeeds) {
  const std::string disk = tiny_disk(96);
  if (disk.empty()) GTEST_SKIP() << "mounting a tmpfs is not allowed here (needs root and mount rights)";
  const std::string ini = disk + "/Orbivar.INI";
  // Two texts of 40 KB take 80 KB and fit in 96; a third would need 120. The save must therefore
  // get by with the old text and the new one, the old one ending up as the .bak file.
  const std::string old_text = "[Orbivar]\n;" + std::string(40 * 1024, 'o') + "\nA=1\n";
  put(ini, old_text);
  Ini_File file(ini);
  file.write_integer("Orbivar", "A", 2);
  const Ini_Write_Result saved = file.save(Ini_Backup::Keep_Previous);
  ASSERT_TRUE(saved.ok) << saved.reason;
  // A new Ini_File reads the value back from disk rather than from the object that wrote it. The
  // default of 0 differs from both the old 1 and the new 2, so a missing key shows too.
  EXPECT_EQ(Ini_File(ini).read_integer("Orbivar", "A", 0), 2);
  EXPECT_EQ(read_all(ini + ".bak"), old_text);
}

TEST_F(Whole_Write, AFullDiskLeavesTheOldFileWholeAndSaysWhy) {
  const std::string disk = tiny_disk(16);
  if (disk.empty()) GTEST_SKIP() << "mounting a tmpfs is not allowed here (needs root and mount rights)";
  const std::string target = disk + "/game.txt";
  put(target, "orbivar-input 1\nseed 5\n");
  // 64 KB cannot fit on a 16 KB disk, so the write fails however little the old file takes.
  const Whole_Write_Result r = write_file_whole(target, std::string(64 * 1024, 'x'));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.reason, "No space left on device");
  EXPECT_EQ(read_all(target), "orbivar-input 1\nseed 5\n");
  EXPECT_EQ(QDir(QString::fromStdString(disk)).entryList(QDir::Files).size(), 1) << "no temporary file is left";
}

// Run in a child: the limit and the ignored signal are the process's.
TEST_F(Whole_Write, AFileSizeLimitIsAFailureToReportNotADeath) {
  const std::string target = path("limited.txt");
  put(target, "old\n");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child reports only through its exit code. It leaves by _exit, which runs no destructors;
  // otherwise its copy of the fixture could delete the folder the parent still needs.
  if (child == 0) {
    // The default action of SIGXFSZ ends the process. When it is ignored, a write past the limit
    // fails with EFBIG instead, whose text is the reason checked below.
    std::signal(SIGXFSZ, SIG_IGN);  // as the game does at start
    // The limit is 4096 bytes and the new text 65536, so the write is stopped part-way.
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const Whole_Write_Result r = write_file_whole(target, std::string(64 * 1024, 'x'));
    ::_exit(!r.ok && r.reason == "File too large" ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // WEXITSTATUS means something only after a normal exit, so a child killed by a signal has to
  // stop the test here.
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(read_all(target), "old\n");
}

}  // namespace
}  // namespace orbivar
