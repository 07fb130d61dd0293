#include "settings_store.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryFile>
#include <QThread>
#include <cstdio>
#include <limits>

#include "champions/settings_file.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#endif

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

// Takes the lock, trying again every few milliseconds until the wait is over: QLockFile's own
// wait sleeps in steps of 100 ms and more.
bool TakeLock(QLockFile& lock) {
  constexpr int kRetryMs = 5;
  lock.setStaleLockTime(SettingsStore::kStaleLockMs);
  const QDeadlineTimer deadline(SettingsStore::kLockWaitMs);
  while (!lock.tryLock(0)) {
    // Only a lock held by another copy is worth waiting for.
    if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired()) return false;
    QThread::msleep(kRetryMs);
  }
  return true;
}

SettingsStore::Change Replace(const QVariant& value) {
  return [value](const QVariant&) -> std::optional<QVariant> { return value; };
}

#ifndef Q_OS_WIN

QByteArray ReadWhole(const QString& path, bool* ok) {
  QFile file(path);
  *ok = file.open(QIODevice::ReadOnly);
  return *ok ? file.readAll() : QByteArray();
}

// A new settings file gets what the user's file creation mask allows, as QSettings gives it.
QFileDevice::Permissions NewFilePermissions() {
#ifdef Q_OS_UNIX
  const mode_t mask = umask(0);
  umask(mask);
  QFileDevice::Permissions permissions;
  const std::pair<mode_t, QFileDevice::Permission> bits[] = {
      {S_IRUSR, QFileDevice::ReadOwner}, {S_IWUSR, QFileDevice::WriteOwner},
      {S_IRGRP, QFileDevice::ReadGroup}, {S_IWGRP, QFileDevice::WriteGroup},
      {S_IROTH, QFileDevice::ReadOther}, {S_IWOTH, QFileDevice::WriteOther}};
  for (const auto& [bit, permission] : bits)
    if (!(mask & bit)) permissions |= permission;
  // QFile speaks of the owner and of the user alike.
  if (permissions & QFileDevice::ReadOwner) permissions |= QFileDevice::ReadUser;
  if (permissions & QFileDevice::WriteOwner) permissions |= QFileDevice::WriteUser;
  return permissions;
#else
  return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
         QFileDevice::WriteUser;
#endif
}

// QSettings takes a file whose size and modification time (to the millisecond) it has seen before
// as unchanged. Each version of the file is given a later time than the one it replaced, so no
// copy of the game takes a new version for one it has read.
void KeepTimesApart(const QString& path, qint64 replacedMs) {
  if (replacedMs < 0) return;
  if (QFileInfo(path).lastModified().toMSecsSinceEpoch() > replacedMs) return;
#ifdef Q_OS_UNIX
  const qint64 later = replacedMs + 1;
  const timespec times[2] = {{0, UTIME_OMIT}, {later / 1000, (later % 1000) * 1000000}};
  utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
#endif
}

#endif

}  // namespace

SettingsStore::SettingsStore() = default;
SettingsStore::~SettingsStore() = default;

bool SettingsStore::OpenKey(bool create) {
  problem_ = Problem::None;
#ifdef Q_OS_WIN
  auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                              kOrganization, kApplication);
  fileName_ = settings->fileName();
  QSettings parent("HKEY_CURRENT_USER\\Software\\Telvik", QSettings::NativeFormat);
  if (!create && !parent.childGroups().contains(kApplication)) return false;
#else
  fileName_ = UserSettingsFile(kOrganization, kApplication);
  // Opening a FIFO blocks for good, and a device is no place for settings.
  const SettingsFileKind kind = KindOfSettingsFile(fileName_);
  if (kind == SettingsFileKind::Other) {
    problem_ = Problem::NotAFile;
    return false;
  }
  if (kind == SettingsFileKind::Missing) {
    if (!create) return false;
    if (!QDir().mkpath(QFileInfo(fileName_).absolutePath())) {
      problem_ = Problem::CannotWrite;
      return false;
    }
  }
  // The one file, without the organisation-wide and system-wide files QSettings also reads.
  auto settings = std::make_unique<QSettings>(fileName_, QSettings::IniFormat);
  if (settings->status() == QSettings::AccessError) {
    problem_ = Problem::CannotRead;
    return false;
  }
#endif
  settings_ = std::move(settings);
  return true;
}

std::optional<std::int32_t> SettingsStore::ReadInteger(const QString& name) {
  if (!settings_) return std::nullopt;
  settings_->sync();
  return AsInt32(settings_->value(name));
}

bool SettingsStore::WriteInteger(const QString& name, std::int32_t value) {
  return Update(name, Replace(static_cast<int>(value))) == Outcome::Stored;
}

int SettingsStore::DataSize(const QString& name) {
  const auto bytes = ReadBytes(name);
  return bytes ? static_cast<int>(bytes->size()) : -1;
}

std::optional<QByteArray> SettingsStore::ReadBytes(const QString& name) {
  if (!settings_) return std::nullopt;
  // Another copy of the game may have written since we last looked.
  settings_->sync();
  const QVariant value = settings_->value(name);
  if (value.typeId() != QMetaType::QByteArray) return std::nullopt;
  return value.toByteArray();
}

bool SettingsStore::WriteBytes(const QString& name, const QByteArray& bytes) {
  return Update(name, Replace(bytes)) == Outcome::Stored;
}

bool SettingsStore::DeleteValue(const QString& name) {
  return Update(name, Replace(QVariant())) == Outcome::Stored;
}

SettingsStore::Outcome SettingsStore::Update(const QString& name, const Change& change) {
  if (!settings_) return Outcome::Refused;
  problem_ = Problem::None;
  const Outcome outcome = UpdateOnDisk(name, change);
  if (outcome == Outcome::Refused && problem_ == Problem::None) problem_ = Problem::CannotWrite;
  return outcome;
}

#ifdef Q_OS_WIN

// The registry takes each value on its own; the lock still makes a change one step.
SettingsStore::Outcome SettingsStore::UpdateOnDisk(const QString& name, const Change& change) {
  QLockFile lock(
      QDir::temp().filePath(QString("%1-%2%3").arg(kOrganization, kApplication, kLockSuffix)));
  if (!TakeLock(lock)) return Outcome::Refused;
  settings_->sync();
  const std::optional<QVariant> next = change(settings_->value(name));
  if (!next) return Outcome::Unchanged;
  if (next->isValid()) {
    settings_->setValue(name, *next);
  } else {
    settings_->remove(name);
  }
  settings_->sync();
  return settings_->status() == QSettings::NoError ? Outcome::Stored : Outcome::Refused;
}

#else

// The change is made by a QSettings of its own on a copy of the file, which then takes the
// file's place. The store's own QSettings only reads: a QSettings keeps a refused change queued
// (for every QSettings of the process on that file) and writes it at a later sync, over what
// another copy stored meanwhile.
SettingsStore::Outcome SettingsStore::UpdateOnDisk(const QString& name, const Change& change) {
  const QFileInfo info(fileName_);
  if (!QDir().mkpath(info.absolutePath())) return Outcome::Refused;
  QLockFile lock(fileName_ + kLockSuffix);
  if (!TakeLock(lock)) return Outcome::Refused;

  // The file may have been replaced since it was opened.
  const SettingsFileKind kind = KindOfSettingsFile(fileName_);
  if (kind == SettingsFileKind::Other) {
    problem_ = Problem::NotAFile;
    return Outcome::Refused;
  }
  const QString target = FileBehind(fileName_);
  QByteArray stored;
  qint64 storedMs = -1;
  QFileDevice::Permissions permissions = NewFilePermissions();
  if (kind == SettingsFileKind::Regular) {
    bool read = false;
    stored = ReadWhole(target, &read);
    if (!read) {
      problem_ = Problem::CannotRead;
      return Outcome::Refused;
    }
    const QFileInfo targetInfo(target);
    storedMs = targetInfo.lastModified().toMSecsSinceEpoch();
    permissions = targetInfo.permissions();
  }

  // Numbered too, so that no name of a copy comes up twice in this process: QSettings keeps a
  // refused change to a file by the file's name.
  static int copies = 0;
  QTemporaryFile copyFile(target + QString(".%1-XXXXXX").arg(++copies));
  if (!copyFile.open() || copyFile.write(stored) != stored.size() || !copyFile.flush())
    return Outcome::Refused;
  copyFile.close();
  {
    QSettings copy(copyFile.fileName(), QSettings::IniFormat);
    const std::optional<QVariant> next = change(copy.value(name));
    if (!next) return Outcome::Unchanged;
    if (next->isValid()) {
      copy.setValue(name, *next);
    } else {
      copy.remove(name);
    }
    copy.sync();
    // A copy that did not parse keeps FormatError for good, also when the sync has rewritten
    // it; then its bytes tell whether the write went in.
    if (copy.status() == QSettings::AccessError) return Outcome::Refused;
    if (copy.status() == QSettings::FormatError) {
      bool read = false;
      const QByteArray written = ReadWhole(copyFile.fileName(), &read);
      if (!read || written == stored) return Outcome::Refused;
    }
  }
  if (!QFile::setPermissions(copyFile.fileName(), permissions)) return Outcome::Refused;
  if (std::rename(QFile::encodeName(copyFile.fileName()).constData(),
                  QFile::encodeName(target).constData()) != 0)
    return Outcome::Refused;
  copyFile.setAutoRemove(false);
  KeepTimesApart(target, storedMs);
  return Outcome::Stored;
}

#endif

}  // namespace morvane
