// The thread that reads fontconfig's configuration at the start: it ends when waited for, can run
// again, and leaves Qt's connection to the session bus alone (the window opens it, after the
// thread has ended).
#include <QDBusConnection>
#include <QFontDatabase>
#include <QTest>

#include "ui/warm_up_thread.h"

using namespace morvane;

namespace {

// The name Qt gives the connection that QDBusConnection::sessionBus() opens. Asked by name, it is
// found where it exists and not opened where it does not.
bool QtSessionBusOpen() {
  return QDBusConnection(QStringLiteral("qt_default_session_bus")).isConnected();
}

}  // namespace

class WarmUpThreadTest : public QObject {
  Q_OBJECT

 private slots:
  // Run under a session bus of its own (ui.warm_up_thread_bus), before anything else opens it.
  void LeavesTheSessionBusAlone() {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) QSKIP("no session bus here");
    StartWarmUp();
    WaitForWarmUp();
    QVERIFY(!QtSessionBusOpen());
    QVERIFY(QDBusConnection::sessionBus().isConnected());
  }

  void EndsWhenWaitedFor() {
    WaitForWarmUp();  // never started: nothing to wait for
    StartWarmUp();
    StartWarmUp();  // one thread at a time
    WaitForWarmUp();
    WaitForWarmUp();
    StartWarmUp();  // left to the end of the program
    // The window's fallback family, from the configuration the thread read.
    QVERIFY(QFontDatabase::families().contains("DejaVu Sans Condensed"));
  }
};

QTEST_MAIN(WarmUpThreadTest)
#include "warm_up_thread_test.moc"
