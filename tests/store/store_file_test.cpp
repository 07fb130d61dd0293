// The file under what a killed writer, another config home or a hostile user leaves: torn files
// found and rolled back through any name, things beside the file never opened, sizes refused
// before a byte is read.
#include "store/store_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <functional>

#include "common/store_fixture.h"
#include "store/settings_store.h"

namespace morvane {
namespace {

using StoreFileTest = TemporaryStoreTest;

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void Put(const QString& path, const QByteArray& contents) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(contents), contents.size());
}

// The file as a write from `old` to `bytes` leaves it when it is killed after writing the new
// bytes and before cutting the file to them.
QByteArray Torn(const QByteArray& old, const QByteArray& bytes) {
  qsizetype from = 0;
  while (from < old.size() && from < bytes.size() && old[from] == bytes[from]) ++from;
  QByteArray file = old + QByteArray(std::max<qsizetype>(bytes.size() - old.size(), 0), '\n');
  file.replace(from, bytes.size() - from, bytes.sliced(from));
  return file + RollbackRecord(from, old);
}

const QByteArray kOld = "[General]\nConfig=5\nData=@ByteArray(abcdefgh)\nAids=3\n";
const QByteArray kNew = "[General]\nConfig=5\nData=@ByteArray(xy)\nAids=3\n";

class TornFileTest : public StoreFileTest {
 protected:
  // A second config home whose file is a hard link to the first's.
  QString SecondName() const { return Folder() + "/second/Telvik/Morvane.conf"; }
  void UseSecondHome() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Folder() + "/second");
  }
  void PlantTorn(const QByteArray& old, const QByteArray& bytes) {
    Put(SettingsFile(), Torn(old, bytes));
    QDir().mkpath(QFileInfo(SecondName()).path());
    ASSERT_EQ(link(QFile::encodeName(SettingsFile()).constData(),
                   QFile::encodeName(SecondName()).constData()),
              0);
  }
};

// Torn through the first name, read through the second: the old bytes, on disk for both.
TEST_F(TornFileTest, IsRolledBackThroughTheOtherName) {
  const struct {
    QByteArray old, bytes, data;
  } cases[] = {{kOld, kNew, "abcdefgh"}, {kNew, kOld, "xy"}};
  for (const auto& [old, bytes, data] : cases) {
    PlantTorn(old, bytes);
    UseSecondHome();
    SettingsStore store;
    ASSERT_TRUE(store.OpenKey(false));
    EXPECT_EQ(store.ReadBytes("Data"), data);
    EXPECT_EQ(Contents(SecondName()), old);
    EXPECT_EQ(Contents(SettingsFile()), old);
    ASSERT_TRUE(QFile::remove(SecondName()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Folder());
  }
}

// A change through the other name starts from the old bytes, never from the torn ones.
TEST_F(TornFileTest, IsRolledBackByAChangeThroughTheOtherName) {
  PlantTorn(kOld, kNew);
  SettingsStore first;
  ASSERT_TRUE(first.OpenKey(false));
  UseSecondHome();
  SettingsStore second;
  ASSERT_TRUE(second.OpenKey(false));
  Put(SecondName(), Torn(kOld, kNew));
  ASSERT_TRUE(second.WriteInteger("Config", 7));
  EXPECT_EQ(Contents(SettingsFile()), QByteArray(kOld).replace("Config=5", "Config=7"));
  EXPECT_EQ(first.ReadBytes("Data"), QByteArray("abcdefgh"));
}

// Where it may not be written (a read-only file, for root too), it is read as rolled back and
// every change is refused as read-only; the file stays as it is.
TEST_F(TornFileTest, ThatCannotBeWrittenIsReadRolledBack) {
  PlantTorn(kOld, kNew);
  const QByteArray torn = Contents(SettingsFile());
  ASSERT_TRUE(QFile::setPermissions(SettingsFile(), QFileDevice::ReadOwner));
  SettingsStore store;
  ASSERT_TRUE(store.OpenKey(false));
  EXPECT_EQ(store.ReadInteger("Config"), 5);
  EXPECT_EQ(store.ReadBytes("Data"), QByteArray("abcdefgh"));
  EXPECT_FALSE(store.WriteInteger("Config", 6));
  EXPECT_EQ(store.LastProblem(), SettingsStore::Problem::ReadOnly);
  EXPECT_EQ(Contents(SettingsFile()), torn);
}

// A record that does not check out is no record: the file is read and kept as it is.
TEST_F(StoreFileTest, RecordThatDoesNotCheckOutIsLeftAlone) {
  QByteArray wrongDigit = Torn(kOld, kNew);
  wrongDigit[wrongDigit.indexOf(";morvane-rollback") + 19] = '9';
  QByteArray beyondItself = kNew + RollbackRecord(0, kOld + kOld + kOld);
  const QByteArray cutShort = Torn(kOld, kNew).chopped(3) + "\n";
  for (const QByteArray& planted : {wrongDigit, beyondItself, cutShort}) {
    Put(SettingsFile(), planted);
    SettingsStore store;
    ASSERT_TRUE(store.OpenKey(false));
    EXPECT_EQ(store.ReadBytes("Data"), QByteArray("xy"));
    EXPECT_EQ(Contents(SettingsFile()), planted);
  }
}

// Sizes are judged before a byte is read: a sparse file of 64 GiB is refused at once; one above
// what a change may write is read but not changed.
TEST_F(StoreFileTest, SizesAreRefusedBeforeTheyAreRead) {
  const struct {
    qint64 size;
    bool reads;
    SettingsStore::Problem problem;
  } cases[] = {
      {qint64(64) << 30, false, SettingsStore::Problem::TooBig},
      {SettingsStore::kMaxFileBytes + 1, false, SettingsStore::Problem::TooBig},
      {SettingsStore::kMaxChangeBytes + 1, true, SettingsStore::Problem::TooBigToChange},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    Put(SettingsFile(), "[General]\nConfig=5\n");
    ASSERT_EQ(truncate(QFile::encodeName(SettingsFile()).constData(), c.size), 0);
    QElapsedTimer took;
    took.start();
    SettingsStore store;
    EXPECT_EQ(store.OpenKey(false), c.reads);
    EXPECT_LT(took.elapsed(), 1000);
    if (c.reads) {
      EXPECT_EQ(store.ReadInteger("Config"), 5);
      EXPECT_FALSE(store.WriteInteger("Config", 6));
    }
    EXPECT_EQ(store.LastProblem(), c.problem);
    EXPECT_EQ(QFileInfo(SettingsFile()).size(), c.size);
  }
}

// What stands beside the file, where older versions kept a lock and a journal, is never opened,
// followed or removed: the game starts and changes are stored at once.
TEST_F(StoreFileTest, WhatStandsBesideTheFileIsNeverOpened) {
  const QString file = SettingsFile();
  const std::function<bool(const QString&)> kinds[] = {
      [](const QString& at) { return mkfifo(QFile::encodeName(at).constData(), 0600) == 0; },
      [](const QString& at) { return QDir().mkdir(at); },
      [](const QString& at) { return QFile::link("/dev/zero", at); },
      [](const QString& at) { return QFile::link(at, at); },
      [](const QString& at) {
        QFile planted(at);
        // Another user's, unreadable to us, when the test may give it away.
        return planted.open(QIODevice::WriteOnly) && planted.setPermissions({}) &&
               (geteuid() != 0 || chown(QFile::encodeName(at).constData(), 4102, 4102) == 0);
      },
  };
  for (const char* suffix : {".write-lock", ".morvane-journal"}) {
    for (std::size_t kind = 0; kind < std::size(kinds); ++kind) {
      SCOPED_TRACE(std::string(suffix) + " #" + std::to_string(kind));
      const QString beside = file + suffix;
      Put(file, kOld);
      ASSERT_TRUE(kinds[kind](beside));
      struct stat before {};
      ASSERT_EQ(lstat(QFile::encodeName(beside).constData(), &before), 0);
      QElapsedTimer took;
      took.start();
      SettingsStore store;
      ASSERT_TRUE(store.OpenKey(false));
      EXPECT_EQ(store.ReadInteger("Config"), 5);
      EXPECT_TRUE(store.WriteInteger("Config", 6));
      EXPECT_LT(took.elapsed(), 1000);
      struct stat after {};
      ASSERT_EQ(lstat(QFile::encodeName(beside).constData(), &after), 0);
      EXPECT_EQ(after.st_ino, before.st_ino);
      EXPECT_EQ(after.st_mode, before.st_mode);
      if (QFileInfo(beside).isDir() && !QFileInfo(beside).isSymLink()) {
        ASSERT_TRUE(QDir().rmdir(beside));
      } else {
        ASSERT_EQ(unlink(QFile::encodeName(beside).constData()), 0);
      }
    }
  }
  EXPECT_EQ(QDir(QFileInfo(file).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{"Morvane.conf"});
}

// Two names of one file: each sees what the other changed, and both stay names of one inode.
TEST_F(TornFileTest, ChangesThroughEitherNameAreSeenThroughTheOther) {
  Put(SettingsFile(), kOld);
  QDir().mkpath(QFileInfo(SecondName()).path());
  ASSERT_EQ(link(QFile::encodeName(SettingsFile()).constData(),
                 QFile::encodeName(SecondName()).constData()),
            0);
  SettingsStore first;
  ASSERT_TRUE(first.OpenKey(false));
  UseSecondHome();
  SettingsStore second;
  ASSERT_TRUE(second.OpenKey(false));
  ASSERT_TRUE(first.WriteBytes("Data", "one"));
  EXPECT_EQ(second.ReadBytes("Data"), QByteArray("one"));
  ASSERT_TRUE(second.WriteInteger("Config", -1));
  EXPECT_EQ(first.ReadInteger("Config"), -1);
  struct stat a {};
  struct stat b {};
  ASSERT_EQ(stat(QFile::encodeName(SettingsFile()).constData(), &a), 0);
  ASSERT_EQ(stat(QFile::encodeName(SecondName()).constData(), &b), 0);
  EXPECT_EQ(a.st_ino, b.st_ino);
  EXPECT_EQ(a.st_nlink, 2u);
}

}  // namespace
}  // namespace morvane
