// Points the settings store at a fresh temporary folder, so no test touches a real user's settings.
#pragma once

#include <QSettings>
#include <QTemporaryDir>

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

}  // namespace morvane
