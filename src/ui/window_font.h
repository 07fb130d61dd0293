// The window's font, which its controls are made with.
#pragma once

#include <QFont>
#include <QStringList>

namespace morvane {

// Pixel sizes, as the layout is in pixels; the family falls back where it is not installed. Read
// against Qt's list of fonts, which it makes the first time.
QFont WindowFont();

// The families of `wanted`, in order, less those that `installed` (as QFontDatabase::families()
// lists them, "Family [Foundry]" where a family has several foundries) lacks. Where it lacks all
// of them, `wanted` as it is: Qt's fallbacks decide, as they would have. A family that is not
// installed costs Qt a sort of every font on the system, for its fallbacks, before it tries the
// next family of the list.
QStringList InstalledFamilies(const QStringList& wanted, const QStringList& installed);

}  // namespace morvane
