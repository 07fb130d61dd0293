// The aids' choices in the settings store: the one place that reads and writes "Aids".
#pragma once

#include "aid_choices.h"

namespace morvane {

class SettingsStore;

class AidSettings {
 public:
  // Every aid off when the value is absent, damaged or cannot be read. The store's key is open.
  static AidChoices Load(SettingsStore& store);
  // Only once a player has changed a choice: a store that never saw one keeps no "Aids". False
  // when the store refused; what it holds is then as it was.
  static bool Save(SettingsStore& store, const AidChoices& choices);
};

}  // namespace morvane
