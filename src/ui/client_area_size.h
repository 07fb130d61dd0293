// The client area laid out at a size of the board, as a screen that many times as dense would
// show it: every control where its classic place falls, its letters that many times as tall, its
// frame's lines as wide. Each control's classic place, font and line are read the first time it
// is laid out, so controls are first made and placed at the classic size.
#pragma once

#include "client_scale.h"

class QWidget;

namespace morvane {

void LayOutClientArea(QWidget& clientArea, ClientScale scale);

}  // namespace morvane
