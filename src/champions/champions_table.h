// The champions table: its plain layout, its ranking and its scrambled stored form.
//
// A plain table is records back to back: the name's bytes, a zero byte, then red, blue and level
// as signed bytes. No header, no count, no terminator.
//
// Damaged values are read as far as they make sense and never beyond their bytes:
// - the walk stops at the last whole record: bytes cut short inside a record, or a name whose
//   zero byte is missing, are left out;
// - the walk stops after the tenth record: any more are never shown, ranked or saved again;
// - a zero-length value holds no record, like an absent one;
// - counts and levels are taken as the signed bytes they are, without range checks.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// The one-byte scramble key. It is part of the stored format, not a secret: changing it makes
// every stored table unreadable.
inline constexpr std::uint8_t kScrambleKey = 0x6D;

inline constexpr int kMaxChampions = 10;
inline constexpr int kMaxNameLength = 24;  // bytes

using TableBytes = std::vector<std::uint8_t>;

// The result of a game against the computer, as the table keeps it.
struct TRecordInfo {
  std::int8_t red = 0;
  std::int8_t blue = 0;
  std::int8_t level = 0;  // 1 to 7

  bool operator==(const TRecordInfo&) const = default;
};

struct ChampionRecord {
  std::string name;  // UTF-8, or Latin-1 as older tables hold it (see NameText); never a zero byte
  TRecordInfo result;

  bool operator==(const ChampionRecord&) const = default;
};

// Higher level first; within a level the greater red / (blue + 1), compared exactly. An equal
// ratio does not outrank, so the older record stays in front.
bool Outranks(const TRecordInfo& result, const TRecordInfo& record);

// The whole records of a plain table, in table order, at most ten.
std::vector<ChampionRecord> WalkRecords(std::span<const std::uint8_t> table);

// The place (0 for first) that the result would take in the table, or nothing when it does not
// enter the ten best.
std::optional<int> RankOf(std::span<const std::uint8_t> table, const TRecordInfo& result);

// The table with the record put in its rank and at most ten records kept; nothing when the record
// does not enter.
std::optional<TableBytes> InsertRecord(std::span<const std::uint8_t> table,
                                       const ChampionRecord& record);

TableBytes EncodeRecords(std::span<const ChampionRecord> records);

// In place. Unscramble(Scramble(b)) gives b back.
void Scramble(std::span<std::uint8_t> bytes);
void Unscramble(std::span<std::uint8_t> bytes);

// A name as the table stores it, from its Unicode code points: UTF-8, as many whole characters as
// fit in 24 bytes; the zero character, and what is no character (a surrogate, beyond U+10FFFF),
// becomes '?'.
std::string NameBytes(std::u32string_view name);
// Whether NameBytes keeps the whole name.
bool NameFits(std::u32string_view name);

// A stored name as characters. Tables written before names were UTF-8 hold one Latin-1 byte per
// character: bytes that are not well-formed UTF-8 are read that way, as they always were. An old
// name reads otherwise only when every byte above 0x7F in it happens to form a UTF-8 sequence
// (an accented capital followed by a sign such as "\xc3\xa9"), which no real name does.
std::u32string NameText(std::string_view bytes);

}  // namespace morvane
