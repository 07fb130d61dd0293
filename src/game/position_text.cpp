#include "position_text.h"

namespace morvane {

namespace {

char CellChar(std::uint8_t cell) {
  return cell == kRed ? 'r' : cell == kBlue ? 'b' : '.';
}

// A character as it can stand in a one-line message: itself when printable, else as \xNN.
std::string Shown(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  if (byte >= 0x20 && byte < 0x7f) return std::string(1, ch);
  const char* const hex = "0123456789abcdef";
  return std::string("\\x") + hex[byte >> 4] + hex[byte & 15];
}

}  // namespace

std::optional<Position> ParsePosition(std::string_view text, std::string& error) {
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
      error = "cell " + std::to_string(i) + " has '" + Shown(ch) + "'; a cell is '.', 'r' or 'b'";
      return std::nullopt;
    }
  }
  if (text[kCells] != ' ') {
    error = "a space must follow the 49 cells";
    return std::nullopt;
  }
  const char side = text[kCells + 1];
  if (side != 'r' && side != 'b') {
    error = "the side to move must be 'r' or 'b', got '" + Shown(side) + "'";
    return std::nullopt;
  }
  position.side = side == 'r' ? kRed : kBlue;
  return position;
}

std::string FormatPosition(const Position& position) {
  std::string text;
  for (std::uint8_t cell : position.board) text += CellChar(cell);
  text += ' ';
  text += position.side == kRed ? 'r' : 'b';
  return text;
}

}  // namespace morvane
