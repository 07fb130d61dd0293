/*
 * Reads the champions table back from the settings store and returns a text for the first rule it
 * breaks, or an empty string when none is broken or nothing is stored.
 */
#include "table_check.h"

#include "champions/champions_storage.h"
#include "champions/champions_table.h"
#include "store/settings_store.h"

namespace morvane::stress {

QString CheckStoredChampions() {
  SettingsStore store;
  if (!store.OpenKey(false)) return {};
  const std::optional<TableBytes> table = LoadChampions(store);
  if (!table) return {};
  if (table->empty()) return "an empty champions table was stored";
  const std::vector<ChampionRecord> records = WalkRecords(*table);
  // Encoding the decoded records again must give the same bytes; whatever WalkRecords did not turn
  // into a record shows up as a difference.
  if (EncodeRecords(records) != *table) return "the stored champions table has bytes left over";
  for (std::size_t i = 0; i < records.size(); ++i) {
    const ChampionRecord& r = records[i];
    const QString which =
        QString("champion %1 (%2)").arg(i + 1).arg(QString::fromStdU32String(NameText(r.name)));
    if (r.name.empty() || r.name.size() > kMaxNameLength) return which + ": name length";
    // The board has 49 cells, so the sum counts as well: 30 and 20 are each in range but together
    // make 50.
    if (r.result.red < 0 || r.result.red > 49 || r.result.blue < 0 || r.result.blue > 49 ||
        r.result.red + r.result.blue > 49)
      return which + ": counts";
    if (r.result.level < 1 || r.result.level > 7) return which + ": level";
    // Only a record that outranks the one before it is an error, so each neighbouring pair is
    // compared once.
    if (i > 0 && Outranks(r.result, records[i - 1].result)) return which + ": out of order";
  }
  return {};
}

}  // namespace morvane::stress
