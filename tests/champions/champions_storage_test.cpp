#include "champions/champions_storage.h"

#include <QFile>

#include "common/store_fixture.h"
#include "store/settings_store.h"

namespace morvane {
namespace {

class ChampionsStorageTest : public TemporaryStoreTest {
 protected:
  void SetUp() override {
    TemporaryStoreTest::SetUp();
    ASSERT_TRUE(store_.OpenKey(true));
  }
  SettingsStore store_;
};

TEST_F(ChampionsStorageTest, TableIsStoredScrambledAndReadBackPlain) {
  const TableBytes plain =
      EncodeRecords(std::vector<ChampionRecord>{{"Ann", {40, 0, 7}}, {"Bo", {0, 0, 1}}});
  ASSERT_TRUE(SaveChampions(store_, plain));

  TableBytes scrambled = plain;
  Scramble(scrambled);
  const auto stored = store_.ReadBytes(kChampionsValue);
  ASSERT_TRUE(stored);
  EXPECT_EQ(TableBytes(stored->begin(), stored->end()), scrambled);
  EXPECT_EQ(store_.DataSize(kChampionsValue), static_cast<int>(plain.size()));

  SettingsStore other;
  ASSERT_TRUE(other.OpenKey(false));
  EXPECT_EQ(LoadChampions(other), plain);
}

TEST_F(ChampionsStorageTest, AbsentValuesAndOthersLoadAsNoTable) {
  EXPECT_EQ(LoadChampions(store_), std::nullopt);

  // An integer where the table should be is not a table.
  ASSERT_TRUE(store_.WriteInteger(kChampionsValue, 77));
  EXPECT_EQ(LoadChampions(store_), std::nullopt);

  // A zero-length value is there, but holds no record.
  ASSERT_TRUE(store_.WriteBytes(kChampionsValue, QByteArray()));
  EXPECT_EQ(LoadChampions(store_), TableBytes{});

  ASSERT_TRUE(SaveChampions(store_, EncodeRecords(std::vector<ChampionRecord>{{"A", {1, 1, 1}}})));
  ASSERT_TRUE(ClearChampions(store_));
  EXPECT_EQ(LoadChampions(store_), std::nullopt);
  EXPECT_EQ(store_.DataSize(kChampionsValue), -1);
}

// The file cut anywhere in the table's value (a disk that filled up under another program, say):
// the whole records before the cut are there, and the next entry keeps them.
TEST_F(ChampionsStorageTest, TableCutShortKeepsItsWholeRecords) {
  const std::vector<ChampionRecord> three{
      {"Ann", {40, 0, 7}}, {"Bo", {30, 2, 5}}, {"Cy", {9, 9, 2}}};
  ASSERT_TRUE(SaveChampions(store_, EncodeRecords(three)));
  QFile file(SettingsFile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray whole = file.readAll();
  file.close();
  const qsizetype start = whole.indexOf("@ByteArray(") + 11;
  const qsizetype end = whole.lastIndexOf(')');
  ASSERT_GT(start, 11);
  bool sawTwo = false;
  for (qsizetype cut = start; cut <= end; ++cut) {
    SCOPED_TRACE(cut);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(whole.left(cut));
    file.close();
    const auto table = LoadChampions(store_);
    ASSERT_TRUE(table);
    const std::vector<ChampionRecord> kept = WalkRecords(*table);
    ASSERT_LE(kept.size(), three.size());
    // Whole records are the first ones; the last may end in the cut.
    for (std::size_t i = 0; i + 1 < kept.size(); ++i) {
      EXPECT_EQ(kept[i], three[i]);
    }
    if (cut == end) {
      EXPECT_EQ(kept, three);
    }
    if (kept == std::vector<ChampionRecord>(three.begin(), three.begin() + 2)) {
      sawTwo = true;
      ASSERT_EQ(EnterChampion(store_, {"Dee", {1, 0, 1}}), EntryOutcome::Stored);
      const auto after = LoadChampions(store_);
      ASSERT_TRUE(after);
      EXPECT_EQ(WalkRecords(*after),
                (std::vector<ChampionRecord>{three[0], three[1], {"Dee", {1, 0, 1}}}));
    }
  }
  EXPECT_TRUE(sawTwo);
}

}  // namespace
}  // namespace morvane
