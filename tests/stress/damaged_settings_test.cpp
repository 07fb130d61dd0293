// The game against a damaged settings store: "Config" of every other type, "Data" cut at every
// length or full of random bytes, a settings file that cannot be read, a folder that cannot be
// written. Start-up either brings up a fresh game or, when the store cannot be written, fails with
// a StartupError (which the program shows before it ends with a non-zero status).
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include <sys/stat.h>

#include "champions/champions_storage.h"
#include "champions/champions_table.h"
#include "common/champions_helpers.h"
#include "common/test_scale.h"
#include "game/random_play.h"
#include "invariants.h"
#include "qt_warnings.h"
#include "ui/board_accessible.h"
#include "ui/startup_error.h"
#include "ui/ui_fixture.h"

using namespace morvane;
using namespace morvane::test;

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
    qFatal("cannot write %s", qPrintable(path));
}

void StoreData(const TableBytes& stored) {
  SettingsStore store;
  store.OpenKey(true);
  if (!store.WriteBytes("Data", QByteArray(reinterpret_cast<const char*>(stored.data()),
                                           static_cast<qsizetype>(stored.size()))))
    qFatal("cannot store Data");
}

std::optional<TableBytes> StoredPlainTable() {
  SettingsStore store;
  if (!store.OpenKey(false)) return std::nullopt;
  return LoadChampions(store);
}

// Ten records with names of every length, over several levels.
TableBytes FullStoredTable() {
  std::vector<ChampionRecord> records;
  for (int i = 0; i < 10; ++i) {
    const std::int8_t level = static_cast<std::int8_t>(7 - i / 2);
    records.push_back({std::string(1 + i * 23 / 9, static_cast<char>('a' + i)),
                       {static_cast<std::int8_t>(40 - i), static_cast<std::int8_t>(i), level}});
  }
  TableBytes bytes = EncodeRecords(records);
  Scramble(bytes);
  return bytes;
}

}  // namespace

class DamagedSettingsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TemporaryStore> store_;

  static bool Checked(TFormMain& form, const char* name) {
    return form.findChild<QAction*>(name)->isChecked();
  }

  // Red clones into the last empty cell and turns Blue's only piece: the board is full, Blue
  // cannot move and the game against the computer is over, 49 to 0.
  static void PlayTheLastMove(TFormMain& form) {
    BoardCells board;
    board.fill(kRed);
    board[0] = kEmpty;
    board[1] = kBlue;
    Parts(form).Turns().SetUpPosition(board, kRed);
    ClickCell(form, 0);
    for (int tick = 0; tick < 12 && Parts(form).Timer().isActive(); ++tick)
      Parts(form).Turns().TimerTick();
  }

 private slots:
  // As the game does before its window.
  void initTestCase() { InstallBoardAccessibility(); }
  void init() {
    store_ = std::make_unique<TemporaryStore>();
    QVERIFY(store_->valid());
    QFile::remove(store_->SettingsFile());
  }
  void cleanup() { store_.reset(); }

  // Whatever "Config" holds that is not a 32-bit integer, the game starts with the defaults and
  // writes 0 back.
  void ConfigOfAnotherType_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("text") << QByteArray("Config=hello");
    QTest::newRow("empty") << QByteArray("Config=");
    QTest::newRow("bytes") << QByteArray("Config=@ByteArray(\\0\\x1\\x2)");
    QTest::newRow("list") << QByteArray("Config=1, 2");
    QTest::newRow("wider than 32 bits") << QByteArray("Config=4294967296");
    QTest::newRow("below 32 bits") << QByteArray("Config=-2147483649");
    QTest::newRow("fraction") << QByteArray("Config=1.5");
    QTest::newRow("size") << QByteArray("Config=@Size(3 4)");
    QTest::newRow("rect") << QByteArray("Config=@Rect(1 2 3 4)");
    QTest::newRow("unknown variant") << QByteArray("Config=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x1)");
    QTest::newRow("group instead of value") << QByteArray("[Config]\nleft=1");
  }
  void ConfigOfAnotherType() {
    QFETCH(QByteArray, line);
    WriteFile(store_->SettingsFile(), "[General]\n" + line + "\n");
    // No warning guard here: Qt itself warns about some of these values as it reads them.
    {
      TFormMain form;
      QCOMPARE(TemporaryStore::ReadConfig(), std::optional<std::uint32_t>(0));
      QCOMPARE(int(Parts(form).State().Level), 0);
      QVERIFY(Checked(form, "MLevel1"));
      QVERIFY(!Checked(form, "MQuickPlay"));
      QVERIFY(Checked(form, "M1Player1Computer"));
      const QString fresh = stress::CheckFreshGame(form);
      QVERIFY2(fresh.isEmpty(), qPrintable(fresh));
    }
  }

  // Bytes that are no settings file at all read as a first run.
  void GarbageFileStartsAsAFirstRun() {
    SeededRandom rng(7);
    for (int round = 0; round < Scaled(50); ++round) {
      QByteArray garbage;
      for (int i = rng.Below(400); i > 0; --i) garbage.push_back(static_cast<char>(rng.Below(256)));
      WriteFile(store_->SettingsFile(), garbage);
      TFormMain form;
      QVERIFY2(Parts(form).State().Level <= 6, qPrintable(QString("round %1").arg(round)));
      const QString fresh = stress::CheckFreshGame(form);
      QVERIFY2(fresh.isEmpty(), qPrintable(QString("round %1: %2").arg(round).arg(fresh)));
    }
  }

  // "Data" cut after every byte and filled with random bytes: the game starts, plays a game to its
  // end, and the table it leaves is the whole records it found, with at most the new result put
  // in its rank. Nothing else is lost or made up.
  void DamagedDataKeepsItsWholeRecords() {
    std::vector<TableBytes> values;
    const TableBytes full = FullStoredTable();
    for (std::size_t length = 0; length <= full.size(); ++length)
      values.emplace_back(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
    SeededRandom rng(11);
    for (int round = 0; round < Scaled(60); ++round) {
      TableBytes random(static_cast<std::size_t>(rng.Below(300)));
      for (auto& byte : random) byte = static_cast<std::uint8_t>(rng.Below(256));
      values.push_back(random);
    }
    // Scaled down under a sanitizer, every kind of damage still comes up.
    const std::size_t step = static_cast<std::size_t>(TestScale());

    // Every name is entered as "Tester"; every other dialog is closed.
    RecordingPrompter prompter;
    prompter.otherwise = [](QDialog& dialog) {
      if (dialog.findChild<QLineEdit*>("EditName")) EnterName(dialog, "Tester");
    };
    stress::QtWarningGuard warnings;
    for (std::size_t v = 0; v < values.size(); v += step) {
      const QString which = QString("value %1 (%2 bytes)").arg(v).arg(values[v].size());
      QFile::remove(store_->SettingsFile());
      StoreData(values[v]);
      TableBytes plain = values[v];
      Unscramble(plain);
      const std::vector<ChampionRecord> before = WalkRecords(plain);
      {
        TFormMain form;
        QVERIFY2(ShowForm(form), qPrintable(which));
        QVERIFY2(stress::CheckFreshGame(form).isEmpty(), qPrintable(which));
        form.findChild<QAction*>("MCampions")->trigger();
        PlayTheLastMove(form);
        QVERIFY2(stress::CheckFreshGame(form).isEmpty(), qPrintable(which + ": no new game after"));
        form.findChild<QAction*>("MCampions")->trigger();
        form.close();
      }
      const std::optional<TableBytes> after = StoredPlainTable();
      const std::vector<ChampionRecord> kept =
          after ? WalkRecords(*after) : std::vector<ChampionRecord>{};
      std::vector<ChampionRecord> without;
      for (const ChampionRecord& record : kept)
        if (record.name != "Tester" || record.result != TRecordInfo{49, 0, 1})
          without.push_back(record);
      std::vector<ChampionRecord> expected = before;
      if (expected.size() >
          static_cast<std::size_t>(kMaxChampions) - (kept.size() - without.size()))
        expected.resize(kMaxChampions - (kept.size() - without.size()));
      QVERIFY2(kept.size() - without.size() <= 1, qPrintable(which + ": the result entered twice"));
      QVERIFY2(without == expected, qPrintable(which + ": records were lost or changed"));
      QVERIFY2(TemporaryStore::ReadConfig().has_value(), qPrintable(which + ": Config not saved"));
      const QStringList caught = warnings.Take();
      QVERIFY2(caught.isEmpty(), qPrintable(which + ": " + caught.join(" | ")));
    }
  }

  // What stands in the settings file's place and is no file (a folder, a FIFO, a link to a
  // device) is never opened: the start fails at once with a message that names the file.
  void SettingsFileThatIsNoFileFailsTheStart_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("FIFO") << "FIFO";
    QTest::newRow("link to a device") << "device";
  }
  void SettingsFileThatIsNoFileFailsTheStart() {
    QFETCH(QString, kind);
    const QString file = store_->SettingsFile();
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    if (kind == "folder") QVERIFY(QDir().mkpath(file));
    if (kind == "FIFO") QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    if (kind == "device") QVERIFY(QFile::link("/dev/null", file));
    try {
      TFormMain form;
      QFAIL("the game started on a settings file that is no file");
    } catch (const StartupError& error) {
      QCOMPARE(QString(error.what()),
               "Cannot read the settings file " + file + ": it is not a regular file.");
    }
    QVERIFY(!QFileInfo(file).isFile());
  }

  // A folder that cannot be written (a plain file is in the way, for root too): the key cannot be
  // made, and the start fails with its message.
  void UnwritableFolderFailsTheStart() {
    const QString blocker = store_->folder() + "/blocker";
    WriteFile(blocker, "not a folder");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocker);
    try {
      TFormMain form;
      QFAIL("the game started without a store");
    } catch (const StartupError& error) {
      QCOMPARE(QString(error.what()),
               "Cannot write the settings file " + blocker + "/Telvik/Morvane.conf.");
    }
  }
};

QTEST_MAIN(DamagedSettingsTest)
#include "damaged_settings_test.moc"
