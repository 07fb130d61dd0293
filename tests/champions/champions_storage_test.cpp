#include "champions/champions_storage.h"

#include "champions/settings_store.h"
#include "store_fixture.h"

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

}  // namespace
}  // namespace morvane
