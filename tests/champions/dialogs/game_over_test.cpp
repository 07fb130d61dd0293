/*
 * Plays the end of a game against the computer and checks what the player is shown and what the
 * store keeps. A test puts its starting records in the store, queues one answer per expected
 * dialog in a DialogPrompter, then calls RunGameOverAgainstComputer with a board, which uses up
 * the answers in the order the dialogs open. The prompter's events tell which dialogs and messages
 * came, and the records read back tell what was saved. Answers are also where a test changes the
 * world mid-way: a second store writes, or writes start being refused, just before the name is
 * entered.
 */
#include "champions/game_over.h"

#include <cerrno>
#include <optional>

#include "common/champions_helpers.h"
#include "dialog_fixture.h"
#include "store/settings_store.h"

namespace morvane {

namespace {

using Records = std::vector<ChampionRecord>;

// Ten records, best first: levels 7 down to 3, two of each.
Records FullTable() {
  // Jo, 3 to 8 at level 3, holds the tenth place, so a newcomer that gets in pushes Jo out.
  return {Rec("Ann", 40, 2, 7), Rec("Bob", 20, 9, 7), Rec("Cy", 30, 5, 6),  Rec("Di", 10, 9, 6),
          Rec("Ed", 25, 4, 5),  Rec("Flo", 5, 3, 5),  Rec("Gus", 33, 1, 4), Rec("Hal", 9, 9, 4),
          Rec("Ida", 12, 2, 3), Rec("Jo", 3, 8, 3)};
}

// Works on its own copy, so the caller's table stays as it was. An index equal to the size
// appends. With(FullTable(), 3, New) puts New fourth and drops Jo, the eleventh.
Records With(Records records, int at, ChampionRecord record) {
  records.insert(records.begin() + at, std::move(record));
  if (records.size() > 10) records.pop_back();
  return records;
}

// The names in the grid's rows 1 to 10.
QStringList GridNames(QDialog& champions) {
  auto& grid = Child<QTableWidget>(champions, "StringGrid");
  QStringList names;
  for (int row = 1; row <= 10; ++row) {
    const QTableWidgetItem* item = grid.item(row, 1);
    // QTableWidget::item returns null for a cell that was never set; it counts as an empty name,
    // which matches the padding in NamesOf.
    names << (item ? item->text() : QString());
  }
  return names;
}

// Padded with empty names to ten, since GridNames reads ten rows however short the table is.
QStringList NamesOf(const Records& records) {
  QStringList names;
  for (const auto& record : records) names << QString::fromStdString(record.name);
  while (names.size() < 10) names << QString();
  return names;
}

}  // namespace

// QObject has to be the first base class, as moc requires.
class GameOverTest : public QObject, DialogFixture {
  Q_OBJECT

 private slots:
  // QtTest runs init and cleanup around each data row as well, so no row sees the records of the
  // one before.
  void init() { OpenStore(); }
  void cleanup() { CloseStore(); }

  void resultsEnterInTheirRank_data() {
    QTest::addColumn<std::optional<Records>>("table");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("blue");
    QTest::addColumn<int>("level");                     // the game's Level, 0 to 6
    QTest::addColumn<std::optional<Records>>("after");  // nothing: "Game over!"

    const Records two{Rec("Old", 30, 19, 3), Rec("Mid", 27, 17, 3)};
    // The stored level is one above the game's: level 0 is kept as 1, and level 6 in the next row
    // as 7.
    QTest::newRow("no table") << std::optional<Records>() << 20 << 29 << 0
                              << std::optional(Records{Rec("New", 20, 29, 1)});
    QTest::newRow("no table, red 0")
        << std::optional<Records>() << 0 << 49 << 6 << std::optional(Records{Rec("New", 0, 49, 7)});
    QTest::newRow("fewer than ten, appended")
        << std::optional(two) << 1 << 40 << 2 << std::optional(With(two, 2, Rec("New", 1, 40, 3)));
    QTest::newRow("full, all higher")
        << std::optional(FullTable()) << 49 << 0 << 1 << std::optional<Records>();
    // Level 5 is stored as 6, so 20 to 7 lands between Cy, 30 to 5, and Di, 10 to 9.
    QTest::newRow("full, enters fourth")
        << std::optional(FullTable()) << 20 << 7 << 5
        << std::optional(With(FullTable(), 3, Rec("New", 20, 7, 6)));
    // Same score and level as Jo: a tie with the last of a full table does not get in.
    QTest::newRow("full, equal to the tenth")
        << std::optional(FullTable()) << 3 << 8 << 2 << std::optional<Records>();
    QTest::newRow("equal ratio stays behind")
        << std::optional(two) << 3 << 1 << 2 << std::optional(With(two, 2, Rec("New", 3, 1, 3)));
    // A 0 to 49 loss at stored level 3 goes ahead of a 49 to 0 win at level 2.
    QTest::newRow("level before ratio")
        << std::optional(Records{Rec("Max", 49, 0, 2)}) << 0 << 49 << 2
        << std::optional(Records{Rec("New", 0, 49, 3), Rec("Max", 49, 0, 2)});
  }
  void resultsEnterInTheirRank() {
    QFETCH(std::optional<Records>, table);
    QFETCH(int, red);
    QFETCH(int, blue);
    QFETCH(int, level);
    QFETCH(std::optional<Records>, after);
    // Without a table nothing is written, so the game finds no stored records at all.
    if (table) QVERIFY(StoreRecords(*store_, *table));

    DialogPrompter prompter;
    QStringList shown;
    prompter.answers.push_back([](QDialog& box) { EnterName(box, "New"); });
    prompter.answers.push_back([&](QDialog& champions) {
      // The grid is read while the dialog is still open, before OKBtn closes it.
      shown = GridNames(champions);
      Press(champions, "OKBtn");
    });
    QWidget mainWindow;
    RunGameOverAgainstComputer(&mainWindow, *store_, BoardWith(red, blue), level);

    // Both answers are queued for each row; a result that does not rank opens no dialog and leaves
    // them unused.
    if (after) {
      QCOMPARE(prompter.events, QStringList({"exec TRecordBox", "exec TFChampions"}));
      QCOMPARE(Describe(StoredRecords(*store_)), Describe(after));
      QCOMPARE(shown, NamesOf(*after));
    } else {
      QCOMPARE(prompter.events, QStringList({"message Game over!"}));
      // The stored table must still be the one the row began with.
      QCOMPARE(Describe(StoredRecords(*store_)), Describe(table));
    }
  }

  void cancelWritesNothingAndShowsNoChampions() {
    QVERIFY(StoreRecords(*store_, {Rec("Old", 9, 9, 1)}));
    // Raw bytes are compared rather than decoded records, so even a rewrite in another form would
    // show.
    const auto before = store_->ReadBytes("Data");
    DialogPrompter prompter;
    prompter.answers.push_back([](QDialog& box) { Press(box, "CanselBtn"); });
    QWidget mainWindow;
    RunGameOverAgainstComputer(&mainWindow, *store_, BoardWith(30, 2), 4);
    QCOMPARE(prompter.events, QStringList({"exec TRecordBox"}));
    QCOMPARE(store_->ReadBytes("Data"), before);
  }

  // Another copy of the game, on the same store, enters a champion while this one asks for a name.
  void okInsertsIntoTheTableAsStoredNow() {
    QVERIFY(StoreRecords(*store_, {Rec("Old", 9, 9, 1)}));
    SettingsStore other;
    QVERIFY(other.OpenKey(false));
    DialogPrompter prompter;
    prompter.answers.push_back([&](QDialog& box) {
      // Written after the box has opened but before the name is entered. An insert into a copy
      // read earlier would lose "Other".
      QVERIFY(StoreRecords(other, {Rec("Other", 40, 0, 7), Rec("Old", 9, 9, 1)}));
      EnterName(box, "Mine");
    });
    prompter.answers.push_back([](QDialog& champions) { Press(champions, "OKBtn"); });
    QWidget mainWindow;
    RunGameOverAgainstComputer(&mainWindow, *store_, BoardWith(30, 2), 4);
    QCOMPARE(prompter.events, QStringList({"exec TRecordBox", "exec TFChampions"}));
    QCOMPARE(Describe(StoredRecords(*store_)), QString("Other 40/0 L7, Mine 30/2 L5, Old 9/9 L1"));
  }

  // Meanwhile the other copy has filled the table with better results: the player is told, and
  // the champions show the table as it stands.
  void okAfterTheTableFilledUpStoresNothing() {
    QVERIFY(StoreRecords(*store_, {Rec("Old", 9, 9, 1)}));
    SettingsStore other;
    QVERIFY(other.OpenKey(false));
    DialogPrompter prompter;
    prompter.answers.push_back([&](QDialog& box) {
      QVERIFY(StoreRecords(other, FullTable()));
      EnterName(box, "Mine");
    });
    prompter.answers.push_back([](QDialog& champions) { Press(champions, "OKBtn"); });
    QWidget mainWindow;
    // Level 0 is stored as 1. That ranks while only "Old" is there, so the box opens, but it falls
    // below all of FullTable, whose lowest level is 3.
    RunGameOverAgainstComputer(&mainWindow, *store_, BoardWith(30, 2), 0);
    QCOMPARE(
        prompter.events,
        QStringList({"exec TRecordBox", "message Your result no longer ranks among the ten best.",
                     "exec TFChampions"}));
    QCOMPARE(Describe(StoredRecords(*store_)), Describe(FullTable()));
  }

  void refusedSaveTellsThePlayerAndKeepsTheTable() {
    QVERIFY(StoreRecords(*store_, {Rec("Old", 9, 9, 1)}));
    const auto before = store_->ReadBytes("Data");
    DialogPrompter prompter;
    prompter.answers.push_back([&](QDialog& box) {
      // Writes are refused just until this answer returns, which covers the save made when the
      // name is entered.
      WritesRefused refused;
      EnterName(box, "Mine");
    });
    QWidget mainWindow;
    RunGameOverAgainstComputer(&mainWindow, *store_, BoardWith(30, 2), 4);
    // The question is the last event: the box does not open again and no champions follow.
    QCOMPARE(prompter.events.size(), 2);
    QCOMPARE(prompter.events[0], "exec TRecordBox");
    // The text names the settings file and gives the system's wording for EFBIG, the error a
    // refused write is expected to end in.
    QCOMPARE(prompter.events[1],
             "ask You have entered Top Ten! Your result could not be stored.\n" +
                 QString("Cannot write the settings file %1: %2.\n\n")
                     .arg(store_->FileName(), qt_error_string(EFBIG)) +
                 "Try again with the same name?");
    QCOMPARE(store_->ReadBytes("Data"), before);
    // A second store shows what is really kept, not just what the first one still holds.
    SettingsStore reopened;
    QVERIFY(reopened.OpenKey(false));
    QCOMPARE(reopened.ReadBytes("Data"), before);
  }

  // Refused until the player is asked; trying again stores the name typed, and the champions show.
  void refusedSaveTriedAgainKeepsTheName() {
    QVERIFY(StoreRecords(*store_, {Rec("Old", 9, 9, 1)}));
    DialogPrompter prompter;
    // Declared outside the answer so that the refusal outlasts it and ends only when onAsk resets
    // it.
    std::optional<WritesRefused> refused;
    prompter.answers.push_back([&](QDialog& box) {
      refused.emplace();
      EnterName(box, "Mine");
    });
    prompter.yes = true;
    prompter.onAsk = [&] { refused.reset(); };
    QWidget mainWindow;
    RunGameOverAgainstComputer(&mainWindow, *store_, BoardWith(30, 2), 4);
    // No answer is queued for the champions dialog, so a further event may follow it; the size
    // check just guards the indexing below.
    QVERIFY(prompter.events.size() >= 3);
    QVERIFY(prompter.events[1].startsWith("ask "));
    QCOMPARE(prompter.events[2], "exec TFChampions");
    QCOMPARE(Describe(StoredRecords(*store_)),
             Describe(Records{Rec("Mine", 30, 2, 5), Rec("Old", 9, 9, 1)}));
  }
};

}  // namespace morvane

QTEST_MAIN(morvane::GameOverTest)
#include "game_over_test.moc"
