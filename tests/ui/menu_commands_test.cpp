// The menu's commands, their short-cuts, and the About box.
#include <QAbstractButton>
#include <QDialog>
#include <QFrame>
#include <QTest>

#include "common/champions_helpers.h"
#include "ui/animation.h"
#include "ui_fixture.h"

using namespace morvane;
using namespace morvane::test;

// Triggers the main window's menu actions and short-cuts, then compares the game state, the check
// marks and the stored configuration with what the command should leave. A fresh window is opened
// before each test or data row and closed after it, so no test depends on another. Several tests
// first place a clone on cell 1, so that a restart shows as that cell being empty again. Commands
// that open a dialog are answered by a callback queued on prompter_ before the action is
// triggered, and the results are compared once the trigger has returned.
class MenuCommandsTest : public QObject, WindowFixture {
  Q_OBJECT

 private slots:
  void init() { OpenAll(); }
  void cleanup() { CloseAll(); }

  void ChoosingTheCheckedItemDoesNothing_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("mode") << "M1Player1Computer";
    QTest::newRow("level") << "MLevel1";
  }
  // The clone on cell 1 gives the game something to lose: a restart would empty the cell and hand
  // the turn back to Red. Blue to move and a running timer show that the move in progress went on.
  void ChoosingTheCheckedItemDoesNothing() {
    QFETCH(QString, item);
    ClickCell(form(), 1);
    const BoardCells placed = state().Board;
    Action(item)->trigger();
    QVERIFY(Action(item)->isChecked());
    QVERIFY(state().Board == placed);
    QCOMPARE(state().Turn, kBlue);
    QVERIFY(Parts(form()).Timer().isActive());
  }

  void LevelItemsSetTheLevelAndStartANewGame_data() {
    QTest::addColumn<int>("menuLevel");
    // Level 1 is left out because it is checked at the start, and choosing a checked item starts
    // no new game.
    for (int level = 2; level <= 7; ++level)
      QTest::newRow(qPrintable(QString("MLevel%1").arg(level))) << level;
  }
  void LevelItemsSetTheLevelAndStartANewGame() {
    QFETCH(int, menuLevel);
    // Two players is not the mode at the start, so finding it still checked at the end proves that
    // the restart kept it.
    Action("M2Players")->trigger();
    ClickCell(form(), 1);
    Action(QString("MLevel%1").arg(menuLevel))->trigger();
    // Menu levels count from 1 and the state's level from 0: MLevel3 gives Level 2.
    QCOMPARE(int(state().Level), menuLevel - 1);
    QVERIFY(Action(QString("MLevel%1").arg(menuLevel))->isChecked());
    QVERIFY(!Action("MLevel1")->isChecked());
    QCOMPARE(state().Board[1], kEmpty);
    QCOMPARE(state().Turn, kRed);
    QVERIFY(Action("M2Players")->isChecked());  // the mode stays
  }

  void ModeItemsStartANewGameThenMoveTheMark() {
    ClickCell(form(), 1);
    Action("M2Players")->trigger();
    QVERIFY(Action("M2Players")->isChecked());
    QVERIFY(!Action("M1Player1Computer")->isChecked());
    QCOMPARE(state().Board[1], kEmpty);
    QCOMPARE(state().Turn, kRed);
    ClickCell(form(), 1);
    Action("M1Player1Computer")->trigger();
    QVERIFY(Action("M1Player1Computer")->isChecked());
    QVERIFY(!Action("M2Players")->isChecked());
    QCOMPARE(state().Board[1], kEmpty);
  }

  void QuickPlayOnDuringFramesLetsThatMoveFinishWithThem() {
    Action("M2Players")->trigger();
    // Set up after the mode is chosen, as that choice starts a new game. Blue's piece on cell 2
    // touches cell 1, so Red's clone there captures it and there are frames to step through.
    StartFrom(MakeBoard({0, 48}, {2, 6, 42}));
    ClickCell(form(), 1);
    Parts(form()).Turns().TimerTick();
    QVERIFY(ShowsTile(form(), 2, 5));
    // Switched between two frames: the next tick must still show tile 6 on cell 2 instead of
    // skipping to the end.
    Action("MQuickPlay")->trigger();
    QVERIFY(Action("MQuickPlay")->isChecked());
    Parts(form()).Turns().TimerTick();
    QVERIFY(ShowsTile(form(), 2, 6));
    while (state().AnimStep != kAnimIdle) Parts(form()).Turns().TimerTick();
    QCOMPARE(state().Board[2], kRed);
    ClickCell(form(), 5);  // Blue's move: no frames now
    QCOMPARE(int(state().AnimStep), int(kAnimCapturesDue));
    Action("MQuickPlay")->trigger();
    QVERIFY(!Action("MQuickPlay")->isChecked());
  }

  void ShortCuts() {
    ClickCell(form(), 1);
    QTest::keyClick(&form(), Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(state().Board[1], kEmpty);
    QCOMPARE(state().Turn, kRed);
    form().move(100, 50);
    Action("MLevel3")->trigger();
    QTest::keyClick(&form(), Qt::Key_X, Qt::ControlModifier);
    QVERIFY(!form().isVisible());
    // The low bits hold x, y starts at bit 14 and the level, counted from 0, at bit 28: 100 +
    // 819200 + 536870912 = 537690212.
    QCOMPARE(TemporaryStore::ReadConfig(),
             std::optional<std::uint32_t>(100 | (50 << 14) | (2 << 28)));
  }

  // Opens on the table as stored, and the game in progress goes on behind it.
  void ChampionsShowsTheStoredTable() {
    {
      SettingsStore other;
      QVERIFY(other.OpenKey(false));
      QVERIFY(StoreRecords(other, {Rec("Ann", 40, 2, 7), Rec("Bob", 20, 9, 3)}));
    }
    ClickCell(form(), 1);
    const BoardCells placed = state().Board;
    QStringList rows;
    bool clearEnabled = false;
    // The widgets can be read only while the dialog is open, so the callback copies what it sees
    // into locals that outlive it.
    prompter_->answers.push_back([&](QDialog& dialog) {
      rows = GridRows(Child<QTableWidget>(dialog, "StringGrid"));
      clearEnabled = Child<QPushButton>(dialog, "ClearBtn").isEnabled();
      Press(dialog, "OKBtn");
    });
    Action("MCampions")->trigger();
    QCOMPARE(prompter_->events, QStringList{"exec TFChampions"});
    QStringList expected = EmptyGrid();
    expected[1] = "1|Ann|40|2|7";
    expected[2] = "2|Bob|20|9|3";
    QCOMPARE(rows, expected);
    QVERIFY(clearEnabled);
    QVERIFY(state().Board == placed);
    QVERIFY(Parts(form()).Timer().isActive());
  }

  void AboutBox() {
    form().move(200, 150);
    // Set on the callback's last line: a failed check inside the lambda returns from the lambda
    // alone, so this flag shows that it ran to its end.
    bool checked = false;
    prompter_->answers.push_back([&](QDialog& box) {
      QCOMPARE(box.windowTitle(), QString("About programm"));
      QCOMPARE(box.size(), QSize(306, 82));
      QCOMPARE(box.minimumSize(), box.maximumSize());
      QVERIFY(!(box.windowFlags() & Qt::WindowMaximizeButtonHint));
      QVERIFY(!(box.windowFlags() & Qt::WindowMinimizeButtonHint));
      QVERIFY(box.windowFlags() & Qt::WindowCloseButtonHint);
      QVERIFY(box.findChildren<QAbstractButton*>().isEmpty());
      // Shown, so the frame measured here is its real one.
      const QRect main = form().frameGeometry();
      // Centred by the outer frames, with halves rounded down: frames 401 and 310 wide give an
      // offset of 45.
      QCOMPARE(box.pos(), QPoint(main.x() + (main.width() - box.frameGeometry().width()) / 2,
                                 main.y() + (main.height() - box.frameGeometry().height()) / 2));
      auto* bevel = box.findChild<QFrame*>("Bevel1");
      QVERIFY(bevel);
      QCOMPARE(bevel->geometry(), box.rect());  // the frame goes round the whole box
      QCOMPARE(bevel->frameShadow(), QFrame::Sunken);
      // One pixel in from each side leaves out the edge: 306 by 82 becomes 304 by 80, the logo's
      // size. Both images go to one format, since images in different formats can compare unequal.
      const QImage shown =
          box.grab(QRect(1, 1, 304, 80)).toImage().convertToFormat(QImage::Format_RGB32);
      const QImage logo = QPixmap(":/logo.png").toImage().convertToFormat(QImage::Format_RGB32);
      QCOMPARE(logo.size(), QSize(304, 80));
      QVERIFY(shown == logo);
      // A QDialog closes on Escape by default; this box has to stay open.
      QTest::keyClick(&box, Qt::Key_Escape);
      QVERIFY(box.isVisible());
      checked = true;
    });
    Action("MAbout")->trigger();
    QCOMPARE(prompter_->events, QStringList{"exec AboutBox"});
    QVERIFY(checked);
  }
};

QTEST_MAIN(MenuCommandsTest)
#include "menu_commands_test.moc"
