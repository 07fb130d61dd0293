#include "spoken_news.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QTimer>
#include <utility>

namespace morvane {

namespace {

constexpr int kReaderCatchUp = 1000;  // ms

QAccessibleInterface* MakeNewsInterface(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  if (className == QLatin1String(NewsItem::staticMetaObject.className()))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
  if (className == QLatin1String(NewsBar::staticMetaObject.className()))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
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

// The text is a label's, not the item's name: Orca keeps only labels for its history, and none
// whose text the item's name already holds.
SpokenNews::SpokenNews(QWidget* window) : window_(window) {
  InstallNewsAccessibility();
  QAccessible::installActivationObserver(this);
  auto* bar = new NewsBar(window);
  bar->setObjectName("NewsBar");
  bar->setGeometry(0, 0, 0, 0);
  bar->setFocusPolicy(Qt::NoFocus);
  bar->setAttribute(Qt::WA_TransparentForMouseEvents);
  for (int i = 0; i < kItems; ++i) {
    QWidget* item = new NewsItem(bar);
    item->setObjectName("News");
    item->setGeometry(0, 0, 0, 0);
    item->setFocusPolicy(Qt::NoFocus);
    item->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hidden until it has news: the window showing would show every item, and a reader would
    // speak each, the empty ones too.
    item->hide();
    texts_[i] = new QLabel(item);
    texts_[i]->setGeometry(0, 0, 0, 0);
    items_[i] = item;
  }
}

SpokenNews::~SpokenNews() {
  QAccessible::removeActivationObserver(this);
}

// Showing the item is what a reader hears; one shown before the window is, it hears once the
// window shows.
void SpokenNews::Say(const QString& text) {
  QWidget* item = items_[next_];
  texts_[next_]->setText(text);
  unheard_ = QAccessible::isActive() ? -1 : next_;
  next_ = (next_ + 1) % kItems;
  item->hide();
  item->show();
}

// A reader switched on as the window shows, on a reader's desktop, has missed the first game's
// news. One switched on while the window is active reads its focus, the board, whose
// description holds the last news: shown again, that would be heard twice.
void SpokenNews::accessibilityActiveChanged(bool active) {
  if (!active || unheard_ < 0) return;
  QWidget* item = items_[std::exchange(unheard_, -1)];
  if (window_->isActiveWindow()) return;
  // Once the reader has taken in the program that just came onto its bus.
  QTimer::singleShot(kReaderCatchUp, item, [item] {
    if (!item->isVisible()) return;
    item->hide();
    item->show();
  });
}

}  // namespace morvane
