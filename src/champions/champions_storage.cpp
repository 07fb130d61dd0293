/*
 * Carries the champions table between its plain form and the scrambled bytes in the settings
 * store. Loading and entering both unscramble through one helper, and saving and entering both
 * scramble through the other, so callers handle only plain tables.
 */
#include "champions_storage.h"

#include "store/settings_store.h"

namespace morvane {

namespace {

std::optional<TableBytes> PlainTable(const QVariant& stored) {
  if (stored.typeId() != QMetaType::QByteArray) return std::nullopt;
  const QByteArray bytes = stored.toByteArray();
  TableBytes plain(bytes.begin(), bytes.end());
  Unscramble(plain);
  return plain;
}

QByteArray StoredTable(const TableBytes& plain) {
  // Scrambling works in place, so it is done on a copy and the caller's table stays plain.
  TableBytes scrambled = plain;
  Scramble(scrambled);
  return QByteArray(reinterpret_cast<const char*>(scrambled.data()),
                    static_cast<qsizetype>(scrambled.size()));
}

}  // namespace

std::optional<TableBytes> LoadChampions(SettingsStore& store) {
  const auto stored = store.ReadBytes(kChampionsValue);
  if (!stored) return std::nullopt;
  return PlainTable(*stored);
}

bool SaveChampions(SettingsStore& store, const TableBytes& plain) {
  return store.WriteBytes(kChampionsValue, StoredTable(plain));
}

EntryOutcome EnterChampion(SettingsStore& store, const ChampionRecord& record) {
  // Works on the value that Update hands over, not on an earlier load. A value that is no byte
  // array counts as an empty table, so the record goes in first; returning nothing ends as NoRoom
  // below.
  const auto insert = [&record](const QVariant& stored) -> std::optional<QVariant> {
    const auto table = InsertRecord(PlainTable(stored).value_or(TableBytes{}), record);
    if (!table) return std::nullopt;
    return StoredTable(*table);
  };
  switch (store.Update(kChampionsValue, insert).outcome) {
    case SettingsStore::Outcome::Stored:
      return EntryOutcome::Stored;
    case SettingsStore::Outcome::Unchanged:
      return EntryOutcome::NoRoom;
    case SettingsStore::Outcome::Refused:
      break;
  }
  return EntryOutcome::Refused;
}

bool ClearChampions(SettingsStore& store) {
  return store.DeleteValue(kChampionsValue);
}

}  // namespace morvane
