// Perft on bitboards: the same count as PlainPerft, fast enough to check the move generator.
#pragma once

#include <cstdint>

#include "game/board.h"

namespace morvane {

std::uint64_t FastPerft(const BoardCells& board, int side, int depth);

}  // namespace morvane
