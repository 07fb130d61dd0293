#pragma once

#include <QImage>
#include <QString>

namespace art {

// Writes a PNG, creating its folder; throws std::runtime_error on failure.
void savePng(const QImage& image, const QString& path);

}  // namespace art
