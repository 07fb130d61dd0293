// A font family that is not installed costs Qt a sort of every font on the system, for fallbacks,
// before it tries the next family of the list.
#pragma once

#include <QStringList>

namespace morvane {

// The families of `wanted`, in order, less those that `installed` (as QFontDatabase::families()
// lists them, "Family [Foundry]" where a family has several foundries) lacks. Where it lacks all
// of them, `wanted` as it is: Qt's fallbacks decide, as they would have.
QStringList InstalledFamilies(const QStringList& wanted, const QStringList& installed);

}  // namespace morvane
