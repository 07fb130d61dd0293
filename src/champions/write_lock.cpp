#include "write_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QList>
#include <QSysInfo>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <utility>

#include "champions/path_parts.h"

namespace morvane {

namespace {

constexpr int kRetryMs = 5;
// More than a holder ever writes; a bigger file is not read further.
constexpr int kMostContents = 512;

QByteArray Native(const QString& path) {
  return QFile::encodeName(path);
}

// The process' start time in clock ticks since boot, which tells a process from a later one that
// got its number; empty when it cannot be read.
QByteArray StartTimeOf(pid_t pid) {
  QFile stat(QString("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return {};
  const QByteArray line = stat.readAll();
  // The command name in brackets may hold spaces; the fields after it do not.
  const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
  // Field 22 of the line, the 20th after the name.
  return fields.size() > 19 ? fields[19] : QByteArray();
}

QByteArray HolderLines() {
  const pid_t pid = getpid();
  return QByteArray::number(pid) + '\n' + StartTimeOf(pid) + '\n' +
         QSysInfo::machineHostName().toUtf8() + '\n';
}

bool HolderRuns(const QList<QByteArray>& lines) {
  bool ok = false;
  const pid_t pid = static_cast<pid_t>(lines.value(0).toLongLong(&ok));
  if (!ok || pid <= 0) return false;
  if (kill(pid, 0) != 0 && errno == ESRCH) return false;
  const QByteArray started = lines.value(1);
  return started.isEmpty() || StartTimeOf(pid).isEmpty() || StartTimeOf(pid) == started;
}

// Whether the open file is still the one at `path`.
bool StillAt(int fd, const QByteArray& path) {
  struct stat mine {};
  struct stat there {};
  return fstat(fd, &mine) == 0 && lstat(path.constData(), &there) == 0 && SameFile(mine, there);
}

// Takes the flock, waiting for a copy that holds it. False when the wait ran out; true also where
// the file system has no flock.
bool Flock(int fd, const QDeadlineTimer& deadline) {
  for (;;) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return true;
    if (deadline.hasExpired()) return false;
    QThread::msleep(1);
  }
}

}  // namespace

WriteLock::WriteLock(QString path, QString file) : path_(std::move(path)), file_(std::move(file)) {}

WriteLock::~WriteLock() {
  if (fileFd_ >= 0) close(fileFd_);
  if (fd_ < 0) return;
  // Only our own lock is removed, never one that took its place.
  if (StillAt(fd_, Native(path_))) unlink(Native(path_).constData());
  close(fd_);
}

// Held before its holder is written. Until the flock is had, a taker judging the file may find it
// free and remove it: then it is no longer ours, and the making starts again.
WriteLock::Result WriteLock::MadeLock(int fd, int waitMs) {
  const QByteArray native = Native(path_);
  const QDeadlineTimer deadline(waitMs);
  if (!Flock(fd, deadline)) {
    if (StillAt(fd, native)) unlink(native.constData());
    close(fd);
    return Result::Busy;
  }
  if (!StillAt(fd, native)) {
    close(fd);
    return Result::Busy;
  }
  const QByteArray lines = HolderLines();
  if (write(fd, lines.constData(), lines.size()) != lines.size()) {
    unlink(native.constData());
    close(fd);
    return Result::Failed;
  }
  fd_ = fd;
  return Result::Taken;
}

// The settings file's own flock, which a copy writing it through another hard link takes too.
// The file must still be at its name once the flock is had; a missing file needs none.
bool WriteLock::HoldFile(int waitMs) {
  const QByteArray native = Native(file_);
  const QDeadlineTimer deadline(waitMs);
  for (;;) {
    const int fd = open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT;
    struct stat info {};
    // What is no regular file is left for the read to refuse.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
      close(fd);
      return true;
    }
    if (!Flock(fd, deadline)) {
      close(fd);
      return false;
    }
    if (StillAt(fd, native)) {
      fileFd_ = fd;
      return true;
    }
    close(fd);
  }
}

WriteLock::Result WriteLock::Take(int waitMs, int staleMs) {
  const QByteArray native = Native(path_);
  const QDeadlineTimer deadline(waitMs);
  for (;;) {
    const int fd =
        open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      const int left = static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0));
      const Result made = MadeLock(fd, left);
      if (made == Result::Busy && !deadline.hasExpired()) continue;
      if (made != Result::Taken) return made;
      if (HoldFile(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0))))
        return Result::Taken;
      return Result::Busy;
    }
    if (errno != EEXIST) return Result::Failed;
    switch (JudgeExisting(staleMs)) {
      case Judged::NotAFile:
        return Result::NotAFile;
      case Judged::Unremovable:
        return Result::Unremovable;
      case Judged::Gone:
      case Judged::Stale:
        continue;
      case Judged::Held:
        break;
    }
    if (deadline.hasExpired()) return Result::Busy;
    QThread::msleep(kRetryMs);
  }
}

WriteLock::Judged WriteLock::JudgeExisting(int staleMs) const {
  const QByteArray native = Native(path_);
  struct stat there {};
  if (lstat(native.constData(), &there) != 0) return errno == ENOENT ? Judged::Gone : Judged::Held;
  if (!S_ISREG(there.st_mode)) return Judged::NotAFile;
  const int fd = open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? Judged::Gone : Judged::Held;
  struct stat opened {};
  Judged judged = Judged::Held;
  if (fstat(fd, &opened) != 0 || !SameFile(opened, there)) {
    judged = Judged::Gone;
  } else {
    QByteArray contents(kMostContents, '\0');
    const ssize_t got = pread(fd, contents.data(), contents.size(), 0);
    contents.truncate(got > 0 ? got : 0);
    const QList<QByteArray> lines = contents.split('\n');
    const bool named = lines.size() > 1;
    const qint64 ageMs = QDateTime::currentMSecsSinceEpoch() - ModifiedMs(there);
    const bool old = ageMs > staleMs || ageMs < -staleMs;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
      // No holder has it, whatever it says: a holder flocks it before it writes its name.
      judged = Judged::Stale;
    } else if (errno != EWOULDBLOCK) {
      // No flock on this file system: the holder and the age are all there is to go by, and a
      // holder that runs here, stopped or slow, keeps its lock.
      const bool here = named && lines.value(2) == QSysInfo::machineHostName().toUtf8();
      if (here) {
        judged = HolderRuns(lines) ? Judged::Held : Judged::Stale;
      } else {
        judged = old ? Judged::Stale : Judged::Held;
      }
    }
    // Removed only while it is still the file judged. With flock, no other taker gets here
    // meanwhile; without it, the gap between the check and the removal is all that is left.
    if (judged == Judged::Stale && StillAt(fd, native) && unlink(native.constData()) != 0 &&
        errno != ENOENT)
      judged = Judged::Unremovable;
  }
  close(fd);
  return judged;
}

}  // namespace morvane
