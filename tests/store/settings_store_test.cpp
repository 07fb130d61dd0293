#include "store/settings_store.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>

#include "common/store_fixture.h"
#include "common/writes_refused.h"
#include "store/store_problem.h"

namespace morvane {
namespace {

using SettingsStoreTest = TemporaryStoreTest;

void WriteRawFile(const QString& path, const QByteArray& contents) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(contents);
}

TEST_F(SettingsStoreTest, FirstRunCreatesTheKeyAndConfigReadsBack) {
  SettingsStore store;
  EXPECT_FALSE(store.OpenKey(false));
  EXPECT_FALSE(store.ReadInteger("Config"));
  ASSERT_TRUE(store.OpenKey(true));
  ASSERT_TRUE(store.WriteInteger("Config", 0));
  SettingsStore next;
  ASSERT_TRUE(next.OpenKey(false));
  EXPECT_EQ(next.ReadInteger("Config"), 0);
}

TEST_F(SettingsStoreTest, IntegersKeepAllThirtyTwoBits) {
  const std::int32_t values[] = {0, 1, -1, -1609793436, 0x6FFEFFF6, INT32_MIN, INT32_MAX};
  for (std::int32_t value : values) {
    SettingsStore store;
    ASSERT_TRUE(store.OpenKey(true));
    ASSERT_TRUE(store.WriteInteger("Config", value));
    SettingsStore next;
    ASSERT_TRUE(next.OpenKey(false));
    EXPECT_EQ(next.ReadInteger("Config"), value);
  }
}

TEST_F(SettingsStoreTest, ConfigOfAnotherTypeReadsAsAnError) {
  const QByteArray files[] = {
      "[General]\nConfig=abc\n",         "[General]\nConfig=@ByteArray(\\x1\\x2)\n",
      "[General]\nConfig=99999999999\n", "[General]\nConfig=1, 2\n",
      "[General]\nData=@ByteArray(x)\n",
  };
  for (const QByteArray& contents : files) {
    WriteRawFile(SettingsFile(), contents);
    SettingsStore store;
    ASSERT_TRUE(store.OpenKey(false));
    EXPECT_FALSE(store.ReadInteger("Config")) << contents.constData();
  }
}

TEST_F(SettingsStoreTest, BytesAreKeptExactlyAndDeleted) {
  SettingsStore store;
  ASSERT_TRUE(store.OpenKey(true));
  EXPECT_EQ(store.DataSize("Data"), -1);
  QByteArray bytes;
  for (int i = 0; i < 280; ++i) bytes.append(static_cast<char>(i * 37));
  ASSERT_TRUE(store.WriteBytes("Data", bytes));
  SettingsStore next;
  ASSERT_TRUE(next.OpenKey(false));
  EXPECT_EQ(next.DataSize("Data"), 280);
  EXPECT_EQ(next.ReadBytes("Data"), bytes);
  ASSERT_TRUE(next.DeleteValue("Data"));
  EXPECT_EQ(next.DataSize("Data"), -1);
  EXPECT_FALSE(next.ReadBytes("Data"));
  SettingsStore third;
  ASSERT_TRUE(third.OpenKey(false));
  EXPECT_EQ(third.DataSize("Data"), -1);
}

TEST_F(SettingsStoreTest, SeesWhatAnotherCopyWrote) {
  SettingsStore first;
  SettingsStore second;
  ASSERT_TRUE(first.OpenKey(true));
  ASSERT_TRUE(second.OpenKey(true));
  ASSERT_TRUE(first.WriteBytes("Data", QByteArray("abc")));
  EXPECT_EQ(second.ReadBytes("Data"), QByteArray("abc"));
}

TEST_F(SettingsStoreTest, DamagedFileNeverCrashes) {
  // Split, so that "\x01" does not swallow the "C" of "Config".
  static const char damaged[] =
      "\0\xff[[[=\n\x01"
      "Config";
  WriteRawFile(SettingsFile(), QByteArray(damaged, sizeof damaged - 1));
  SettingsStore store;
  store.OpenKey(true);
  EXPECT_FALSE(store.ReadInteger("Config"));
  EXPECT_EQ(store.DataSize("Data"), -1);
}

// A file that did not parse is replaced by the first write, and that write is not reported as
// refused: start-up must be able to put "Config" back.
TEST_F(SettingsStoreTest, DamagedFileTakesTheFirstWrite) {
  static const char damaged[] = "\0\xff[[[=\n\x01zz\x80\n[a\n=";
  WriteRawFile(SettingsFile(), QByteArray(damaged, sizeof damaged - 1));
  SettingsStore store;
  ASSERT_TRUE(store.OpenKey(false));
  EXPECT_FALSE(store.ReadInteger("Config"));
  ASSERT_TRUE(store.WriteInteger("Config", 0));
  EXPECT_EQ(store.ReadInteger("Config"), 0);
  EXPECT_TRUE(store.WriteBytes("Data", QByteArray("abc")));
  SettingsStore next;
  ASSERT_TRUE(next.OpenKey(false));
  EXPECT_EQ(next.ReadInteger("Config"), 0);
  EXPECT_EQ(next.ReadBytes("Data"), QByteArray("abc"));
}

TEST_F(SettingsStoreTest, RefusedWriteReportsFailureAndKeepsWhatWasStored) {
  // A folder under a plain file cannot be made, whoever runs the test.
  const QString blocker = Folder() + "/blocker";
  WriteRawFile(blocker, "not a folder");
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocker);
  SettingsStore store;
  EXPECT_FALSE(store.OpenKey(false));
  store.OpenKey(true);
  EXPECT_FALSE(store.WriteBytes("Data", QByteArray("new")));
  EXPECT_EQ(store.DataSize("Data"), -1);
  EXPECT_FALSE(store.WriteInteger("Config", 5));
  EXPECT_FALSE(store.ReadInteger("Config"));
}

// A refused first write leaves no file behind: the store is still a new one.
TEST_F(SettingsStoreTest, RefusedFirstWriteMakesNoFile) {
  SettingsStore store;
  ASSERT_TRUE(store.OpenKey(true));
  {
    WritesRefused refused;
    EXPECT_FALSE(store.WriteInteger("Config", 0));
  }
  EXPECT_EQ(store.LastProblem(), SettingsStore::Problem::CannotWrite);
  EXPECT_FALSE(QFileInfo::exists(SettingsFile()));
  EXPECT_TRUE(store.WriteInteger("Config", 0));
  EXPECT_EQ(store.ReadInteger("Config"), 0);
}

// One refused write says nothing about the next: once the store takes writes again, they are kept.
TEST_F(SettingsStoreTest, WritesWorkAgainAfterARefusedOne) {
  SettingsStore store;
  store.OpenKey(true);
  ASSERT_TRUE(store.WriteBytes("Data", QByteArray("old")));
  {
    WritesRefused refused;
    EXPECT_FALSE(store.WriteBytes("Data", QByteArray("refused")));
  }
  EXPECT_EQ(store.ReadBytes("Data"), QByteArray("old"));
  EXPECT_TRUE(store.WriteBytes("Data", QByteArray("later")));
  EXPECT_TRUE(store.WriteInteger("Config", 7));
  EXPECT_TRUE(store.DeleteValue("Data"));

  SettingsStore reopened;
  ASSERT_TRUE(reopened.OpenKey(false));
  EXPECT_EQ(reopened.ReadInteger("Config"), 7);
  EXPECT_EQ(reopened.DataSize("Data"), -1);
}

// A write cut short a few bytes above the old file's size (the new one needs more) is never put
// in the file's place: the change is refused and the file stays as it was, byte for byte.
TEST_F(SettingsStoreTest, WriteCutShortLeavesTheFileByteForByte) {
  SettingsStore store;
  ASSERT_TRUE(store.OpenKey(true));
  ASSERT_TRUE(store.WriteInteger("Config", 5));
  ASSERT_TRUE(store.WriteBytes("Data", QByteArray(200, 'd')));
  QFile file(SettingsFile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray before = file.readAll();
  file.close();
  for (rlim_t extra : {0, 1, 3, 8}) {
    SCOPED_TRACE(extra);
    {
      WritesRefused cut(static_cast<rlim_t>(before.size()) + extra);
      EXPECT_FALSE(store.WriteBytes("Data", QByteArray(240, 'e')));
      EXPECT_FALSE(store.WriteInteger("Config", -1609793436));
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    file.close();
  }
  const QStringList left = QDir(QFileInfo(SettingsFile()).path()).entryList(QDir::Files);
  EXPECT_EQ(left, QStringList{"Morvane.conf"});
}

// Links that lead back to themselves are refused, never followed for ever, and stay.
TEST_F(SettingsStoreTest, LoopOfLinksIsRefused) {
  QDir().mkpath(QFileInfo(SettingsFile()).path());
  const QString other = Folder() + "/other.conf";
  ASSERT_TRUE(QFile::link(other, SettingsFile()));
  ASSERT_TRUE(QFile::link(SettingsFile(), other));
  SettingsStore store;
  EXPECT_FALSE(store.OpenKey(true));
  EXPECT_EQ(store.LastProblem(), SettingsStore::Problem::CannotRead);
  EXPECT_EQ(store.LastError(), ELOOP);
  EXPECT_TRUE(StoreProblemText(store).endsWith(": its links form a loop."));
  EXPECT_TRUE(QFileInfo(SettingsFile()).isSymLink());
  EXPECT_TRUE(QFileInfo(other).isSymLink());
}

// What stands in the settings file's place and is no file: each is refused before anything opens
// it (a FIFO would block the open for good), and it is left as it was.
TEST_F(SettingsStoreTest, WhatIsNoFileIsRefusedUnopened) {
  const QString file = SettingsFile();
  QDir().mkpath(QFileInfo(file).path());
  const struct {
    const char* kind;
    std::function<bool()> make;
    mode_t type;  // what stays there afterwards
    SettingsStore::Problem problem;
    const char* said;
  } cases[] = {
      {"FIFO", [&] { return mkfifo(QFile::encodeName(file).constData(), 0600) == 0; }, S_IFIFO,
       SettingsStore::Problem::Fifo, "it is a FIFO."},
      {"folder", [&] { return QDir().mkdir(file); }, S_IFDIR, SettingsStore::Problem::Folder,
       "it is a folder."},
      {"link to a device", [&] { return QFile::link("/dev/null", file); }, S_IFCHR,
       SettingsStore::Problem::NotAFile, "it is not a regular file."},
      {"link to a folder", [&] { return QFile::link(Folder(), file); }, S_IFDIR,
       SettingsStore::Problem::Folder, "it is a folder."},
      {"socket",
       [&] {
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         const QByteArray path = QFile::encodeName(file);
         if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
         std::memcpy(address.sun_path, path.constData(), path.size());
         const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
         const bool bound =
             bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
         close(socket);
         return bound;
       },
       S_IFSOCK, SettingsStore::Problem::NotAFile, "it is not a regular file."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    ASSERT_TRUE(c.make());
    for (bool create : {false, true}) {
      SettingsStore store;
      EXPECT_FALSE(store.OpenKey(create));
      EXPECT_EQ(store.LastProblem(), c.problem);
      EXPECT_EQ(StoreProblemText(store), "Cannot read the settings file " + file + ": " + c.said);
      EXPECT_EQ(store.FileName(), file);
      EXPECT_FALSE(store.WriteInteger("Config", 0));
    }
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(file).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & S_IFMT, c.type);
    if (QFileInfo(file).isDir() && !QFileInfo(file).isSymLink()) {
      ASSERT_TRUE(QDir().rmdir(file));
    } else {
      ASSERT_TRUE(QFile::remove(file));
    }
  }
}

// As dotfile managers leave it: the settings file is a link to a file elsewhere. It is read and
// written through, and stays a link.
TEST_F(SettingsStoreTest, LinkToAFileIsReadAndWrittenThrough) {
  const QString elsewhere = Folder() + "/dotfiles/morvane.conf";
  WriteRawFile(elsewhere, "[General]\nConfig=7\n");
  QDir().mkpath(QFileInfo(SettingsFile()).path());
  ASSERT_TRUE(QFile::link(elsewhere, SettingsFile()));

  SettingsStore store;
  ASSERT_TRUE(store.OpenKey(false));
  EXPECT_EQ(store.ReadInteger("Config"), 7);
  ASSERT_TRUE(store.WriteInteger("Config", 8));
  ASSERT_TRUE(store.WriteBytes("Data", QByteArray("abc")));

  EXPECT_TRUE(QFileInfo(SettingsFile()).isSymLink());
  EXPECT_EQ(QFileInfo(SettingsFile()).symLinkTarget(), elsewhere);
  QSettings target(elsewhere, QSettings::IniFormat);
  EXPECT_EQ(target.value("Config").toInt(), 8);
  EXPECT_EQ(target.value("Data").toByteArray(), QByteArray("abc"));
}

// A file that is there but cannot be read says so.
TEST_F(SettingsStoreTest, UnreadableFileIsNamedAsSuch) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  WriteRawFile(SettingsFile(), "[General]\nConfig=7\n");
  ASSERT_TRUE(QFile::setPermissions(SettingsFile(), QFileDevice::WriteOwner));
  SettingsStore store;
  EXPECT_FALSE(store.OpenKey(true));
  EXPECT_EQ(store.LastProblem(), SettingsStore::Problem::CannotRead);
  EXPECT_EQ(StoreProblemText(store),
            "Cannot read the settings file " + SettingsFile() + ": permission denied.");
}

// A new file is made as QSettings would make it; an old one keeps its permissions.
TEST_F(SettingsStoreTest, WritesKeepTheFilesPermissions) {
  const mode_t mask = umask(022);
  {
    SettingsStore store;
    ASSERT_TRUE(store.OpenKey(true));
    ASSERT_TRUE(store.WriteInteger("Config", 1));
    EXPECT_EQ(QFile::permissions(SettingsFile()) & 0x7077, QFileDevice::Permissions(0x6044));
    ASSERT_TRUE(
        QFile::setPermissions(SettingsFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(store.WriteInteger("Config", 2));
    EXPECT_EQ(QFile::permissions(SettingsFile()) & 0x7077, QFileDevice::Permissions(0x6000));
  }
  umask(mask);
}

// Keys the store does not touch keep their bytes, invalid UTF-8 and comments among them.
TEST_F(SettingsStoreTest, OtherKeysKeepTheirBytes) {
  const QByteArray mine = "; by hand\n[General]\nkeep=caf\xe9\n\n[Notes]\nline=\"a, b\"\n";
  WriteRawFile(SettingsFile(), mine);
  SettingsStore store;
  ASSERT_TRUE(store.OpenKey(false));
  ASSERT_TRUE(store.WriteInteger("Config", 5));
  ASSERT_TRUE(store.WriteBytes("Data", QByteArray("\0\x01z", 3)));
  ASSERT_TRUE(store.DeleteValue("Data"));
  ASSERT_TRUE(store.DeleteValue("Config"));
  QFile file(SettingsFile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), mine);
}

}  // namespace
}  // namespace morvane
