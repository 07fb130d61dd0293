// The aids offered beside the classic game, saved as the integer "Aids" beside "Config": absent
// until a player first changes one, and every aid off then.
#pragma once

#include <cstdint>
#include <optional>

namespace morvane {

enum class BoardSize { Classic, OneAndAHalf, Double };

struct AidChoices {
  bool showTurn = false;
  bool legalMoves = false;
  bool lastMove = false;
  bool askNewGame = false;
  BoardSize boardSize = BoardSize::Classic;
  bool operator==(const AidChoices&) const = default;
};

std::uint32_t PackAids(const AidChoices& aids);
// Bits no aid uses, or a size no board has, are a damaged value: every aid off, as if absent.
AidChoices UnpackAids(std::uint32_t value);

// Board pixels per classic pixel, in halves: 2 for the classic size, 3 and 4 for the larger ones.
int HalfScale(BoardSize size);

}  // namespace morvane
