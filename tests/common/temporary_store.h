// Points the settings store at a fresh temporary folder for as long as one lives, so that no test
// touches a real user's settings; and reads and writes "Config" as another run of the game would.
#pragma once

#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <optional>

#include "store/settings_store.h"

namespace morvane::test {

class TemporaryStore {
 public:
  TemporaryStore() {
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
  }
  TemporaryStore(const TemporaryStore&) = delete;
  TemporaryStore& operator=(const TemporaryStore&) = delete;

  bool valid() const { return dir_.isValid(); }
  QString folder() const { return dir_.path(); }
  // The file the store keeps the game's key in.
  QString SettingsFile() const { return dir_.path() + "/Telvik/Morvane.conf"; }

  // Writes "Config" as a previous run would have left it.
  static void WriteConfig(std::uint32_t value) {
    SettingsStore store;
    store.OpenKey(true);
    store.WriteInteger("Config", static_cast<std::int32_t>(value));
  }
  static std::optional<std::uint32_t> ReadConfig() {
    SettingsStore store;
    if (!store.OpenKey(false)) return std::nullopt;
    const auto value = store.ReadInteger("Config");
    if (!value) return std::nullopt;
    return static_cast<std::uint32_t>(*value);
  }

 private:
  QTemporaryDir dir_;
};

}  // namespace morvane::test
