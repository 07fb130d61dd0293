#include "champions_storage.h"

#include "champions/settings_store.h"

namespace morvane {

std::optional<TableBytes> LoadChampions(SettingsStore& store) {
  const auto stored = store.ReadBytes(kChampionsValue);
  if (!stored) return std::nullopt;
  TableBytes plain(stored->begin(), stored->end());
  Unscramble(plain);
  return plain;
}

bool SaveChampions(SettingsStore& store, const TableBytes& plain) {
  TableBytes scrambled = plain;
  Scramble(scrambled);
  return store.WriteBytes(kChampionsValue,
                          QByteArray(reinterpret_cast<const char*>(scrambled.data()),
                                     static_cast<qsizetype>(scrambled.size())));
}

bool ClearChampions(SettingsStore& store) {
  return store.DeleteValue(kChampionsValue);
}

}  // namespace morvane
