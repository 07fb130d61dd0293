// Reading and writing the settings file with every step checked: a short write, a failed sync or
// a read cut off by the disk is a failure, never a shorter file.
#pragma once

#include <sys/stat.h>

#include <QByteArray>
#include <QString>

namespace morvane {

struct FileContents {
  enum class Status { Read, Missing, NotAFile, Failed };
  Status status = Status::Failed;
  QByteArray bytes;
  struct stat info {};
};

// The whole file. Only "no such file" is Missing; what is no regular file is never read (a FIFO
// is opened without waiting for a writer, then left).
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

// Whether this process may write the file, as the system judges it for the process' own user.
bool MayWrite(const QString& path);

// Writes `bytes` over the file in place, keeping its inode and with it its owner, links and
// attributes. Room is reserved first, so that a full disk or a file-size limit refuses the write
// before the file is touched; a write that fails after that puts `old` back. True once the file
// holds exactly `bytes`.
bool OverwriteInPlace(const QString& path, const struct stat& expected, const QByteArray& bytes,
                      const QByteArray& old);

}  // namespace morvane
