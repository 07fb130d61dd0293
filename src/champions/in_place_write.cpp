#include "in_place_write.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QFile>
#include <QList>
#include <cerrno>
#include <optional>

#include "champions/path_parts.h"
#include "champions/settings_io.h"

namespace morvane {

namespace {

constexpr const char* kJournalSuffix = ".morvane-journal";
constexpr const char* kJournalMark = "morvane-journal 1";

QByteArray Native(const QString& path) {
  return QFile::encodeName(path);
}

QByteArray Digest(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// "<mark>\n<device> <inode> <new size> <new digest> <old size> <old digest>\n<old bytes>"
QByteArray JournalText(const struct stat& info, const QByteArray& bytes, const QByteArray& old) {
  return QByteArray(kJournalMark) + '\n' + QByteArray::number(quint64(info.st_dev)) + ' ' +
         QByteArray::number(quint64(info.st_ino)) + ' ' + QByteArray::number(bytes.size()) + ' ' +
         Digest(bytes) + ' ' + QByteArray::number(old.size()) + ' ' + Digest(old) + '\n' + old;
}

struct Journal {
  quint64 device = 0;
  quint64 inode = 0;
  qsizetype newSize = 0;
  QByteArray newDigest;
  QByteArray old;
};

// Nothing when the journal is not whole: its writer was killed before it touched the file.
std::optional<Journal> ParsedJournal(const QByteArray& text) {
  const qsizetype markEnd = text.indexOf('\n');
  if (markEnd < 0 || text.left(markEnd) != kJournalMark) return std::nullopt;
  const qsizetype headEnd = text.indexOf('\n', markEnd + 1);
  if (headEnd < 0) return std::nullopt;
  const QList<QByteArray> fields = text.mid(markEnd + 1, headEnd - markEnd - 1).split(' ');
  if (fields.size() != 6) return std::nullopt;
  Journal journal;
  bool ok[4] = {};
  journal.device = fields[0].toULongLong(&ok[0]);
  journal.inode = fields[1].toULongLong(&ok[1]);
  journal.newSize = fields[2].toLongLong(&ok[2]);
  journal.newDigest = fields[3];
  const qsizetype oldSize = fields[4].toLongLong(&ok[3]);
  journal.old = text.mid(headEnd + 1);
  if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || journal.old.size() != oldSize ||
      Digest(journal.old) != fields[5])
    return std::nullopt;
  return journal;
}

bool WriteJournal(const QString& path, const QByteArray& text) {
  const Descriptor fd(
      open(Native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!fd.valid()) return false;
  if (WriteWholeFile(fd.get(), text) && SyncFolderOf(path)) return true;
  unlink(Native(path).constData());
  return false;
}

// Writes `bytes` over the open file and checks them on the disk's side of the cache.
bool FillChecked(int fd, const QString& file, const QByteArray& bytes) {
  if (!WriteWholeFile(fd, bytes)) return false;
  const FileContents check = ReadWholeFile(file);
  return check.status == FileContents::Status::Read && check.bytes == bytes;
}

bool RoomFor(int fd, qsizetype size, qsizetype oldSize) {
  if (size <= oldSize) return true;
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      static_cast<rlim_t>(size) > limit.rlim_cur)
    return false;
  // A file system that cannot reserve room is written all the same.
  return fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) == 0 || errno == EOPNOTSUPP;
}

}  // namespace

QString JournalOf(const QString& file) {
  return file + kJournalSuffix;
}

bool OverwriteInPlace(const QString& file, const struct stat& expected, const QByteArray& bytes,
                      const QByteArray& old) {
  const Descriptor fd(
      open(Native(file).constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat info {};
  if (!fd.valid() || fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
      !SameFile(info, expected) || !RoomFor(fd.get(), bytes.size(), old.size()))
    return false;
  const QString journal = JournalOf(file);
  if (!WriteJournal(journal, JournalText(info, bytes, old))) return false;
  const bool written = FillChecked(fd.get(), file, bytes);
  // Put back, the journal stays for the next change to deal with.
  if (!written && !FillChecked(fd.get(), file, old)) return false;
  // Left behind, the journal only says what the file holds already.
  unlink(Native(journal).constData());
  return written;
}

bool RollBackInterruptedWrite(const QString& file) {
  const QString journalPath = JournalOf(file);
  const FileContents text = ReadWholeFile(journalPath);
  if (text.status == FileContents::Status::Missing) return true;
  if (text.status != FileContents::Status::Read) return false;
  const std::optional<Journal> journal = ParsedJournal(text.bytes);
  const auto done = [&] {
    return unlink(Native(journalPath).constData()) == 0 && SyncFolderOf(journalPath);
  };
  if (!journal) return done();
  const FileContents now = ReadWholeFile(file);
  if (now.status == FileContents::Status::Missing) return done();
  if (now.status != FileContents::Status::Read) return false;
  // Another file took its place since: the journal is not its own.
  if (quint64(now.info.st_dev) != journal->device || quint64(now.info.st_ino) != journal->inode)
    return done();
  // Written whole, or never touched: it stays as it is.
  if ((now.bytes.size() == journal->newSize && Digest(now.bytes) == journal->newDigest) ||
      now.bytes == journal->old)
    return done();
  const Descriptor fd(
      open(Native(file).constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat info {};
  if (!fd.valid() || fstat(fd.get(), &info) != 0 || !SameFile(info, now.info) ||
      !FillChecked(fd.get(), file, journal->old))
    return false;
  return done();
}

}  // namespace morvane
