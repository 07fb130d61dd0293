// The simple message box: the text and an OK button under the program's name, nothing else.
#pragma once

#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

namespace morvane {

// No icon, and wide enough that a window manager's title bar shows the caption whole: room for
// the caption in a bold face and, as a caption is centred, on both sides room for the three
// buttons a title bar may hold on one. A button is taken to be as wide as the title bar is high:
// `parent`'s caption when the system has told its frame, and at least the style's title bar.
std::unique_ptr<QMessageBox> MakeSimpleBox(QWidget* parent, const QString& text);

// The width the box's client area needs for `caption` under a title bar `titleHeight` high.
int WidthForCaption(const QWidget& box, const QString& caption, int titleHeight);

}  // namespace morvane
