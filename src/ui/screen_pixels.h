// Places for assistive technology in the screen's pixels. Qt 6.4 hands AT-SPI the places it has,
// in device-independent pixels, which a reader takes for the screen's: under a scale factor
// they would come out shrunk.
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// `place` in global device-independent pixels, on the screen of `widget`'s window.
QRect ToScreenPixels(const QWidget& widget, const QRect& place);
// A point a reader gave, back in global device-independent pixels.
QPoint FromScreenPixels(const QWidget& widget, const QPoint& at);
