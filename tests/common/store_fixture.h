// Each test's settings store lives in a fresh temporary folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "common/temporary_store.h"

namespace morvane {

class TemporaryStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(temporary_.valid()); }
  QString SettingsFile() const { return temporary_.SettingsFile(); }
  QString Folder() const { return temporary_.folder(); }

  test::TemporaryStore temporary_;
};

}  // namespace morvane
