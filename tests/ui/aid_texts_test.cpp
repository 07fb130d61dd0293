// What the aids say, in the source language.
#include <QTest>

#include "ui/aid_texts.h"

using namespace morvane;

class AidTextsTest : public QObject {
  Q_OBJECT

 private slots:
  // Cells are numbered from a1 along rows of seven: 8 is 1 * 7 + 1, so b2, and 46 is 6 * 7 + 4, so
  // e7. A move without a starting cell is a clone.
  void Hint_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("text");
    QTest::newRow("clone") << int(kNoCell) << 8 << "Hint: clone to b2.";
    QTest::newRow("jump") << 0 << 16 << "Hint: jump from a1 to c3.";
    QTest::newRow("corner") << 46 << 48 << "Hint: jump from e7 to g7.";
  }
  void Hint() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, text);
    QCOMPARE(AidTexts::Hint(Move{static_cast<std::int8_t>(from), static_cast<std::int8_t>(to)}),
             text);
  }

  // Red's count comes first whoever is to move. The unequal 5 and 3 would show the two swapped; 2
  // and 2 could not.
  void TurnsTakenAndPutBack() {
    QCOMPARE(AidTexts::Undone(kRed, 2, 2), QString("Turn taken back. Red to move. Red 2, Blue 2."));
    QCOMPARE(AidTexts::Redone(kBlue, 5, 3), QString("Turn put back. Blue to move. Red 5, Blue 3."));
  }
};

QTEST_MAIN(AidTextsTest)
#include "aid_texts_test.moc"
