#include "settings_io.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QFile>
#include <QList>
#include <cerrno>
#include <optional>

namespace morvane {

namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }

 private:
  int fd_;
};

QByteArray Native(const QString& path) {
  return QFile::encodeName(path);
}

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
    if (errno == ENOTSUP) return QList<QByteArray>();
    return std::nullopt;
  }
  QByteArray names(size, '\0');
  size = llistxattr(path.constData(), names.data(), names.size());
  if (size < 0) return std::nullopt;
  names.truncate(size);
  QList<QByteArray> list = names.split('\0');
  list.removeAll(QByteArray());
  return list;
}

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

FileContents ReadWholeFile(const QString& path) {
  FileContents contents;
  const Descriptor fd(
      open(Native(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!fd.valid()) {
    // Under a plain file, as under nothing, there is no file yet.
    if (errno == ENOENT || errno == ENOTDIR) {
      contents.status = FileContents::Status::Missing;
    } else if (errno == ELOOP || errno == ENXIO) {
      contents.status = FileContents::Status::NotAFile;
    }
    return contents;
  }
  if (fstat(fd.get(), &contents.info) != 0) return contents;
  if (!S_ISREG(contents.info.st_mode)) {
    contents.status = FileContents::Status::NotAFile;
    return contents;
  }
  QByteArray bytes;
  bytes.reserve(static_cast<qsizetype>(contents.info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(fd.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return contents;
    if (got == 0) break;
    bytes.append(buffer, got);
  }
  contents.bytes = std::move(bytes);
  contents.status = FileContents::Status::Read;
  return contents;
}

bool FillFile(int fd, const QByteArray& bytes) {
  return WriteAllAt(fd, bytes) && ftruncate(fd, bytes.size()) == 0;
}

bool WriteWholeFile(int fd, const QByteArray& bytes) {
  return FillFile(fd, bytes) && fsync(fd) == 0;
}

bool SyncFile(const QString& path) {
  const Descriptor fd(open(Native(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  return fd.valid() && fsync(fd.get()) == 0;
}

bool SyncFolderOf(const QString& path) {
  const QString folder = path.left(path.lastIndexOf('/') + 1);
  const Descriptor fd(open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd.valid() && fsync(fd.get()) == 0;
}

bool CopyFileAttributes(const QString& from, const struct stat& fromInfo, const QString& to) {
  const QByteArray source = Native(from);
  const QByteArray target = Native(to);
  struct stat toInfo {};
  if (lstat(target.constData(), &toInfo) != 0) return false;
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
  return lstat(target.constData(), &after) == 0 &&
         (after.st_mode & 07777) == (fromInfo.st_mode & 07777);
}

bool MayWrite(const QString& path) {
  return faccessat(AT_FDCWD, Native(path).constData(), W_OK, AT_EACCESS) == 0;
}

bool OverwriteInPlace(const QString& path, const struct stat& expected, const QByteArray& bytes,
                      const QByteArray& old) {
  const Descriptor fd(
      open(Native(path).constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat info {};
  if (!fd.valid() || fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
      info.st_ino != expected.st_ino || info.st_dev != expected.st_dev)
    return false;
  if (bytes.size() > old.size()) {
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        static_cast<rlim_t>(bytes.size()) > limit.rlim_cur)
      return false;
    // A file system that cannot reserve room is written all the same.
    const int reserved = fallocate(fd.get(), FALLOC_FL_KEEP_SIZE, 0, bytes.size());
    if (reserved != 0 && errno != EOPNOTSUPP) return false;
  }
  if (WriteWholeFile(fd.get(), bytes)) {
    const FileContents check = ReadWholeFile(path);
    if (check.status == FileContents::Status::Read && check.bytes == bytes) return true;
  }
  WriteWholeFile(fd.get(), old);
  return false;
}

}  // namespace morvane
