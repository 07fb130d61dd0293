// The copies of the settings file that a change is made on before one takes the file's place.
// Each is named after the process that writes it: <file>.<pid>-<n>-XXXXXX, and what QSettings
// puts beside it under that name.
#pragma once

#include <QString>

namespace morvane {

// A template for QTemporaryFile, numbered so that no name comes up twice in this process:
// QSettings keeps what it read of a file by the file's name.
QString ScratchTemplate(const QString& file);

// Removes the copies of `file` left by writers that are gone (killed during a change); called
// under the lock, when no other copy of the game writes.
void RemoveAbandonedCopies(const QString& file);

}  // namespace morvane
