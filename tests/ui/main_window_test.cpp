// The window as it opens: layout, menu, settings restored and saved, the board and the scores.
#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>

#include "ui/board_drawing.h"
#include "ui/board_view.h"
#include "ui/config_value.h"
#include "ui/startup_error.h"
#include "ui_fixture.h"

using namespace morvane;
using namespace morvane::test;

// Checks the main window against a settings store that each test gets fresh: its layout and menu,
// how the packed "Config" value is read at opening and written at closing, and how the board and
// scores are drawn. A test that needs saved settings writes "Config" first, because the TFormMain
// constructor reads it and at once stores a default if it finds nothing usable. Windows are locals
// of the tests, so they are gone before cleanup() drops the store. Tests reach the timer, state
// and drawing through Parts, and menu items and labels by object name.
class MainWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TemporaryStore> store_;

  // Looks the child up by object name and type through the whole tree below the form. A miss ends
  // the test program through qFatal, so callers use the result without a null check; renaming a
  // control in the window stops the run here.
  template <typename T>
  static T* Child(TFormMain& form, const char* name) {
    T* child = form.findChild<T*>(name);
    if (!child) qFatal("no child %s", name);
    return child;
  }
  static QAction* Action(TFormMain& form, const char* name) { return Child<QAction>(form, name); }
  // Returns the number in the menu item's name, 1 to 7, which is one more than State().Level. No
  // checked item gives -1 and more than one gives -2, so a broken exclusive group can't pass for a
  // level.
  static int CheckedLevel(TFormMain& form) {
    int checked = -1;
    for (int i = 1; i <= 7; ++i) {
      if (Action(form, qPrintable(QString("MLevel%1").arg(i)))->isChecked()) {
        if (checked != -1) return -2;
        checked = i;
      }
    }
    return checked;
  }
  // frameGeometry() counts the window manager's frame only once the window has been shown; before
  // that this is the same as the plain size.
  static QSize OuterSize(TFormMain& form) { return form.frameGeometry().size(); }

 private slots:
  // The store has to exist before a test builds a TFormMain, since the constructor already writes
  // to it. A failed check here makes Qt Test skip the test function.
  void init() {
    store_ = std::make_unique<TemporaryStore>();
    QVERIFY(store_->valid());
  }
  void cleanup() { store_.reset(); }

  void WindowAndControls() {
    TFormMain form;
    QCOMPARE(form.windowTitle(), QString("Morvane"));
    QCOMPARE(Parts(form).ClientArea()->size(), QSize(402, 282));
    // Equal minimum and maximum sizes are what make the window impossible to resize.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);

    // The score panel, bottom of the stacking order first: whether the arrow is its own cursor.
    struct Control {
      // Object name for the lookup, also used as the failure message.
      const char* name;
      // True if the control sets an arrow cursor itself, false if it inherits its parent's cursor.
      bool arrow;
    };
    const Control controls[] = {
        {"Bevel1", true},  {"Bevel2", true}, {"LBlueRat", true}, {"LRedRat", true},
        {"Label11", true}, {"LBlue", true},  {"Label1", false},
    };
    const QRect board(120, 1, 280, 280);
    // Qt keeps child widgets in stacking order, bottom first, so a higher index means nearer the
    // top. Other children may stand between the listed ones; only the relative order is checked.
    const QObjectList stacking = Parts(form).ClientArea()->children();
    int previous = -1;
    for (const Control& control : controls) {
      QWidget* widget = Child<QWidget>(form, control.name);
      QCOMPARE(widget->parentWidget(), Parts(form).ClientArea());
      // Beside the board, never over it: a control there would take the board's clicks.
      QVERIFY2(Parts(form).ClientArea()->rect().contains(widget->geometry()), control.name);
      QVERIFY2(!widget->geometry().intersects(board), control.name);
      // cursor() would also answer with an inherited shape, so the attribute is what tells an own
      // arrow from one taken over from the parent.
      QCOMPARE(widget->testAttribute(Qt::WA_SetCursor), control.arrow);
      if (control.arrow) QCOMPARE(widget->cursor().shape(), Qt::ArrowCursor);
      const int index = static_cast<int>(stacking.indexOf(widget));
      QVERIFY2(index > previous, control.name);  // bottom of the stacking order first
      previous = index;
    }
    // The panel frames everything on it; the inner frame holds the two rows of scores, each side's
    // name left of its count, Red above Blue; no two texts overlap.
    const auto geometry = [&](const char* name) { return Child<QWidget>(form, name)->geometry(); };
    for (const char* name : {"Bevel2", "Label11", "Label1", "LRedRat", "LBlue", "LBlueRat"})
      QVERIFY2(geometry("Bevel1").contains(geometry(name)), name);
    for (const char* name : {"Label1", "LRedRat", "LBlue", "LBlueRat"})
      QVERIFY2(geometry("Bevel2").contains(geometry(name)), name);
    QCOMPARE(geometry("Label1").y(), geometry("LRedRat").y());
    QCOMPARE(geometry("LBlue").y(), geometry("LBlueRat").y());
    QVERIFY(geometry("Label1").right() < geometry("LRedRat").left());
    QVERIFY(geometry("LBlue").right() < geometry("LBlueRat").left());
    QVERIFY(geometry("Label1").bottom() < geometry("LBlue").top());
    QVERIFY(geometry("Label11").bottom() < geometry("Bevel2").top());
    QCOMPARE(Child<QLabel>(form, "Label11")->text(), QString("Scores"));
    QCOMPARE(Child<QLabel>(form, "Label11")->font().pixelSize(), 24);
    QVERIFY(Child<QLabel>(form, "Label11")->font().bold());
    QVERIFY(Child<QLabel>(form, "Label11")->font().italic());
    QCOMPARE(Child<QLabel>(form, "LBlue")->text(), QString("Blue"));
    QCOMPARE(Child<QLabel>(form, "Label1")->text(), QString("Red"));
    QCOMPARE(form.font().pixelSize(), 11);

    const QTimer& timer = Parts(form).Timer();
    QCOMPARE(timer.objectName(), QString("Timer"));
    // A window that has just opened is showing no move, so the timer must be at rest with its
    // interval already set.
    QVERIFY(!timer.isActive());
    QCOMPARE(timer.interval(), 500);
  }

  void MenuBar() {
    TFormMain form;
    struct Item {
      const char* name;
      const char* text;
      const char* shortcut;
      bool checkable;
    };
    const Item items[] = {
        {"MNew", "&New", "Ctrl+G", false},
        {"MCampions", "&Champions", "", false},
        {"MExit", "&Exit", "Ctrl+X", false},
        {"M1Player1Computer", "Player and &computer", "", true},
        {"M2Players", "Two &players", "", true},
        {"MQuickPlay", "Quick play (no animated)", "", true},
        {"MAbout", "&About programm", "", false},
    };
    for (const Item& item : items) {
      QAction* action = Action(form, item.name);
      QCOMPARE(action->text(), QString(item.text));
      // An empty string makes an empty key sequence, so these rows also check that the item has no
      // shortcut.
      QCOMPARE(action->shortcut(), QKeySequence(item.shortcut));
      QCOMPARE(action->isCheckable(), item.checkable);
    }
    for (int i = 1; i <= 7; ++i) {
      QAction* level = Action(form, qPrintable(QString("MLevel%1").arg(i)));
      QCOMPARE(level->text(), QString("&%1").arg(i));
      // Exclusive groups keep one level checked at a time, which CheckedLevel() relies on.
      QVERIFY(level->actionGroup() && level->actionGroup()->isExclusive());
    }
    QVERIFY(Action(form, "M1Player1Computer")->isChecked());
    QVERIFY(!Action(form, "M2Players")->isChecked());
    // The two modes share one group and so switch each other off; quick play has no group and
    // toggles by itself.
    QCOMPARE(Action(form, "M2Players")->actionGroup(),
             Action(form, "M1Player1Computer")->actionGroup());
    QVERIFY(!Action(form, "MQuickPlay")->actionGroup());

    QStringList menus;
    QStringList gameItems;
    for (QAction* menu : form.menuBar()->actions()) menus << menu->text();
    QCOMPARE(menus, QStringList({"&Game", "&Options", "Level", "&?"}));
    for (QAction* item : Child<QMenu>(form, "MGame")->actions())
      gameItems << (item->isSeparator() ? QString("-") : item->text());
    // The aids' items follow, behind a separator of their own.
    QCOMPARE(gameItems.mid(0, 5), QStringList({"&New", "&Champions", "-", "&Exit", "-"}));
  }

  void FirstRunWritesZeroAndDefaults() {
    QVERIFY(!TemporaryStore::ReadConfig());
    TFormMain form;
    // Read while the window is still open: the zero comes from the constructor, not from closing.
    QCOMPARE(TemporaryStore::ReadConfig(), std::optional<std::uint32_t>(0));
    QCOMPARE(CheckedLevel(form), 1);
    QVERIFY(!Action(form, "MQuickPlay")->isChecked());
    QCOMPARE(Parts(form).State().Level, 0);
  }

  void UnreadableConfigIsRewritten() {
    {
      // The inner block ends the store's life before the window opens the same settings.
      SettingsStore store;
      store.OpenKey(true);
      store.WriteBytes("Config", "not a number");
    }
    TFormMain form;
    QCOMPARE(TemporaryStore::ReadConfig(), std::optional<std::uint32_t>(0));
    QCOMPARE(CheckedLevel(form), 1);
  }

  // The rows show the packing: x in the low 14 bits and y in the next 14, both signed, then three
  // bits for the level counted from 0, and quick play in the top bit. In 0xA00C8064 the low bits
  // are 0x64 = 100, the next 0x32 = 50, and the top four are 1010: quick play on, level 2, which
  // is MLevel3. In 0x6FFEFFF6 they are 0x3FF6 = -10, 0x3FFB = -5 and 0110: quick play off, level
  // 6, which is MLevel7.
  void RestoresAndSaves_data() {
    QTest::addColumn<quint32>("saved");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<int>("menuLevel");
    QTest::addColumn<bool>("quick");
    QTest::newRow("zero") << 0u << QPoint(0, 0) << 1 << false;
    QTest::newRow("100,50 MLevel3 quick") << 0xA00C8064u << QPoint(100, 50) << 3 << true;
    QTest::newRow("-10,-5 MLevel7") << 0x6FFEFFF6u << QPoint(-10, -5) << 7 << false;
  }
  void RestoresAndSaves() {
    QFETCH(quint32, saved);
    QFETCH(QPoint, place);
    QFETCH(int, menuLevel);
    QFETCH(bool, quick);
    TemporaryStore::WriteConfig(saved);
    {
      TFormMain form;
      QCOMPARE(form.pos(), place);
      QCOMPARE(CheckedLevel(form), menuLevel);
      QCOMPARE(Parts(form).State().Level, menuLevel - 1);
      QCOMPARE(Action(form, "MQuickPlay")->isChecked(), quick);
      TemporaryStore::WriteConfig(0x12345);  // so the close must write it again
      QVERIFY(form.close());
    }
    QCOMPARE(TemporaryStore::ReadConfig(), std::optional<std::uint32_t>(saved));
  }

  // A "Config" refused at close is told to the player, with the reason; the file stays.
  void RefusedSaveIsSaid() {
    // Opening the window writes "Config" as 0, so the file exists by the time its write permission
    // is taken away, and 0 is what must still be there at the end.
    TFormMain form;
    form.move(100, 50);
    const QString file = store_->SettingsFile();
    QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner));
    RecordingPrompter prompter;
    // The close is accepted even though saving fails; the player gets the message but isn't kept
    // in the window.
    QVERIFY(form.close());
    QCOMPARE(prompter.events,
             QStringList("message The level, quick play and the window's place could not be "
                         "kept.\nCannot write the settings file " +
                         file + ": it is read-only."));
    QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(TemporaryStore::ReadConfig(), std::optional<std::uint32_t>(0));
  }

  void SavesWhatThePlayerChanged() {
    {
      TFormMain form;
      form.move(100, 50);
      Action(form, "MLevel3")->trigger();
      Action(form, "MQuickPlay")->trigger();
      Action(form, "M2Players")->trigger();
      form.close();
    }
    QCOMPARE(TemporaryStore::ReadConfig(), std::optional<std::uint32_t>(0xA00C8064u));
    // A second window on the same store shows what survives: place, level and quick play come
    // back, while the mode returns to playing the computer.
    TFormMain again;
    QCOMPARE(again.pos(), QPoint(100, 50));
    QCOMPARE(CheckedLevel(again), 3);
    QVERIFY(again.findChild<QAction*>("MQuickPlay")->isChecked());
    QVERIFY(again.findChild<QAction*>("M1Player1Computer")->isChecked());  // mode not saved
  }

  // Three bits can hold 0 to 7 but the menu has seven levels, 0 to 6 in the state. The spare value
  // 7 must fall back to level 0 instead of leaving no item checked.
  void LevelBitsSevenGiveLevelOne() {
    TemporaryStore::WriteConfig(0x70000000u);
    TFormMain form;
    QCOMPARE(CheckedLevel(form), 1);
    QCOMPARE(Parts(form).State().Level, 0);
  }

  void PlacesOffTheScreenAreCentred_data() {
    QTest::addColumn<bool>("offRight");
    QTest::newRow("left = SW - W") << true;
    // Signed 14 bits reach only 8191, so 9000 wraps to 9000 - 16384 = -7384, far off the left
    // side.
    QTest::newRow("Left 9000, read back as -7384") << false;
  }
  void PlacesOffTheScreenAreCentred() {
    QFETCH(bool, offRight);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    QSize outer;
    {
      // This probe also opens on the test's store, so it is measured before the wanted "Config" is
      // written.
      TFormMain probe;
      outer = OuterSize(probe);
    }
    // At SW - W the window's right edge just meets the screen's, and that already counts as off
    // the screen.
    const int left = offRight ? screen.width() - outer.width() : 9000;
    TemporaryStore::WriteConfig(PackConfig({left, 10, 0, false}));
    TFormMain form;
    QCOMPARE(form.pos(),
             QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2));
  }

  // Once shown, the offscreen platform puts a frame of its own round the window, as a window
  // manager does: the saved place is judged again with it. Before the frame was ignored, and a
  // left of exactly SW - W stayed put with the window's right edge off the screen.
  static QSize ShownOuterSize() {
    TFormMain probe;
    probe.show();
    // The frame is known only after the window system has shown the window. If that times out, the
    // invalid default size is returned, which can't match a real window's in the comparison of
    // outer sizes.
    if (!QTest::qWaitForWindowExposed(&probe)) return {};
    return OuterSize(probe);
  }
  void SavedPlaceIsJudgedWithTheFrameOnceShown_data() {
    QTest::addColumn<QPoint>("saved");
    QTest::addColumn<bool>("kept");
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // A data function runs before init(): without a store of its own the probe would write into
    // the folder the last test's store has just removed, and leave it behind.
    const TemporaryStore probeStore;
    const QSize outer = ShownOuterSize();
    // The limits are strict: left + W must be less than SW, and likewise for the height. With a
    // screen 800 wide and a window 410 wide, for example, a left of 390 is centred and 389 is
    // kept.
    const int right = screen.width() - outer.width();
    const int bottom = screen.height() - outer.height();
    QTest::newRow("left = SW - W") << QPoint(right, 10) << false;
    QTest::newRow("left = SW - W - 1") << QPoint(right - 1, 10) << true;
    QTest::newRow("top = SH - H") << QPoint(10, bottom) << false;
    QTest::newRow("top = SH - H - 1") << QPoint(10, bottom - 1) << true;
    QTest::newRow("-10, -5") << QPoint(-10, -5) << true;
    QTest::newRow("-400, -290: the title bar off the top") << QPoint(-400, -290) << false;
  }
  void SavedPlaceIsJudgedWithTheFrameOnceShown() {
    QFETCH(QPoint, saved);
    QFETCH(bool, kept);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const QSize outer = ShownOuterSize();
    // Written after the probe has come and gone, because the probe opens on the same store.
    TemporaryStore::WriteConfig(PackConfig({saved.x(), saved.y(), 0, false}));
    TFormMain form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Without a frame the outer size equals the inner one, and the rows would say nothing about
    // judging the place with it. The margins can be asked for only after the window is shown.
    if (form.windowHandle()->frameMargins().isNull()) QSKIP("this platform reports no frame");
    QCOMPARE(OuterSize(form), outer);
    QVERIFY(outer.width() > form.width());
    const QPoint centred((screen.width() - outer.width()) / 2,
                         (screen.height() - outer.height()) / 2);
    // pos() is the corner of the frame, not of the contents, so it compares directly with a centre
    // worked out from the outer size.
    QCOMPARE(form.pos(), kept ? saved : centred);
  }

  void StoreThatCannotBeMadeFailsTheStart() {
    // Below a device no folder can be made, whoever runs the test.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, "/dev/null/settings");
    // setPath() affects only settings objects made after it, so the path is changed before the
    // constructor runs. The constructor must throw rather than give a window that can't keep its
    // settings.
    QVERIFY_THROWS_EXCEPTION(StartupError, TFormMain());
  }

  void InitialBoardAndScores() {
    TFormMain form;
    for (int cell = 0; cell < kCells; ++cell) {
      // Cells run row by row, seven to a row, so 0, 6, 42 and 48 are the corners. Red's plain tile
      // is 2, Blue's is 1 and an empty cell's is 0.
      const int expected = (cell == 0 || cell == 48) ? 2 : (cell == 6 || cell == 42) ? 1 : 0;
      QVERIFY2(ShowsTile(form, cell, expected),
               qPrintable(QString("cell %1 shows %2").arg(cell).arg(TileShown(form, cell))));
    }
    QCOMPARE(Child<QLabel>(form, "LRedRat")->text(), QString("2"));
    QCOMPARE(Child<QLabel>(form, "LBlueRat")->text(), QString("2"));
  }

  void SelectionTiles_data() {
    // Selecting turns Red's tile 2 into 4 and Blue's 1 into 3; an empty cell keeps tile 0 even if
    // the state calls it selected.
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("selectedTile");
    QTest::newRow("red at 24") << 24 << 4;
    QTest::newRow("blue at 42") << 42 << 3;
    QTest::newRow("empty cell 10") << 10 << 0;
  }
  // The drawing on a state of its own: no game selects an empty cell.
  void SelectionTiles() {
    QFETCH(int, selected);
    QFETCH(int, selectedTile);
    GameState state;
    SetInitialPosition(state);
    // The opening position has nothing at 24, so the red row needs this piece; the blue row uses
    // the piece already at 42.
    state.Board[24] = kRed;
    state.Selected = static_cast<std::int8_t>(selected);
    QWidget window;
    BoardView board(&window);
    QLabel red(&window);
    QLabel blue(&window);
    BoardDrawing drawing(BoardDrawing::SpriteStrip(), state, window, board, red, blue);
    drawing.DrawBoard();
    for (int cell = 0; cell < kCells; ++cell) {
      const int plain = TileOfValue(state.Board[cell]);
      const int expected = cell == selected ? selectedTile : plain;
      // Reads the drawing's own canvas, as this window is never shown. QImage's comparison fails
      // if the formats differ, even for equal pixels, hence the conversion.
      const QImage drawn =
          drawing.Canvas().copy(CellRect(cell)).toImage().convertToFormat(QImage::Format_RGB32);
      QVERIFY2(drawn == Tile(expected), qPrintable(QString("cell %1").arg(cell)));
    }
  }

  void ScoresCountTheBoard_data() {
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("blue");
    QTest::newRow("2 and 2") << 2 << 2;
    QTest::newRow("red gone") << 0 << 17;
    QTest::newRow("full board of red") << 49 << 0;
    QTest::newRow("mixed") << 30 << 19;
  }
  void ScoresCountTheBoard() {
    QFETCH(int, red);
    QFETCH(int, blue);
    TFormMain form;
    BoardCells board{};
    // Red fills from cell 0 upwards and Blue from 48 downwards, so the counts hold only while red
    // + blue is at most 49. With 30 and 19, Red takes 0 to 29 and Blue 30 to 48, and the board is
    // full.
    for (int i = 0; i < red; ++i) board[i] = kRed;
    for (int i = 0; i < blue; ++i) board[48 - i] = kBlue;
    Parts(form).Turns().SetUpPosition(board, kRed);
    QCOMPARE(Child<QLabel>(form, "LRedRat")->text(), QString::number(red));
    QCOMPARE(Child<QLabel>(form, "LBlueRat")->text(), QString::number(blue));
  }

  void DrawingShowsAtOnceAndRepaintKeepsIt() {
    TFormMain form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The arguments are tile, then cell. Cell 24 is empty in the state, so tile 7 exists only in
    // the drawing: a repaint that went back to the state would lose it, while DrawBoard() does go
    // back and restores tile 0.
    Parts(form).Drawing().DrawTile(7, 24);
    QVERIFY(ShowsTile(form, 24, 7));
    Parts(form).ClientArea()->repaint();
    QVERIFY(ShowsTile(form, 24, 7));  // the repaint shows the board as drawn
    Parts(form).Drawing().DrawBoard();
    QVERIFY(ShowsTile(form, 24, 0));
  }

 private:
  // Gives the unselected tile only, and takes anything that is neither kEmpty nor kRed as Blue.
  // SelectionTiles() puts in the expected tile for the selected cell itself.
  static int TileOfValue(std::uint8_t value) { return value == kEmpty ? 0 : value == kRed ? 2 : 1; }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
