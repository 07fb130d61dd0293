#include "settings_store.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSettings>
#include <QTemporaryFile>
#include <cstdio>
#include <limits>

#include "champions/scratch_copies.h"
#include "champions/settings_file.h"
#include "champions/settings_io.h"
#include "champions/write_lock.h"

namespace morvane {

namespace {

// Not QSettings' own "<file>.lock", which it takes inside every sync.
constexpr const char* kLockSuffix = ".write-lock";

using Values = QMap<QString, QVariant>;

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

QString FolderOf(const QString& file) {
  return file.left(file.lastIndexOf('/') + 1);
}

// A value as it reads back from the file: the INI format keeps numbers as text, and a list of
// strings may come back as a list of values.
QVariant AsReadBack(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      return value.toString();
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
      QVariantList items;
      for (const QVariant& item : value.toList()) items.append(AsReadBack(item));
      return items;
    }
    default:
      return value;
  }
}

Values AllValues(const QSettings& settings) {
  Values values;
  for (const QString& key : settings.allKeys()) values.insert(key, AsReadBack(settings.value(key)));
  return values;
}

// A new settings file gets what the user's file creation mask allows, as QSettings gives it.
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The old file keeps a second name until the rename is on the disk, so that a folder that fails
// to sync can have it back.
bool RenameOver(const QString& from, const QString& to) {
  if (!SyncFile(from)) return false;
  const QByteArray source = QFile::encodeName(from);
  const QByteArray target = QFile::encodeName(to);
  const QByteArray old = source + ".old";
  const bool kept = link(target.constData(), old.constData()) == 0;
  if (std::rename(source.constData(), target.constData()) != 0) {
    if (kept) unlink(old.constData());
    return false;
  }
  if (SyncFolderOf(to)) {
    if (kept) unlink(old.constData());
    return true;
  }
  if (kept) {
    std::rename(old.constData(), target.constData());
    SyncFolderOf(to);
  }
  return false;
}

qint64 ModifiedMs(const struct stat& info) {
  return qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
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

// QSettings on bytes already read: a memory file under a name of this process, given a time
// that no earlier one had, so that QSettings takes nothing it remembers of that name for them.
// Under a file-size limit a memory file takes no more than a file: then QSettings reads `file`
// itself, just read whole by us.
std::optional<QMap<QString, QVariant>> Parse(const QByteArray& bytes, const QString& file) {
  static qint64 parses = 0;
  const timespec time{++parses, 0};
  const timespec times[2] = {time, time};
  const int fd = memfd_create("morvane-settings", MFD_CLOEXEC);
  const bool copied = fd >= 0 && FillFile(fd, bytes) && futimens(fd, times) == 0;
  std::optional<QMap<QString, QVariant>> values;
  {
    const QSettings parsed(copied ? QString("/proc/self/fd/%1").arg(fd) : file,
                           QSettings::IniFormat);
    if (parsed.status() != QSettings::AccessError) {
      values.emplace();
      for (const QString& key : parsed.allKeys()) values->insert(key, parsed.value(key));
    }
  }
  if (fd >= 0) close(fd);
  return values;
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
        problem_ = Problem::CannotWrite;
        return false;
      }
      break;
    case SettingsFileKind::Regular:
      break;
  }
  open_ = StoredValue(QString()).has_value();
  return open_;
}

// The file is read by us, every step checked and nothing but a regular file opened, and
// QSettings parses the bytes read: its own read of the file would take a failed one for an
// empty file.
std::optional<QVariant> SettingsStore::StoredValue(const QString& name) {
  problem_ = Problem::None;
  const std::optional<QString> end = EndOfLinks(fileName_);
  const FileContents contents = end ? ReadWholeFile(*end) : FileContents{};
  switch (contents.status) {
    case FileContents::Status::Missing:
      return QVariant();
    case FileContents::Status::Read:
      break;
    case FileContents::Status::NotAFile:
      problem_ = Problem::NotAFile;
      return std::nullopt;
    case FileContents::Status::Failed:
      problem_ = Problem::CannotRead;
      return std::nullopt;
  }
  // The same bytes parse the same.
  if (!parsedValid_ || contents.bytes != parsedBytes_) {
    std::optional<Values> values = Parse(contents.bytes, *end);
    if (!values) {
      problem_ = Problem::CannotRead;
      return std::nullopt;
    }
    parsedBytes_ = contents.bytes;
    parsedValues_ = std::move(*values);
    parsedValid_ = true;
  }
  return parsedValues_.value(name);
}

std::optional<std::int32_t> SettingsStore::ReadInteger(const QString& name) {
  if (!open_) return std::nullopt;
  const std::optional<QVariant> value = StoredValue(name);
  if (!value) return std::nullopt;
  return AsInt32(*value);
}

bool SettingsStore::WriteInteger(const QString& name, std::int32_t value) {
  return Update(name, Replace(static_cast<int>(value))) == Outcome::Stored;
}

int SettingsStore::DataSize(const QString& name) {
  const auto bytes = ReadBytes(name);
  return bytes ? static_cast<int>(bytes->size()) : -1;
}

std::optional<QByteArray> SettingsStore::ReadBytes(const QString& name) {
  if (!open_) return std::nullopt;
  // Read anew each time: another copy of the game may have written since we last looked.
  const std::optional<QVariant> value = StoredValue(name);
  if (!value || value->typeId() != QMetaType::QByteArray) return std::nullopt;
  return value->toByteArray();
}

bool SettingsStore::WriteBytes(const QString& name, const QByteArray& bytes) {
  return Update(name, Replace(bytes)) == Outcome::Stored;
}

bool SettingsStore::DeleteValue(const QString& name) {
  return Update(name, Replace(QVariant())) == Outcome::Stored;
}

SettingsStore::Outcome SettingsStore::Update(const QString& name, const Change& change) {
  if (!open_) return Outcome::Refused;
  problem_ = Problem::None;
  const Outcome outcome = UpdateOnDisk(name, change);
  if (outcome == Outcome::Refused && problem_ == Problem::None) problem_ = Problem::CannotWrite;
  return outcome;
}

// The change is made by a QSettings of its own on a copy of the file, never by a QSettings on
// the file: a QSettings keeps a refused change queued (for every QSettings of the process on that
// file) and writes it at a later sync, over what another copy stored meanwhile.
SettingsStore::Outcome SettingsStore::UpdateOnDisk(const QString& name, const Change& change) {
  const std::optional<QString> end = EndOfLinks(fileName_);
  if (!end) {
    problem_ = Problem::CannotRead;
    return Outcome::Refused;
  }
  const QString& file = *end;
  if (!QDir().mkpath(FolderOf(file))) return Outcome::Refused;
  lockName_ = file + kLockSuffix;
  WriteLock lock(lockName_);
  switch (lock.Take(kLockWaitMs, kStaleLockMs)) {
    case WriteLock::Result::Taken:
      break;
    case WriteLock::Result::Busy:
      problem_ = Problem::Busy;
      return Outcome::Refused;
    case WriteLock::Result::NotAFile:
      problem_ = Problem::LockNotAFile;
      return Outcome::Refused;
    case WriteLock::Result::Failed:
      return Outcome::Refused;
  }
  RemoveAbandonedCopies(file);

  const FileContents current = ReadWholeFile(file);
  switch (current.status) {
    case FileContents::Status::Missing:
      break;
    case FileContents::Status::NotAFile:
      problem_ = Problem::NotAFile;
      return Outcome::Refused;
    case FileContents::Status::Failed:
      problem_ = Problem::CannotRead;
      return Outcome::Refused;
    case FileContents::Status::Read:
      if (!MayWrite(file)) {
        problem_ = Problem::ReadOnly;
        return Outcome::Refused;
      }
      break;
  }
  const bool exists = current.status == FileContents::Status::Read;

  QTemporaryFile scratch(ScratchTemplate(file));
  if (!scratch.open() || !WriteWholeFile(scratch.handle(), current.bytes)) return Outcome::Refused;
  scratch.close();
  Values meant;
  {
    QSettings edit(scratch.fileName(), QSettings::IniFormat);
    meant = AllValues(edit);
    const std::optional<QVariant> next = change(edit.value(name));
    if (!next) return Outcome::Unchanged;
    if (next->isValid()) {
      edit.setValue(name, *next);
      meant.insert(name, AsReadBack(*next));
    } else {
      edit.remove(name);
      meant.remove(name);
    }
    edit.sync();
    if (edit.status() == QSettings::AccessError) return Outcome::Refused;
  }
  // Read back under a name that no QSettings of this process has read, so that what is compared
  // comes from the file, not from what QSettings remembers of it.
  if (!scratch.rename(scratch.fileName() + ".checked")) return Outcome::Refused;
  const QString checked = scratch.fileName();
  const FileContents written = ReadWholeFile(checked);
  if (written.status != FileContents::Status::Read) return Outcome::Refused;
  {
    const QSettings back(checked, QSettings::IniFormat);
    if (back.status() != QSettings::NoError || AllValues(back) != meant) return Outcome::Refused;
  }

  bool placed = false;
  if (!exists) {
    placed = chmod(QFile::encodeName(checked).constData(), NewFileMode()) == 0 &&
             RenameOver(checked, file);
  } else if (current.info.st_nlink == 1 && CopyFileAttributes(file, current.info, checked)) {
    placed = RenameOver(checked, file);
  } else {
    // Another owner, more links, or attributes this process cannot give a new file.
    placed = OverwriteInPlace(file, current.info, written.bytes, current.bytes);
  }
  if (!placed) return Outcome::Refused;
  KeepTimesApart(file, exists ? ModifiedMs(current.info) : -1);
  return Outcome::Stored;
}

}  // namespace morvane
