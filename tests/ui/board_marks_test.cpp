// The aids' marks: which cells a click acts on, and marks drawn inside their own cells only, at
// the classic size as on a larger board.
#include <QImage>
#include <QPainter>
#include <QTest>
#include <set>

#include "ui/board_marks.h"
#include "ui_fixture.h"

using namespace morvane;
using namespace morvane::test;

namespace {

std::set<int> CellsWith(const std::array<CellMark, kCells>& marks, CellMark mark) {
  std::set<int> cells;
  for (int cell = 0; cell < kCells; ++cell)
    if (marks[cell] == mark) cells.insert(cell);
  return cells;
}

// The marks drawn alone on a clear board scaled by `scale`.
QImage Drawn(const BoardMarks& marks, qreal scale) {
  const int side = qRound(280 * scale);
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.scale(scale, scale);
  DrawMarks(painter, marks);
  return image;
}

// Pixels with any ink inside a cell of the scaled board.
int InkIn(const QImage& image, int cell, qreal scale) {
  const QRectF square(40 * ColOf(cell) * scale, 40 * RowOf(cell) * scale, 40 * scale, 40 * scale);
  const QRect pixels = square.toAlignedRect() & image.rect();
  int ink = 0;
  for (int y = pixels.top(); y <= pixels.bottom(); ++y)
    for (int x = pixels.left(); x <= pixels.right(); ++x)
      if (qAlpha(image.pixel(x, y)) != 0) ++ink;
  return ink;
}

}  // namespace

class BoardMarksTest : public QObject, WindowFixture {
  Q_OBJECT

  std::array<CellMark, kCells> Legal() {
    return LegalMarks(state(),
                      [this](int cell) { return Parts(form()).Turns().ClickActionAt(cell); });
  }

 private slots:
  void init() {
    OpenStore();
    OpenWindow();
  }
  void cleanup() { CloseAll(); }

  void InTheInitialPositionTheClonesAndThePiecesThatJump() {
    const auto marks = Legal();
    QCOMPARE(CellsWith(marks, CellMark::CloneTo), (std::set<int>{1, 7, 8, 40, 41, 47}));
    QCOMPARE(CellsWith(marks, CellMark::Piece), (std::set<int>{0, 48}));
    QVERIFY(CellsWith(marks, CellMark::JumpTo).empty());
  }

  // A piece with no empty cell two away can only clone: clicking it leads nowhere.
  void APieceThatCannotJumpIsNotMarked() {
    // Red at 0 boxed in by its own pieces up to distance 2, Blue far away.
    StartFrom(MakeBoard({0, 1, 2, 7, 8, 9, 14, 15, 16}, {48}));
    const auto marks = Legal();
    QVERIFY(marks[0] == CellMark::None);
    QVERIFY(marks[16] == CellMark::Piece);
    QVERIFY(marks[24] == CellMark::CloneTo);
  }

  void WithAPieceSelectedItsJumpsAndTheWayToDropIt() {
    ClickCell(form(), 0);
    QCOMPARE(int(state().Selected), 0);
    const auto marks = Legal();
    QCOMPARE(CellsWith(marks, CellMark::JumpTo), (std::set<int>{2, 9, 14, 15, 16}));
    QCOMPARE(CellsWith(marks, CellMark::Piece), (std::set<int>{0}));
    QVERIFY(CellsWith(marks, CellMark::CloneTo).empty());
  }

  void NothingWhileTheComputerMoves() {
    ClickCell(form(), 1);
    QVERIFY(state().AnimStep != 0);
    const auto marks = Legal();
    QCOMPARE(CellsWith(marks, CellMark::None).size(), std::size_t(kCells));
  }

  void DrawnInsideTheirCellsAtEverySize_data() {
    QTest::addColumn<qreal>("scale");
    QTest::newRow("classic") << 1.0;
    QTest::newRow("one and a half") << 1.5;
    QTest::newRow("double") << 2.0;
  }
  void DrawnInsideTheirCellsAtEverySize() {
    QFETCH(qreal, scale);
    BoardMarks marks;
    marks.legal[1] = CellMark::CloneTo;
    marks.legal[16] = CellMark::JumpTo;
    marks.legal[24] = CellMark::Piece;
    marks.last = Move{30, 44};
    marks.hint = Move{kNoCell, 12};
    const std::set<int> marked{1, 16, 24, 30, 44, 12};
    const QImage image = Drawn(marks, scale);
    int total = 0;
    for (int cell = 0; cell < kCells; ++cell) {
      const int ink = InkIn(image, cell, scale);
      total += ink;
      if (marked.count(cell))
        QVERIFY2(ink > 0, qPrintable(QString("cell %1 unmarked").arg(cell)));
      else
        QVERIFY2(ink == 0, qPrintable(QString("cell %1 has %2 pixels").arg(cell).arg(ink)));
    }
    // Nothing outside the cells either: the board's pixels are all counted.
    int all = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) all += qAlpha(image.pixel(x, y)) != 0;
    QCOMPARE(all, total);
  }

  // A mark grows with the board: its ink covers about scale² times the classic pixels.
  void ScaledWithTheBoard() {
    BoardMarks marks;
    marks.legal[24] = CellMark::Piece;
    const int classic = InkIn(Drawn(marks, 1.0), 24, 1.0);
    const int twice = InkIn(Drawn(marks, 2.0), 24, 2.0);
    QVERIFY2(twice > 3 * classic && twice < 5 * classic,
             qPrintable(QString("%1 against %2").arg(twice).arg(classic)));
  }

  void NoMarksDrawNothing() {
    const QImage image = Drawn(BoardMarks{}, 1.0);
    for (int cell = 0; cell < kCells; ++cell) QCOMPARE(InkIn(image, cell, 1.0), 0);
  }

  void ChangedCellsAreTheOnesEitherSideMarks() {
    BoardMarks a;
    a.legal[3] = CellMark::CloneTo;
    a.last = Move{10, 24};
    BoardMarks b = a;
    b.legal[3] = CellMark::None;
    b.legal[4] = CellMark::JumpTo;
    b.last = Move{kNoCell, 30};
    const auto changed = MarkedCellsChanged(a, b);
    std::set<int> cells;
    for (int cell = 0; cell < kCells; ++cell)
      if (changed[cell]) cells.insert(cell);
    QCOMPARE(cells, (std::set<int>{3, 4, 10, 24, 30}));
    const auto none = MarkedCellsChanged(a, a);
    QVERIFY(std::none_of(none.begin(), none.end(), [](bool c) { return c; }));
  }
};

QTEST_MAIN(BoardMarksTest)
#include "board_marks_test.moc"
