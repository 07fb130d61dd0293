/*
 * Makes missing parent folders, then saves; a folder that could not be made shows up as a failed
 * save.
 */
#include "output.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace art {

void savePng(const QImage& image, const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (!image.save(path, "PNG")) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
}

}  // namespace art
