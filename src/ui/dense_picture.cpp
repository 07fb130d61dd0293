#include "dense_picture.h"

#include <QFile>
#include <QGuiApplication>

namespace morvane {

namespace {

constexpr qreal kDenseRatio = 2.0;

}  // namespace

QPixmap LoadPicture(const QString& resource) {
  if (qGuiApp && qGuiApp->devicePixelRatio() > 1.0) {
    const qsizetype dot = resource.lastIndexOf(QLatin1Char('.'));
    const QString dense = resource.left(dot) + QStringLiteral("@2x") + resource.mid(dot);
    if (dot > 0 && QFile::exists(dense)) {
      QPixmap picture(dense);
      picture.setDevicePixelRatio(kDenseRatio);
      return picture;
    }
  }
  return QPixmap(resource);
}

}  // namespace morvane
