#include "champions/champions_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fuzz/table_model.h"
#include "game/random_play.h"

namespace morvane {
namespace {

ChampionRecord Rec(std::string name, int red, int blue, int level) {
  return {std::move(name),
          {static_cast<std::int8_t>(red), static_cast<std::int8_t>(blue),
           static_cast<std::int8_t>(level)}};
}

TRecordInfo Res(int red, int blue, int level) {
  return Rec("", red, blue, level).result;
}

TableBytes Bytes(std::string_view text) {
  return TableBytes(text.begin(), text.end());
}

// Ten records, best first: levels 7 down to 3, two of each, ratios falling within a level.
std::vector<ChampionRecord> FullTable() {
  return {Rec("Ann", 40, 2, 7), Rec("Bob", 20, 9, 7), Rec("Cy", 30, 5, 6),  Rec("Di", 10, 9, 6),
          Rec("Ed", 25, 4, 5),  Rec("Flo", 5, 3, 5),  Rec("Gus", 33, 1, 4), Rec("Hal", 9, 9, 4),
          Rec("Ida", 12, 2, 3), Rec("Jo", 3, 8, 3)};
}

TEST(ChampionsTableWalk, ReadsWellFormedTables) {
  EXPECT_TRUE(WalkRecords({}).empty());

  const TableBytes one = EncodeRecords(std::vector{Rec("A", 12, 3, 2)});
  EXPECT_EQ(one, Bytes(std::string_view("A\0\x0c\x03\x02", 5)));
  EXPECT_EQ(WalkRecords(one), std::vector{Rec("A", 12, 3, 2)});

  std::vector<ChampionRecord> ten;
  for (int i = 0; i < 10; ++i) ten.push_back(Rec(std::string(24, 'a' + i), 49 - i, i, 7));
  const TableBytes full = EncodeRecords(ten);
  EXPECT_EQ(full.size(), 280u);
  EXPECT_EQ(WalkRecords(full), ten);

  // Zero counts are not taken for the end of a name.
  const std::vector zeros{Rec("Zed", 0, 0, 1), Rec("Yo", 0, 49, 1), Rec("X", 49, 0, 1)};
  EXPECT_EQ(WalkRecords(EncodeRecords(zeros)), zeros);
}

TEST(ChampionsTableWalk, DamagedValuesKeepTheirWholeRecords) {
  const TableBytes two = EncodeRecords(std::vector{Rec("Ann", 5, 1, 3), Rec("Bo", 2, 2, 1)});
  auto withTail = [&](std::string_view tail) {
    TableBytes bytes = two;
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
  };
  std::vector<ChampionRecord> eleven;
  for (int i = 0; i < 11; ++i) eleven.push_back(Rec(std::string(1, 'a' + i), 11 - i, 0, 4));
  const struct {
    const char* what;
    TableBytes value;
    std::vector<ChampionRecord> records;
  } cases[] = {
      {"a lone zero byte", Bytes(std::string_view("\0", 1)), {}},
      {"a name without its zero", Bytes("Anonymous"), {}},
      {"cut inside the counts", TableBytes(two.begin(), two.end() - 1), {Rec("Ann", 5, 1, 3)}},
      {"cut inside the name", TableBytes(two.begin(), two.begin() + 8), {Rec("Ann", 5, 1, 3)}},
      {"trailing name without zero", withTail("Carl"), WalkRecords(two)},
      {"trailing zero and two counts", withTail(std::string_view("C\0\1\2", 4)), WalkRecords(two)},
      {"an empty name", Bytes(std::string_view("\0\1\2\3", 4)), {Rec("", 1, 2, 3)}},
      {"eleven records", EncodeRecords(eleven), {eleven.begin(), eleven.begin() + 10}},
      {"counts out of range",
       Bytes(std::string_view("N\0\xff\x80\x7f", 5)),
       {Rec("N", -1, -128, 127)}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WalkRecords(c.value), c.records) << c.what;
  }
}

TEST(ChampionsTableScramble, IsUndoneByUnscramble) {
  // A plain byte equal to the one before it is stored as zero; the first byte carries the key.
  TableBytes bytes = Bytes(std::string_view("AA\0\0\7", 5));
  Scramble(bytes);
  EXPECT_EQ(bytes, (TableBytes{'A' ^ kScrambleKey, 0, 'A', 0, 7}));
  Unscramble(bytes);
  EXPECT_EQ(bytes, Bytes(std::string_view("AA\0\0\7", 5)));

  TableBytes empty;
  Scramble(empty);
  EXPECT_TRUE(empty.empty());

  SeededRandom random(7);
  for (int n = 1; n <= 300; ++n) {
    TableBytes plain(n);
    for (auto& b : plain) b = static_cast<std::uint8_t>(random());
    TableBytes stored = plain;
    Scramble(stored);
    EXPECT_NE(stored, plain) << n;
    Unscramble(stored);
    EXPECT_EQ(stored, plain) << n;
  }
}

TEST(ChampionsTableRanking, RatiosCompareExactly) {
  EXPECT_FALSE(Outranks(Res(30, 19, 4), Res(27, 17, 4)));  // 30/20 = 27/18
  EXPECT_FALSE(Outranks(Res(27, 17, 4), Res(30, 19, 4)));
  EXPECT_TRUE(Outranks(Res(31, 19, 4), Res(27, 17, 4)));
  EXPECT_TRUE(Outranks(Res(1, 0, 4), Res(0, 0, 4)));  // the divisor is blue + 1
  EXPECT_FALSE(Outranks(Res(0, 49, 4), Res(0, 0, 4)));
  EXPECT_TRUE(Outranks(Res(0, 49, 3), Res(49, 0, 2)));  // the level decides first
}

TEST(ChampionsTableRanking, ResultsEnterInTheirRank) {
  const auto full = FullTable();
  auto with = [&](std::vector<ChampionRecord> records, int at, ChampionRecord record) {
    records.insert(records.begin() + at, std::move(record));
    if (records.size() > 10) records.pop_back();
    return records;
  };
  const std::vector<ChampionRecord> none;
  const std::vector twoEqual{Rec("Old", 30, 19, 3), Rec("Mid", 27, 17, 3), Rec("Low", 1, 9, 3)};
  const struct {
    const char* what;
    std::vector<ChampionRecord> table;
    ChampionRecord entry;
    std::optional<int> rank;
    std::vector<ChampionRecord> after;  // empty when the result does not enter
  } cases[] = {
      {"no table", none, Rec("New", 20, 29, 1), 0, {Rec("New", 20, 29, 1)}},
      {"no table, red 0", none, Rec("New", 0, 49, 1), 0, {Rec("New", 0, 49, 1)}},
      {"fewer than ten, outranks none", twoEqual, Rec("New", 0, 3, 2), 3,
       with(twoEqual, 3, Rec("New", 0, 3, 2))},
      {"full, all records higher", full, Rec("New", 49, 0, 2), std::nullopt, {}},
      {"full, enters fourth", full, Rec("New", 20, 7, 6), 3, with(full, 3, Rec("New", 20, 7, 6))},
      {"full, equal to the tenth", full, Rec("New", 3, 8, 3), std::nullopt, {}},
      {"equal ratio stays behind", twoEqual, Rec("New", 3, 1, 3), 2,
       with(twoEqual, 2, Rec("New", 3, 1, 3))},
      {"level before ratio",
       std::vector{Rec("Max", 49, 0, 2)},
       Rec("New", 0, 49, 3),
       0,
       {Rec("New", 0, 49, 3), Rec("Max", 49, 0, 2)}},
  };
  for (const auto& c : cases) {
    const TableBytes table = EncodeRecords(c.table);
    EXPECT_EQ(RankOf(table, c.entry.result), c.rank) << c.what;
    const auto next = InsertRecord(table, c.entry);
    if (c.after.empty()) {
      EXPECT_FALSE(next) << c.what;
    } else {
      ASSERT_TRUE(next) << c.what;
      EXPECT_EQ(WalkRecords(*next), c.after) << c.what;
    }
  }
}

TEST(ChampionsTableRanking, InsertSplicesTheOldBytes) {
  const auto full = FullTable();
  const TableBytes old = EncodeRecords(full);
  const auto next = InsertRecord(old, Rec("Newcomer", 20, 7, 6));
  ASSERT_TRUE(next);
  // Before the fourth record, the new record, then the old bytes up to the end of the ninth.
  const auto fourth = old.begin() + static_cast<long>(EncodeRecords({full.data(), 3}).size());
  const auto ninthEnd = old.end() - static_cast<long>(EncodeRecords({&full.back(), 1}).size());
  TableBytes expected(old.begin(), fourth);
  const TableBytes record = Bytes(std::string_view("Newcomer\0\x14\x07\x06", 12));
  expected.insert(expected.end(), record.begin(), record.end());
  expected.insert(expected.end(), fourth, ninthEnd);
  EXPECT_EQ(*next, expected);
}

TEST(ChampionsTableRanking, DamagedTablesRankOnTheirWholeRecords) {
  // Cut short: the tail is dropped when the new table is built.
  TableBytes cut = EncodeRecords(std::vector{Rec("Ann", 5, 1, 3)});
  cut.insert(cut.end(), {'B', 'o', 0, 9});
  auto next = InsertRecord(cut, Rec("New", 1, 1, 3));
  ASSERT_TRUE(next);
  EXPECT_EQ(WalkRecords(*next), (std::vector{Rec("Ann", 5, 1, 3), Rec("New", 1, 1, 3)}));
  EXPECT_EQ(next->size(), 14u);

  // Eleven records: the eleventh is never ranked against, and the table shrinks back to ten.
  auto eleven = FullTable();
  eleven.push_back(Rec("Kim", 1, 40, 1));
  const TableBytes elevenBytes = EncodeRecords(eleven);
  EXPECT_FALSE(RankOf(elevenBytes, Res(2, 40, 1)));
  next = InsertRecord(elevenBytes, Rec("New", 49, 0, 7));
  ASSERT_TRUE(next);
  EXPECT_EQ(WalkRecords(*next).size(), 10u);
  EXPECT_EQ(WalkRecords(*next).front(), Rec("New", 49, 0, 7));
}

std::string Repeat(const std::string& bytes, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += bytes;
  return all;
}

TEST(ChampionsTableNames, AreStoredAsUtf8InAtMost24Bytes) {
  const struct {
    std::u32string name;
    std::string bytes;
    bool whole;  // NameFits
  } cases[] = {
      {U"Anonymous", "Anonymous", true},
      {U"   ", "   ", true},
      {U"Zo\u00eb \u00ff", "Zo\xc3\xab \xc3\xbf", true},
      {U"\u041e\u043b\u044f", "\xd0\x9e\xd0\xbb\xd1\x8f", true},
      {U"\u65e5\u672c", "\xe6\x97\xa5\xe6\x9c\xac", true},
      {U"a\U0001F600b",
       "a\xf0\x9f\x98\x80"
       "b",
       true},
      {std::u32string(U"x\0y", 3), "x?y", true},
      {std::u32string{U'a', char32_t{0xD800}, U'b', char32_t{0x110000}}, "a?b?", true},
      {std::u32string(24, U'n'), std::string(24, 'n'), true},
      {std::u32string(30, U'n'), std::string(24, 'n'), false},
      // Only whole characters: 12 two-byte letters fill the 24 bytes, a 13th is left out, and
      // after "a" only 11 fit.
      {std::u32string(12, U'\u0436'), Repeat("\xd0\xb6", 12), true},
      {std::u32string(13, U'\u0436'), Repeat("\xd0\xb6", 12), false},
      {std::u32string(U"a").append(12, U'\u0436'), std::string("a").append(Repeat("\xd0\xb6", 11)),
       false},
      {std::u32string(7, U'\U0001F600'), Repeat("\xf0\x9f\x98\x80", 6), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NameBytes(c.name), c.bytes);
    EXPECT_EQ(NameFits(c.name), c.whole) << c.bytes;
  }
}

// Tables written before names were UTF-8 hold Latin-1 bytes: whatever is not well-formed UTF-8
// reads one character per byte, as it always did.
TEST(ChampionsTableNames, ReadAsUtf8OrAsTheirOldLatin1Bytes) {
  const struct {
    std::string bytes;
    std::u32string text;
  } cases[] = {
      {"Anonymous", U"Anonymous"},
      {"Zo\xc3\xab", U"Zo\u00eb"},
      {"\xd0\x9e\xd0\xbb\xd1\x8f", U"\u041e\u043b\u044f"},
      {"a\xf0\x9f\x98\x80", U"a\U0001F600"},
      // Old names: a Latin-1 letter is a lone high byte.
      {"Zo\xeb", U"Zo\u00eb"},
      {"M\xfcller", U"M\u00fcller"},
      {"\xff\xfe", U"\u00ff\u00fe"},
      {"Jos\xe9", U"Jos\u00e9"},
      // Not well-formed: cut short, overlong, a surrogate, beyond U+10FFFF, a stray continuation.
      {"\xe6\x97", U"\u00e6\u0097"},
      {"\xc0\xaf", U"\u00c0\u00af"},
      {"\xe0\x80\xaf", U"\u00e0\u0080\u00af"},
      {"\xed\xa0\x80", U"\u00ed\u00a0\u0080"},
      {"\xf4\x90\x80\x80", U"\u00f4\u0090\u0080\u0080"},
      {"a\x80z", U"a\u0080z"},
      // One bad sequence anywhere makes the whole name Latin-1.
      {"\xd0\x9e\xe9", U"\u00d0\u009e\u00e9"},
  };
  for (const auto& c : cases) EXPECT_EQ(NameText(c.bytes), c.text) << c.bytes;
}

// Any name of real characters that fits comes back as typed, through the table's bytes.
TEST(ChampionsTableNames, ComeBackAsTyped) {
  SeededRandom random(20261221);
  const char32_t ranges[][2] = {
      {0x20, 0x7E}, {0xA0, 0xFF}, {0x400, 0x4FF}, {0x4E00, 0x9FFF}, {0x1F300, 0x1F64F}};
  for (int round = 0; round < 5000; ++round) {
    std::u32string name;
    const int length = 1 + static_cast<int>(random() % 24);
    for (int i = 0; i < length; ++i) {
      const auto& range = ranges[random() % std::size(ranges)];
      name.push_back(range[0] + static_cast<char32_t>(random() % (range[1] - range[0] + 1)));
    }
    const std::string bytes = NameBytes(name);
    ASSERT_LE(bytes.size(), 24u);
    ASSERT_FALSE(bytes.empty());
    ASSERT_EQ(bytes.find('\0'), std::string::npos);
    const std::u32string back = NameText(bytes);
    ASSERT_EQ(back, name.substr(0, back.size()));
    ASSERT_EQ(back.size() == name.size(), NameFits(name));
    // A name cut short is cut where the next character no longer fits.
    if (back.size() < name.size()) {
      ASSERT_GT(bytes.size() + NameBytes(name.substr(back.size(), 1)).size(), 24u);
    }
  }
}

// Random and truncated values: the walk reads only whole records that lie inside the value, and a
// table built from any value is well formed.
TEST(ChampionsTableFuzz, AnyValueReadsAndRebuildsSafely) {
  SeededRandom random(20240611);
  const TableBytes valid = EncodeRecords(FullTable());
  for (int round = 0; round < 20000; ++round) {
    TableBytes value;
    if (round % 4 == 0) {
      value.assign(valid.begin(), valid.begin() + static_cast<long>(random() % (valid.size() + 1)));
    } else {
      value.resize(random() % 320);
      // Many zeros, so that names end and records form.
      for (auto& b : value) b = random() % 3 == 0 ? 0 : static_cast<std::uint8_t>(random());
    }
    const auto records = WalkRecords(value);
    ASSERT_LE(records.size(), 10u);
    // The records re-encode to exactly the leading bytes of the value.
    const TableBytes encoded = EncodeRecords(records);
    ASSERT_LE(encoded.size(), value.size());
    ASSERT_TRUE(std::equal(encoded.begin(), encoded.end(), value.begin())) << round;

    const ChampionRecord entry = Rec("Fuzz", random() % 50, random() % 50, 1 + random() % 7);
    const auto rank = RankOf(value, entry.result);
    const auto next = InsertRecord(value, entry);
    ASSERT_EQ(rank.has_value(), next.has_value());
    if (!next) {
      ASSERT_EQ(records.size(), 10u);
      continue;
    }
    // The rank by the format's own description, read apart from the code under test: in front
    // of the first record that the new one outranks.
    const std::vector<fuzz::ModelRecord> model = fuzz::ModelWalk(value);
    std::size_t modelRank = 0;
    while (modelRank < model.size() && !fuzz::ModelOutranks(entry.result.red, entry.result.blue,
                                                            entry.result.level, model[modelRank]))
      ++modelRank;
    ASSERT_EQ(*rank, static_cast<int>(modelRank)) << round;
    auto expected = records;
    expected.insert(expected.begin() + *rank, entry);
    if (expected.size() > 10) expected.pop_back();
    ASSERT_EQ(WalkRecords(*next), expected) << round;
    ASSERT_EQ(EncodeRecords(expected), *next) << round;

    TableBytes stored = *next;
    Scramble(stored);
    Unscramble(stored);
    ASSERT_EQ(stored, *next) << round;
  }
}

}  // namespace
}  // namespace morvane
