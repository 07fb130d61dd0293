// Whether a screenshot shows a tile of a sprite strip pixel for pixel, anywhere. Arguments: the
// screenshot, the strip, the tile's index, the tile's side in the strip's pixels. Exit status 0
// when found, 1 when not, 2 on bad input.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

namespace {

bool ShownAt(const QImage& shot, const QImage& tile, int x, int y) {
  for (int row = 0; row < tile.height(); ++row) {
    const auto* shown = reinterpret_cast<const QRgb*>(shot.constScanLine(y + row)) + x;
    const auto* wanted = reinterpret_cast<const QRgb*>(tile.constScanLine(row));
    for (int col = 0; col < tile.width(); ++col)
      if ((shown[col] & RGB_MASK) != (wanted[col] & RGB_MASK)) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: find_tile SCREENSHOT STRIP INDEX SIDE\n");
    return 2;
  }
  const QImage shot = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
  const QImage strip =
      QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
  const int index = std::atoi(argv[3]);
  const int side = std::atoi(argv[4]);
  if (shot.isNull() || strip.isNull() || side <= 0 || (index + 1) * side > strip.width()) {
    std::fprintf(stderr, "find_tile: cannot read the pictures or the tile is outside the strip\n");
    return 2;
  }
  const QImage tile = strip.copy(index * side, 0, side, side);
  for (int y = 0; y + side <= shot.height(); ++y)
    for (int x = 0; x + side <= shot.width(); ++x)
      if (ShownAt(shot, tile, x, y)) {
        std::printf("tile %d found at %d, %d\n", index, x, y);
        return 0;
      }
  std::printf("tile %d not found\n", index);
  return 1;
}
