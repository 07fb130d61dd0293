// The settings file, opened for one read or one change. The file is its own lock: a shared flock
// to read, an exclusive one to change, held until the StoreFile goes. It is never replaced, only
// written in place, so every name of it (links, hard links in two config homes) shares the lock.
//
// A write first puts a record of the old bytes at the file's end and syncs it, then writes the
// new bytes and cuts the file to their length: the cut removes the record and is the write's
// commit. A file that still ends in a whole record was left by a writer killed in the middle; it
// is rolled back to the old bytes, by whichever name it is next read or changed through.
#pragma once

#include <QByteArray>
#include <QString>

#include "store/store_problem.h"

namespace morvane {

struct FileFault {
  StoreProblem problem = StoreProblem::None;
  int error = 0;  // errno of the call that failed, 0 when none says more
  explicit operator bool() const { return problem != StoreProblem::None; }
};

class StoreFile {
 public:
  StoreFile() = default;
  // Lets go of the lock. A file made for a change that was never written goes again.
  ~StoreFile();
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;

  // To read, links followed; `missing` when there is no file. Nothing but a regular file of at
  // most SettingsStore::kMaxFileBytes is opened.
  FileFault OpenToRead(const QString& path, bool& missing);
  // To change; a missing file is made, at the end of its chain of links, folders and all.
  FileFault OpenToChange(const QString& path);
  // The text of the last finished write: a killed writer's is rolled back (on disk too when open
  // to change), and then `torn` is set.
  FileFault Read(QByteArray& text, bool* torn = nullptr);
  // Replaces `old`, which Read gave, by `bytes`; on failure the file holds `old` again.
  FileFault Write(const QByteArray& old, const QByteArray& bytes);

 private:
  FileFault Opened(int fd, int lock);

  int fd_ = -1;
  bool change_ = false;
  QString made_;  // the file this change made, until it is written
};

// The record that a write of a file holding `old` puts at its end, for bytes changed from `from`
// on. Tests plant it to make torn files.
QByteArray RollbackRecord(qsizetype from, const QByteArray& old);

}  // namespace morvane
