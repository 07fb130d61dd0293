/*
 * Keeps warnings and worse in one process-wide list and passes every message on to the handler
 * installed before; guards share that state, so their lifetimes must not overlap.
 */
#include "qt_warnings.h"

#include <QMutex>
#include <QtGlobal>

namespace morvane::stress {

namespace {

QMutex mutex;
QStringList caught;
QtMessageHandler previous = nullptr;

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
    // Qt calls the handler on whichever thread logs the message.
    QMutexLocker lock(&mutex);
    caught.push_back(text);
  }
  if (previous) previous(type, context, text);
}

}  // namespace

QtWarningGuard::QtWarningGuard() {
  previous = qInstallMessageHandler(Handle);
}

QtWarningGuard::~QtWarningGuard() {
  qInstallMessageHandler(previous);
  previous = nullptr;
}

QStringList QtWarningGuard::Take() {
  QMutexLocker lock(&mutex);
  QStringList taken;
  taken.swap(caught);
  return taken;
}

}  // namespace morvane::stress
