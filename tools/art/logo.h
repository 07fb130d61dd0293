#pragma once

#include <QImage>
#include <QString>

namespace art {

// The About picture, 304 x 80 times scale, full colour. fontFamily names a
// font already loaded into the application's font database.
QImage drawLogo(double scale, const QString& fontFamily);

}  // namespace art
