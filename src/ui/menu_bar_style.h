// The application's style, but for the icon of the menu bar's overflow button, which is read only
// when the button is drawn. Qt reads that picture when the menu bar is made, and to read a picture
// it first loads every image format plugin there is, to ask each whether the picture is its own:
// the game's window would pay that before it is shown, for a button that its menus never need.
#pragma once

#include <QProxyStyle>

namespace morvane {

class MenuBarStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // On the application's own style (`base`), which it takes over.
  explicit MenuBarStyle(QStyle* base);

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

// Puts the style in place of the application's own, before any window exists.
void InstallMenuBarStyle();

}  // namespace morvane
