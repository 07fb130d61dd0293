// Outside text echoed in a one-line message: escaped to printable ASCII and cut.
#include <gtest/gtest.h>

#include <string>

#include "game/shown_text.h"

namespace morvane {
namespace {

// `limit` bounds the escaped text, not the input bytes, and the note about the cut comes on top of
// it. With a limit of 8, "abcd" and a newline fit as 4 + 4 characters, but seven letters and a
// newline would need 11, so the whole escape is dropped. The note gives the input's own length.
struct Case {
  const char* name;
  std::string text;
  std::size_t limit;
  std::string shown;
};

TEST(ShownText, EscapesEveryByteOutsidePrintableAsciiAndCutsLongText) {
  // The text with a NUL needs an explicit length, as a plain literal would end at that byte.
  const Case cases[] = {
      {"empty", "", 64, ""},
      {"printable kept", "perft r.b ~!", 64, "perft r.b ~!"},
      {"newline", "pl\nay", 64, "pl\\x0Aay"},
      {"NUL and escape", std::string("a\0b\x1b", 4), 64, "a\\x00b\\x1B"},
      {"DEL", "\x7f", 64, "\\x7F"},
      {"C1 control as UTF-8",
       "\xC2\x9B"
       "2J",
       64, "\\xC2\\x9B2J"},
      {"other UTF-8", "\xC3\xA9", 64, "\\xC3\\xA9"},
      {"top byte", "\xff", 64, "\\xFF"},
      {"backslash is printable", "\\x41", 64, "\\x41"},
      {"exactly the limit", "abcdefgh", 8, "abcdefgh"},
      {"one past the limit", "abcdefghi", 8, "abcdefgh... (9 bytes)"},
      {"never cut inside an escape", "abcdefg\n", 8, "abcdefg... (8 bytes)"},
      {"escape that just fits", "abcd\n", 8, "abcd\\x0A"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownText(c.text, c.limit), c.shown) << c.name;
}

TEST(ShownText, AHugeArgumentShowsAsOneShortLine) {
  const std::string huge(128 * 1024, '\x9b');
  const std::string shown = ShownText(huge);
  // The 20 spare characters cover the note, which takes 18 here; 128 * 1024 is the 131072 it
  // reports.
  EXPECT_LE(shown.size(), kShownTextLimit + 20);
  EXPECT_EQ(shown.substr(0, 8), "\\x9B\\x9B");
  EXPECT_NE(shown.find("... (131072 bytes)"), std::string::npos) << shown;
  // A whole position still shows.
  const std::string position(51, 'r');
  EXPECT_EQ(ShownText(position), position);
}

}  // namespace
}  // namespace morvane
