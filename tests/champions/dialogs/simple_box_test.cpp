// The simple message box: text and OK under the program's name, no icon, a caption kept whole.
#include "champions/simple_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>

namespace morvane {

namespace {

class SimpleBoxTest : public QObject {
  Q_OBJECT

  static int BoldAdvance(const QWidget& box, const QString& caption) {
    QFont bold = box.font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(caption);
  }

 private slots:
  void init() { QApplication::setApplicationName("Morvane"); }

  void TextAndOkUnderTheProgramsNameWithoutAnIcon() {
    const auto box = MakeSimpleBox(nullptr, "Game over!");
    QCOMPARE(box->icon(), QMessageBox::NoIcon);
    QVERIFY(box->iconPixmap().isNull());
    QCOMPARE(box->text(), QString("Game over!"));
    QCOMPARE(box->windowTitle(), QString("Morvane"));
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box->buttons().size(), 1);
  }

  // A short text made a box so narrow that a title bar cut "Morvane" to "M... e".
  void WideEnoughForItsCaption_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::newRow("the game's name, a short text") << "Morvane"
                                                   << "Game over!";
    QTest::newRow("a long name") << "Morvane, the game of clones and jumps"
                                 << "Game over!";
  }
  void WideEnoughForItsCaption() {
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QApplication::setApplicationName(caption);
    const auto box = MakeSimpleBox(nullptr, text);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    const int titleHeight =
        box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box.get());
    QVERIFY(titleHeight > 0);
    QVERIFY2(box->width() >= WidthForCaption(*box, caption, titleHeight),
             qPrintable(QString("%1 pixels wide").arg(box->width())));
    // The caption itself and at least three title-bar buttons a side.
    QVERIFY(box->width() >= BoldAdvance(*box, caption) + 6 * titleHeight);
    // Closed by its one button, as Return does.
    QTest::keyClick(box.get(), Qt::Key_Return);
    QVERIFY(!box->isVisible());
  }
};

}  // namespace

}  // namespace morvane

QTEST_MAIN(morvane::SimpleBoxTest)
#include "simple_box_test.moc"
