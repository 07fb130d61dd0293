// Two real copies of the game on one settings store: no champion is lost between them, and a
// refused write of one never comes back over what the other stored.
#include <QElapsedTimer>
#include <QProcess>
#include <set>
#include <string>

#include "champions/champions_storage.h"
#include "common/store_fixture.h"
#include "common/test_scale.h"
#include "common/writes_refused.h"
#include "store/settings_store.h"

namespace morvane {
namespace {

// The other copy: tests/champions/store_copy, on the test's folder.
class OtherCopy {
 public:
  OtherCopy(const QString& folder, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", folder);
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(MORVANE_STORE_COPY, arguments);
  }
  ~OtherCopy() {
    process_.closeWriteChannel();
    if (!process_.waitForFinished(10000)) {
      process_.kill();
      process_.waitForFinished();
    }
  }

  // The next line it prints, or "(nothing)" when none comes in time.
  std::string Line() {
    while (!process_.canReadLine()) {
      if (!process_.waitForReadyRead(20000)) return "(nothing)";
    }
    return process_.readLine().trimmed().toStdString();
  }
  void Say(const char* line) {
    process_.write(line);
    process_.waitForBytesWritten();
  }
  void Kill() {
    process_.kill();
    process_.waitForFinished();
  }

 private:
  QProcess process_;
};

class TwoCopiesTest : public TemporaryStoreTest {
 protected:
  void SetUp() override {
    TemporaryStoreTest::SetUp();
    ASSERT_TRUE(store_.OpenKey(true));
  }

  std::set<std::string> StoredNames() {
    std::set<std::string> names;
    if (const auto table = LoadChampions(store_))
      for (const ChampionRecord& record : WalkRecords(*table)) names.insert(record.name);
    return names;
  }

  SettingsStore store_;
};

// Both copies enter five champions as fast as they can, started together; the ten fill the
// table exactly, so every one must be there. Then the table is cleared for the next round.
TEST_F(TwoCopiesTest, ChampionsEnteredAtOnceAreAllKept) {
  constexpr int kEach = kMaxChampions / 2;
  OtherCopy first(Folder(), {"race", "first", QString::number(kEach)});
  OtherCopy second(Folder(), {"race", "second", QString::number(kEach)});
  ASSERT_EQ(first.Line(), "ready");
  ASSERT_EQ(second.Line(), "ready");
  const int rounds = test::Scaled(60);
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    first.Say("go\n");
    second.Say("go\n");
    ASSERT_EQ(first.Line(), "done 5");
    ASSERT_EQ(second.Line(), "done 5");
    std::set<std::string> expected;
    for (const char* copy : {"first", "second"})
      for (int k = 0; k < kEach; ++k)
        expected.insert(std::string(copy) + '-' + std::to_string(round) + '-' + std::to_string(k));
    ASSERT_EQ(StoredNames(), expected);
    ASSERT_TRUE(ClearChampions(store_));
  }
}

// This copy's entry is refused (no room on the disk); room comes back; the other copy enters a
// champion; this copy only looks at the table. The other's champion stays.
TEST_F(TwoCopiesTest, RefusedEntryIsNotWrittenLater) {
  ASSERT_TRUE(
      SaveChampions(store_, EncodeRecords(std::vector<ChampionRecord>{{"Old", {5, 5, 1}}})));
  {
    WritesRefused refused;
    EXPECT_EQ(EnterChampion(store_, {"Mine", {40, 0, 7}}), EntryOutcome::Refused);
  }
  EXPECT_EQ(StoredNames(), (std::set<std::string>{"Old"}));
  {
    OtherCopy other(Folder(), {"enter", "Theirs"});
    ASSERT_EQ(other.Line(), "stored");
  }
  EXPECT_EQ(StoredNames(), (std::set<std::string>{"Old", "Theirs"}));
  OtherCopy reader(Folder(), {"show"});
  std::set<std::string> onDisk;
  for (std::string line = reader.Line(); line != "(nothing)"; line = reader.Line())
    onDisk.insert(line);
  EXPECT_EQ(onDisk, (std::set<std::string>{"Old", "Theirs"}));
}

// While the other copy holds the store, an entry waits a few seconds and then is refused, rather
// than written unlocked; once it lets go, entries go in again.
TEST_F(TwoCopiesTest, EntryWaitsForTheOtherCopyThenGivesUp) {
  {
    OtherCopy holder(Folder(), {"hold"});
    ASSERT_TRUE(holder.Line().starts_with("holding "));
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(EnterChampion(store_, {"Mine", {40, 0, 7}}), EntryOutcome::Refused);
    EXPECT_GE(waited.elapsed(), SettingsStore::kLockWaitMs - 100);
    EXPECT_TRUE(StoredNames().empty());
  }
  EXPECT_EQ(EnterChampion(store_, {"Mine", {40, 0, 7}}), EntryOutcome::Stored);
}

// A copy killed while it holds the store lets go of its lock as it dies: the next entry goes in
// at once.
TEST_F(TwoCopiesTest, LockOfAKilledCopyIsTakenOver) {
  OtherCopy holder(Folder(), {"hold"});
  ASSERT_TRUE(holder.Line().starts_with("holding "));
  holder.Kill();
  QElapsedTimer waited;
  waited.start();
  EXPECT_EQ(EnterChampion(store_, {"Mine", {40, 0, 7}}), EntryOutcome::Stored);
  EXPECT_LT(waited.elapsed(), SettingsStore::kLockWaitMs / 2);
  EXPECT_EQ(StoredNames(), (std::set<std::string>{"Mine"}));
}

}  // namespace
}  // namespace morvane
