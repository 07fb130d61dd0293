// The densities the pictures are drawn at, in halves of a device pixel per classic pixel: the
// screen's own density (1 or 2) times the board's size (1, 1.5 or 2). The art tool draws one file
// for each, the window loads the one its density needs: a picture is never enlarged.
#pragma once

#include <QString>
#include <array>

namespace morvane {

inline constexpr std::array<int, 5> kPictureHalfScales{2, 3, 4, 6, 8};

// The file name's mark of a density: "" for the classic pixels, "@1.5x", "@2x", "@3x", "@4x".
inline QString PictureSuffix(int halves) {
  if (halves == 2) return {};
  if (halves % 2 == 0) return QStringLiteral("@%1x").arg(halves / 2);
  return QStringLiteral("@%1.5x").arg(halves / 2);
}

}  // namespace morvane
