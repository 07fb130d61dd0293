/*
 * Packs the window's place, level and quick play into 32 bits and back, and chooses the place to
 * open at or to save. A coordinate keeps only its low 14 bits, so -8192 to 8191 survive the round
 * trip.
 */
#include "config_value.h"

namespace morvane {

namespace {

constexpr std::uint32_t kFieldMask = 0x3FFF;

// Bit 13 is the sign: 0x3FFF less 0x4000 gives -1, while 0x1FFF stays 8191.
int SignExtend14(std::uint32_t bits) {
  bits &= kFieldMask;
  return (bits & 0x2000) ? static_cast<int>(bits) - 0x4000 : static_cast<int>(bits);
}

}  // namespace

std::uint32_t PackConfig(const WindowConfig& config) {
  return (static_cast<std::uint32_t>(config.left) & kFieldMask) |
         ((static_cast<std::uint32_t>(config.top) & kFieldMask) << 14) |
         ((static_cast<std::uint32_t>(config.level) & 7u) << 28) |
         (static_cast<std::uint32_t>(config.quick ? 1 : 0) << 31);
}

WindowConfig UnpackConfig(std::uint32_t value) {
  WindowConfig config;
  config.left = SignExtend14(value);
  config.top = SignExtend14(value >> 14);
  config.level = static_cast<int>((value >> 28) & 7u);
  if (config.level > 6) config.level = 0;
  config.quick = (value >> 31) != 0;
  return config;
}

ScreenPoint PlaceOnScreen(int left, int top, int width, int height, int titleHeight,
                          int screenWidth, int screenHeight) {
  // The comparison is strict: 300 wide on a screen of 1000, left 699 is kept, but 700 centres the
  // window at 350.
  const bool fitsRightAndBelow = left < screenWidth - width && top < screenHeight - height;
  const bool titleInReach = left + width > 0 && top + titleHeight > 0;
  if (fitsRightAndBelow && titleInReach) return {left, top};
  return {(screenWidth - width) / 2, (screenHeight - height) / 2};
}

ScreenPoint PlaceToSave(std::optional<ScreenPoint> shown, std::optional<std::uint32_t> stored) {
  if (shown) return *shown;
  if (!stored) return {};
  const WindowConfig before = UnpackConfig(*stored);
  return {before.left, before.top};
}

}  // namespace morvane
