// The thread that does the slow parts of the start ahead of the window: it ends whether or not it
// is told that the application exists, can run again, and leaves the fonts listed and Qt's
// connection to the session bus open.
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTest>

#include "ui/warm_up_thread.h"

using namespace morvane;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kBusOnTheThread = false;  // left to the GUI thread: see warm_up_thread.cpp
#else
constexpr bool kBusOnTheThread = true;
#endif

// The name Qt gives the connection that QDBusConnection::sessionBus() opens. Asked by name, it is
// found where it exists and not opened where it does not.
bool QtSessionBusOpen() {
  return QDBusConnection(QStringLiteral("qt_default_session_bus")).isConnected();
}

// The CPUs each thread of this process may run on, as the kernel lists them.
QStringList CpusOfEachThread() {
  QStringList lists;
  for (const QString& task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile status("/proc/self/task/" + task + "/status");
    if (!status.open(QIODevice::ReadOnly)) continue;
    for (const QByteArray& line : status.readAll().split('\n'))
      if (line.startsWith("Cpus_allowed_list:")) lists.append(QString(line.mid(18).trimmed()));
  }
  return lists;
}

}  // namespace

class WarmUpThreadTest : public QObject {
  Q_OBJECT

 private slots:
  // Run under a session bus of its own (ui.warm_up_thread_bus), before anything else opens it.
  void OpensTheSessionBus() {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) QSKIP("no session bus here");
    StartWarmUp();
    WarmUpWithApplication();
    WaitForFontList();
    EndWarmUp();
    // The thread kept off the GUI thread's CPU; Qt's bus thread, which it started, is not.
    const QStringList cpus = CpusOfEachThread();
    QVERIFY(cpus.size() >= (kBusOnTheThread ? 2 : 1));
    for (const QString& list : cpus) QCOMPARE(list, cpus.first());
    // Asked first here, it would have been opened here.
    QCOMPARE(QtSessionBusOpen(), kBusOnTheThread);
    QVERIFY(QDBusConnection::sessionBus().isConnected());
  }

  void EndsWithOrWithoutTheApplication() {
    WaitForFontList();  // never started: nothing to wait for
    EndWarmUp();
    StartWarmUp();
    WaitForFontList();  // told nothing more: ends after the configuration
    StartWarmUp();
    StartWarmUp();  // one thread at a time
    WarmUpWithApplication();
    WaitForFontList();
    WarmUpWithApplication();  // after the list: changes nothing
    WaitForFontList();
    EndWarmUp();
    EndWarmUp();
    // The window's fallback family, from the list the thread made.
    QVERIFY(QFontDatabase::families().contains("DejaVu Sans Condensed"));
  }
};

QTEST_MAIN(WarmUpThreadTest)
#include "warm_up_thread_test.moc"
