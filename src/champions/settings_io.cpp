/*
 * Wraps the system's file calls so that the settings store learns of each failure through a status
 * or a false. A read hands back the bytes together with the stat of the file they came from, and
 * the store passes that stat on to judge write access and to give a replacement the same owner and
 * mode. Descriptors close themselves on every return path.
 */
#include "settings_io.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QFile>
#include <QList>
#include <cerrno>
#include <optional>

#include "champions/path_parts.h"

namespace morvane {

namespace {

QByteArray Native(const QString& path) {
  return QFile::encodeName(path);
}

// Each write names its own offset, so the descriptor's position does not matter and a short write
// resumes at `done`. A write of zero bytes counts as failure, or the loop might never end.
bool WriteAllAt(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t written = pwrite(fd, bytes.constData() + done, bytes.size() - done, done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += written;
  }
  return true;
}

// The names of a file's extended attributes; nothing when they cannot be listed.
std::optional<QList<QByteArray>> AttributeNames(const QByteArray& path) {
  ssize_t size = llistxattr(path.constData(), nullptr, 0);
  if (size < 0) {
    // A file system without extended attributes has none to copy, which is no failure.
    if (errno == ENOTSUP) return QList<QByteArray>();
    return std::nullopt;
  }
  QByteArray names(size, '\0');
  size = llistxattr(path.constData(), names.data(), names.size());
  if (size < 0) return std::nullopt;
  names.truncate(size);
  // Each name ends in a zero byte, so the split leaves an empty last item: "a\0b\0" gives "a", "b"
  // and "".
  QList<QByteArray> list = names.split('\0');
  list.removeAll(QByteArray());
  return list;
}

// Asks for the size first, then the value. A value that grows between the two calls no longer fits
// and gives nothing; one that shrinks is cut to what was read.
std::optional<QByteArray> Attribute(const QByteArray& path, const QByteArray& name) {
  const ssize_t size = lgetxattr(path.constData(), name.constData(), nullptr, 0);
  if (size < 0) return std::nullopt;
  QByteArray value(size, '\0');
  const ssize_t read = lgetxattr(path.constData(), name.constData(), value.data(), value.size());
  if (read < 0) return std::nullopt;
  value.truncate(read);
  return value;
}

}  // namespace

Descriptor::~Descriptor() {
  if (fd_ >= 0) close(fd_);
}

FileContents ReadWholeFile(const QString& path) {
  FileContents contents;
  const Descriptor fd(
      open(Native(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!fd.valid()) {
    // Under a plain file, as under nothing, there is no file yet.
    if (errno == ENOENT || errno == ENOTDIR) {
      contents.status = FileContents::Status::Missing;
    } else if (errno == ELOOP || errno == ENXIO) {
      // O_NOFOLLOW gives ELOOP for a link at the end of the path, and opening a socket gives
      // ENXIO. Other errors leave the status at Failed, its initial value.
      contents.status = FileContents::Status::NotAFile;
    }
    return contents;
  }
  // Asked of the open descriptor, not the path, so the stat describes the very file being read
  // even if another is renamed into its place.
  if (fstat(fd.get(), &contents.info) != 0) return contents;
  if (!S_ISREG(contents.info.st_mode)) {
    contents.status = FileContents::Status::NotAFile;
    return contents;
  }
  const qint64 size = contents.info.st_size;
  QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
  qint64 done = 0;
  // One byte more than the size, to see that the file ends there.
  char beyond = 0;
  for (;;) {
    char* into = done < size ? bytes.data() + done : &beyond;
    const size_t wanted = done < size ? static_cast<size_t>(size - done) : 1;
    const ssize_t got = read(fd.get(), into, wanted);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return contents;
    if (got == 0) break;
    if (done >= size) return contents;
    done += got;
  }
  // With a size of 100, a file cut to 60 ends the loop with `done` at 60 and fails here; one grown
  // to 101 fails above, when the extra byte arrives.
  if (done != size) return contents;
  contents.bytes = std::move(bytes);
  contents.status = FileContents::Status::Read;
  return contents;
}

// The cut comes after the write: 60 bytes over an old 100 would otherwise keep the last 40 of the
// old text.
bool FillFile(int fd, const QByteArray& bytes) {
  return WriteAllAt(fd, bytes) && ftruncate(fd, bytes.size()) == 0;
}

bool WriteWholeFile(int fd, const QByteArray& bytes) {
  return FillFile(fd, bytes) && fsync(fd) == 0;
}

// fsync flushes the file itself, whichever descriptor changed it, so a read-only one will do.
bool SyncFile(const QString& path) {
  const Descriptor fd(open(Native(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  return fd.valid() && fsync(fd.get()) == 0;
}

bool SyncFolderOf(const QString& path) {
  const QString folder = FolderOf(path).isEmpty() ? QString(".") : FolderOf(path);
  const Descriptor fd(open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd.valid() && fsync(fd.get()) == 0;
}

// A false may leave `to` with some attributes already changed, so the caller must drop that file
// or not rely on it.
bool CopyFileAttributes(const QString& from, const struct stat& fromInfo, const QString& to) {
  const QByteArray source = Native(from);
  const QByteArray target = Native(to);
  struct stat toInfo {};
  if (lstat(target.constData(), &toInfo) != 0) return false;
  // The owner goes before the mode, because a change of owner can clear the set-user-ID and
  // set-group-ID bits. It is skipped when nothing differs.
  if ((toInfo.st_uid != fromInfo.st_uid || toInfo.st_gid != fromInfo.st_gid) &&
      lchown(target.constData(), fromInfo.st_uid, fromInfo.st_gid) != 0)
    return false;
  if (chmod(target.constData(), fromInfo.st_mode & 07777) != 0) return false;
  const auto wanted = AttributeNames(source);
  const auto present = AttributeNames(target);
  if (!wanted || !present) return false;
  // Those the new file got from its folder (a default ACL) and the old one did not have.
  for (const QByteArray& name : *present) {
    if (!wanted->contains(name) && lremovexattr(target.constData(), name.constData()) != 0)
      return false;
  }
  for (const QByteArray& name : *wanted) {
    const auto value = Attribute(source, name);
    if (!value ||
        lsetxattr(target.constData(), name.constData(), value->constData(), value->size(), 0) != 0)
      return false;
  }
  // Setting an ACL sets the mode's group bits from its mask: the mode last, as it was.
  struct stat after {};
  // The mode is compared here, not set again: if the steps above left it different, the copy
  // fails.
  return lstat(target.constData(), &after) == 0 &&
         (after.st_mode & 07777) == (fromInfo.st_mode & 07777);
}

WriteAccess AccessToWrite(const QString& path, const struct stat& info) {
  if (geteuid() == 0) {
    // Mode 0444 has no write bit and is read-only even for root; 0644 leaves 0200 and goes on to
    // the mount check.
    if ((info.st_mode & 0222) == 0) return WriteAccess::ReadOnly;
    return OnReadOnlyMount(path) ? WriteAccess::ReadOnlyFileSystem : WriteAccess::Allowed;
  }
  // AT_EACCESS checks the effective user and group, which are those a real write is judged by.
  if (faccessat(AT_FDCWD, Native(path).constData(), W_OK, AT_EACCESS) == 0)
    return WriteAccess::Allowed;
  return errno == EROFS ? WriteAccess::ReadOnlyFileSystem : WriteAccess::ReadOnly;
}

// Asks about the folder, since the file itself may not exist yet. If statvfs fails the answer is
// false, so callers keep their more general problem.
bool OnReadOnlyMount(const QString& path) {
  struct statvfs mount {};
  const QString folder = FolderOf(path).isEmpty() ? QString(".") : FolderOf(path);
  return statvfs(Native(folder).constData(), &mount) == 0 && (mount.f_flag & ST_RDONLY) != 0;
}

}  // namespace morvane
