// The champions table as the settings store keeps it: scrambled, in the byte value "Data".
#pragma once

#include <optional>

#include "champions/champions_table.h"

namespace morvane {

class SettingsStore;

inline constexpr const char* kChampionsValue = "Data";

// The plain table; nothing when there is no "Data" value (one of another type counts as none).
// Every call reads the store again, so it sees what another running copy wrote.
std::optional<TableBytes> LoadChampions(SettingsStore& store);

// False when the store refused the write; the stored table is then as it was.
bool SaveChampions(SettingsStore& store, const TableBytes& plain);

// False when the store refused; the table is then still there.
bool ClearChampions(SettingsStore& store);

}  // namespace morvane
