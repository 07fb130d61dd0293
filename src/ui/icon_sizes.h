// The sizes in which the game's icon is drawn, loaded and installed
// (resources/icons/morvane-N.png). cmake/install.cmake reads the list from this line.
#pragma once

#include <array>

namespace morvane {

inline constexpr std::array<int, 8> kIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace morvane
