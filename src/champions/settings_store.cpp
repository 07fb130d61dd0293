#include "settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <limits>

#include "champions/in_place_write.h"
#include "champions/ini_text.h"
#include "champions/path_parts.h"
#include "champions/scratch_copies.h"
#include "champions/settings_file.h"
#include "champions/settings_io.h"
#include "champions/write_lock.h"

namespace morvane {

namespace {

// Not QSettings' own "<file>.lock", which it takes inside every sync.
constexpr const char* kLockSuffix = ".write-lock";

std::optional<std::int32_t> AsInt32(const QVariant& value) {
  bool ok = false;
  qlonglong number = 0;
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      number = value.toLongLong(&ok);
      break;
    case QMetaType::QString:
      number = value.toString().trimmed().toLongLong(&ok, 10);
      break;
    default:
      return std::nullopt;
  }
  // Both readings of 32 bits are accepted; anything wider is another type.
  if (!ok || number < std::numeric_limits<std::int32_t>::min() ||
      number > std::numeric_limits<std::uint32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(number));
}

SettingsStore::Change Replace(const QVariant& value) {
  return [value](const QVariant&) -> std::optional<QVariant> { return value; };
}

SettingsStore::Result Refused(SettingsStore::Problem problem) {
  return {SettingsStore::Outcome::Refused, problem};
}

// The one reading of a read's status.
SettingsStore::Problem ProblemOf(FileContents::Status status) {
  switch (status) {
    case FileContents::Status::Missing:
    case FileContents::Status::Read:
      return SettingsStore::Problem::None;
    case FileContents::Status::NotAFile:
      return SettingsStore::Problem::NotAFile;
    case FileContents::Status::Failed:
      break;
  }
  return SettingsStore::Problem::CannotRead;
}

SettingsStore::Problem ProblemOf(WriteLock::Result result) {
  switch (result) {
    case WriteLock::Result::Taken:
      return SettingsStore::Problem::None;
    case WriteLock::Result::Busy:
      return SettingsStore::Problem::Busy;
    case WriteLock::Result::NotAFile:
      return SettingsStore::Problem::LockNotAFile;
    case WriteLock::Result::Unremovable:
      return SettingsStore::Problem::LockLeft;
    case WriteLock::Result::Failed:
      break;
  }
  return SettingsStore::Problem::CannotWrite;
}

SettingsStore::Problem ProblemOf(WriteAccess access) {
  switch (access) {
    case WriteAccess::Allowed:
      return SettingsStore::Problem::None;
    case WriteAccess::ReadOnly:
      return SettingsStore::Problem::ReadOnly;
    case WriteAccess::ReadOnlyFileSystem:
      break;
  }
  return SettingsStore::Problem::ReadOnlyFileSystem;
}

QString LockOf(const QString& file) {
  return file + kLockSuffix;
}

// A new settings file gets what the user's file creation mask allows, as QSettings gives it.
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool Remove(const QString& path) {
  return unlink(QFile::encodeName(path).constData()) == 0;
}

// `bytes` in a new file beside `file`, synced and read back byte for byte; its name, or nothing
// (and no file left) when a step failed. Its mode is given once it has been read back, so that no
// mode keeps the check from reading it.
std::optional<QString> WriteScratch(const QString& file, const QByteArray& bytes) {
  const QString scratch = ScratchName(file);
  bool written = false;
  {
    const Descriptor fd(open(QFile::encodeName(scratch).constData(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.valid()) return std::nullopt;
    written = WriteWholeFile(fd.get(), bytes);
  }
  if (written) {
    const FileContents back = ReadWholeFile(scratch);
    if (back.status == FileContents::Status::Read && back.bytes == bytes) return scratch;
  }
  Remove(scratch);
  return std::nullopt;
}

// The first file of a new home. A folder that fails to sync may lose the new name in a crash:
// the file is taken back, as if never written.
bool PlaceNewFile(const QString& file, const QByteArray& bytes) {
  const std::optional<QString> scratch = WriteScratch(file, bytes);
  if (!scratch) return false;
  const QByteArray from = QFile::encodeName(*scratch);
  if (chmod(from.constData(), NewFileMode()) != 0 || !SyncFile(*scratch) ||
      std::rename(from.constData(), QFile::encodeName(file).constData()) != 0) {
    Remove(*scratch);
    return false;
  }
  if (SyncFolderOf(file)) return true;
  Remove(file);
  SyncFolderOf(file);
  return false;
}

// The old file keeps a second name until the rename is on the disk, so that a folder that fails
// to sync can have it back. The scratch copy's attributes are synced first.
bool RenameOver(const QString& scratch, const QString& file) {
  if (!SyncFile(scratch)) {
    Remove(scratch);
    return false;
  }
  const QByteArray source = QFile::encodeName(scratch);
  const QByteArray target = QFile::encodeName(file);
  const QByteArray kept = QFile::encodeName(KeptName(scratch));
  const bool keeping = link(target.constData(), kept.constData()) == 0;
  if (std::rename(source.constData(), target.constData()) != 0) {
    if (keeping) unlink(kept.constData());
    Remove(scratch);
    return false;
  }
  if (SyncFolderOf(file)) {
    if (keeping) unlink(kept.constData());
    return true;
  }
  if (keeping) {
    std::rename(kept.constData(), target.constData());
    SyncFolderOf(file);
  }
  return false;
}

// A file of one link whose owner and attributes this process can give a new file is replaced
// whole; any other is written over in place.
bool ReplaceFile(const QString& file, const FileContents& current, const QByteArray& bytes) {
  if (current.info.st_nlink == 1) {
    const std::optional<QString> scratch = WriteScratch(file, bytes);
    if (!scratch) return false;
    if (CopyFileAttributes(file, current.info, *scratch)) return RenameOver(*scratch, file);
    Remove(*scratch);
  }
  return OverwriteInPlace(file, current.info, bytes, current.bytes);
}

// QSettings takes a file whose size and modification time (to the millisecond) it has seen before
// as unchanged. Each version of the file is given a later time than the one it replaced, so no
// copy of the game takes a new version for one it has read.
void KeepTimesApart(const QString& path, qint64 replacedMs) {
  struct stat now {};
  if (replacedMs < 0 || stat(QFile::encodeName(path).constData(), &now) != 0 ||
      ModifiedMs(now) > replacedMs)
    return;
  const qint64 later = replacedMs + 1;
  const timespec times[2] = {{0, UTIME_OMIT}, {later / 1000, (later % 1000) * 1000000}};
  utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

}  // namespace

SettingsStore::SettingsStore() = default;
SettingsStore::~SettingsStore() = default;

bool SettingsStore::OpenKey(bool create) {
  problem_ = Problem::None;
  open_ = false;
  fileName_ = UserSettingsFile(kOrganization, kApplication);
  // Opening a FIFO blocks for good, and a device is no place for settings.
  switch (KindOfSettingsFile(fileName_)) {
    case SettingsFileKind::Other:
      problem_ = Problem::NotAFile;
      return false;
    case SettingsFileKind::Unreadable:
      problem_ = Problem::CannotRead;
      return false;
    case SettingsFileKind::Missing:
      if (!create) return false;
      if (!QDir().mkpath(FolderOf(fileName_))) {
        problem_ = OnReadOnlyMount(fileName_) ? Problem::ReadOnlyFileSystem : Problem::CannotWrite;
        return false;
      }
      break;
    case SettingsFileKind::Regular:
      break;
  }
  problem_ = RollBackBeforeOpening();
  if (problem_ == Problem::None) problem_ = StoredValue(QString()).problem;
  open_ = problem_ == Problem::None;
  return open_;
}

SettingsStore::Problem SettingsStore::RollBackBeforeOpening() {
  const std::optional<QString> end = EndOfLinks(fileName_);
  if (!end) return Problem::CannotRead;
  struct stat journal {};
  if (lstat(QFile::encodeName(JournalOf(*end)).constData(), &journal) != 0 && errno == ENOENT)
    return Problem::None;
  lockName_ = LockOf(*end);
  WriteLock lock(lockName_, *end);
  const Problem locked = ProblemOf(lock.Take(kLockWaitMs, kStaleLockMs));
  if (locked != Problem::None) return locked;
  return RollBackInterruptedWrite(*end) ? Problem::None : Problem::CannotRead;
}

// The file is read by us, every step checked and nothing but a regular file opened: a failed
// read is never taken for an empty file.
SettingsStore::Read SettingsStore::StoredValue(const QString& name) const {
  const std::optional<QString> end = EndOfLinks(fileName_);
  if (!end) return {QVariant(), Problem::CannotRead};
  const FileContents contents = ReadWholeFile(*end);
  const Problem problem = ProblemOf(contents.status);
  if (problem != Problem::None || name.isEmpty()) return {QVariant(), problem};
  return {IniValue(contents.bytes, name), Problem::None};
}

std::optional<std::int32_t> SettingsStore::ReadInteger(const QString& name) {
  if (!open_) return std::nullopt;
  const Read read = StoredValue(name);
  problem_ = read.problem;
  return read.problem == Problem::None ? AsInt32(read.value) : std::nullopt;
}

bool SettingsStore::WriteInteger(const QString& name, std::int32_t value) {
  return Update(name, Replace(static_cast<int>(value))).outcome == Outcome::Stored;
}

int SettingsStore::DataSize(const QString& name) {
  const auto bytes = ReadBytes(name);
  return bytes ? static_cast<int>(bytes->size()) : -1;
}

std::optional<QByteArray> SettingsStore::ReadBytes(const QString& name) {
  if (!open_) return std::nullopt;
  // Read anew each time: another copy of the game may have written since we last looked.
  const Read read = StoredValue(name);
  problem_ = read.problem;
  if (read.problem != Problem::None || read.value.typeId() != QMetaType::QByteArray)
    return std::nullopt;
  return read.value.toByteArray();
}

bool SettingsStore::WriteBytes(const QString& name, const QByteArray& bytes) {
  return Update(name, Replace(bytes)).outcome == Outcome::Stored;
}

bool SettingsStore::DeleteValue(const QString& name) {
  return Update(name, Replace(QVariant())).outcome == Outcome::Stored;
}

SettingsStore::Result SettingsStore::Update(const QString& name, const Change& change) {
  Result result = open_ ? UpdateOnDisk(name, change) : Refused(Problem::CannotWrite);
  if (result.problem == Problem::CannotWrite &&
      OnReadOnlyMount(lockName_.isEmpty() ? fileName_ : lockName_))
    result.problem = Problem::ReadOnlyFileSystem;
  problem_ = result.problem;
  return result;
}

// The change is a function of the bytes read under the lock alone; what is written is checked
// against those bytes, not against a reading of them.
SettingsStore::Result SettingsStore::UpdateOnDisk(const QString& name, const Change& change) {
  const std::optional<QString> end = EndOfLinks(fileName_);
  if (!end) return Refused(Problem::CannotRead);
  const QString& file = *end;
  if (!QDir().mkpath(FolderOf(file))) return Refused(Problem::CannotWrite);
  lockName_ = LockOf(file);
  WriteLock lock(lockName_, file);
  if (const Problem locked = ProblemOf(lock.Take(kLockWaitMs, kStaleLockMs));
      locked != Problem::None)
    return Refused(locked);
  if (!RollBackInterruptedWrite(file)) return Refused(Problem::CannotWrite);
  RemoveAbandonedCopies(file);

  const FileContents current = ReadWholeFile(file);
  if (const Problem read = ProblemOf(current.status); read != Problem::None) return Refused(read);
  const bool exists = current.status == FileContents::Status::Read;
  if (exists) {
    if (const Problem access = ProblemOf(AccessToWrite(file, current.info));
        access != Problem::None)
      return Refused(access);
  }

  const std::optional<QVariant> next = change(IniValue(current.bytes, name));
  if (!next) return {Outcome::Unchanged, Problem::None};
  const std::optional<QByteArray> bytes = WithIniValue(current.bytes, name, *next);
  if (!bytes) return Refused(Problem::CannotWrite);
  // Nothing to write, and no file made for nothing.
  if (*bytes == current.bytes) return {Outcome::Stored, Problem::None};

  if (!(exists ? ReplaceFile(file, current, *bytes) : PlaceNewFile(file, *bytes)))
    return Refused(Problem::CannotWrite);
  KeepTimesApart(file, exists ? ModifiedMs(current.info) : -1);
  return {Outcome::Stored, Problem::None};
}

}  // namespace morvane
