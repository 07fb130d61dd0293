// A checkable menu item chosen says its new state: the menu closes as it is chosen, so a reader
// is back on the board before it could read the item's mark.
#pragma once

class QMenuBar;

namespace morvane {

class SpokenNews;

// Connects every checkable item of the bar's menus; the news lives as long as the items.
void SayCheckedItems(const QMenuBar& bar, SpokenNews& news);

// Left and Right in an open menu close it and open the one beside it: a reader speaks the item
// that takes the focus there, not the menu it is in. The menu's name follows it as news. The news
// lives as long as the bar.
void SayMenusReached(QMenuBar& bar, SpokenNews& news);

}  // namespace morvane
