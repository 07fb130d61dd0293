// What a screen reader finds beyond the board, through Qt's accessibility interfaces: the menus'
// names, checked states and short-cuts, the labelled name field, the champions table's headers
// and its action-free cells.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTest>

#include "champions/champions_dialog.h"
#include "champions/record_box.h"
#include "common/champions_helpers.h"
#include "ui_fixture.h"

using namespace morvane;
using namespace morvane::test;

// Reads the window and its dialogs as a screen reader would, by asking Qt for the accessible
// interface of a widget and walking from there to children, cells, relations and actions.
// Accessibility is switched on once for the whole run, while the window is opened afresh for each
// test. Menu items are reached through their menu's interface. The two dialogs are built directly
// on the window's store and read without being shown.
class ReaderViewTest : public QObject, WindowFixture {
  Q_OBJECT

  static QAccessibleInterface* Of(QObject* object) {
    // Qt's accessibility cache owns the interface, so callers must not delete it.
    return QAccessible::queryAccessibleInterface(object);
  }
  // An action has no interface of its own here: it is found as a child of the first object it was
  // added to, its menu, at its position among that menu's actions. The result is null if that menu
  // has no interface.
  QAccessibleInterface* Item(const char* action) {
    QAction* item = Action(action);
    QAccessibleInterface* menu = Of(item->associatedObjects().value(0));
    return menu ? menu->child(static_cast<int>(
                      qobject_cast<QMenu*>(menu->object())->actions().indexOf(item)))
                : nullptr;
  }

 private slots:
  // Runs once, before the first init. No reader is connected in a test run, so Qt would leave
  // accessibility inactive; switching it on by hand goes through the platform plugin's private
  // headers.
  void initTestCase() {
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
  }
  void init() { OpenAll(); }
  void cleanup() { CloseAll(); }

  void MenusAreNamedAndTheirItemsSayTheirState() {
    const struct {
      const char* menu;
      const char* name;
    } menus[] = {{"MGame", "Game"}, {"MOptions", "Options"}, {"MLevel", "Level"}, {"MHelp", "?"}};
    for (const auto& m : menus)
      QCOMPARE(Of(form().findChild<QMenu*>(m.menu))->text(QAccessible::Name), QString(m.name));

    const struct {
      const char* action;
      QAccessible::Role role;
      bool checked;
      // The short-cut is the last of three parts parted by semicolons, with the first two empty
      // here.
      const char* binding;
    } items[] = {{"MNew", QAccessible::MenuItem, false, ";;Ctrl+G"},
                 {"MCampions", QAccessible::MenuItem, false, ""},
                 {"MExit", QAccessible::MenuItem, false, ";;Ctrl+X"},
                 {"M1Player1Computer", QAccessible::CheckBox, true, ""},
                 {"M2Players", QAccessible::CheckBox, false, ""},
                 {"MQuickPlay", QAccessible::CheckBox, false, ""},
                 {"MLevel1", QAccessible::CheckBox, true, ""},
                 {"MLevel7", QAccessible::CheckBox, false, ""}};
    for (const auto& i : items) {
      QAccessibleInterface* item = Item(i.action);
      // The loop has no data rows to name a failure, so the message gives the action.
      QVERIFY2(item, i.action);
      QCOMPARE(item->role(), i.role);
      // The state flags are bit-fields; the cast gives QCOMPARE two plain bools.
      QCOMPARE(bool(item->state().checkable), i.role == QAccessible::CheckBox);
      QCOMPARE(bool(item->state().checked), i.checked);
      // The reader finds the item where its menu says it is.
      QCOMPARE(item->parent()->indexOfChild(item),
               qobject_cast<QMenu*>(item->parent()->object())->actions().indexOf(Action(i.action)));
      QAccessibleActionInterface* actions = item->actionInterface();
      QVERIFY(actions);
      const QStringList bindings = actions->keyBindingsForAction(actions->actionNames().value(0));
      // value(0) of an empty list is an empty string, so an item without a short-cut passes
      // whether it reports no binding or an empty one.
      QCOMPARE(bindings.value(0), QString(i.binding));
    }
    QCOMPARE(Item("MNew")->text(QAccessible::Name), QString("New"));
    QCOMPARE(Item("M2Players")->text(QAccessible::Name), QString("Two players"));

    // The toggle is the item's own command.
    QAccessibleInterface* quick = Item("MQuickPlay");
    // Goes through the reader's interface instead of the action, and must reach the same setting
    // that the window uses.
    quick->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(Parts(form()).QuickPlay());
    QVERIFY(quick->state().checked);
  }

  void TheNameFieldIsLabelled() {
    TRecordBox box(Parts(form()).Store(), TRecordInfo{20, 5, 1}, &form());
    auto* field = box.findChild<QLineEdit*>("EditName");
    // Relations of kind Label point from the field to the widget that labels it; exactly one is
    // expected.
    const auto labels = Of(field)->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->text(QAccessible::Name), QString("Enter your name:"));
  }

  void TheChampionsTableHasItsHeaders() {
    QVERIFY(StoreRecords(Parts(form()).Store(), {Rec("Ann", 30, 10, 3), Rec("Bob", 25, 20, 2)}));
    TFChampions dialog(Parts(form()).Store(), &form());
    QAccessibleInterface* grid = Of(dialog.findChild<QTableWidget*>("StringGrid"));
    QCOMPARE(grid->text(QAccessible::Name), QString("Champions"));
    QAccessibleTableInterface* table = grid->tableInterface();
    QVERIFY(table);
    QStringList headers;
    for (int column = 0; column < 5; ++column) headers << table->columnDescription(column);
    QCOMPARE(headers, QStringList({"N", "Name", "Red", "Blue", "Level"}));
    // Records start at table row 1, so a row's number is also its rank.
    for (int rank = 1; rank <= 10; ++rank)
      QCOMPARE(table->rowDescription(rank), QString::number(rank));
    // A reader reading a row reads no headers: a record's cells say theirs.
    QStringList ann;
    for (int column = 0; column < 5; ++column)
      ann << table->cellAt(1, column)->text(QAccessible::Name);
    // A cell's name is its column's header followed by the value, except in the first column,
    // where the rank stands alone.
    QCOMPARE(ann, QStringList({"1", "Name Ann", "Red 30", "Blue 10", "Level 3"}));
    QCOMPARE(table->cellAt(2, 1)->text(QAccessible::Name), QString("Name Bob"));
    // A row without a record gives an empty name, not the header alone.
    QCOMPARE(table->cellAt(3, 1)->text(QAccessible::Name), QString());  // no record there

    // A cell is only read: no action; it names its own headers.
    QAccessibleInterface* bob = table->cellAt(2, 3);
    QCOMPARE(bob->text(QAccessible::Name), QString("Blue 20"));
    QVERIFY(!bob->actionInterface());
    QAccessibleTableCellInterface* cell = bob->tableCellInterface();
    QVERIFY(cell);
    QCOMPARE(cell->columnHeaderCells().value(0)->text(QAccessible::Name), QString("Blue"));
    QCOMPARE(cell->columnHeaderCells().value(0)->role(), QAccessible::ColumnHeader);
    QCOMPARE(cell->rowHeaderCells().value(0)->text(QAccessible::Name), QString("2"));
    QCOMPARE(cell->rowHeaderCells().value(0)->role(), QAccessible::RowHeader);
    // Numbered as the view numbers them in its focus events: a header row and column first.
    const int perRow = table->columnCount() + 1;
    // Child numbers count the header row and the header column. With five columns perRow is 6, so
    // row 2, column 3 is (2 + 1) * 6 + 3 + 1 = 22. The lookup has to work both ways.
    QCOMPARE(grid->indexOfChild(bob), (2 + 1) * perRow + 3 + 1);
    QCOMPARE(grid->child((2 + 1) * perRow + 3 + 1), bob);
    // Within the header row only the header column is skipped: child 4 is the header of column 3.
    // Child 18 begins row 2 and is its row header.
    QCOMPARE(grid->child(3 + 1)->text(QAccessible::Name), QString("Blue"));
    QCOMPARE(grid->child((2 + 1) * perRow)->text(QAccessible::Name), QString("2"));
  }
};

QTEST_MAIN(ReaderViewTest)
#include "reader_view_test.moc"
