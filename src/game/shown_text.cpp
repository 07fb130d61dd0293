/*
 * Builds the shown form byte by byte, checking the room before each append so that an escape goes
 * in whole.
 */
#include "shown_text.h"

namespace morvane {

namespace {

bool Printable(unsigned char byte) {
  return byte >= 0x20 && byte < 0x7f;
}

}  // namespace

std::string ShownText(std::string_view text, std::size_t limit) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t width = Printable(byte) ? 1 : 4;
    // The closing note is not counted against the limit: "abcde" with limit 4 gives "abcd... (5
    // bytes)".
    if (shown.size() + width > limit) {
      shown += "... (" + std::to_string(text.size()) + " bytes)";
      return shown;
    }
    if (Printable(byte)) {
      shown += static_cast<char>(byte);
    } else {
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 15];
    }
  }
  return shown;
}

}  // namespace morvane
