/*
 * Checks how the aids are packed into one stored number and read back. The four marks take the low
 * bits 0x01 to 0x08 and the board's size the two bits above them; a number with any other bit, or
 * with a size that does not exist, must read as all defaults.
 */
#include <QTest>

#include "ui/aid_choices.h"

using namespace morvane;

class AidChoicesTest : public QObject {
  Q_OBJECT

 private slots:
  void RoundTrips_data() {
    QTest::addColumn<quint32>("value");
    QTest::newRow("all off") << 0u;
    QTest::newRow("whose turn") << 0x01u;
    QTest::newRow("legal moves") << 0x02u;
    QTest::newRow("last move") << 0x04u;
    QTest::newRow("ask first") << 0x08u;
    QTest::newRow("one and a half") << 0x10u;
    // 0x20 is the double size and 0x0F all four marks, together 0x2F.
    QTest::newRow("double, every mark") << 0x2Fu;
  }
  void RoundTrips() {
    QFETCH(quint32, value);
    QCOMPARE(PackAids(UnpackAids(value)), value);
  }

  // Sets one mark and the size, then makes sure that neither spills into the three marks left off.
  void FieldsHaveTheirOwnBits() {
    AidChoices aids;
    aids.legalMoves = true;
    aids.boardSize = BoardSize::Double;
    const AidChoices read = UnpackAids(PackAids(aids));
    QVERIFY(read == aids);
    QVERIFY(!read.showTurn && !read.lastMove && !read.askNewGame);
  }

  // A value no version wrote reads as the classic game, never as a half-read mix of aids.
  void DamagedValueIsEveryAidOff_data() {
    QTest::addColumn<quint32>("value");
    // Both size bits set make 0x30, a fourth size that does not exist; the valid marks in 0x0F
    // must be dropped with it.
    QTest::newRow("no such size") << 0x3Fu;
    QTest::newRow("unknown bit") << 0x41u;
    QTest::newRow("top bit") << 0x80000003u;
    QTest::newRow("all ones") << 0xFFFFFFFFu;
  }
  void DamagedValueIsEveryAidOff() {
    QFETCH(quint32, value);
    QVERIFY(UnpackAids(value) == AidChoices{});
  }

  // The scale is counted in halves to stay a whole number: 3 means one and a half times the
  // classic size.
  void ScaleOfEachSize() {
    QCOMPARE(HalfScale(BoardSize::Classic), 2);
    QCOMPARE(HalfScale(BoardSize::OneAndAHalf), 3);
    QCOMPARE(HalfScale(BoardSize::Double), 4);
  }
};

QTEST_APPLESS_MAIN(AidChoicesTest)
#include "aid_choices_test.moc"
