// The saved value "Config": window place, level and quick play packed into 32 bits.
#pragma once

#include <cstdint>
#include <optional>

namespace morvane {

struct WindowConfig {
  int left = 0;  // 14 bits, two's complement
  int top = 0;   // 14 bits, two's complement
  int level = 0;
  bool quick = false;
  bool operator==(const WindowConfig&) const = default;
};

std::uint32_t PackConfig(const WindowConfig& config);
// Level bits 7 stand for no valid level and read as 0.
WindowConfig UnpackConfig(std::uint32_t value);

struct ScreenPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// Where a window of outer size width x height opens for a saved place on a primary screen of
// screenWidth x screenHeight. A place that leaves the window's right or bottom edge off the screen
// centres it; so does one that leaves no part of its title bar (the top titleHeight rows) on the
// screen, for the player could not drag it back; the 14-bit fields produce such places for large
// saved values. Partly off the left or top edge with the title bar in reach is kept.
ScreenPoint PlaceOnScreen(int left, int top, int width, int height, int titleHeight,
                          int screenWidth, int screenHeight);

// The place that "Config" keeps at close: where the window is, when the window system tells it;
// otherwise (Wayland) the place stored before, 0, 0 if none, so that a later session whose window
// system places windows opens the window where the player left it.
ScreenPoint PlaceToSave(std::optional<ScreenPoint> shown, std::optional<std::uint32_t> stored);

}  // namespace morvane
