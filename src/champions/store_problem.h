// What the user is told when the settings store refuses: the file and why.
#pragma once

#include <QString>

namespace morvane {

class SettingsStore;

// The store's last problem, as a sentence naming its file.
QString StoreProblemText(const SettingsStore& store);

}  // namespace morvane
