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
#include <cerrno>
#include <utility>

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

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

WriteLock::WriteLock(QString path) : path_(std::move(path)) {}

WriteLock::~WriteLock() {
  if (fd_ < 0) return;
  struct stat mine {};
  struct stat there {};
  // Only our own lock is removed, never one that took its place.
  if (fstat(fd_, &mine) == 0 && lstat(Native(path_).constData(), &there) == 0 &&
      SameFile(mine, there))
    unlink(Native(path_).constData());
  close(fd_);
}

WriteLock::Result WriteLock::Take(int waitMs, int staleMs) {
  const QByteArray native = Native(path_);
  const QDeadlineTimer deadline(waitMs);
  for (;;) {
    const int fd =
        open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      // Held before its holder is written, so that a lock naming a holder without flock on it
      // is one whose holder is gone. A taker judging it may hold it for a moment.
      while (flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK && !deadline.hasExpired())
        QThread::msleep(1);
      const QByteArray lines = HolderLines();
      if (write(fd, lines.constData(), lines.size()) != lines.size()) {
        unlink(native.constData());
        close(fd);
        return Result::Failed;
      }
      fd_ = fd;
      return Result::Taken;
    }
    if (errno != EEXIST) return Result::Failed;
    switch (JudgeExisting(staleMs)) {
      case Judged::NotAFile:
        return Result::NotAFile;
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
    const qint64 ageMs = (QDateTime::currentMSecsSinceEpoch() -
                          (qint64(there.st_mtim.tv_sec) * 1000 + there.st_mtim.tv_nsec / 1000000));
    const bool old = ageMs > staleMs || ageMs < -staleMs;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
      // No holder has it; one that has not yet written its name may be about to.
      judged = named || old ? Judged::Stale : Judged::Held;
    } else if (errno != EWOULDBLOCK) {
      // No flock on this file system: the holder and the age are all there is to go by.
      const bool here = lines.value(2) == QSysInfo::machineHostName().toUtf8();
      judged = old || (named && here && !HolderRuns(lines)) ? Judged::Stale : Judged::Held;
    }
    // Removed only while it is still the file judged. With flock, no other taker gets here
    // meanwhile; without it, the gap between the check and the removal is all that is left.
    struct stat now {};
    if (judged == Judged::Stale) {
      if (lstat(native.constData(), &now) == 0 && SameFile(now, opened)) {
        unlink(native.constData());
      }
    }
  }
  close(fd);
  return judged;
}

}  // namespace morvane
