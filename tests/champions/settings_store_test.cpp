/*
 * Checks that the settings store keeps integers and bytes exactly, reports failure honestly and
 * copes with files it cannot parse. Most tests write through one SettingsStore and read through
 * another opened afterwards, so that a value held only in memory does not pass. Others put a raw
 * file in place first, or make writing impossible, and then use the store as usual. A key must be
 * opened before values are read or written; the second argument of OpenKey tells whether to create
 * it.
 */
#include "champions/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/writes_refused.h"
#include "store_fixture.h"

namespace morvane {
namespace {

using SettingsStoreTest = TemporaryStoreTest;

// Bypasses the store to plant contents it would not write itself. The file is closed, and so
// flushed, when the QFile goes out of scope.
void WriteRawFile(const QString& path, const QByteArray& contents) {
  // QFile does not create missing folders, so the path is made first.
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(contents);
}

TEST_F(SettingsStoreTest, FirstRunCreatesTheKeyAndConfigReadsBack) {
  SettingsStore store;
  // With nothing stored yet, opening without creating must fail, and reading then gives no value.
  EXPECT_FALSE(store.OpenKey(SettingsStore::kKeyPath, false));
  EXPECT_FALSE(store.ReadInteger("Config"));
  ASSERT_TRUE(store.OpenKey(SettingsStore::kKeyPath, true));
  ASSERT_TRUE(store.WriteInteger("Config", 0));
  SettingsStore next;
  ASSERT_TRUE(next.OpenKey(SettingsStore::kKeyPath, false));
  EXPECT_EQ(next.ReadInteger("Config"), 0);
}

TEST_F(SettingsStoreTest, IntegersKeepAllThirtyTwoBits) {
  // Includes both ends of the range and negative numbers, which a detour through an unsigned or
  // narrower type would spoil.
  const std::int32_t values[] = {0, 1, -1, -1609793436, 0x6FFEFFF6, INT32_MIN, INT32_MAX};
  for (std::int32_t value : values) {
    SettingsStore store;
    ASSERT_TRUE(store.OpenKey(SettingsStore::kKeyPath, true));
    ASSERT_TRUE(store.WriteInteger("Config", value));
    SettingsStore next;
    ASSERT_TRUE(next.OpenKey(SettingsStore::kKeyPath, false));
    EXPECT_EQ(next.ReadInteger("Config"), value);
  }
}

TEST_F(SettingsStoreTest, ConfigOfAnotherTypeReadsAsAnError) {
  // In turn: letters, a byte array, a number above INT32_MAX (2147483647), a list because of the
  // comma, and a file without "Config".
  const QByteArray files[] = {
      "[General]\nConfig=abc\n",         "[General]\nConfig=@ByteArray(\\x1\\x2)\n",
      "[General]\nConfig=99999999999\n", "[General]\nConfig=1, 2\n",
      "[General]\nData=@ByteArray(x)\n",
  };
  for (const QByteArray& contents : files) {
    WriteRawFile(SettingsFile(), contents);
    SettingsStore store;
    ASSERT_TRUE(store.OpenKey(SettingsStore::kKeyPath, false));
    EXPECT_FALSE(store.ReadInteger("Config")) << contents.constData();
  }
}

TEST_F(SettingsStoreTest, BytesAreKeptExactlyAndDeleted) {
  SettingsStore store;
  ASSERT_TRUE(store.OpenKey(SettingsStore::kKeyPath, true));
  // A missing value has size -1, which keeps it apart from an empty one of size 0.
  EXPECT_EQ(store.DataSize("Data"), -1);
  QByteArray bytes;
  // 37 is odd, so the first 256 steps give each byte value once, zero included; i = 7 gives 259,
  // kept as 3. Text handling that stops at a zero byte would be noticed.
  for (int i = 0; i < 280; ++i) bytes.append(static_cast<char>(i * 37));
  ASSERT_TRUE(store.WriteBytes("Data", bytes));
  SettingsStore next;
  ASSERT_TRUE(next.OpenKey(SettingsStore::kKeyPath, false));
  EXPECT_EQ(next.DataSize("Data"), 280);
  EXPECT_EQ(next.ReadBytes("Data"), bytes);
  ASSERT_TRUE(next.DeleteValue("Data"));
  EXPECT_EQ(next.DataSize("Data"), -1);
  EXPECT_FALSE(next.ReadBytes("Data"));
  // Opened after the deletion, to see that it reached the file.
  SettingsStore third;
  ASSERT_TRUE(third.OpenKey(SettingsStore::kKeyPath, false));
  EXPECT_EQ(third.DataSize("Data"), -1);
}

TEST_F(SettingsStoreTest, SeesWhatAnotherCopyWrote) {
  SettingsStore first;
  // Opened before the first store writes, so it has to notice the change instead of answering from
  // what it loaded.
  SettingsStore second;
  ASSERT_TRUE(first.OpenKey(SettingsStore::kKeyPath, true));
  ASSERT_TRUE(second.OpenKey(SettingsStore::kKeyPath, true));
  ASSERT_TRUE(first.WriteBytes("Data", QByteArray("abc")));
  EXPECT_EQ(second.ReadBytes("Data"), QByteArray("abc"));
}

TEST_F(SettingsStoreTest, DamagedFileNeverCrashes) {
  // Split, so that "\x01" does not swallow the "C" of "Config".
  static const char damaged[] =
      "\0\xff[[[=\n\x01"
      "Config";
  // The length is passed because the data begins with a zero byte, where a plain C string would
  // end; the 1 taken off is the closing zero.
  WriteRawFile(SettingsFile(), QByteArray(damaged, sizeof damaged - 1));
  SettingsStore store;
  store.OpenKey(SettingsStore::kKeyPath, true);
  EXPECT_FALSE(store.ReadInteger("Config"));
  EXPECT_EQ(store.DataSize("Data"), -1);
}

// A file that did not parse is replaced by the first write, and that write is not reported as
// refused: start-up must be able to put "Config" back.
TEST_F(SettingsStoreTest, DamagedFileTakesTheFirstWrite) {
  static const char damaged[] = "\0\xff[[[=\n\x01zz\x80\n[a\n=";
  WriteRawFile(SettingsFile(), QByteArray(damaged, sizeof damaged - 1));
  SettingsStore store;
  // The file exists, so the key opens without being created, even though nothing in it can be
  // read.
  ASSERT_TRUE(store.OpenKey(SettingsStore::kKeyPath, false));
  EXPECT_FALSE(store.ReadInteger("Config"));
  ASSERT_TRUE(store.WriteInteger("Config", 0));
  EXPECT_EQ(store.ReadInteger("Config"), 0);
  EXPECT_TRUE(store.WriteBytes("Data", QByteArray("abc")));
  SettingsStore next;
  ASSERT_TRUE(next.OpenKey(SettingsStore::kKeyPath, false));
  EXPECT_EQ(next.ReadInteger("Config"), 0);
  EXPECT_EQ(next.ReadBytes("Data"), QByteArray("abc"));
}

TEST_F(SettingsStoreTest, RefusedWriteReportsFailureAndKeepsWhatWasStored) {
  // A folder under a plain file cannot be made, whoever runs the test.
  const QString blocker = Folder() + "/blocker";
  WriteRawFile(blocker, "not a folder");
  // Set before the store is made, since setPath does not affect QSettings objects that already
  // exist.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocker);
  SettingsStore store;
  EXPECT_FALSE(store.OpenKey(SettingsStore::kKeyPath, false));
  store.OpenKey(SettingsStore::kKeyPath, true);
  EXPECT_FALSE(store.WriteBytes("Data", QByteArray("new")));
  // The refused value must not linger in memory and be read back as if it were stored.
  EXPECT_EQ(store.DataSize("Data"), -1);
  EXPECT_FALSE(store.WriteInteger("Config", 5));
  EXPECT_FALSE(store.ReadInteger("Config"));
}

// One refused write says nothing about the next: once the store takes writes again, they are kept.
TEST_F(SettingsStoreTest, WritesWorkAgainAfterARefusedOne) {
  SettingsStore store;
  store.OpenKey(SettingsStore::kKeyPath, true);
  ASSERT_TRUE(store.WriteBytes("Data", QByteArray("old")));
  {
    // Writes are refused until the end of this block.
    WritesRefused refused;
    EXPECT_FALSE(store.WriteBytes("Data", QByteArray("refused")));
  }
  EXPECT_EQ(store.ReadBytes("Data"), QByteArray("old"));
  EXPECT_TRUE(store.WriteBytes("Data", QByteArray("later")));
  EXPECT_TRUE(store.WriteInteger("Config", 7));
  EXPECT_TRUE(store.DeleteValue("Data"));

  // A fresh store confirms that both the later write and the deletion were really saved.
  SettingsStore reopened;
  ASSERT_TRUE(reopened.OpenKey(SettingsStore::kKeyPath, false));
  EXPECT_EQ(reopened.ReadInteger("Config"), 7);
  EXPECT_EQ(reopened.DataSize("Data"), -1);
}

}  // namespace
}  // namespace morvane
