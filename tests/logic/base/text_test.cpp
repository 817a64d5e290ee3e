// Texts as data files bring them: words in any case, blanks around them, and names and cells too
// long for a window, cut without splitting a character.
#include "logic/base/text.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace {

TEST(Text, LowerFoldsAsciiLettersOnly) {
  EXPECT_EQ(Lower("Yes NO 3.5"), "yes no 3.5");
  EXPECT_EQ(Lower("GR\xC3\x96SSE"), "gr\xC3\x96sse");
}

TEST(Text, TrimmedDropsTheBlanksAroundOnly) {
  EXPECT_EQ(Trimmed(" \t 2,5 \r\n"), "2,5");
  EXPECT_EQ(Trimmed("a b"), "a b");
  EXPECT_EQ(Trimmed(" \n "), "");
}

TEST(Text, CutTextKeepsWholeCharacters) {
  struct Case {
    std::string text;
    std::size_t most;
    std::string cut;
  };
  const Case cases[] = {
      {"height", 6, "height"},
      {"height_cm", 6, "height..."},
      {"", 3, ""},
      // Two-byte and three-byte characters count as one each and are never split.
      {"Gr\xC3\xB6\xC3\x9F"
       "e",
       4, "Gr\xC3\xB6\xC3\x9F..."},
      {"\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", 2, "\xE2\x82\xAC\xE2\x82\xAC..."},
      {"\xE2\x82\xAC\xE2\x82\xAC", 2, "\xE2\x82\xAC\xE2\x82\xAC"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CutText(c.text, c.most), c.cut) << c.text;
  }
}

}  // namespace
}  // namespace orvane
