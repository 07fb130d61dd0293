#include "spoken_news.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* MakeNewsInterface(const QString& className, QObject* object) {
  if (className == QLatin1String("TNewsItem") && object && object->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
  return nullptr;
}

void InstallNewsAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(MakeNewsInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace

TSpokenNews::TSpokenNews(QWidget* window) {
  InstallNewsAccessibility();
  for (QWidget*& item : items_) {
    item = new TNewsItem(window);
    item->setObjectName("News");
    item->setGeometry(0, 0, 0, 0);
    item->setFocusPolicy(Qt::NoFocus);
    item->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
}

void TSpokenNews::Say(const QString& text) {
  QWidget* item = items_[next_];
  next_ = (next_ + 1) % kItems;
  item->setAccessibleName(text);
  QAccessibleEvent shown(item, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}
