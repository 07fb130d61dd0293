// Reading and writing the settings file with every step checked: a short write, a failed sync or
// a read cut off by the disk is a failure, never a shorter file.
#pragma once

#include <sys/stat.h>

#include <QByteArray>
#include <QString>

namespace morvane {

// A file descriptor closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor();
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }

 private:
  int fd_;
};

struct FileContents {
  enum class Status { Read, Missing, NotAFile, Failed };
  Status status = Status::Failed;
  QByteArray bytes;
  struct stat info {};
};

// The whole file. Only "no such file" is Missing; what is no regular file is never read (a FIFO
// is opened without waiting for a writer, then left). A read that ends before or after the size
// the file had when it was opened (cut or grown by someone else meanwhile) is Failed.
FileContents ReadWholeFile(const QString& path);

// Writes all of `bytes` from the start of `fd` and cuts it to that length.
bool FillFile(int fd, const QByteArray& bytes);
// The same, then synced to the disk.
bool WriteWholeFile(int fd, const QByteArray& bytes);

// Syncs the file at `path` (not followed if it is a link) to the disk.
bool SyncFile(const QString& path);
// Syncs the folder that holds `path`, so that a rename in it outlives a crash.
bool SyncFolderOf(const QString& path);

// Gives the file `to` the owner, group, mode and extended attributes (ACLs among them) of the
// file `from`. False when the process may not set one of them.
bool CopyFileAttributes(const QString& from, const struct stat& fromInfo, const QString& to);

enum class WriteAccess { Allowed, ReadOnly, ReadOnlyFileSystem };

// Whether this process may write the file, as the system judges it for the process' own user;
// for root, whose writes the system never refuses, as the file's mode bits say.
WriteAccess AccessToWrite(const QString& path, const struct stat& info);

// Whether the folder that holds `path` is on a file system mounted read-only.
bool OnReadOnlyMount(const QString& path);

}  // namespace morvane
