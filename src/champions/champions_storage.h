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

enum class EntryOutcome {
  Stored,
  NoRoom,   // the table as stored now, by another copy perhaps, has no place for the record
  Refused,  // the store refused, or another copy kept it too long; the table is as it was
};

// Puts the record in its rank in the table as it is stored now: reading, inserting and writing
// are one step for every copy of the game on the store.
EntryOutcome EnterChampion(SettingsStore& store, const ChampionRecord& record);

// False when the store refused; the table is then still there.
bool ClearChampions(SettingsStore& store);

}  // namespace morvane
