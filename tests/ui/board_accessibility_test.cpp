// The board as assistive technology sees it through Qt's own interfaces: a 7 x 7 table of named
// cells, their states, and the events that follow the cursor, the moves and the new games.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <vector>

#include "board_keys.h"
#include "ui/board_announcements.h"
#include "ui/board_texts.h"
#include "ui/translators.h"
#include "ui_fixture.h"

using namespace morvane;
using namespace morvane::test;

namespace {

struct Caught {
  QAccessible::Event type;
  QObject* object;
  int child;
  QString shown;             // for a notification that shows: the text of the label inside it
  bool inStatusBar = false;  // the notification's: Orca then speaks it without its role's name
};

std::vector<Caught> caught;

void Catch(QAccessibleEvent* event) {
  QString shown;
  bool inStatusBar = false;
  if (event->type() == QAccessible::ObjectShow) {
    QAccessibleInterface* item = event->accessibleInterface();
    if (item && item->role() == QAccessible::Notification) {
      inStatusBar = item->parent() && item->parent()->role() == QAccessible::StatusBar;
      // A reader speaks the labels inside, and the item's name, which stays empty.
      if (!item->text(QAccessible::Name).isEmpty())
        shown = "name: " + item->text(QAccessible::Name);
      for (int i = 0; i < item->childCount(); ++i) shown += item->child(i)->text(QAccessible::Name);
      if (shown.isEmpty()) shown = "(empty)";
    }
  }
  caught.push_back({event->type(), event->object(), event->child(), shown, inStatusBar});
}

}  // namespace

class BoardAccessibilityTest : public QObject, WindowFixture {
  Q_OBJECT

  QAccessibleInterface* Table() {
    return QAccessible::queryAccessibleInterface(Parts(form()).BoardWidget());
  }
  QAccessibleInterface* Cell(int cell) {
    return Table()->tableInterface()->cellAt(RowOf(cell), ColOf(cell));
  }
  QString Name(int cell) { return Cell(cell)->text(QAccessible::Name); }
  QString Does(int cell) { return Cell(cell)->text(QAccessible::Description); }
  QString Description() { return Table()->text(QAccessible::Description); }

  // The cells named in events of `type` caught since the last clear, in board order.
  QList<int> CaughtCells(QAccessible::Event type) {
    QList<int> cells;
    for (const Caught& event : caught)
      if (event.type == type && event.object == Parts(form()).BoardWidget() && event.child >= 0)
        cells << event.child;
    std::sort(cells.begin(), cells.end());
    return cells;
  }
  // The cells renamed since the last clear, each once.
  QList<int> RenamedCells() {
    QList<int> cells = CaughtCells(QAccessible::NameChanged);
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
  }
  // What a screen reader was given to speak since the last clear, in order.
  QStringList News() {
    QStringList news;
    for (const Caught& event : caught)
      if (!event.shown.isEmpty()) news << event.shown;
    return news;
  }
  int CaughtCount(QAccessible::Event type, QObject* object) {
    int count = 0;
    for (const Caught& event : caught) count += event.type == type && event.object == object;
    return count;
  }

  // The next side's move through the keys, shown to its end.
  void PlayByKeys(int from, int to) {
    if (from != kNoCell) KeyClick(form(), from);
    KeyClick(form(), to);
    TickToTheEnd();
  }

 private slots:
  void initTestCase() {
    // No reader listens offscreen: the handler stands in for the bridge to one.
    QAccessible::installUpdateHandler(Catch);
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
  }
  void init() {
    OpenAll();
    Trigger("M2Players");
    caught.clear();
  }
  void cleanup() {
    CloseAll();
    InstallTranslators({});
  }

  void ATableOfSevenBySevenNamedCells() {
    QAccessibleInterface* table = Table();
    QVERIFY(table && table->isValid());
    // A group that offers the table interface, not a table: Orca would read whole rows.
    QCOMPARE(table->role(), QAccessible::Grouping);
    QCOMPARE(table->text(QAccessible::Name), QString("Board"));
    QCOMPARE(table->childCount(), 49);
    QAccessibleTableInterface* grid = table->tableInterface();
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 7);
    QCOMPARE(grid->columnCount(), 7);
    QCOMPARE(grid->cellAt(7, 0), nullptr);
    QCOMPARE(grid->cellAt(0, -1), nullptr);
    for (int cell = 0; cell < kCells; ++cell) {
      QAccessibleInterface* item = Cell(cell);
      QVERIFY(item && item->isValid());
      QCOMPARE(item->role(), QAccessible::Cell);
      QCOMPARE(item->parent(), table);
      QCOMPARE(table->child(cell), item);
      QCOMPARE(table->indexOfChild(item), cell);
      QAccessibleTableCellInterface* place = item->tableCellInterface();
      QVERIFY(place);
      QCOMPARE(place->rowIndex(), RowOf(cell));
      QCOMPARE(place->columnIndex(), ColOf(cell));
      QCOMPARE(place->rowExtent(), 1);
      QCOMPARE(place->table(), table);
      // Where a reader points is where the cell is drawn.
      QCOMPARE(
          item->rect(),
          QRect(Parts(form()).ClientArea()->mapToGlobal(CellRect(cell).topLeft()), QSize(40, 40)));
      QCOMPARE(table->childAt(item->rect().center().x(), item->rect().center().y()), item);
    }
    const struct {
      int cell;
      const char* name;
    } names[] = {{0, "a1, Red"},   {6, "g1, Blue"}, {16, "c3, empty"},
                 {42, "a7, Blue"}, {48, "g7, Red"}, {11, "e2, empty"}};
    for (const auto& n : names) QCOMPARE(Name(n.cell), QString(n.name));
  }

  // What a click would do, for the side to move; the selected piece reads as selected.
  void CellsSayWhatAClickWouldDo() {
    const struct {
      int cell;
      const char* does;
    } before[] = {{0, "select"},  {1, "clone here"}, {8, "clone here"}, {2, "no move"},
                  {6, "no move"}, {24, "no move"},   {48, "select"}};
    for (const auto& c : before) QCOMPARE(Does(c.cell), QString(c.does));
    QVERIFY(!Cell(0)->state().selected);
    QCOMPARE(Table()->tableInterface()->selectedCellCount(), 0);

    KeyClick(form(), 0);
    QVERIFY(Cell(0)->state().selected);
    QVERIFY(!Cell(48)->state().selected);
    QCOMPARE(CaughtCells(QAccessible::StateChanged), QList<int>({0}));
    QCOMPARE(CaughtCells(QAccessible::SelectionAdd), QList<int>({0}));
    QCOMPARE(Table()->tableInterface()->selectedCells(), QList<QAccessibleInterface*>{Cell(0)});
    const struct {
      int cell;
      const char* does;
    } selected[] = {{2, "jump here"}, {14, "jump here"}, {16, "jump here"},        {1, "no move"},
                    {24, "no move"},  {48, "select"},    {0, "drop the selection"}};
    for (const auto& c : selected) QCOMPARE(Does(c.cell), QString(c.does));
    QCOMPARE(Name(0), QString("a1, Red, selected"));
    QCOMPARE(Name(48), QString("g7, Red"));
    // Another piece, by the mouse: both cells change state.
    caught.clear();
    ClickCell(form(), 48);
    QCOMPARE(CaughtCells(QAccessible::StateChanged), QList<int>({0, 48}));
    QCOMPARE(CaughtCells(QAccessible::SelectionRemove), QList<int>({0}));
    QCOMPARE(CaughtCells(QAccessible::SelectionAdd), QList<int>({48}));
    QCOMPARE(RenamedCells(), QList<int>({0, 48}));
    // The reader's focus is on the cursor's cell, elsewhere: the pointer's selection is news.
    QCOMPARE(News(), QStringList({"g7, Red, selected"}));
    caught.clear();
    Key(form(), Qt::Key_Escape);
    QCOMPARE(Name(48), QString("g7, Red"));
    QCOMPARE(News(), QStringList({"unselected"}));  // but not of Escape's
    QCOMPARE(CaughtCells(QAccessible::StateChanged), QList<int>({48}));
    QCOMPARE(CaughtCells(QAccessible::SelectionRemove), QList<int>({48}));
    QCOMPARE(CaughtCells(QAccessible::SelectionAdd), QList<int>());
    QVERIFY(!Cell(48)->state().selected);
    caught.clear();
    Key(form(), Qt::Key_Escape);  // nothing selected: nothing to tell
    QCOMPARE(News(), QStringList());
    KeyClick(form(), 0);

    // While a move is shown nothing is offered; then Blue's pieces are.
    KeyClick(form(), 2);
    QVERIFY(Parts(form()).Timer().isActive());
    for (int cell = 0; cell < kCells; ++cell) QCOMPARE(Does(cell), QString("no move"));
    TickToTheEnd();
    QCOMPARE(Does(6), QString("select"));
    QCOMPARE(Does(5), QString("clone here"));
    QCOMPARE(Does(48), QString("no move"));
  }

  // Orca speaks a selection's change of state after Space alone: Return's is news.
  void ReturnsSelectionIsNewsSpacesIsNot() {
    KeyTo(form(), 0);
    caught.clear();
    Key(form(), Qt::Key_Space);
    QVERIFY(Cell(0)->state().selected);
    Key(form(), Qt::Key_Space);
    QCOMPARE(News(), QStringList());
    Key(form(), Qt::Key_Return);
    QVERIFY(Cell(0)->state().selected);
    QCOMPARE(News(), QStringList({"a1, Red, selected"}));
    caught.clear();
    Key(form(), Qt::Key_Return);
    QVERIFY(!Cell(0)->state().selected);
    QCOMPARE(News(), QStringList({"unselected"}));
  }

  // Left and Right move between the menus; the menu reached is named after its item, which the
  // reader speaks first. A menu opened from the board is the one its key named.
  void MenusReachedByArrowsAreNamed() {
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
      QWidget* to = QApplication::activePopupWidget();
      if (!to) to = QApplication::focusWidget();
      QTest::keyClick(to, key, modifiers);
      QTest::qWait(20);
    };
    press(Qt::Key_O, Qt::AltModifier);
    QVERIFY(QApplication::activePopupWidget());
    QCOMPARE(News(), QStringList());
    press(Qt::Key_Right);
    QCOMPARE(News(), QStringList({"Level menu."}));
    press(Qt::Key_Left);
    QCOMPARE(News(), QStringList({"Level menu.", "Options menu."}));
    press(Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(News().size(), 2);
  }

  // Every piece of news is a notification in a status bar, which Orca speaks without first
  // saying "notification".
  void NewsComesFromTheStatusBar() {
    KeyClick(form(), 1);
    TickToTheEnd();
    ClickCell(form(), 6);
    QCOMPARE(News(),
             QStringList({"Red cloned to b1. Blue to move. Red 3, Blue 2.", "g1, Blue, selected"}));
    for (const Caught& event : caught)
      if (!event.shown.isEmpty()) QVERIFY2(event.inStatusBar, qPrintable(event.shown));
  }

  // Against the computer Red's news is the move alone: the answer, with the score, follows.
  void AgainstTheComputerNothingIsOfferedOnItsTurn() {
    Trigger("M1Player1Computer");
    caught.clear();
    KeyClick(form(), 1);
    TickToTheEnd();
    QCOMPARE(state().Turn, kBlue);
    QCOMPARE(News(), QStringList({"Red cloned to b1."}));
    for (int cell = 0; cell < kCells; ++cell) QCOMPARE(Does(cell), QString("no move"));
    QTRY_VERIFY_WITH_TIMEOUT(!Parts(form()).Searching(), 10000);
    TickToTheEnd();
    QCOMPARE(Does(0), QString("select"));
    QCOMPARE(News().size(), 2);
    const PieceCounts counts = CountPieces(state().Board);
    QVERIFY2(News().back().startsWith("Blue "), qPrintable(News().back()));
    QVERIFY2(News().back().endsWith(
                 QString(". Red to move. Red %1, Blue %2.").arg(counts.red).arg(counts.blue)),
             qPrintable(News().back()));
  }

  void FocusFollowsTheKeyboardCursor() {
    QVERIFY(Parts(form()).BoardWidget()->hasFocus());
    QCOMPARE(Table()->focusChild(), Cell(0));
    QVERIFY(Cell(0)->state().focused);
    Key(form(), Qt::Key_Right);
    Key(form(), Qt::Key_Down);
    QCOMPARE(CaughtCells(QAccessible::Focus), QList<int>({1, 8}));
    QCOMPARE(caught.back().child, 8);
    QVERIFY(Cell(8)->state().focused);
    QVERIFY(!Cell(0)->state().focused);
    QCOMPARE(Table()->focusChild(), Cell(8));
    caught.clear();
    Key(form(), Qt::Key_Left);
    Key(form(), Qt::Key_Left);  // at the edge: no move, no event
    QCOMPARE(CaughtCells(QAccessible::Focus), QList<int>({7}));

    // Without the focus no cell is focused; with it back, the cursor's cell is announced.
    Parts(form()).BoardWidget()->clearFocus();
    QVERIFY(!Cell(7)->state().focused);
    QCOMPARE(Table()->focusChild(), nullptr);
    caught.clear();
    Parts(form()).BoardWidget()->setFocus();
    QTRY_COMPARE(CaughtCells(QAccessible::Focus), QList<int>({7}));
    QVERIFY(Cell(7)->state().focused);
  }

  // S says the whole state at once, in the player's language: each side's last move, the older
  // first, whose turn it is, the score and the level, or that two people play.
  void TheStateIsSaidWhenAskedFor_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("en") << "en"
                        << QStringList{
                               "New game. Red to move. Red 2, Blue 2. Two players.",
                               "Red cloned to b2. Blue to move. Red 3, Blue 2. Two players.",
                               "Red cloned to b2. Blue jumped from g1 to e1. Red to move. "
                               "Red 3, Blue 2. Two players.",
                               "Blue jumped from g1 to e1. Red jumped from b2 to d2 and "
                               "turned 1 piece. Blue to move. Red 4, Blue 1. Two players.",
                               "New game. Red to move. Red 2, Blue 2. Level 3."};
    QTest::newRow("ru") << "ru"
                        << QStringList{
                               "Новая игра. Ходят Красные. Красные 2, Синие 2. Два игрока.",
                               "Красные клонировали на b2. Ходят Синие. Красные 3, Синие 2. Два "
                               "игрока.",
                               "Красные клонировали на b2. Синие прыгнули с g1 на e1. Ходят "
                               "Красные. Красные 3, Синие 2. Два игрока.",
                               "Синие прыгнули с g1 на e1. Красные прыгнули с b2 на d2 и "
                               "перевернули 1 фишку. Ходят Синие. Красные 4, Синие 1. Два игрока.",
                               "Новая игра. Ходят Красные. Красные 2, Синие 2. Уровень 3."};
  }
  void TheStateIsSaidWhenAskedFor() {
    QFETCH(QString, language);
    QFETCH(QStringList, said);
    InstallTranslators({language});
    Trigger("MNew");
    QStringList heard;
    const auto ask = [&] {
      caught.clear();
      Key(form(), Qt::Key_S);
      heard << News();
    };
    ask();
    PlayByKeys(kNoCell, 8);
    ask();
    PlayByKeys(6, 4);
    ask();
    PlayByKeys(8, 10);
    ask();
    Trigger("M1Player1Computer");
    Trigger("MLevel3");
    ask();
    QCOMPARE(heard, said);
  }

  // A selection the pointer makes or drops is said, wherever the keyboard cursor is.
  void ThePointersSelectionIsSaid() {
    caught.clear();
    ClickCell(form(), 0);
    ClickCell(form(), 0);  // the selected piece again: dropped
    ClickCell(form(), 0);
    QTest::mouseClick(Parts(form()).ClientArea(), Qt::RightButton, {}, CellCentre(24));
    QTest::mouseClick(Parts(form()).ClientArea(), Qt::RightButton, {}, CellCentre(24));  // nothing
    ClickCell(form(), 24);  // no move there: nothing changes
    QCOMPARE(News(),
             (QStringList{"a1, Red, selected", "unselected", "a1, Red, selected", "unselected"}));
  }

  // A key that cannot play says why, and the arrows go on reading the board.
  void KeysThatCannotPlaySayWhy() {
    caught.clear();
    KeyClick(form(), 8);  // two players: Red's move is shown
    Key(form(), Qt::Key_Space);
    Key(form(), Qt::Key_Right);
    QCOMPARE(Name(9), QString("c2, empty"));
    QCOMPARE(Does(9), QString("no move"));
    QCOMPARE(News(), QStringList({"A move is being shown: wait for its end."}));
    TickToTheEnd();
    Trigger("M1Player1Computer");
    KeyClick(form(), 8);
    TickToTheEnd();
    QVERIFY(Parts(form()).Searching() || state().AnimStep != 0);
    caught.clear();
    Key(form(), Qt::Key_Escape);
    Key(form(), Qt::Key_Down);
    QCOMPARE(CaughtCells(QAccessible::Focus), QList<int>({15}));
    QCOMPARE(News(), QStringList({"The computer is moving: wait for its move."}));
    QTRY_VERIFY_WITH_TIMEOUT(!Parts(form()).Searching(), 10000);
    TickToTheEnd();
  }

  // A checkable item chosen says its new state, before the new game it may start.
  void AChosenMenuItemSaysItsState() {
    caught.clear();
    Trigger("MQuickPlay");
    Trigger("MQuickPlay");
    Trigger("M1Player1Computer");
    Trigger("MLevel5");
    QCOMPARE(News(),
             (QStringList{"Quick play (no animated) checked.",
                          "Quick play (no animated) not checked.", "Player and computer checked.",
                          "New game. Red to move.", "Level 5 checked.", "New game. Red to move."}));
  }

  // After each move the cells that changed are renamed, and the board tells what happened.
  void MovesRenameTheirCellsAndAreTold() {
    QCOMPARE(Description(), QString("New game. Red to move."));
    PlayByKeys(kNoCell, 8);
    QCOMPARE(CaughtCells(QAccessible::NameChanged), QList<int>({8}));
    QCOMPARE(CaughtCount(QAccessible::DescriptionChanged, Parts(form()).BoardWidget()), 1);
    QCOMPARE(Description(), QString("Red cloned to b2. Blue to move."));
    QCOMPARE(News(), QStringList({"Red cloned to b2. Blue to move. Red 3, Blue 2."}));
    QCOMPARE(Name(8), QString("b2, Red"));

    caught.clear();
    PlayByKeys(6, 4);
    QCOMPARE(Description(), QString("Blue jumped from g1 to e1. Red to move."));
    QCOMPARE(RenamedCells(), QList<int>({4, 6}));
    QCOMPARE(News(), QStringList({"Blue jumped from g1 to e1. Red to move. Red 3, Blue 2."}));

    // Red on 0 and 8; Blue on 4, 42. Red jumps 8 -> 10: next to 4, which turns.
    caught.clear();
    PlayByKeys(8, 10);
    QCOMPARE(Description(), QString("Red jumped from b2 to d2 and turned 1 piece. Blue to move."));
    QCOMPARE(RenamedCells(), QList<int>({4, 8, 10}));
    QCOMPARE(Name(4), QString("e1, Red"));

    caught.clear();
    PlayByKeys(kNoCell, 43);
    QCOMPARE(Description(), QString("Blue cloned to b7. Red to move."));
    QCOMPARE(CaughtCells(QAccessible::NameChanged), QList<int>({43}));

    caught.clear();
    Trigger("MNew");
    QCOMPARE(Description(), QString("New game. Red to move."));
    QCOMPARE(News(), QStringList({"New game. Red to move."}));
    QCOMPARE(CaughtCells(QAccessible::NameChanged), QList<int>({4, 6, 10, 43}));
    QCOMPARE(Name(6), QString("g1, Blue"));
  }

  // The window showing shows the first game's news once, and no empty notification.
  void AWindowOpeningSaysItsFirstGameOnce() {
    CloseAll();
    caught.clear();
    OpenAll();
    QTest::qWait(50);
    QCOMPARE(News(), QStringList({"New game. Red to move."}));
    // Each news item shows only for its own news.
    caught.clear();
    for (int i = 0; i < 4; ++i) Trigger("MNew");
    QCOMPARE(News(), QStringList(4, "New game. Red to move."));
  }

  // A reader switched on while the window is active reads the board, whose description holds
  // the news: the news is not shown again.
  void AReaderSwitchedOnLateHearsTheNewsOnce() {
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    CloseAll();
    platform->setActive(false);
    OpenAll();
    QVERIFY(form().isActiveWindow());
    caught.clear();
    platform->setActive(true);
    QTest::qWait(1500);  // past the time a reader is given to take the program in
    QCOMPARE(News(), QStringList());
    QCOMPARE(Description(), QString("New game. Red to move."));
  }

  void MoreThanOnePieceTurned() {
    StartFrom(MakeBoard({30, 33, 39}, {8, 9, 15, 40}));
    Parts(form()).Announcements().Announce("Red to move.");
    PlayByKeys(30, 16);
    QCOMPARE(Description(), QString("Red jumped from c5 to c3 and turned 3 pieces. Blue to move."));
    PlayByKeys(kNoCell, 32);
    QCOMPARE(Description(), QString("Blue cloned to e5 and turned 2 pieces. Red to move."));
  }

  // The end is told before the message that ends the game, with the score; the board says so.
  void TheEndIsToldBeforeTheMessage() {
    StartFrom(MakeBoard({0}, {8}));
    Parts(form()).Announcements().Announce("Red to move.");
    QString toldAtTheMessage;
    prompter_->onMessage = [&] { toldAtTheMessage = Description(); };
    caught.clear();
    PlayByKeys(kNoCell, 1);  // turns Blue's last piece
    QCOMPARE(prompter_->events, QStringList({"message Game over!"}));
    QCOMPARE(toldAtTheMessage,
             QString("Red cloned to b1 and turned 1 piece. Game over. Red 3, Blue 0."));
    QCOMPARE(News(), QStringList({"Red cloned to b1 and turned 1 piece. Game over. Red 3, Blue 0.",
                                  "New game. Red to move."}));
  }

  void ScoresReadWithTheirSide() {
    auto* red = form().findChild<QLabel*>("LRedRat");
    auto* blue = form().findChild<QLabel*>("LBlueRat");
    auto name = [](QLabel* label) {
      return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
    };
    QCOMPARE(name(red), QString("Red: 2"));
    QCOMPARE(name(blue), QString("Blue: 2"));
    PlayByKeys(kNoCell, 1);
    QCOMPARE(name(red), QString("Red: 3"));
    QCOMPARE(CaughtCount(QAccessible::NameChanged, red), 1);
    QCOMPARE(CaughtCount(QAccessible::NameChanged, blue), 0);
    Trigger("MNew");
    QCOMPARE(name(red), QString("Red: 2"));
    QCOMPARE(red->text(), QString("2"));  // what the eye reads stays as it was
  }

  // The board speaks the desktop's language, plural forms included.
  void SpeaksTheLanguage() {
    InstallTranslators({"ru"});
    form_.reset();
    OpenWindow();
    QCOMPARE(Table()->text(QAccessible::Name), QString("Доска"));
    QCOMPARE(Name(0), QString("a1, Красные"));
    QCOMPARE(Does(1), QString("клонировать сюда"));
    QCOMPARE(Description(), QString("Новая игра. Ходят Красные."));
    const struct {
      int turned;
      const char* told;
    } cases[] = {{1, "Синие клонировали на e5 и перевернули 1 фишку. Ходят Красные."},
                 {2, "Синие клонировали на e5 и перевернули 2 фишки. Ходят Красные."},
                 {5, "Синие клонировали на e5 и перевернули 5 фишек. Ходят Красные."},
                 {21, "Синие клонировали на e5 и перевернули 21 фишку. Ходят Красные."}};
    for (const auto& c : cases)
      QCOMPARE(BoardTexts::AfterMove(MoveSummary{kBlue, kNoCell, 32, c.turned}, kRed),
               QString(c.told));
    QCOMPARE(BoardTexts::AfterLastMove(MoveSummary{kRed, kNoCell, 1, 1}, 30, 19),
             QString("Красные клонировали на b1 и перевернули 1 фишку. Игра окончена. "
                     "Красные 30, Синие 19."));
    QCOMPARE(BoardTexts::Cell(0, kRed, true), QString("a1, Красные, выбрана"));
    QCOMPARE(BoardTexts::Click(haSelect, true), QString("снять выбор"));
    InstallTranslators({});
    QCOMPARE(BoardTexts::AfterMove(MoveSummary{kBlue, kNoCell, 32, 5}, kRed),
             QString("Blue cloned to e5 and turned 5 pieces. Red to move."));
  }

  // The cells go with the board: nothing is left behind for a reader that asks again.
  void CellsGoWithTheBoard() {
    const QAccessible::Id id = QAccessible::uniqueId(Cell(16));
    QVERIFY(QAccessible::accessibleInterface(id));
    form_.reset();
    QCOMPARE(QAccessible::accessibleInterface(id), nullptr);
  }
};

QTEST_MAIN(BoardAccessibilityTest)
#include "board_accessibility_test.moc"
