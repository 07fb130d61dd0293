// The store each dialog test starts from, in a fresh temporary folder, and the prompter that
// answers its dialogs.
#pragma once

#include <QTest>
#include <optional>

#include "common/recording_prompter.h"
#include "common/temporary_store.h"
#include "common/writes_refused.h"
#include "store/settings_store.h"

namespace morvane {

// A dialog test sees which dialog it left unanswered.
class DialogPrompter : public test::RecordingPrompter {
 public:
  DialogPrompter() : RecordingPrompter(Unanswered::kNoted) {}
};

// A fresh settings folder and a store opened on the game's key, for each dialog test.
class DialogFixture {
 protected:
  void OpenStore() {
    settings_.emplace();
    QVERIFY(settings_->valid());
    store_.emplace();
    QVERIFY(store_->OpenKey(true));
  }
  void CloseStore() {
    store_.reset();
    settings_.reset();
  }

  std::optional<test::TemporaryStore> settings_;
  std::optional<SettingsStore> store_;
};

}  // namespace morvane
