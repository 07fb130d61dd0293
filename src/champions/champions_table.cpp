/*
 * Parses and builds the plain table, ranks results and converts names. RankOf and InsertRecord
 * both parse with WalkRecords, so a rank is an index into the very records that insertion works
 * on. EncodeRecords then rebuilds the table from those records, which drops damaged bytes at its
 * end. Scrambling is a separate pass in place, and the functions that walk a table expect it
 * unscrambled.
 */
#include "champions_table.h"

#include <algorithm>
#include <iterator>

namespace morvane {

namespace {

constexpr std::size_t kCountBytes = 3;  // red, blue, level
constexpr std::size_t kMaxRecords = kMaxChampions;

bool IsCharacter(char32_t c) {
  return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// Something that is no character is stored as '?', as the zero character is: it would end the name.
std::string Utf8Of(char32_t c) {
  if (c == 0 || !IsCharacter(c)) c = U'?';
  if (c < 0x80) return std::string(1, static_cast<char>(c));
  const int tail = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
  static constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
  // The lead byte takes the bits left above the six-bit groups: U+00E9 has a tail of 1, so 0xC0 |
  // 3 gives 0xC3 and the loop adds 0xA9.
  std::string bytes(1, static_cast<char>(kLead[tail] | (c >> (6 * tail))));
  for (int i = tail - 1; i >= 0; --i)
    bytes.push_back(static_cast<char>(0x80 | ((c >> (6 * i)) & 0x3F)));
  return bytes;
}

// Well-formed UTF-8 only: no overlong form, no surrogate, nothing beyond U+10FFFF.
std::optional<std::u32string> DecodeUtf8(std::string_view bytes) {
  std::u32string text;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    // The lead byte's payload bits, its continuation bytes and the least value they may carry.
    struct Lead {
      unsigned char first, last, mask;
      int tail;
      char32_t least;
    };
    static constexpr Lead kLeads[] = {{0x00, 0x7F, 0x7F, 0, 0},
                                      {0xC2, 0xDF, 0x1F, 1, 0x80},
                                      {0xE0, 0xEF, 0x0F, 2, 0x800},
                                      {0xF0, 0xF4, 0x07, 3, 0x10000}};
    // Leads 0x80 to 0xC1 and 0xF5 to 0xFF match no row, so a stray continuation byte ends the
    // decoding here.
    const auto* kind = std::find_if(std::begin(kLeads), std::end(kLeads), [lead](const Lead& l) {
      return lead >= l.first && lead <= l.last;
    });
    if (kind == std::end(kLeads)) return std::nullopt;
    const int tail = kind->tail;
    char32_t c = lead & kind->mask;
    // The lead is one of the bytes left, so a tail of 2 needs three of them; this keeps bytes[i +
    // k] in range.
    if (bytes.size() - i <= static_cast<std::size_t>(tail)) return std::nullopt;
    for (int k = 1; k <= tail; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (next & 0x3F);
    }
    // E0 80 80 passes the checks above but decodes to 0, below the 0x800 its length calls for.
    if (c < kind->least || !IsCharacter(c)) return std::nullopt;
    text.push_back(c);
    i += static_cast<std::size_t>(tail) + 1;
  }
  return text;
}

}  // namespace

// Red 10, blue 4 against red 6, blue 2 compares 10 * 3 with 6 * 5: both are 30, so neither
// outranks the other.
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
    // With no zero byte left this is all of the rest, and the check below then fails. A one-letter
    // name needs 1 + 1 + 3 = 5 bytes.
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

// The first record that the result beats gives the place, so the answer relies on the table being
// in rank order already; nothing sorts it. A result that beats none goes last while there are
// fewer than ten.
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
  // Entering a full table makes eleven records, and the lowest one falls off.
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
  // Without this, size() - 1 would wrap around to a huge index.
  if (bytes.empty()) return;
  // Downward, so that bytes[i - 1] is still plain when it is used.
  for (std::size_t i = bytes.size() - 1; i >= 1; --i) bytes[i] ^= bytes[i - 1];
  bytes[0] ^= kScrambleKey;
}

void Unscramble(std::span<std::uint8_t> bytes) {
  if (bytes.empty()) return;
  bytes[0] ^= kScrambleKey;
  // Upward, the reverse of Scramble: bytes[i - 1] must be plain again before it is used.
  for (std::size_t i = 1; i < bytes.size(); ++i) bytes[i] ^= bytes[i - 1];
}

std::string NameBytes(std::u32string_view name) {
  std::string bytes;
  for (char32_t c : name) {
    const std::string one = Utf8Of(c);
    // Stops at the first character that does not fit, even if a later, shorter one would: after 23
    // bytes a two-byte character ends the name.
    if (bytes.size() + one.size() > static_cast<std::size_t>(kMaxNameLength)) break;
    bytes += one;
  }
  return bytes;
}

bool NameFits(std::u32string_view name) {
  std::size_t size = 0;
  for (char32_t c : name) size += Utf8Of(c).size();
  return size <= static_cast<std::size_t>(kMaxNameLength);
}

std::u32string NameText(std::string_view bytes) {
  if (auto text = DecodeUtf8(bytes)) return *std::move(text);
  std::u32string latin1;
  // Latin-1 values equal their code points. Going through unsigned char keeps 0xE9 from being
  // sign-extended where char is signed.
  for (char byte : bytes) latin1.push_back(static_cast<unsigned char>(byte));
  return latin1;
}

}  // namespace morvane
