#pragma once

#include <QImage>

namespace art {

// The program's icon at size x size pixels: a red and a blue piece on marble.
QImage drawIcon(int size);

}  // namespace art
