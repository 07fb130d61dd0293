// The thread that reads the font configuration ahead of the window: it ends whether or not it is
// told to go on to Qt's list of fonts, and can run again.
#include <QFontDatabase>
#include <QTest>

#include "ui/font_config_warm_up.h"

using namespace morvane;

class FontWarmUpTest : public QObject {
  Q_OBJECT

 private slots:
  void EndsWithOrWithoutTheFontList() {
    WaitForFontConfig();  // never started: nothing to wait for
    StartFontConfigWarmUp();
    WaitForFontConfig();  // told nothing more: ends after the configuration
    StartFontConfigWarmUp();
    StartFontConfigWarmUp();  // one thread at a time
    WarmUpFontDatabase();
    WaitForFontConfig();
    WarmUpFontDatabase();  // after the end: changes nothing
    WaitForFontConfig();
    // The window's fallback family, from the list the thread made.
    QVERIFY(QFontDatabase::families().contains("DejaVu Sans Condensed"));
  }
};

QTEST_MAIN(FontWarmUpTest)
#include "font_warm_up_test.moc"
