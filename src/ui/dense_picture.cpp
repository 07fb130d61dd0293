/*
 * Loads a picture by its name, taking the "@2x" twin on a dense screen and the plain picture where
 * there is no twin.
 */
#include "dense_picture.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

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

QPixmap LoadPicture(const QString& resource) {
  if (qGuiApp && qGuiApp->devicePixelRatio() > 1.0) {
    const qsizetype dot = resource.lastIndexOf(QLatin1Char('.'));
    const QString dense = resource.left(dot) + QStringLiteral("@2x") + resource.mid(dot);
    if (dot > 0 && QFile::exists(dense)) {
      QPixmap picture = ReadPicture(dense);
      // The twin is marked 2 whatever the screen's own ratio, so 64 pixels measure 32 logical ones
      // at 1.5 too.
      picture.setDevicePixelRatio(kDenseRatio);
      return picture;
    }
  }
  return ReadPicture(resource);
}

}  // namespace morvane
