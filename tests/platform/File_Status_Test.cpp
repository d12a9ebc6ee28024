// File status, attributes and erasing as the defaults restore uses them: a file
// another process holds is reported "OPEN" and is not erased.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/File_Status.h"

namespace orbivar {
namespace {

// Checks the reported status of files that are absent, free or locked, and what attributes and
// erasing do to them. Each test makes its file in a temporary folder of its own. Locks come either
// from a forked child, which holds one for the life of a Lock_Holder, or from a second descriptor
// in the test process.
std::string make_file(const QTemporaryDir& folder, const char* name) {
  const QString path = folder.filePath(name);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[S]\n");
  return path.toStdString();
}

// A child process that holds an fcntl write lock on the file until told to stop.
class Lock_Holder {
 public:
  // Returns after the child has reported on its lock, so the next statement in a test can rely on
  // the file being held.
  explicit Lock_Holder(const std::string& path) {
    int ready[2], stop[2];
    EXPECT_EQ(::pipe(ready), 0);
    EXPECT_EQ(::pipe(stop), 0);
    // The lock needs a second process because fcntl locks belong to a process and do not conflict
    // with requests from that same process.
    pid_ = ::fork();
    if (pid_ == 0) {
      // Only the parent may hold the stop pipe's write end, or the child never sees it close.
      ::close(stop[1]);
      ::close(ready[0]);
      const int fd = ::open(path.c_str(), O_RDWR);
      // The zeroed start and length, counted from SEEK_SET, cover the whole file however long it
      // grows.
      struct flock lock {};
      lock.l_type = F_WRLCK;
      lock.l_whence = SEEK_SET;
      char byte = ::fcntl(fd, F_SETLK, &lock) == 0 ? 'y' : 'n';
      (void)!::write(ready[1], &byte, 1);
      (void)!::read(stop[0], &byte, 1);
      ::_exit(0);
    }
    char byte = 0;
    // Blocks until the child writes its byte: 'y' when it got the lock, 'n' when it did not.
    EXPECT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'y');
    stop_ = stop[1];
    ::close(ready[0]);
    ::close(ready[1]);
    ::close(stop[0]);
  }
  // Closing the pipe ends the child's read, and its exit releases the lock. Waiting for it leaves
  // no zombie and makes sure the lock is gone before the test goes on.
  ~Lock_Holder() {
    ::close(stop_);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }

 private:
  pid_t pid_ = -1;
  int stop_ = -1;
};

TEST(File_Status, TellsMissingClosedAndOpenFilesApart) {
  QTemporaryDir folder;
  const std::string path = make_file(folder, "Orbivar.INI");
  EXPECT_EQ(Get_File_Status(""), "");
  EXPECT_EQ(Get_File_Status(folder.filePath("absent.ini").toStdString()), "");
  EXPECT_EQ(Get_File_Status(path), "CLOSED");
  EXPECT_EQ(Get_File_Status(folder.path().toStdString()), "ERROR") << "a folder is no settings file";
  {
    Lock_Holder holder(path);
    EXPECT_EQ(Get_File_Status(path), "OPEN");
    EXPECT_FALSE(Erase_File(path));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path)));
  }
  {
    // A flock lock belongs to the open file, not to the process, so this one can be held here
    // without a child.
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_EQ(Get_File_Status(path), "OPEN");
    ::close(fd);
  }
  EXPECT_EQ(Get_File_Status(path), "CLOSED");
}

TEST(File_Status, LongNamesAreTestedLikeShortOnes) {
  QTemporaryDir folder;
  const std::string path = make_file(folder, std::string(140, 'n').c_str());
  // Guards the test's own premise: a shorter path would pass without testing a long one.
  ASSERT_GE(path.size(), 128u);
  Lock_Holder holder(path);
  EXPECT_EQ(Get_File_Status(path), "OPEN");
}

TEST(File_Status, ReadOnlyIsTheOwnersWritePermission) {
  QTemporaryDir folder;
  const std::string path = make_file(folder, "a.ini");
  EXPECT_TRUE(Set_File_Attributes(path, true, true, true, true));
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & S_IWUSR, 0u);
  EXPECT_TRUE(Set_File_Attributes(path, false, false, false, false));
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_NE(info.st_mode & S_IWUSR, 0u);
  EXPECT_FALSE(Set_File_Attributes(folder.filePath("absent").toStdString(), false, false, false, false));
}

// On POSIX, removing a file takes write permission on its folder, not on the file, so the
// read-only bit need not stop it.
TEST(File_Status, EraseRemovesAClosedFileEvenWhenReadOnly) {
  QTemporaryDir folder;
  const std::string path = make_file(folder, "Orbivar.INI");
  ASSERT_TRUE(Set_File_Attributes(path, true, false, false, false));
  EXPECT_TRUE(Erase_File(path));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
  EXPECT_FALSE(Erase_File(path)) << "nothing to erase";
}

}  // namespace
}  // namespace orbivar
