// The lock that makes each change of the settings file one step for every copy of the game: a
// file beside it that exists while a copy holds it, made with O_EXCL and held with flock, and
// naming its holder. A copy that was killed leaves it behind; the next copy takes it over.
#pragma once

#include <QString>

namespace morvane {

class WriteLock {
 public:
  enum class Result {
    Taken,
    Busy,      // another copy held it for the whole wait
    NotAFile,  // something that is no regular file stands in its place; it was never opened
    Failed,    // it could not be made (no room, no right to write the folder)
  };

  explicit WriteLock(QString path);
  ~WriteLock();
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;

  // Tries until `waitMs` have passed. A lock whose holder is gone is taken over at once; where the
  // file system has no flock (ENOLCK), a lock is also taken over once it is `staleMs` old.
  Result Take(int waitMs, int staleMs);

 private:
  enum class Judged { Held, Stale, Gone, NotAFile };
  Judged JudgeExisting(int staleMs) const;

  QString path_;
  int fd_ = -1;
};

}  // namespace morvane
