/*
 * Packs the aids into one integer and back: bits 0 to 3 hold a switch each, and bits 4 and 5 hold
 * the board size. UnpackAids turns back what PackAids makes, and checks the whole integer before
 * it uses a part of it.
 */
#include "aid_choices.h"

namespace morvane {

namespace {

constexpr std::uint32_t kShowTurn = 1u << 0;
constexpr std::uint32_t kLegalMoves = 1u << 1;
constexpr std::uint32_t kLastMove = 1u << 2;
constexpr std::uint32_t kAskNewGame = 1u << 3;
constexpr int kSizeShift = 4;
constexpr std::uint32_t kSizeMask = 3u << kSizeShift;
constexpr std::uint32_t kKnownBits = kShowTurn | kLegalMoves | kLastMove | kAskNewGame | kSizeMask;
constexpr std::uint32_t kLargestSize = static_cast<std::uint32_t>(BoardSize::Double);

}  // namespace

std::uint32_t PackAids(const AidChoices& aids) {
  std::uint32_t value = 0;
  if (aids.showTurn) value |= kShowTurn;
  if (aids.legalMoves) value |= kLegalMoves;
  if (aids.lastMove) value |= kLastMove;
  if (aids.askNewGame) value |= kAskNewGame;
  // The size sits above the switches: legalMoves with Double gives 2 | (2 << 4) = 34.
  value |= static_cast<std::uint32_t>(aids.boardSize) << kSizeShift;
  return value;
}

AidChoices UnpackAids(std::uint32_t value) {
  const std::uint32_t size = (value & kSizeMask) >> kSizeShift;
  // 64 sets an unused bit and 48 gives size 3, past Double at 2: both return the defaults. Without
  // this check the cast below could make a BoardSize that has no name.
  if ((value & ~kKnownBits) != 0 || size > kLargestSize) return {};
  AidChoices aids;
  aids.showTurn = value & kShowTurn;
  aids.legalMoves = value & kLegalMoves;
  aids.lastMove = value & kLastMove;
  aids.askNewGame = value & kAskNewGame;
  aids.boardSize = static_cast<BoardSize>(size);
  return aids;
}

int HalfScale(BoardSize size) {
  switch (size) {
    case BoardSize::Classic:
      return 2;
    case BoardSize::OneAndAHalf:
      return 3;
    case BoardSize::Double:
      return 4;
  }
  return 2;
}

}  // namespace morvane
