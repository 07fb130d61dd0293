#include "settings_store.h"

#include <QFileInfo>
#include <QSettings>
#include <limits>

#include "store/ini_text.h"
#include "store/store_file.h"

namespace morvane {

namespace {

// The user's settings file as QSettings would name it, found without opening it. A relative
// XDG_CONFIG_HOME is ignored, as the XDG base directory rules ask.
QString UserSettingsFile() {
  // Read once, by the first QSettings of the process: the probe below is that one or a later one.
  const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
  if (!configHome.isEmpty() && !configHome.startsWith('/')) qunsetenv("XDG_CONFIG_HOME");
  // Names no one keeps settings under: the probe opens no file of ours.
  const QSettings probe(QSettings::NativeFormat, QSettings::UserScope,
                        "morvane-settings-folder-probe", "probe");
  // <folder>/<organization>/<application>.conf, where the folders need not exist yet.
  const QString folder = QFileInfo(QFileInfo(probe.fileName()).absolutePath()).absolutePath();
  return folder + '/' + kOrganization + '/' + kApplication + ".conf";
}

// As text, for that is how the file holds it.
std::optional<std::int32_t> AsInt32(const QVariant& value) {
  bool ok = false;
  const qlonglong number =
      value.typeId() == QMetaType::QString ? value.toString().trimmed().toLongLong(&ok) : 0;
  // Both readings of 32 bits are accepted; anything wider is another type.
  if (!ok || number < std::numeric_limits<std::int32_t>::min() ||
      number > std::numeric_limits<std::uint32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(number));
}

SettingsStore::Change Replace(const QVariant& value) {
  return [value](const QVariant&) -> std::optional<QVariant> { return value; };
}

}  // namespace

bool SettingsStore::OpenKey(bool create) {
  fileName_ = UserSettingsFile();
  bool missing = false;
  // The folder and the file are made by the first change.
  open_ = StoredText(&missing) && (create || !missing);
  return open_;
}

std::optional<QByteArray> SettingsStore::StoredText(bool* missing) {
  bool absent = false;
  bool torn = false;
  QByteArray text;
  FileFault fault;
  {
    StoreFile file;
    fault = file.OpenToRead(fileName_, absent);
    if (!fault && !absent) fault = file.Read(text, &torn);
  }
  // What a killed writer left is put back on disk for every copy, where this one may write.
  if (!fault && torn) {
    StoreFile file;
    QByteArray again;
    if (!file.OpenToChange(fileName_)) file.Read(again);
  }
  problem_ = fault.problem;
  error_ = fault.error;
  if (missing) *missing = absent;
  if (fault) return std::nullopt;
  return text;
}

QVariant SettingsStore::StoredValue(const QString& name) {
  // Read anew each time: another copy of the game may have written since we last looked.
  const std::optional<QByteArray> text = StoredText();
  return text ? IniValue(*text, name) : QVariant();
}

std::optional<std::int32_t> SettingsStore::ReadInteger(const QString& name) {
  if (!open_) return std::nullopt;
  return AsInt32(StoredValue(name));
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
  const QVariant value = StoredValue(name);
  if (value.typeId() != QMetaType::QByteArray) return std::nullopt;
  return value.toByteArray();
}

bool SettingsStore::WriteBytes(const QString& name, const QByteArray& bytes) {
  return Update(name, Replace(bytes)).outcome == Outcome::Stored;
}

bool SettingsStore::DeleteValue(const QString& name) {
  return Update(name, Replace(QVariant())).outcome == Outcome::Stored;
}

SettingsStore::Result SettingsStore::Refused(Problem problem, int error) {
  problem_ = problem;
  error_ = error;
  return {Outcome::Refused, problem};
}

// The change is a function of the bytes read under the lock alone.
SettingsStore::Result SettingsStore::Update(const QString& name, const Change& change) {
  if (!open_) return Refused(Problem::CannotWrite, 0);
  StoreFile file;
  QByteArray text;
  FileFault fault = file.OpenToChange(fileName_);
  if (!fault) fault = file.Read(text);
  if (fault) return Refused(fault.problem, fault.error);
  const std::optional<QVariant> next = change(IniValue(text, name));
  problem_ = Problem::None;
  error_ = 0;
  if (!next) return {Outcome::Unchanged, Problem::None};
  const std::optional<QByteArray> bytes = WithIniValue(text, name, *next);
  if (!bytes) return Refused(Problem::CannotWrite, 0);
  // Nothing to write, and no file made for nothing.
  if (*bytes != text) fault = file.Write(text, *bytes);
  if (fault) return Refused(fault.problem, fault.error);
  return {Outcome::Stored, Problem::None};
}

}  // namespace morvane
