// Under a scale factor the places our interfaces give a reader are in the screen's pixels: the
// board, its cells, and the items of an open menu; a reader's point finds the cell under it.
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include "ui/board_view.h"
#include "ui_fixture.h"

using namespace morvane;
using namespace morvane::test;

namespace {

// Runs the window at twice its logical size and checks that accessible rectangles come back in
// screen pixels. Each expected place is worked out in Qt's logical pixels and then multiplied by
// this factor, which main also hands to Qt. The centre of each cell or item checked is then looked
// up again and must lead back to the same interface.
constexpr int kScale = 2;

QRect Scaled(const QRect& place) {
  return QRect(place.topLeft() * kScale, place.size() * kScale);
}

}  // namespace

class ScaledPlacesTest : public QObject, WindowFixture {
  Q_OBJECT

 private slots:
  void init() { OpenAll(); }
  void cleanup() { CloseAll(); }

  void BoardAndCellsInScreenPixels() {
    BoardView* board = Parts(form()).BoardWidget();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(board);
    const QRect logical(board->mapToGlobal(QPoint(0, 0)), board->size());
    QCOMPARE(table->rect(), Scaled(logical));
    const struct {
      int cell;
      // In the board widget's own logical pixels, 40 to a cell: 24 is row 3, column 3, so its
      // corner is (120, 120).
      QPoint corner;
    } cells[] = {{0, {0, 0}}, {6, {240, 0}}, {48, {240, 240}}, {24, {120, 120}}};
    for (const auto& c : cells) {
      QAccessibleInterface* cell = table->child(c.cell);
      QCOMPARE(cell->rect(), Scaled(QRect(board->mapToGlobal(c.corner), QSize(40, 40))));
      QCOMPARE(table->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    }
  }

  void MenuItemsInScreenPixels() {
    auto* menu = form().findChild<QMenu*>("MGame");
    // popup returns at once, where exec would block the test until the menu closed.
    menu->popup(form().mapToGlobal(QPoint(10, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QAccessibleInterface* popup = QAccessible::queryAccessibleInterface(menu);
    QCOMPARE(popup->rect(), Scaled(QRect(menu->mapToGlobal(QPoint(0, 0)), menu->size())));
    QAction* item = Action("MNew");
    QAccessibleInterface* entry = popup->child(static_cast<int>(menu->actions().indexOf(item)));
    const QRect geometry = menu->actionGeometry(item);
    QCOMPARE(entry->rect(), Scaled(QRect(menu->mapToGlobal(geometry.topLeft()), geometry.size())));
    QCOMPARE(popup->childAt(entry->rect().center().x(), entry->rect().center().y()), entry);
    menu->hide();
  }
};

int main(int argc, char* argv[]) {
  // Qt reads the factor while the application object is being built, so it must be set before
  // that. QTEST_MAIN would build the application first, hence a main of its own.
  qputenv("QT_SCALE_FACTOR", QByteArray::number(kScale));
  QApplication app(argc, argv);
  ScaledPlacesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "scaled_places_test.moc"
