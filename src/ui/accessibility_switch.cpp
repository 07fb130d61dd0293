#include "accessibility_switch.h"

// Qt's private headers, the only way in 6.4 to reach its AT-SPI bridge and the bridge's
// connection to the accessibility bus: no public call connects them after the start. They tie
// the package to the Qt it was built with (qt6-base-abi).
#include <QtCore/private/qobject_p.h>
#include <QtCore/private/qobject_p_p.h>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qspiaccessiblebridge_p.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>

namespace morvane {

namespace {

const QString kStatusService = QStringLiteral("org.a11y.Bus");
const QString kStatusPath = QStringLiteral("/org/a11y/bus");
const QString kStatusInterface = QStringLiteral("org.a11y.Status");

QSpiAccessibleBridge* QtBridge() {
  QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
  return platform ? dynamic_cast<QSpiAccessibleBridge*>(platform->accessibility()) : nullptr;
}

// Qt's connection to the accessibility bus. It has no parent and no accessor: the bridge holds
// it only as the sender of the one signal it receives, so it is found there.
QObject* QtBusConnection(QSpiAccessibleBridge* bridge) {
  QObjectPrivate::ConnectionData* connections =
      QObjectPrivate::get(bridge)->connections.loadAcquire();
  if (!connections) return nullptr;
  for (QObjectPrivate::Connection* c = connections->senders; c; c = c->next)
    if (c->sender && qstrcmp(c->sender->metaObject()->className(), "DBusConnection") == 0)
      return c->sender;
  return nullptr;
}

// A plain call: an interface object would introspect the service and keep what it learnt.
bool StatusSays(const QDBusConnection& bus, const QString& property) {
  QDBusMessage get = QDBusMessage::createMethodCall(
      kStatusService, kStatusPath, QStringLiteral("org.freedesktop.DBus.Properties"),
      QStringLiteral("Get"));
  get << kStatusInterface << property;
  const QDBusMessage reply = bus.call(get);
  return reply.type() == QDBusMessage::ReplyMessage &&
         reply.arguments().value(0).value<QDBusVariant>().variant().toBool();
}

bool ReaderWanted(const QVariantMap& status) {
  return status.value(QStringLiteral("IsEnabled")).toBool() ||
         status.value(QStringLiteral("ScreenReaderEnabled")).toBool();
}

}  // namespace

AccessibilitySwitch::AccessibilitySwitch() {
  if (QAccessible::isActive()) return;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  bus.connect(kStatusService, kStatusPath, QStringLiteral("org.freedesktop.DBus.Properties"),
              QStringLiteral("PropertiesChanged"), this,
              SLOT(StatusChanged(QString, QVariantMap, QStringList)));
  // A reader may have switched it on between Qt's look and the watch above. Only a bus that is
  // there is asked: asking would start one.
  if (!bus.interface()->isServiceRegistered(kStatusService)) return;
  if (StatusSays(bus, QStringLiteral("IsEnabled")) ||
      StatusSays(bus, QStringLiteral("ScreenReaderEnabled")))
    SwitchOn();
}

void AccessibilitySwitch::StatusChanged(const QString& interface, const QVariantMap& changed,
                                        const QStringList&) {
  if (interface == kStatusInterface && ReaderWanted(changed)) SwitchOn();
}

void AccessibilitySwitch::SwitchOn() {
  if (QAccessible::isActive()) return;
  QSpiAccessibleBridge* bridge = QtBridge();
  QObject* connection = bridge ? QtBusConnection(bridge) : nullptr;
  if (!connection) return;
  const QDBusMessage reply = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
      kStatusService, kStatusPath, QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
  const QString address = reply.arguments().value(0).toString();
  if (reply.type() != QDBusMessage::ReplyMessage || address.isEmpty()) return;
  // What Qt does at start when it finds a screen reader (it looks for ScreenReaderEnabled only,
  // which a reader started on its own leaves off): connect, then switch the bridge on.
  QMetaObject::invokeMethod(connection, "connectA11yBus", Qt::DirectConnection,
                            Q_ARG(QString, address));
  bridge->enabledChanged(true);
}

}  // namespace morvane
