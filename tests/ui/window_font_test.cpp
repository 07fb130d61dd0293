// The window's font, its family list less the families that are not installed: the same font
// comes out, without Qt's search for fallbacks of the missing ones.
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include "ui/window_font.h"

using namespace morvane;

// Checks InstalledFamilies twice: as a list filter over made-up names, then by the font Qt
// resolves on the machine that runs the test. Qt Test calls the slot ending in _data first and
// runs the slot of the same name once for each row. QFETCH finds a column by its name and type, so
// both must agree with the addColumn calls.
class WindowFontTest : public QObject {
  Q_OBJECT

 private slots:
  void KeepsWhatIsInstalledInOrder_data() {
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("kept");
    const QStringList window{"MS Sans Serif", "DejaVu Sans Condensed", "DejaVu Sans"};
    QTest::newRow("all there") << window
                               << QStringList{"DejaVu Sans", "MS Sans Serif",
                                              "DejaVu Sans Condensed"}
                               << window;
    // The installed names stand in the opposite order here, so the row shows that the order of the
    // wanted list decides.
    QTest::newRow("first missing") << window << QStringList{"DejaVu Sans", "DejaVu Sans Condensed"}
                                   << QStringList{"DejaVu Sans Condensed", "DejaVu Sans"};
    QTest::newRow("middle missing") << window << QStringList{"DejaVu Sans", "MS Sans Serif"}
                                    << QStringList{"MS Sans Serif", "DejaVu Sans"};
    // Case and a foundry in brackets don't count in the match, and the kept name is spelled as
    // wanted, not as installed.
    QTest::newRow("case and foundry")
        << window << QStringList{"ms sans serif [Wine]", "Other"} << QStringList{"MS Sans Serif"};
    QTest::newRow("longer names are others")
        << window << QStringList{"MS Sans Serif Pro", "DejaVu Sans Mono", "DejaVu Sans Condensed"}
        << QStringList{"DejaVu Sans Condensed"};
    // With no match the whole wanted list is expected back, not an empty one.
    QTest::newRow("none there") << window << QStringList{"Liberation Sans"} << window;
    QTest::newRow("nothing installed") << window << QStringList{} << window;
  }
  void KeepsWhatIsInstalledInOrder() {
    QFETCH(QStringList, wanted);
    QFETCH(QStringList, installed);
    QFETCH(QStringList, kept);
    QCOMPARE(InstalledFamilies(wanted, installed), kept);
  }

  // Against this machine's fonts, plain, bold and italic.
  void SameFontAsTheWholeList_data() {
    QTest::addColumn<QStringList>("wanted");
    QTest::newRow("window") << QStringList{"MS Sans Serif", "DejaVu Sans Condensed", "DejaVu Sans"};
    QTest::newRow("two missing first")
        << QStringList{"No Such Family", "Nor This One", "DejaVu Serif"};
    QTest::newRow("missing last") << QStringList{"DejaVu Sans Mono", "No Such Family"};
    QTest::newRow("all missing") << QStringList{"No Such Family", "Nor This One"};
  }
  void SameFontAsTheWholeList() {
    QFETCH(QStringList, wanted);
    const QStringList installed = QFontDatabase::families();
    // Bold and italic can resolve to another face of a family, hence four fonts for each row.
    for (const bool bold : {false, true}) {
      for (const bool italic : {false, true}) {
        QFont whole;
        whole.setFamilies(wanted);
        whole.setPixelSize(11);
        whole.setBold(bold);
        whole.setItalic(italic);
        // The copy carries size, weight and slant over, so only the family list can make the two
        // differ.
        QFont shorter = whole;
        shorter.setFamilies(InstalledFamilies(wanted, installed));
        const QFontInfo expected(whole);
        const QFontInfo got(shorter);
        QCOMPARE(got.family(), expected.family());
        QCOMPARE(got.styleName(), expected.styleName());
        QCOMPARE(got.pixelSize(), expected.pixelSize());
      }
    }
  }
};

QTEST_MAIN(WindowFontTest)
#include "window_font_test.moc"
