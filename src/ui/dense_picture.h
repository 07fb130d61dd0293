// Pictures in the screen's density: the "@2x" twin of a picture where a logical pixel takes more
// than one pixel of the screen. QPixmap's own loading never looks for the twin.
#pragma once

#include <QPixmap>
#include <QString>

namespace morvane {

// The picture in `file`, read as the format its suffix names. Told the format, Qt's reader goes
// straight to its own decoder; left to find it, it would first load every image format plugin
// there is and ask each whether the picture is its own.
QPixmap ReadPicture(const QString& file);

// The picture of `resource` (":/pict.png"), or ":/pict@2x.png" with a device pixel ratio of 2 when
// a screen of the application is dense and the resources hold that twin. For a larger board
// (`boardHalves` 3 or 4: 1.5 or 2 times) the twin drawn for that size on that screen, its
// logical size that many times the plain picture's; without that twin, the plain picture.
QPixmap LoadPicture(const QString& resource, int boardHalves = 2);

}  // namespace morvane
