#include "champions_table.h"

#include <algorithm>

namespace morvane {

namespace {

constexpr std::size_t kCountBytes = 3;  // red, blue, level
constexpr std::size_t kMaxRecords = kMaxChampions;

}  // namespace

bool Outranks(const TRecordInfo& result, const TRecordInfo& record) {
  if (result.level != record.level) return result.level > record.level;
  // red1 / (blue1 + 1) > red2 / (blue2 + 1) without division; small ints cannot overflow.
  return int{result.red} * (int{record.blue} + 1) > int{record.red} * (int{result.blue} + 1);
}

std::vector<ChampionRecord> WalkRecords(std::span<const std::uint8_t> table) {
  std::vector<ChampionRecord> records;
  std::size_t start = 0;
  while (start < table.size() && records.size() < kMaxRecords) {
    const auto rest = table.subspan(start);
    const auto zero = std::find(rest.begin(), rest.end(), std::uint8_t{0});
    const std::size_t nameLength = static_cast<std::size_t>(zero - rest.begin());
    // The name's zero byte and the three counts must all lie inside the value.
    if (nameLength + 1 + kCountBytes > rest.size()) break;
    ChampionRecord record;
    record.name.assign(rest.begin(), zero);
    record.result.red = static_cast<std::int8_t>(rest[nameLength + 1]);
    record.result.blue = static_cast<std::int8_t>(rest[nameLength + 2]);
    record.result.level = static_cast<std::int8_t>(rest[nameLength + 3]);
    records.push_back(std::move(record));
    start += nameLength + 1 + kCountBytes;
  }
  return records;
}

std::optional<int> RankOf(std::span<const std::uint8_t> table, const TRecordInfo& result) {
  const auto records = WalkRecords(table);
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (Outranks(result, records[i].result)) return static_cast<int>(i);
  }
  if (records.size() < kMaxRecords) return static_cast<int>(records.size());
  return std::nullopt;
}

std::optional<TableBytes> InsertRecord(std::span<const std::uint8_t> table,
                                       const ChampionRecord& record) {
  const auto rank = RankOf(table, record.result);
  if (!rank) return std::nullopt;
  auto records = WalkRecords(table);
  records.insert(records.begin() + *rank, record);
  if (records.size() > kMaxRecords) records.resize(kMaxRecords);
  return EncodeRecords(records);
}

TableBytes EncodeRecords(std::span<const ChampionRecord> records) {
  TableBytes bytes;
  for (const auto& record : records) {
    // A zero inside a name would end it early and shift every record after it.
    for (char c : record.name) bytes.push_back(c == '\0' ? '?' : static_cast<std::uint8_t>(c));
    bytes.push_back(0);
    bytes.push_back(static_cast<std::uint8_t>(record.result.red));
    bytes.push_back(static_cast<std::uint8_t>(record.result.blue));
    bytes.push_back(static_cast<std::uint8_t>(record.result.level));
  }
  return bytes;
}

void Scramble(std::span<std::uint8_t> bytes) {
  if (bytes.empty()) return;
  // Downward, so that bytes[i - 1] is still plain when it is used.
  for (std::size_t i = bytes.size() - 1; i >= 1; --i) bytes[i] ^= bytes[i - 1];
  bytes[0] ^= kScrambleKey;
}

void Unscramble(std::span<std::uint8_t> bytes) {
  if (bytes.empty()) return;
  bytes[0] ^= kScrambleKey;
  for (std::size_t i = 1; i < bytes.size(); ++i) bytes[i] ^= bytes[i - 1];
}

std::string NameBytes(std::u32string_view name) {
  std::string bytes;
  for (char32_t c : name.substr(0, kMaxNameLength)) {
    bytes.push_back(c == 0 || c > 0xFF ? '?' : static_cast<char>(c));
  }
  return bytes;
}

}  // namespace morvane
