// Writing the settings file over itself, for a file that keeps its inode (other links, an owner
// this process cannot give a new file). The old contents go to a journal beside the file first,
// synced, so that a writer killed between its writes leaves no file of new bytes and an old tail:
// the next change, or the next start, puts the old contents back from the journal, or keeps the
// new ones when they were all written.
#pragma once

#include <sys/stat.h>

#include <QByteArray>
#include <QString>

namespace morvane {

// The journal of `file`.
QString JournalOf(const QString& file);

// Writes `bytes` over `file` (which must still be the file `expected` describes), `old` being
// what it holds. Room is reserved first, so that a full disk or a file-size limit refuses the
// write before the file is touched; a write that fails after that puts `old` back. True once the
// file holds exactly `bytes`, synced.
bool OverwriteInPlace(const QString& file, const struct stat& expected, const QByteArray& bytes,
                      const QByteArray& old);

// Rolls back a write that a killed writer left with its journal; one found whole stays. Called
// under the store's lock. False when a journal is there and could not be dealt with; the file
// must then not be changed.
bool RollBackInterruptedWrite(const QString& file);

}  // namespace morvane
