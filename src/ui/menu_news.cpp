#include "menu_news.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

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

}  // namespace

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
