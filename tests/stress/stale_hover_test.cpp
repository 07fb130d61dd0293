// A press that arrives where no move event was seen first (the pointer left a Red piece for a
// point off the board, and only the press reports it): the hover still says "select", but there
// is no cell to draw. Reading the board there was out of bounds (caught by the ASan/UBSan build).
#include <QTest>
#include <memory>

#include "ui/board_accessible.h"
#include "ui/ui_fixture.h"

using namespace morvane;
using namespace morvane::test;

class StaleHoverTest : public QObject {
  Q_OBJECT

 private slots:
  // As the game does before its window.
  void initTestCase() { InstallBoardAccessibility(); }
  void PressOffTheBoardAfterHoveringAPiece_data() {
    QTest::addColumn<QPoint>("at");
    QTest::newRow("right of the board") << QPoint(401, 100);
    QTest::newRow("below the board") << QPoint(300, 281);
    QTest::newRow("above the board") << QPoint(300, 0);
    QTest::newRow("the panel's edge") << QPoint(119, 100);
  }
  void PressOffTheBoardAfterHoveringAPiece() {
    QFETCH(QPoint, at);
    TemporaryStore store;
    QVERIFY(store.valid());
    RecordingPrompter prompter;
    TFormMain form;
    QVERIFY(ShowForm(form));
    MoveTo(form, CellCentre(0));
    QCOMPARE(form.State().HoverAction, std::uint8_t(haSelect));
    const BoardCells before = form.State().Board;

    QTest::mousePress(form.ClientArea(), Qt::LeftButton, {}, at);
    QCOMPARE(int(form.State().FromCell), int(kNoCell));
    QTest::mouseRelease(form.ClientArea(), Qt::LeftButton, {}, at);

    QVERIFY(form.State().Board == before);
    QCOMPARE(int(form.State().Selected), int(kNoCell));
    QVERIFY(ShowsTile(form, 0, 2));
  }
};

QTEST_MAIN(StaleHoverTest)
#include "stale_hover_test.moc"
