// Games against the computer: the worker's answer, new games and closing during a search.
#include <QAction>
#include <QElapsedTimer>
#include <QTest>

#include "common/champions_helpers.h"
#include "game/moves.h"
#include "game/rules.h"
#include "ui/animation.h"
#include "ui_fixture.h"

using namespace morvane;
using namespace morvane::test;

namespace {

// A middle game with many moves for both sides, so deep searches take their time.
BoardCells MiddleGame() {
  return MakeBoard({0, 8, 9, 16, 22, 24, 30, 38, 40, 48}, {6, 12, 13, 18, 26, 28, 34, 36, 42, 44});
}

}  // namespace

class ComputerTurnTest : public QObject, WindowFixture {
  Q_OBJECT

  // Red's move, its animation, and the search it starts.
  void PlayRed(int from, int to) {
    if (from >= 0) ClickCell(form(), from);
    ClickCell(form(), to);
    QCOMPARE(state().Turn, kBlue);
    TickToTheEnd();
  }
  void ExpectInitialPosition() {
    BoardCells initial{};
    initial[0] = initial[48] = kRed;
    initial[6] = initial[42] = kBlue;
    QVERIFY(state().Board == initial);
    QCOMPARE(state().Turn, kRed);
    QCOMPARE(int(state().AbortSearch), 0);
    QVERIFY(!Parts(form()).Timer().isActive());
    QCOMPARE(Score("LRedRat"), QString("2"));
    QCOMPARE(Score("LBlueRat"), QString("2"));
    for (int cell = 0; cell < kCells; ++cell) {
      const int tile = (cell == 0 || cell == 48) ? 2 : (cell == 6 || cell == 42) ? 1 : 0;
      QVERIFY2(ShowsTile(form(), cell, tile), qPrintable(QString("cell %1").arg(cell)));
    }
  }

 private slots:
  void init() { OpenAll(); }
  void cleanup() { CloseAll(); }

  void ComputerAnswersAndRedPlaysAgain() {
    PlayRed(-1, 1);
    QVERIFY(Parts(form()).Searching());
    QVERIFY(CursorIs(form(), crHourGlass));
    QTRY_VERIFY_WITH_TIMEOUT(!Parts(form()).Searching(), 10000);
    // Outside quick play SearchDone changes no cell; the ticks show the move.
    QCOMPARE(CountPieces(state().Board).blue, 2);
    QVERIFY(Parts(form()).Timer().isActive());
    QCOMPARE(int(state().AnimStep), int(kAnimIdle));
    TickToTheEnd();
    QCOMPARE(state().Turn, kRed);
    // Level 1 on the initial position plus Red's clone into 1: Blue clones into 5.
    QCOMPARE(state().Board[5], kBlue);
    QCOMPARE(Score("LBlueRat"), QString("3"));
    MoveTo(form(), CellCentre(0));
    QVERIFY(CursorIs(form(), crPoint));
  }

  void QuickPlayPutsTheAnswerDownAtOnce() {
    Trigger("MQuickPlay");
    PlayRed(-1, 1);
    QTRY_VERIFY_WITH_TIMEOUT(!Parts(form()).Searching(), 10000);
    QCOMPARE(int(state().AnimStep), int(kAnimCapturesDue));
    QCOMPARE(state().Board[5], kBlue);
    QCOMPARE(int(state().Selected), 5);
    QVERIFY(ShowsTile(form(), 5, 3));
    Parts(form()).Turns().TimerTick();
    QCOMPARE(state().Turn, kRed);
    QVERIFY(ShowsTile(form(), 5, 1));
  }

  // Whatever the moment the request meets the search, the new game stands once it has unwound.
  void NewGameDuringASearch_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("twoPlayers");
    QTest::newRow("new") << "MNew" << 0 << false;
    QTest::newRow("new asked twice") << "MNew MNew" << 0 << false;
    QTest::newRow("level 2") << "MLevel2" << 1 << false;
    QTest::newRow("two players") << "M2Players" << 0 << true;
  }
  void NewGameDuringASearch() {
    QFETCH(QString, command);
    QFETCH(int, level);
    QFETCH(bool, twoPlayers);
    Trigger("MLevel7");
    StartFrom(MiddleGame());
    PlayRed(16, 2);
    QVERIFY(Parts(form()).Searching());
    const BoardCells during = state().Board;
    for (const QString& item : command.split(' ')) Trigger(qPrintable(item));
    // The mark and the level change at once; the board waits for the search to unwind.
    QCOMPARE(int(state().Level), level == 0 ? 6 : level);
    QCOMPARE(form().findChild<QAction*>("M2Players")->isChecked(), twoPlayers);
    QVERIFY(state().Board == during);
    QCOMPARE(int(state().AbortSearch), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!Parts(form()).Searching(), 5000);
    ExpectInitialPosition();
    MoveTo(form(), CellCentre(1));
    QVERIFY(CursorIs(form(), crPlus));
  }

  void AbortedSearchLeavesTheNextOneIntact() {
    PlayRed(-1, 1);
    Trigger("MNew");
    QTRY_VERIFY_WITH_TIMEOUT(!Parts(form()).Searching(), 5000);
    ExpectInitialPosition();
    PlayRed(-1, 1);
    QTRY_VERIFY_WITH_TIMEOUT(!Parts(form()).Searching(), 10000);
    TickToTheEnd();
    QCOMPARE(state().Board[5], kBlue);
  }

  void ClosingReturnsAtOnce_data() {
    QTest::addColumn<bool>("search");
    QTest::addColumn<bool>("waitForTheResult");
    QTest::newRow("worker asleep") << false << false;
    QTest::newRow("searching at level 7") << true << false;
    QTest::newRow("result on its way") << true << true;
  }
  void ClosingReturnsAtOnce() {
    QFETCH(bool, search);
    QFETCH(bool, waitForTheResult);
    if (search) {
      if (!waitForTheResult) Trigger("MLevel7");
      Trigger("MQuickPlay");  // a result that got through would change the board at once
      StartFrom(MiddleGame());
      PlayRed(16, 2);
      QVERIFY(Parts(form()).Searching());
      // Level 1 answers at once: its result is then queued for the GUI thread, not yet run.
      if (waitForTheResult) QTest::qSleep(300);
    }
    const BoardCells before = state().Board;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(form().close());
    QVERIFY2(clock.elapsed() < 1500, "the close waited for the search");
    QCoreApplication::processEvents();
    QVERIFY(state().Board == before);  // a result posted after the close is dropped
    QVERIFY(!Parts(form()).Timer().isActive());
    QVERIFY(TemporaryStore::ReadConfig().has_value());
  }

  // Red plays a greedy game through the real pointer; the computer answers at level 1. However it
  // ends, the final position stays on view while the player is asked, and a new game follows.
  void WholeGameAtLevelOne_data() {
    QTest::addColumn<QString>("table");   // "empty" or "full" of better results
    QTest::addColumn<QString>("answer");  // to the name entry
    QTest::addColumn<QStringList>("events");
    QTest::newRow("empty table, name entered")
        << "empty"
        << "Mia" << QStringList{"exec TRecordBox", "exec TFChampions"};
    QTest::newRow("empty table, cancelled") << "empty"
                                            << "" << QStringList{"exec TRecordBox"};
    QTest::newRow("full table") << "full"
                                << "" << QStringList{"message Game over!"};
  }
  void WholeGameAtLevelOne() {
    QFETCH(QString, table);
    QFETCH(QString, answer);
    QFETCH(QStringList, events);
    std::vector<ChampionRecord> better(10, Rec("Ace", 49, 0, 2));
    if (table == "full") QVERIFY(StoreRecords(Parts(form()).Store(), better));

    // What the window shows each time the player is asked.
    BoardCells final{};
    QStringList seen;
    auto look = [&] {
      const PieceCounts counts = CountPieces(state().Board);
      bool shown = !SideCanMove(state().Board, state().Turn) &&
                   Score("LRedRat") == QString::number(counts.red) &&
                   Score("LBlueRat") == QString::number(counts.blue);
      for (int cell = 0; cell < kCells; ++cell) {
        const int tile = state().Board[cell] == kRed ? 2 : state().Board[cell] == kBlue ? 1 : 0;
        shown = shown && ShowsTile(form(), cell, tile);
      }
      if (seen.isEmpty()) final = state().Board;
      seen << (shown && state().Board == final ? "final position" : "something else");
    };
    prompter_->onMessage = look;
    QStringList grid;
    prompter_->answers.push_back([&](QDialog& box) {
      look();
      if (answer.isEmpty()) {
        Press(box, "CanselBtn");
      } else {
        EnterName(box, answer);
      }
    });
    prompter_->answers.push_back([&](QDialog& champions) {
      look();
      grid = GridRows(Child<QTableWidget>(champions, "StringGrid"));
      Press(champions, "OKBtn");
    });

    Trigger("MQuickPlay");
    int moves = 0;
    while (prompter_->events.isEmpty() && moves < 200) {
      QCOMPARE(state().Turn, kRed);
      const std::vector<Move> legal = LegalMoves(state().Board, kRed);
      QVERIFY(!legal.empty());
      Move best = legal.front();
      int bestGain = -1;
      for (const Move& move : legal) {
        BoardCells after = state().Board;
        const int gain = MakeMove(after, kRed, move.from, move.to) + (move.from < 0 ? 1 : 0);
        if (gain > bestGain) best = move, bestGain = gain;
      }
      PlayRed(best.from, best.to);
      ++moves;
      if (!prompter_->events.isEmpty()) break;
      QTRY_VERIFY_WITH_TIMEOUT(!Parts(form()).Searching(), 10000);
      TickToTheEnd();
    }
    QVERIFY2(!prompter_->events.isEmpty(), "the game did not end");
    QCOMPARE(prompter_->events, events);
    QCOMPARE(seen, QStringList(events.size(), "final position"));
    ExpectInitialPosition();

    const PieceCounts counts = CountPieces(final);
    if (answer.isEmpty()) {
      QCOMPARE(Describe(StoredRecords(Parts(form()).Store())),
               Describe(table == "full" ? std::optional(better) : std::nullopt));
    } else {
      const ChampionRecord entered = Rec(answer.toStdString(), counts.red, counts.blue, 1);
      QCOMPARE(Describe(StoredRecords(Parts(form()).Store())), Describe(std::vector{entered}));
      QStringList expected = EmptyGrid();
      expected[1] = QString("1|%1|%2|%3|1").arg(answer).arg(counts.red).arg(counts.blue);
      QCOMPARE(grid, expected);
    }
  }
};

QTEST_MAIN(ComputerTurnTest)
#include "computer_turn_test.moc"
