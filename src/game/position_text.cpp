/*
 * Converts a position to and from its fixed-length text, where character i is cell i and the side
 * to move comes last. Parsing stops at the first mistake and returns no partial position; on
 * success `error` is left untouched.
 */
#include "position_text.h"

#include "shown_text.h"

namespace morvane {

namespace {

char CellChar(std::uint8_t cell) {
  return cell == kRed ? 'r' : cell == kBlue ? 'b' : '.';
}

}  // namespace

std::optional<Position> ParsePosition(std::string_view text, std::string& error) {
  // 49 cells, the space and the side make 51. The length is checked before anything else, so the
  // indexes up to 50 used below are in range.
  const std::size_t expected = kCells + 2;
  if (text.size() != expected) {
    error = "position must be " + std::to_string(expected) + " characters (49 cells, a space, " +
            "the side to move), got " + std::to_string(text.size());
    return std::nullopt;
  }
  Position position;
  for (int i = 0; i < kCells; ++i) {
    const char ch = text[i];
    if (ch == '.') {
      position.board[i] = kEmpty;
    } else if (ch == 'r') {
      position.board[i] = kRed;
    } else if (ch == 'b') {
      position.board[i] = kBlue;
    } else {
      // A single char has no terminating zero, so it is passed as a view of length 1.
      error = "cell " + std::to_string(i) + " has '" + ShownText({&ch, 1}) +
              "'; a cell is '.', 'r' or 'b'";
      return std::nullopt;
    }
  }
  if (text[kCells] != ' ') {
    error = "a space must follow the 49 cells";
    return std::nullopt;
  }
  const char side = text[kCells + 1];
  if (side != 'r' && side != 'b') {
    error = "the side to move must be 'r' or 'b', got '" + ShownText({&side, 1}) + "'";
    return std::nullopt;
  }
  position.side = side == 'r' ? kRed : kBlue;
  return position;
}

// What this writes for a board of the three cell values and a side of kRed or kBlue, ParsePosition
// reads back unchanged.
std::string FormatPosition(const Position& position) {
  std::string text;
  for (std::uint8_t cell : position.board) text += CellChar(cell);
  text += ' ';
  text += position.side == kRed ? 'r' : 'b';
  return text;
}

}  // namespace morvane
