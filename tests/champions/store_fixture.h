// Points the settings store at a fresh temporary folder, so no test touches a real user's settings.
#pragma once

#include <gtest/gtest.h>
#include <QSettings>
#include <QTemporaryDir>

namespace morvane {

class TemporaryStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
  }
  QString SettingsFile() const { return dir_.path() + "/Telvik/Morvane.conf"; }
  QTemporaryDir dir_;
};

}  // namespace morvane
