// The champions table as stored after any number of games, dialogs and restarts.
#pragma once

#include <QString>

namespace morvane::stress {

// Empty when "Data" is absent or a table that real games could have written: at most ten
// records in ranking order, names of 1 to 24 bytes, counts 0 to 49, levels 1 to 7, nothing after
// the last record.
QString CheckStoredChampions();

}  // namespace morvane::stress
