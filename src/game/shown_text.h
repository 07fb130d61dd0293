// Outside text (arguments, input) as it may stand inside a one-line message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace morvane {

// Echoes longer than this are cut; a position (51 characters) still shows whole.
constexpr std::size_t kShownTextLimit = 64;

// Every byte outside printable ASCII becomes \xNN, so no control character (C0, DEL, or a C1 byte
// of UTF-8 such as \xC2\x9B) reaches a terminal raw. A text whose shown form would pass `limit`
// characters is cut there, never inside an escape, and ends with "... (N bytes)".
std::string ShownText(std::string_view text, std::size_t limit = kShownTextLimit);

}  // namespace morvane
