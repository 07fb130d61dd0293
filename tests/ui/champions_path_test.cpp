// A result against the computer on its way through the window into the champions table and back.
#include <QTest>

#include "common/champions_helpers.h"
#include "common/writes_refused.h"
#include "ui/config_value.h"
#include "ui_fixture.h"

using namespace morvane;
using namespace morvane::test;

namespace {

// Two records above level 3 and one below: a level-3 result enters third, whatever its counts.
std::vector<ChampionRecord> Table() {
  return {Rec("Ann", 40, 2, 7), Rec("Bob", 10, 30, 4), Rec("Cy", 45, 0, 2)};
}

// A store of its own, as another run of the game would open it.
std::optional<QByteArray> StoredData() {
  SettingsStore store;
  if (!store.OpenKey(false)) return std::nullopt;
  return store.ReadBytes("Data");
}

QString StoredTable() {
  SettingsStore store;
  if (!store.OpenKey(false)) return "no store";
  return Describe(StoredRecords(store));
}

}  // namespace

class ChampionsPathTest : public QObject, WindowFixture {
  Q_OBJECT

  // Puts a position one move from the end on the board and plays Red's move through the pointer.
  // Either Blue is left without a piece, or the computer's answer fills the board's last cell.
  void PlayTheLastMoves(bool computerEndsIt) {
    BoardCells board = computerEndsIt ? MakeBoard({0}, {}, kBlue) : MakeBoard({}, {7}, kRed);
    if (computerEndsIt) {
      board[1] = board[2] = kEmpty;
    } else {
      board[14] = board[30] = kEmpty;
    }
    StartFrom(board);
    ClickCell(form(), computerEndsIt ? 1 : 14);
    QCOMPARE(state().Turn, kBlue);
    TickToTheEnd();
    if (!computerEndsIt) return;
    QVERIFY(Parts(form()).Searching());
    QTRY_VERIFY_WITH_TIMEOUT(!Parts(form()).Searching(), 10000);
    TickToTheEnd();
  }
  void ExpectNewGame() {
    QCOMPARE(state().Turn, kRed);
    QVERIFY(!Parts(form()).Timer().isActive());
    QCOMPARE(CountPieces(state().Board).red, 2);
    QCOMPARE(CountPieces(state().Board).blue, 2);
  }

 private slots:
  void init() { OpenAll(); }
  void cleanup() { CloseAll(); }

  void EnteredStoredShownKeptAndCleared_data() {
    QTest::addColumn<bool>("computerEndsIt");
    QTest::addColumn<QString>("entered");
    QTest::newRow("Blue stuck after Red's move") << false << "3|Zoe|48|0|3";
    QTest::newRow("Red stuck after the computer's answer") << true << "3|Zoe|2|47|3";
  }
  void EnteredStoredShownKeptAndCleared() {
    QFETCH(bool, computerEndsIt);
    QFETCH(QString, entered);
    {
      SettingsStore other;
      QVERIFY(other.OpenKey(false));
      QVERIFY(StoreRecords(other, Table()));
    }
    QStringList expected = EmptyGrid();
    expected[1] = "1|Ann|40|2|7";
    expected[2] = "2|Bob|10|30|4";
    expected[3] = entered;
    expected[4] = "4|Cy|45|0|2";
    const QStringList fields = entered.split('|');
    const QString stored =
        QString("Ann 40/2 L7, Bob 10/30 L4, Zoe %1/%2 L3, Cy 45/0 L2").arg(fields[2], fields[3]);

    Trigger("MLevel3");
    QStringList shown;
    prompter_->answers.push_back([](QDialog& box) { EnterName(box, "Zoe"); });
    prompter_->answers.push_back([&](QDialog& champions) {
      shown = GridRows(Child<QTableWidget>(champions, "StringGrid"));
      Press(champions, "OKBtn");
    });
    PlayTheLastMoves(computerEndsIt);
    QCOMPARE(prompter_->events, QStringList({"exec TRecordBox", "exec TFChampions"}));
    QCOMPARE(shown, expected);
    QCOMPARE(StoredTable(), stored);
    ExpectNewGame();

    // The next run of the game, on the same store.
    form_.reset();
    OpenWindow();
    prompter_->events.clear();
    prompter_->answers.push_back([&](QDialog& champions) {
      shown = GridRows(Child<QTableWidget>(champions, "StringGrid"));
      Press(champions, "OKBtn");
    });
    Trigger("MCampions");
    QCOMPARE(shown, expected);

    prompter_->yes = true;
    bool closedByClear = false;
    prompter_->answers.push_back([&](QDialog& champions) {
      Press(champions, "ClearBtn");
      closedByClear = !champions.isVisible();
    });
    bool clearEnabled = true;
    prompter_->answers.push_back([&](QDialog& champions) {
      shown = GridRows(Child<QTableWidget>(champions, "StringGrid"));
      clearEnabled = Child<QPushButton>(champions, "ClearBtn").isEnabled();
      Press(champions, "OKBtn");
    });
    Trigger("MCampions");
    QVERIFY(closedByClear);
    QCOMPARE(StoredData(), std::optional<QByteArray>());
    Trigger("MCampions");
    QCOMPARE(shown, EmptyGrid());
    QVERIFY(!clearEnabled);
    QCOMPARE(prompter_->events,
             QStringList({"exec TFChampions", "exec TFChampions", "beep",
                          "ask Warning! To clear informations about the champions?",
                          "exec TFChampions"}));

    // The next qualifying game starts a new table.
    prompter_->answers.push_back([](QDialog& box) { EnterName(box, "Al"); });
    PlayTheLastMoves(computerEndsIt);
    QCOMPARE(StoredTable(), QString("Al %1/%2 L3").arg(fields[2], fields[3]));
  }

  void NameNotGivenWritesNothing_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Cancel") << false;
    QTest::newRow("close box") << true;
  }
  void NameNotGivenWritesNothing() {
    QFETCH(bool, closeBox);
    QVERIFY(StoreRecords(Parts(form()).Store(), Table()));
    const auto before = StoredData();
    QVERIFY(before.has_value());
    prompter_->answers.push_back([&](QDialog& box) {
      if (closeBox) {
        QVERIFY(box.close());
      } else {
        Press(box, "CanselBtn");
      }
    });
    PlayTheLastMoves(false);
    QCOMPARE(prompter_->events, QStringList{"exec TRecordBox"});
    QCOMPARE(StoredData(), before);
    ExpectNewGame();
  }

  // The store takes nothing while the name is entered: the player hears of it, no champions
  // dialog opens, and the old table stays. Once the store takes writes again, so does the game:
  // the next champion is entered and the window's settings are saved at close.
  void RefusedWriteTellsThePlayerAndKeepsTheOldTable() {
    QVERIFY(StoreRecords(Parts(form()).Store(), Table()));
    const auto before = StoredData();
    QVERIFY(before.has_value());
    prompter_->answers.push_back([](QDialog& box) {
      WritesRefused refused;
      EnterName(box, "Zoe");
    });
    PlayTheLastMoves(false);
    QCOMPARE(prompter_->events.size(), 2);
    QCOMPARE(prompter_->events[0], "exec TRecordBox");
    QVERIFY(prompter_->events[1].startsWith(
        "ask You have entered Top Ten! Your result could not be stored.\n"));
    QCOMPARE(StoredData(), before);
    ExpectNewGame();

    prompter_->answers.push_back([](QDialog& box) { EnterName(box, "Zoe"); });
    PlayTheLastMoves(false);
    QCOMPARE(StoredTable(), QString("Ann 40/2 L7, Bob 10/30 L4, Cy 45/0 L2, Zoe 48/0 L1"));
    Trigger("MLevel5");
    form_.reset();
    const auto config = TemporaryStore::ReadConfig();
    QVERIFY(config.has_value());
    QCOMPARE(UnpackConfig(*config).level, 4);
  }
};

QTEST_MAIN(ChampionsPathTest)
#include "champions_path_test.moc"
