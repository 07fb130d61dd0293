// Accessibility switched on when a screen reader starts after the game. Qt reads the desktop's
// accessibility status only when it starts; a reader that starts later sets it on the session
// bus, and this watch hands that on to Qt's own connection to the accessibility bus.
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace morvane {

class AccessibilitySwitch : public QObject {
  Q_OBJECT

 public:
  // Needs the application object. Does nothing where accessibility is on already.
  AccessibilitySwitch();

 private slots:
  void StatusChanged(const QString& interface, const QVariantMap& changed,
                     const QStringList& invalidated);

 private:
  void SwitchOn();
};

}  // namespace morvane
