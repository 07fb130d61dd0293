#include "store_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QList>
#include <QThread>
#include <cerrno>
#include <climits>
#include <optional>

#include "store/settings_store.h"

namespace morvane {

namespace {

// A comment line to any INI reader, so that a record cut short by a crash says nothing. Its
// letters are no hexadecimal digits: the last mark in a file is the start of its record.
constexpr char kMark[] = "\n;morvane-rollback ";
// As many links as the kernel follows in one path.
constexpr int kMaxLinks = 40;

QByteArray Native(const QString& path) {
  return QFile::encodeName(path);
}

QString FolderOf(const QString& path) {
  return path.left(path.lastIndexOf('/') + 1);
}

QByteArray Digest(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

FileFault ReadFault(int error) {
  return {StoreProblem::CannotRead, error};
}

FileFault WriteFault(int error) {
  if (error == EACCES || error == EPERM) return {StoreProblem::ReadOnly, 0};
  if (error == EROFS) return {StoreProblem::ReadOnlyFileSystem, 0};
  return {StoreProblem::CannotWrite, error};
}

// What stands there, when it is no regular file: never opened, or never read.
StoreProblem KindOf(mode_t mode) {
  if (S_ISREG(mode)) return StoreProblem::None;
  if (S_ISDIR(mode)) return StoreProblem::Folder;
  return S_ISFIFO(mode) ? StoreProblem::Fifo : StoreProblem::NotAFile;
}

bool WriteAt(int fd, QByteArrayView bytes, qint64 at) {
  while (!bytes.isEmpty()) {
    const ssize_t written = pwrite(fd, bytes.data(), bytes.size(), at);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes = bytes.sliced(written);
    at += written;
  }
  return true;
}

bool SyncFolderOf(const QString& path) {
  const int fd = open(Native(FolderOf(path)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool synced = fd >= 0 && fsync(fd) == 0;
  if (fd >= 0) close(fd);
  return synced;
}

// mkdir -p, with the errno of the step that failed.
bool MakeFolders(const QString& folder) {
  if (folder.isEmpty() || mkdir(Native(folder).constData(), 0777) == 0 || errno == EEXIST)
    return true;
  if (errno != ENOENT || !MakeFolders(FolderOf(folder.chopped(1)))) return false;
  return mkdir(Native(folder).constData(), 0777) == 0 || errno == EEXIST;
}

// Where a missing file is made: the end of the chain of links at `path`.
std::optional<QString> EndOfLinks(QString path) {
  for (int links = 0; links <= kMaxLinks; ++links) {
    char target[PATH_MAX];
    const ssize_t length = readlink(Native(path).constData(), target, sizeof target);
    if (length < 0) {
      if (errno == EINVAL || errno == ENOENT || errno == ENOTDIR) return path;
      return std::nullopt;
    }
    if (length == sizeof target) return std::nullopt;
    const QString next = QFile::decodeName(QByteArray(target, length));
    path = next.startsWith('/') ? next : FolderOf(path) + next;
  }
  errno = ELOOP;
  return std::nullopt;
}

// 0 once the flock is had, else the errno: EWOULDBLOCK when the wait ran out.
int Lock(int fd, int how) {
  const QDeadlineTimer deadline(SettingsStore::kLockWaitMs);
  for (;;) {
    if (flock(fd, how | LOCK_NB) == 0) return 0;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK || deadline.hasExpired()) return errno;
    QThread::msleep(2);
  }
}

// Opens what stands at `native` when it is a regular file; `fd` stays -1 when nothing does. A
// FIFO would block the open, and a device is no place for settings.
FileFault OpenRegular(const QByteArray& native, int flags, int& fd) {
  struct stat info {};
  if (stat(native.constData(), &info) != 0)
    return errno == ENOENT || errno == ENOTDIR ? FileFault() : ReadFault(errno);
  if (const StoreProblem kind = KindOf(info.st_mode); kind != StoreProblem::None) return {kind, 0};
  fd = open(native.constData(), flags | O_NONBLOCK | O_CLOEXEC);
  const int error = errno;
  if (fd >= 0 || error == ENOENT) return {};
  // A file that may not be read is said as such, also when it was opened to change.
  if (flags == O_RDONLY ||
      (error == EACCES && faccessat(AT_FDCWD, native.constData(), R_OK, AT_EACCESS)))
    return ReadFault(error);
  return WriteFault(error);
}

struct Rollback {
  qsizetype from = 0;
  QByteArray old;  // the old bytes from `from` on, to the old end
};

// "<mark><from> <old size> <old bytes from `from` on, in hex> <digest of all before it>\n"
std::optional<Rollback> FindRollback(const QByteArray& file) {
  const qsizetype at = file.lastIndexOf(kMark);
  if (at < 0 || !file.endsWith('\n')) return std::nullopt;
  const QByteArray record = file.sliced(at, file.size() - at - 1);
  const qsizetype digest = record.lastIndexOf(' ') + 1;
  if (Digest(record.left(digest)) != record.sliced(digest)) return std::nullopt;
  const QList<QByteArray> fields = record.sliced(sizeof kMark - 1).split(' ');
  bool fromOk = false;
  bool sizeOk = false;
  Rollback rollback{fields.value(0).toLongLong(&fromOk), QByteArray::fromHex(fields.value(2))};
  const qsizetype size = fields.value(1).toLongLong(&sizeOk);
  // The old bytes lie before the record, which a write puts beyond both ends.
  if (fields.size() != 4 || !fromOk || !sizeOk || rollback.from < 0 ||
      rollback.old.size() * 2 != fields[2].size() || rollback.from + rollback.old.size() != size ||
      size > at)
    return std::nullopt;
  return rollback;
}

// Puts the old bytes back and cuts the file to them, the record with it.
bool Restore(int fd, const Rollback& rollback) {
  return WriteAt(fd, rollback.old, rollback.from) &&
         ftruncate(fd, rollback.from + rollback.old.size()) == 0 && fsync(fd) == 0;
}

}  // namespace

QByteArray RollbackRecord(qsizetype from, const QByteArray& old) {
  const QByteArray record = kMark + QByteArray::number(from) + ' ' +
                            QByteArray::number(old.size()) + ' ' + old.sliced(from).toHex() + ' ';
  return record + Digest(record) + '\n';
}

StoreFile::~StoreFile() {
  if (!made_.isEmpty()) unlink(Native(made_).constData());
  if (fd_ >= 0) close(fd_);
}

FileFault StoreFile::Opened(int fd, int lock) {
  fd_ = fd;
  struct stat info {};
  if (fstat(fd_, &info) != 0) return ReadFault(errno);
  if (const StoreProblem kind = KindOf(info.st_mode); kind != StoreProblem::None) return {kind, 0};
  // Sparse or not, its size is judged before a byte is read.
  if (info.st_size > SettingsStore::kMaxFileBytes) return {StoreProblem::TooBig, 0};
  // Root writes any file: a read-only one stays read-only for it too.
  if (change_ && geteuid() == 0 && (info.st_mode & 0222) == 0) return {StoreProblem::ReadOnly, 0};
  const int error = Lock(fd_, lock);
  // A read goes on without the lock (a stopped writer's, or none on this file system): a write
  // it meets is seen by its record, or by the size, never as a table.
  if (error == 0 || !change_) return {};
  if (error == EWOULDBLOCK) return {StoreProblem::Busy, 0};
  return {StoreProblem::CannotLock, error};
}

FileFault StoreFile::OpenToRead(const QString& path, bool& missing) {
  int fd = -1;
  const FileFault fault = OpenRegular(Native(path), O_RDONLY, fd);
  missing = !fault && fd < 0;
  return fault || missing ? fault : Opened(fd, LOCK_SH);
}

FileFault StoreFile::OpenToChange(const QString& path) {
  change_ = true;
  // Another copy may remove the file it made while this one waits, or make one meanwhile.
  for (int tries = 0; tries < 100; ++tries) {
    int fd = -1;
    if (const FileFault fault = OpenRegular(Native(path), O_RDWR, fd)) return fault;
    if (fd < 0) {
      const std::optional<QString> end = EndOfLinks(path);
      if (!end) return ReadFault(errno);
      if (!MakeFolders(FolderOf(*end))) return WriteFault(errno);
      fd = open(Native(*end).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (fd < 0 && errno == EEXIST) continue;
      if (fd < 0) return WriteFault(errno);
      made_ = *end;
    }
    if (const FileFault fault = Opened(fd, LOCK_EX)) return fault;
    // A file removed while this copy waited for it is not the store any more.
    struct stat info {};
    if (fstat(fd_, &info) == 0 && info.st_nlink > 0) return {};
    close(fd_);
    fd_ = -1;
  }
  return {StoreProblem::Busy, 0};
}

FileFault StoreFile::Read(QByteArray& text, bool* torn) {
  struct stat info {};
  if (fstat(fd_, &info) != 0) return ReadFault(errno);
  // One byte more than the size, to see that the file ends there.
  QByteArray bytes(info.st_size + 1, Qt::Uninitialized);
  qsizetype done = 0;
  for (;;) {
    const ssize_t got = pread(fd_, bytes.data() + done, bytes.size() - done, done);
    if (got == 0) break;
    if (got > 0) done += got;
    if (got < 0 && errno != EINTR) return ReadFault(errno);
  }
  // Cut or grown by someone else meanwhile: no shorter or longer file is taken for it.
  if (done != info.st_size) return ReadFault(0);
  bytes.chop(1);
  const std::optional<Rollback> rollback = FindRollback(bytes);
  text = rollback ? bytes.left(rollback->from) + rollback->old : bytes;
  if (!rollback) return {};
  if (torn) *torn = true;
  if (change_ && !Restore(fd_, *rollback)) return {StoreProblem::CannotWrite, errno};
  return {};
}

FileFault StoreFile::Write(const QByteArray& old, const QByteArray& bytes) {
  const qsizetype end = std::max(old.size(), bytes.size());
  if (end > SettingsStore::kMaxChangeBytes) return {StoreProblem::TooBigToChange, 0};
  qsizetype from = 0;
  while (from < old.size() && from < bytes.size() && old[from] == bytes[from]) ++from;
  // Beyond both ends, so that writing the new bytes leaves it whole; blank lines up to it.
  const QByteArray record = QByteArray(end - old.size(), '\n') + RollbackRecord(from, old);
  const Rollback rollback{from, old.sliced(from)};
  if (!WriteAt(fd_, record, old.size()) || fsync(fd_) != 0) {
    const int error = errno;
    if (ftruncate(fd_, old.size()) == 0) fsync(fd_);
    return WriteFault(error);
  }
  if (!WriteAt(fd_, QByteArrayView(bytes).sliced(from), from) || fsync(fd_) != 0 ||
      ftruncate(fd_, bytes.size()) != 0 || fsync(fd_) != 0 ||
      (!made_.isEmpty() && !SyncFolderOf(made_))) {
    const int error = errno;
    Restore(fd_, rollback);
    return WriteFault(error);
  }
  made_.clear();
  return {};
}

}  // namespace morvane
