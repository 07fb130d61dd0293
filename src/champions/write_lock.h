// The lock that makes each change of the settings file one step for every copy of the game: a
// file beside it that exists while a copy holds it, made with O_EXCL, held with flock and naming
// its holder; and a flock on the settings file itself, which every name of the file shares (hard
// links from two config homes). A copy that was killed leaves the lock file behind with no flock
// on it; the next copy takes it over.
#pragma once

#include <QString>

namespace morvane {

class WriteLock {
 public:
  enum class Result {
    Taken,
    Busy,         // another copy held it for the whole wait
    NotAFile,     // something that is no regular file stands in its place; it was never opened
    Unremovable,  // a lock left by a copy that is gone cannot be removed
    Failed,       // it could not be made (no room, no right to write the folder)
  };

  // `path` is the lock file's, `file` the settings file's.
  WriteLock(QString path, QString file);
  ~WriteLock();
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;

  // Tries until `waitMs` have passed. A lock whose flock can be had is taken over at once: its
  // holder is gone. Where the file system has no flock (ENOLCK), a lock of a process that runs on
  // this machine is never taken over; one of a process that is gone is, and one that names no
  // process here once it is `staleMs` old.
  Result Take(int waitMs, int staleMs);

 private:
  enum class Judged { Held, Stale, Gone, NotAFile, Unremovable };
  Judged JudgeExisting(int staleMs) const;
  Result MadeLock(int fd, int waitMs);
  bool HoldFile(int waitMs);

  QString path_;
  QString file_;
  int fd_ = -1;
  int fileFd_ = -1;
};

}  // namespace morvane
