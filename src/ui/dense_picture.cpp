/*
 * Picks the file whose pixels suit the board's size times the screen's density and reads it with
 * the decoder its suffix names. Where no such twin exists, the plain picture is returned.
 */
#include "dense_picture.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

#include "picture_scales.h"

namespace morvane {

namespace {

constexpr qreal kDenseRatio = 2.0;

}  // namespace

QPixmap ReadPicture(const QString& file) {
  const QByteArray format = file.mid(file.lastIndexOf(QLatin1Char('.')) + 1).toLatin1();
  QImageReader reader(file, format);
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

QPixmap LoadPicture(const QString& resource, int boardHalves) {
  const qreal ratio = qGuiApp && qGuiApp->devicePixelRatio() > 1.0 ? kDenseRatio : 1.0;
  // Board halves 3 on a dense screen give 3 * 2.0 = 6; 2 on a plain one stays 2, the unsuffixed
  // file.
  const int halves = static_cast<int>(boardHalves * ratio);
  if (halves != 2) {
    const qsizetype dot = resource.lastIndexOf(QLatin1Char('.'));
    const QString twin = resource.left(dot) + PictureSuffix(halves) + resource.mid(dot);
    if (dot > 0 && QFile::exists(twin)) {
      QPixmap picture = ReadPicture(twin);
      picture.setDevicePixelRatio(ratio);
      return picture;
    }
  }
  return ReadPicture(resource);
}

}  // namespace morvane
