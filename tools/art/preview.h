#pragma once

#include <QImage>
#include <QString>

namespace art {

// A sheet for looking at the written files together: two mock boards, the
// tile strip at both sizes, the logo, the cursors at 100 % and 400 % with
// their hot spots marked, and the icons.
QImage composePreview(const QString& resources);

}  // namespace art
