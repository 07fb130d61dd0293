/*
 * Drives the champions dialog through its real widgets and a settings store, and checks both what
 * the player sees and what stays stored. Each test puts a table into the store first, because the
 * grid is already filled once a dialog is constructed. Layout, focus, selection and closing are
 * tested on a dialog the test owns. Clearing and unreadable tables go through ShowChampions()
 * instead, where a DialogPrompter runs a queued answer for a dialog and logs executions, beeps,
 * questions and messages in order. The store and the parent window are made anew around each test.
 */
#include "champions/champions_dialog.h"

#include <sys/stat.h>

#include <QFile>
#include <QHeaderView>
#include <QScrollBar>

#include "common/champions_helpers.h"
#include "dialog_fixture.h"
#include "store/settings_store.h"

namespace morvane {

// QTest finds the private slots through the meta-object: init() and cleanup() run around each test
// and each data row, and a slot ending in _data supplies the rows of its namesake. QObject has to
// stay the first base, as moc requires.
class ChampionsDialogTest : public QObject, DialogFixture {
  Q_OBJECT

 private slots:
  void init() {
    OpenStore();
    // A failed check inside OpenStore() returns only from that helper, so the failure is asked for
    // here before going on.
    if (QTest::currentTestFailed()) return;
    mainWindow_.emplace();
    // The client size matters to the centring test's first row: 402 by 300 against the dialog's
    // 373 by 201 leaves the odd differences 29 and 99.
    mainWindow_->setGeometry(100, 60, 402, 300);
  }
  void cleanup() {
    // Taken down in the reverse order of init(): the window first, then the store.
    mainWindow_.reset();
    CloseStore();
  }

  void formHasItsControlsInPlace() {
    TFChampions dialog(*store_, &*mainWindow_);
    QCOMPARE(dialog.windowTitle(), QString("Champions"));
    QCOMPARE(dialog.size(), QSize(373, 201));
    // Equal minimum and maximum sizes are what keep the player from resizing the dialog.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(
        !(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    auto& ok = Child<QPushButton>(dialog, "OKBtn");
    auto& clear = Child<QPushButton>(dialog, "ClearBtn");
    auto& grid = Child<QTableWidget>(dialog, "StringGrid");
    QCOMPARE(ok.geometry(), QRect(288, 168, 81, 25));
    QCOMPARE(ok.text(), QString("OK"));
    QVERIFY(ok.isDefault());
    QCOMPARE(clear.geometry(), QRect(288, 128, 81, 25));
    QCOMPARE(clear.text(), QString("Clear"));
    QCOMPARE(grid.geometry(), QRect(0, 8, 281, 191));
    QCOMPARE(grid.columnCount(), 5);
    QCOMPARE(grid.rowCount(), 11);
    QCOMPARE(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(grid.selectionBehavior(), QAbstractItemView::SelectRows);
    QVERIFY(grid.showGrid());

    // Each section holds its cell and the one-pixel line after it; the frame is two pixels.
    const int widths[] = {16, 130, 43, 41, 42};
    for (int column = 0; column < 5; ++column)
      QCOMPARE(grid.columnWidth(column), widths[column] + 1);
    for (int row = 0; row < 11; ++row) QCOMPARE(grid.rowHeight(row), 17);
    // The sections fill the grid exactly: 16 + 130 + 43 + 41 + 42 and five lines make 277, eleven
    // rows of 17 make 187, and two frame pixels on each side give the 281 by 191 checked above. A
    // change to one width needs a matching change elsewhere.
    QCOMPARE(grid.frameWidth(), 2);

    dialog.show();
    dialog.activateWindow();
    // QApplication::focusWidget() is null until one of the application's windows is active, so the
    // focus checks have to wait for this.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), &ok);
    QCOMPARE(ok.nextInFocusChain(), &clear);
    QCOMPARE(clear.nextInFocusChain(), &grid);
    dialog.reject();
  }

  void okAndEnterAcceptTheCloseBoxRejects_data() {
    QTest::addColumn<int>("how");  // 0 OK, 1 Enter, 2 close box
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << 0 << int(QDialog::Accepted);
    QTest::newRow("Enter") << 1 << int(QDialog::Accepted);
    QTest::newRow("close box") << 2 << int(QDialog::Rejected);
  }
  void okAndEnterAcceptTheCloseBoxRejects() {
    QFETCH(int, how);
    QFETCH(int, result);
    QVERIFY(StoreRecords(*store_, {Rec("Solo", 12, 0, 4)}));
    TFChampions dialog(*store_, &*mainWindow_);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    if (how == 0) Press(dialog, "OKBtn");
    // Enter goes to whatever has the focus when the dialog opens, with no click before it, as a
    // player would press it.
    if (how == 1) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    if (how == 2) QVERIFY(dialog.close());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), result);
    // Closing must leave the table alone whichever way it is done; an absent value would give -1
    // here.
    QVERIFY(store_->DataSize("Data") > 0);
  }

  // Only OK, Enter and the close box close it, as with the name entry and the About box.
  void escapeDoesNotClose() {
    TFChampions dialog(*store_, &*mainWindow_);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    for (const char* name : {"OKBtn", "ClearBtn", "StringGrid"}) {
      // A key the child does not handle travels up to its parent, and QDialog by default rejects
      // on Escape. Each child is tried because each could treat the key differently, then the
      // dialog itself.
      QTest::keyClick(dialog.findChild<QWidget*>(name), Qt::Key_Escape);
      QVERIFY2(dialog.isVisible(), name);
    }
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    dialog.reject();
  }

  // Outer sizes, halves truncated toward zero, also for a main window smaller than the dialog.
  // Both windows have the same frame, so the offsets follow from the client sizes alone.
  void opensCentredOnTheMainWindow_data() {
    QTest::addColumn<QRect>("mainWindow");
    QTest::addColumn<QPoint>("offset");  // from the main window's outer top left
    QTest::newRow("larger") << QRect(100, 60, 402, 300) << QPoint(14, 49);
    QTest::newRow("even differences") << QRect(50, 50, 403, 301) << QPoint(15, 50);
    // The case that tells truncation from rounding down: (100 - 373) / 2 is -136.5 and (50 - 201)
    // / 2 is -75.5, which give -136 and -75, where rounding down would give -137 and -76.
    QTest::newRow("smaller") << QRect(300, 200, 100, 50) << QPoint(-136, -75);
  }
  void opensCentredOnTheMainWindow() {
    QFETCH(QRect, mainWindow);
    QFETCH(QPoint, offset);
    mainWindow_->setGeometry(mainWindow);
    mainWindow_->show();
    TFChampions dialog(*store_, &*mainWindow_);
    dialog.show();
    // Checks the premise of the offsets: if the two frames differed, the client sizes alone would
    // no longer give the outer position.
    QCOMPARE(dialog.frameGeometry().size() - dialog.size(),
             mainWindow_->frameGeometry().size() - mainWindow_->size());
    QCOMPARE(dialog.frameGeometry().topLeft(), mainWindow_->frameGeometry().topLeft() + offset);
    dialog.reject();
  }

  void noTableShowsOnlyTheHeaders() {
    TFChampions dialog(*store_, &*mainWindow_);
    QCOMPARE(GridRows(Child<QTableWidget>(dialog, "StringGrid")), EmptyGrid());
    // Clear depends on the value being there, not on rows being shown: here it is absent, while a
    // zero-length value in damagedTablesShowTheirWholeRecords() leaves the button enabled.
    QVERIFY(!Child<QPushButton>(dialog, "ClearBtn").isEnabled());
  }

  void recordsFillTheRowsInTableOrder() {
    QVERIFY(StoreRecords(*store_, {Rec("Solo", 12, 0, 4)}));
    {
      // The block ends this dialog before the table is replaced, so the second dialog below starts
      // from the new one.
      TFChampions dialog(*store_, &*mainWindow_);
      QStringList expected = EmptyGrid();
      expected[1] = "1|Solo|12|0|4";
      QCOMPARE(GridRows(Child<QTableWidget>(dialog, "StringGrid")), expected);
      QVERIFY(Child<QPushButton>(dialog, "ClearBtn").isEnabled());
    }

    std::vector<ChampionRecord> ten;
    QStringList expected{"N|Name|Red|Blue|Level"};
    // Levels go down in pairs from 7 to 3 and red falls as blue rises, so the records are already
    // best first. The last is 24 times "j" with 40, 9 and 3; 24 bytes is the longest name the
    // table takes.
    for (int i = 0; i < 10; ++i) {
      const std::string name = std::string(24, 'a' + i);
      ten.push_back(Rec(name, 49 - i, i, 7 - i / 2));
      expected << QString("%1|%2|%3|%4|%5")
                      .arg(i + 1)
                      .arg(QString::fromStdString(name))
                      .arg(49 - i)
                      .arg(i)
                      .arg(7 - i / 2);
    }
    QVERIFY(StoreRecords(*store_, ten));
    TFChampions dialog(*store_, &*mainWindow_);
    QCOMPARE(GridRows(Child<QTableWidget>(dialog, "StringGrid")), expected);
  }

  // Names stored as UTF-8 read in their script; names older tables hold as Latin-1 read as always.
  void namesReadInAnyScriptAndAsOldTablesHoldThem() {
    // The second and fifth names hold high bytes that do not form UTF-8, such as 0xFC followed by
    // "l", so they are read one character per byte. The other three are well-formed.
    QVERIFY(StoreRecords(*store_, {Rec("\xd0\x9e\xd0\xbb\xd1\x8f", 30, 1, 5),
                                   Rec("M\xfcller", 20, 1, 5), Rec("Zo\xc3\xab", 10, 1, 5),
                                   Rec("\xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x98\x80", 9, 1, 5),
                                   Rec("Jos\xe9 \xe0\xe8", 8, 1, 5)}));
    TFChampions dialog(*store_, &*mainWindow_);
    const QStringList rows = GridRows(Child<QTableWidget>(dialog, "StringGrid"));
    QCOMPARE(rows.mid(1, 5),
             (QStringList{QString::fromUtf8("1|Оля|30|1|5"), QString::fromUtf8("2|Müller|20|1|5"),
                          QString::fromUtf8("3|Zoë|10|1|5"), QString::fromUtf8("4|日本 😀|9|1|5"),
                          QString::fromUtf8("5|José àè|8|1|5")}));
  }

  void gridSelectsWholeRowsAndShowsNoScrollBars() {
    QVERIFY(StoreRecords(*store_, {Rec("A", 1, 1, 1), Rec("B", 1, 2, 1), Rec("C", 1, 3, 1)}));
    TFChampions dialog(*store_, &*mainWindow_);
    dialog.show();
    auto& grid = Child<QTableWidget>(dialog, "StringGrid");
    const QImage image = dialog.grab().toImage();
    // The grabbed image is measured in device pixels, so this also needs a device pixel ratio of
    // 1.
    QCOMPARE(image.size(), QSize(373, 201));
    QVERIFY(!grid.horizontalScrollBar()->isVisible());
    QVERIFY(!grid.verticalScrollBar()->isVisible());
    // Every column and row fits the viewport exactly.
    QCOMPARE(grid.horizontalHeader()->length(), grid.viewport()->width());
    QCOMPARE(grid.verticalHeader()->length(), grid.viewport()->height());

    // The row numbers are cut at the narrow first column, never elided: "10" carries more ink than
    // "1".
    auto ink = [&](int row) {
      // Grabs just the number cell of the row and counts its pixels darker than mid-grey. Row 10
      // has no record here but still shows its number.
      const QImage cell =
          grid.viewport()->grab(grid.visualRect(grid.model()->index(row, 0))).toImage();
      int dark = 0;
      for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) dark += qGray(cell.pixel(x, y)) < 128;
      }
      return dark;
    };
    // Without some ink in row 1, the comparison below could pass against a blank cell.
    QVERIFY(ink(1) > 0);
    QVERIFY2(ink(10) > ink(1), qPrintable(QString("%1 %2").arg(ink(10)).arg(ink(1))));

    auto centre = [&](int row, int column) {
      return grid.visualRect(grid.model()->index(row, column)).center();
    };
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre(1, 2));
    // The two clicks land in different columns, so the range 1 to 3 comes from whole rows and not
    // from a block of cells.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, centre(3, 1));
    QList<int> rows;
    for (const QModelIndex& index : grid.selectionModel()->selectedRows(1)) rows << index.row();
    // selectedRows() promises no order.
    std::sort(rows.begin(), rows.end());
    QCOMPARE(rows, QList<int>({1, 2, 3}));
    // The header cells never join a selection, and nothing opens for editing.
    QVERIFY(!grid.item(0, 1)->isSelected());
    QVERIFY(!grid.item(2, 0)->isSelected());
    // Double click, F2 and typing are the usual ways into an item editor, which for text would be
    // a QLineEdit inside the viewport.
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, centre(2, 1));
    QTest::keyClick(grid.viewport(), Qt::Key_F2);
    QTest::keyClicks(grid.viewport(), "zz");
    QVERIFY(!grid.viewport()->findChild<QLineEdit*>());
    QCOMPARE(grid.item(2, 1)->text(), QString("B"));
    dialog.reject();
  }

  // Whatever "Data" holds, the grid shows its whole records, ten at most, and Clear can remove it.
  void damagedTablesShowTheirWholeRecords_data() {
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<int>("rows");
    std::vector<ChampionRecord> eleven;
    // Red falls from 11 to 1, so the tenth record is "j" with red 2, the row expected at the end
    // of the test, and "k" is the one left out.
    for (int i = 0; i < 11; ++i) eleven.push_back(Rec(std::string(1, 'a' + i), 11 - i, 0, 4));
    const TableBytes elevenBytes = EncodeRecords(eleven);
    const TableBytes one = EncodeRecords(std::vector{Rec("Ann", 5, 1, 3)});
    QTest::newRow("zero length") << QByteArray() << 0;
    QTest::newRow("eleven records")
        << QByteArray(reinterpret_cast<const char*>(elevenBytes.data()), elevenBytes.size()) << 10;
    // "Bo", its zero and a single count: two counts are missing, so only Ann is whole. The length
    // 4 is given because a plain C string would end at the zero.
    QTest::newRow("cut inside the second")
        << QByteArray(reinterpret_cast<const char*>(one.data()), one.size()) +
               QByteArray("Bo\0\1", 4)
        << 1;
    // With no zero the first name never ends, so 300 bytes hold no record.
    QTest::newRow("no zero at all") << QByteArray(300, 'x') << 0;
  }
  void damagedTablesShowTheirWholeRecords() {
    QFETCH(QByteArray, plain);
    QFETCH(int, rows);
    // The rows hold plain bytes; SaveChampions() scrambles them on the way into the store.
    QVERIFY(SaveChampions(*store_, TableBytes(plain.begin(), plain.end())));
    TFChampions dialog(*store_, &*mainWindow_);
    const QStringList grid = GridRows(Child<QTableWidget>(dialog, "StringGrid"));
    const QStringList empty = EmptyGrid();
    for (int row = 1; row <= 10; ++row) {
      // Works both ways: rows up to the expected count must differ from the empty grid, and those
      // after it must match it.
      QCOMPARE(grid[row] != empty[row], row <= rows);
    }
    if (rows == 10) QCOMPARE(grid[10], QString("10|j|2|0|4"));
    QVERIFY(Child<QPushButton>(dialog, "ClearBtn").isEnabled());
  }

  void clearAnsweredNoChangesNothing() {
    QVERIFY(StoreRecords(*store_, {Rec("Solo", 12, 0, 4)}));
    const auto before = store_->ReadBytes("Data");
    DialogPrompter prompter;
    // The prompter gives this answer to the question that Clear asks.
    prompter.yes = false;
    QStringList during;
    prompter.answers.push_back([&](QDialog& dialog) {
      Press(dialog, "ClearBtn");
      QVERIFY(dialog.isVisible());
      during = GridRows(Child<QTableWidget>(dialog, "StringGrid"));
      Press(dialog, "OKBtn");
    });
    ShowChampions(&*mainWindow_, *store_);
    QCOMPARE(prompter.events,
             QStringList({"exec TFChampions", "beep",
                          "ask Warning! To clear informations about the champions?"}));
    QCOMPARE(during[1], QString("1|Solo|12|0|4"));
    // Compares the stored, scrambled bytes, so even a rewrite with other contents would show.
    QCOMPARE(store_->ReadBytes("Data"), before);
  }

  void clearAnsweredYesDeletesTheTable() {
    QVERIFY(StoreRecords(*store_, {Rec("Solo", 12, 0, 4)}));
    DialogPrompter prompter;
    prompter.yes = true;
    // Neither Accepted nor Rejected, so an answer that never ran cannot pass for a result;
    // clearEnabled starts as true for the same reason.
    int result = -1;
    prompter.answers.push_back([&](QDialog& dialog) {
      // No OK follows in this answer: a confirmed Clear is expected to close the dialog itself.
      Press(dialog, "ClearBtn");
      result = dialog.result();
    });
    QStringList reopened;
    bool clearEnabled = true;
    prompter.answers.push_back([&](QDialog& dialog) {
      reopened = GridRows(Child<QTableWidget>(dialog, "StringGrid"));
      clearEnabled = Child<QPushButton>(dialog, "ClearBtn").isEnabled();
      Press(dialog, "OKBtn");
    });
    ShowChampions(&*mainWindow_, *store_);
    QCOMPARE(result, int(QDialog::Rejected));
    // -1 means the value is gone; an emptied one would give 0.
    QCOMPARE(store_->DataSize("Data"), -1);
    ShowChampions(&*mainWindow_, *store_);
    QCOMPARE(prompter.events,
             QStringList({"exec TFChampions", "beep",
                          "ask Warning! To clear informations about the champions?",
                          "exec TFChampions"}));
    QCOMPARE(reopened, EmptyGrid());
    QVERIFY(!clearEnabled);
  }

  void refusedClearTellsThePlayerAndStaysOpen() {
    QVERIFY(StoreRecords(*store_, {Rec("Solo", 12, 0, 4)}));
    const auto before = store_->ReadBytes("Data");
    DialogPrompter prompter;
    prompter.yes = true;
    bool open = false;
    prompter.answers.push_back([&](QDialog& dialog) {
      {
        // Writes are refused only while this object lives, so the block keeps the refusal to the
        // Clear press alone.
        WritesRefused refused;
        Press(dialog, "ClearBtn");
      }
      // Read before the OK press, which closes the dialog in any case.
      open = dialog.isVisible();
      Press(dialog, "OKBtn");
    });
    ShowChampions(&*mainWindow_, *store_);
    QVERIFY(open);
    QCOMPARE(prompter.events.last(), QString("message The champions could not be cleared."));
    QCOMPARE(store_->ReadBytes("Data"), before);
    // Asks through a separate store as well, so the kept table does not rest on what store_ alone
    // reports.
    SettingsStore reopened;
    QVERIFY(reopened.OpenKey(false));
    QCOMPARE(reopened.ReadBytes("Data"), before);
  }

  // A table that cannot be read (the file swapped for a FIFO) is said as the dialog opens.
  void unreadableTableIsSaidAtOnce() {
    QVERIFY(StoreRecords(*store_, {Rec("Solo", 12, 0, 4)}));
    const QString file = store_->FileName();
    // mkfifo() fails on a path that exists, so the file has to go first.
    QVERIFY(QFile::remove(file));
    QVERIFY(mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
    DialogPrompter prompter;
    prompter.answers.push_back([&](QDialog& dialog) { Press(dialog, "OKBtn"); });
    ShowChampions(&*mainWindow_, *store_);
    // The message comes before the execution because the table is read while the dialog is built.
    // An ordinary open of a FIFO for reading would wait for a writer.
    QCOMPARE(prompter.events,
             QStringList({"message Cannot read the settings file " + file + ": it is a FIFO.",
                          "exec TFChampions"}));
    // The FIFO is removed before cleanup() closes the store.
    QVERIFY(QFile::remove(file));
  }

 private:
  // Optional, so that init() can build a fresh window for each test; it serves as parent and
  // centring reference of the dialogs.
  std::optional<QWidget> mainWindow_;
};

}  // namespace morvane

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(morvane::ChampionsDialogTest)
#include "champions_dialog_test.moc"
