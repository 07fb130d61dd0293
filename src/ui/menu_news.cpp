#include "menu_news.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "board_texts.h"
#include "spoken_news.h"

namespace morvane {

namespace {

// A level's item is a bare number: it is said with its menu's title, "Level 3".
QString ItemName(const QMenu& menu, const QAction& item) {
  const QString text = item.iconText();
  bool number = false;
  text.toInt(&number);
  return number ? menu.title().remove('&') + ' ' + text : text;
}

// Notes a menu of the bar closing; one that opens before the events of that moment are done
// replaced it.
class MenuSwitchNews : public QObject {
 public:
  MenuSwitchNews(QMenuBar& bar, SpokenNews& news) : QObject(&bar), news_(news) {
    for (QAction* entry : bar.actions()) {
      QMenu* menu = entry->menu();
      if (!menu) continue;
      connect(menu, &QMenu::aboutToHide, this, &MenuSwitchNews::MenuClosed);
      connect(menu, &QMenu::aboutToShow, this, [this, menu] { MenuOpened(*menu); });
    }
  }

 private:
  void MenuClosed() {
    closing_ = true;
    QTimer::singleShot(0, this, [this] { closing_ = false; });
  }
  // After the focus has gone to its item, so that the reader speaks the item first and the
  // menu's name is not cut short by it.
  void MenuOpened(QMenu& menu) {
    if (!closing_) return;
    QTimer::singleShot(0, &menu, [this, &menu] {
      if (menu.isVisible()) news_.Say(BoardTexts::MenuReached(menu.title().remove('&')));
    });
  }

  SpokenNews& news_;
  bool closing_ = false;
};

}  // namespace

void SayMenusReached(QMenuBar& bar, SpokenNews& news) {
  new MenuSwitchNews(bar, news);
}

void SayCheckedItems(const QMenuBar& bar, SpokenNews& news) {
  for (QAction* entry : bar.actions()) {
    QMenu* menu = entry->menu();
    if (!menu) continue;
    for (QAction* item : menu->actions()) {
      if (!item->isCheckable()) continue;
      QObject::connect(item, &QAction::triggered, menu, [&news, menu, item](bool checked) {
        news.Say(BoardTexts::Checked(ItemName(*menu, *item), checked));
      });
    }
  }
}

}  // namespace morvane
