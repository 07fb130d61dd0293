// The copies of the settings file that a change is written to before one takes the file's place.
// Each is named after the process that writes it, under a mark that no one else puts in a name:
// <file>.<pid>-<n>.morvane-scratch, and its second name <...>.old while it replaces the file.
#pragma once

#include <QString>

namespace morvane {

// A name for a new scratch copy of `file`, numbered so that no name comes up twice in this
// process.
QString ScratchName(const QString& file);

// The second name the old file keeps while `scratch` takes its place.
QString KeptName(const QString& scratch);

// Removes the scratch copies of `file` left by writers that are gone (killed during a change);
// called under the lock, when no other copy of the game writes. Nothing else is ever removed.
void RemoveAbandonedCopies(const QString& file);

}  // namespace morvane
