// The game's icon, from its pictures in every size it is drawn in (icon_sizes.h).
#pragma once

class QWidget;

namespace morvane {

// Makes it the application's icon, which its dialogs show, and `window`'s when there is one.
// Decodes every picture: the window calls it once it is on the screen.
void InstallGameIcon(QWidget* window);

}  // namespace morvane
