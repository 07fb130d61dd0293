// What opening the window leaves for later: the computer's worker, with its thread and its table,
// until a move is asked of it.
#include <QDir>
#include <QTest>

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
    QVERIFY(form().Searching());
    QCOMPARE(ThreadCount(), before + 1);
    QTRY_VERIFY_WITH_TIMEOUT(!form().Searching(), 10000);
    TickToTheEnd();
    // The same worker answers the next move.
    QCOMPARE(state().Turn, kRed);
    ClickCell(form(), 47);
    TickToTheEnd();
    QTRY_VERIFY_WITH_TIMEOUT(!form().Searching(), 10000);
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
    QVERIFY(!form().Searching());
    QCOMPARE(ThreadCount(), before);
  }
};

QTEST_MAIN(StartLoadTest)
#include "start_load_test.moc"
