// The parts of a file's path and the stat facts the store compares, in one place.
#pragma once

#include <sys/stat.h>

#include <QString>

namespace morvane {

// The folder that holds `path`, with its closing "/" ("" for a bare name).
inline QString FolderOf(const QString& path) {
  return path.left(path.lastIndexOf('/') + 1);
}

// The last part of `path`.
inline QString NameOf(const QString& path) {
  return path.mid(path.lastIndexOf('/') + 1);
}

// The modification time to the millisecond, as QSettings compares it.
inline qint64 ModifiedMs(const struct stat& info) {
  return qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
}

inline bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace morvane
