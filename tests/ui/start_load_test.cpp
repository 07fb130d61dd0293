// What opening the window leaves for later: the computer's worker, with its thread and its table,
// until a move is asked of it; the icon's pictures until the window is on the screen.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QTest>

#include "ui/icon_sizes.h"
#include "ui_fixture.h"

using namespace morvane;
using namespace morvane::test;

namespace {

int ThreadCount() {
  return static_cast<int>(
      QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

}  // namespace

class StartLoadTest : public QObject, WindowFixture {
  Q_OBJECT

 private slots:
  void init() {
    OpenStore();
    OpenPrompter();
  }
  void cleanup() { CloseAll(); }

  void TheWorkerComesWithTheFirstSearch() {
    const int before = ThreadCount();
    OpenWindow();
    QCOMPARE(ThreadCount(), before);
    ClickCell(form(), 1);
    TickToTheEnd();
    QVERIFY(Parts(form()).Searching());
    QCOMPARE(ThreadCount(), before + 1);
    QTRY_VERIFY_WITH_TIMEOUT(!Parts(form()).Searching(), 10000);
    TickToTheEnd();
    // The same worker answers the next move.
    QCOMPARE(state().Turn, kRed);
    ClickCell(form(), 47);
    TickToTheEnd();
    QTRY_VERIFY_WITH_TIMEOUT(!Parts(form()).Searching(), 10000);
    QCOMPARE(ThreadCount(), before + 1);
  }

  void TwoPlayersNeverMakeTheWorker() {
    const int before = ThreadCount();
    OpenWindow();
    Trigger("M2Players");
    ClickCell(form(), 1);
    TickToTheEnd();
    QCOMPARE(state().Turn, kBlue);
    ClickCell(form(), 5);
    TickToTheEnd();
    QCOMPARE(state().Turn, kRed);
    QVERIFY(!Parts(form()).Searching());
    QCOMPARE(ThreadCount(), before);
  }

  void TheIconComesOnceTheWindowIsShown() {
    InstallBoardAccessibility();
    form_ = std::make_unique<TFormMain>();
    // Its own icon: without one a window shows the application's.
    QVERIFY(!form().testAttribute(Qt::WA_SetWindowIcon));
    QVERIFY(ShowForm(form()));
    QTRY_VERIFY(form().testAttribute(Qt::WA_SetWindowIcon));
    for (const QIcon& icon : {form().windowIcon(), QApplication::windowIcon()}) {
      for (int size : kIconSizes) {
        const QString file = QString(":/icons/morvane-%1.png").arg(size);
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(file));
        QCOMPARE(icon.pixmap(QSize(size, size))
                     .toImage()
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied));
      }
    }
  }
};

QTEST_MAIN(StartLoadTest)
#include "start_load_test.moc"
