// Where the game's dialogs open.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace morvane {

// The top left of a window of outer size `size` over the middle of `area`; the halves truncate
// toward zero, also when the window is larger than the area.
QPoint CentredOver(const QRect& area, QSize size);

// The dialog's size with window decorations. Until a dialog has been shown the system has not
// told us its frame, so it is taken to be the frame of `framed`, an open window of the same kind.
QSize OuterSize(const QWidget& dialog, const QWidget* framed);

}  // namespace morvane
