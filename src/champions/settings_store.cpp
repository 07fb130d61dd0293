#include "settings_store.h"

#include <QFileInfo>
#include <limits>

namespace morvane {

namespace {

std::unique_ptr<QSettings> MakeSettings() {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "Telvik",
                                     "Morvane");
}

bool KeyExists(QSettings& settings) {
#ifdef Q_OS_WIN
  QSettings parent("HKEY_CURRENT_USER\\Software\\Telvik", QSettings::NativeFormat);
  return parent.childGroups().contains("Morvane");
#else
  return QFileInfo::exists(settings.fileName());
#endif
}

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

}  // namespace

SettingsStore::SettingsStore() = default;
SettingsStore::~SettingsStore() = default;

bool SettingsStore::OpenKey(const QString& path, bool create) {
  if (path != kKeyPath) return false;
  auto settings = MakeSettings();
  if (!create && !KeyExists(*settings)) return false;
  if (create && !KeyExists(*settings)) {
    settings->sync();
    if (settings->status() == QSettings::AccessError) return false;
  }
  settings_ = std::move(settings);
  return true;
}

std::optional<std::int32_t> SettingsStore::ReadInteger(const QString& name) {
  if (!settings_) return std::nullopt;
  settings_->sync();
  return AsInt32(settings_->value(name));
}

bool SettingsStore::WriteInteger(const QString& name, std::int32_t value) {
  return Write(name, QVariant(static_cast<int>(value)));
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
  return Write(name, QVariant(bytes));
}

bool SettingsStore::DeleteValue(const QString& name) {
  return Write(name, QVariant());
}

// An invalid `value` removes the entry. On a refused write the pending change is taken back, so
// what this store reports stays what is stored.
bool SettingsStore::Write(const QString& name, const QVariant& value) {
  if (!settings_) return false;
  // A QSettings reports its first error for good: after a refused write a fresh one judges this
  // write on its own. Made here, not at the refusal, as one made while the store refuses is
  // spoiled from the start.
  if (settings_->status() != QSettings::NoError) settings_ = MakeSettings();
  settings_->sync();
  const QVariant previous = settings_->value(name);
  if (value.isValid()) {
    settings_->setValue(name, value);
  } else {
    settings_->remove(name);
  }
  settings_->sync();
  if (settings_->status() == QSettings::NoError) return true;
  // A file that did not parse leaves the status at FormatError for good, even after the sync has
  // rewritten the file cleanly; a fresh reader tells whether the write went in.
  if (settings_->status() == QSettings::FormatError) {
    auto fresh = MakeSettings();
    if (fresh->status() == QSettings::NoError && fresh->contains(name) == value.isValid()) {
      settings_ = std::move(fresh);
      return true;
    }
  }
  if (previous.isValid()) {
    settings_->setValue(name, previous);
  } else {
    settings_->remove(name);
  }
  return false;
}

}  // namespace morvane
