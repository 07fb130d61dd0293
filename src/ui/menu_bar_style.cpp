/*
 * Passes icon requests on to the base style, except the one for the menu bar's extension button,
 * which gets an icon with no picture loaded. That icon's engine remembers what to ask for and
 * fetches the real icon from the base style when first painted or asked for a size or pixmap.
 * InstallMenuBarStyle wraps a new base style and gives it to the application.
 */
#include "menu_bar_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

namespace morvane {

namespace {

// The base style's icon, asked for when it is first drawn or measured.
class LateIconEngine : public QIconEngine {
 public:
  LateIconEngine(QStyle* base, QStyle::StandardPixmap which, bool rightToLeft)
      : base_(base), which_(which), rightToLeft_(rightToLeft) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  // The copy takes along an icon already loaded; otherwise it loads its own when needed.
  QIconEngine* clone() const override { return new LateIconEngine(*this); }

 private:
  const QIcon& Icon() {
    // If the style is gone before the first use, the icon stays empty and draws nothing.
    if (!loaded_ && base_) {
      QStyleOption option;
      // Only the direction is kept from the request, as the caller's option may not outlive it.
      option.direction = rightToLeft_ ? Qt::RightToLeft : Qt::LeftToRight;
      icon_ = base_->standardIcon(which_, &option);
      loaded_ = true;
    }
    return icon_;
  }

  QPointer<QStyle> base_;
  QStyle::StandardPixmap which_;
  bool rightToLeft_;
  bool loaded_ = false;
  QIcon icon_;
};

}  // namespace

MenuBarStyle::MenuBarStyle(QStyle* base) : QProxyStyle(base) {}

QIcon MenuBarStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
  if (icon != SP_ToolBarHorizontalExtensionButton || !baseStyle())
    return QProxyStyle::standardIcon(icon, option, widget);
  const bool rightToLeft =
      option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
  // The QIcon owns the engine and deletes it.
  return QIcon(new LateIconEngine(baseStyle(), icon, rightToLeft));
}

void InstallMenuBarStyle() {
  if (qobject_cast<MenuBarStyle*>(QApplication::style())) return;
  // A copy of the style the application chose (the desktop's, or QT_STYLE_OVERRIDE's), by name.
  QStyle* base = QStyleFactory::create(QApplication::style()->name());
  // No style goes by that name: the application keeps the one it has.
  if (!base) return;
  QApplication::setStyle(new MenuBarStyle(base));
}

}  // namespace morvane
