// Points the settings store at a fresh temporary folder, so no test touches a real user's settings,
// and opens the store each dialog test starts from.
#pragma once

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "champions/settings_store.h"
#include "common/writes_refused.h"

namespace morvane {

class TempSettings {
 public:
  TempSettings() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
  }
  bool IsValid() const { return dir_.isValid(); }

 private:
  QTemporaryDir dir_;
};

// A fresh settings folder and a store opened on the game's key, for each dialog test.
class DialogFixture {
 protected:
  void OpenStore() {
    settings_.emplace();
    QVERIFY(settings_->IsValid());
    store_.emplace();
    QVERIFY(store_->OpenKey(SettingsStore::kKeyPath, true));
  }
  void CloseStore() {
    store_.reset();
    settings_.reset();
  }

  std::optional<TempSettings> settings_;
  std::optional<SettingsStore> store_;
};

}  // namespace morvane
