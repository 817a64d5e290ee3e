// Small operations on UTF-8 text that the program shows or compares: case folding for matching
// words, blanks trimmed, and long texts cut on a character boundary.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvane {

// ASCII letters in lower case; other bytes as they are.
std::string Lower(std::string_view text);

// The text without the blanks (spaces, tabs, line ends) around it.
std::string_view Trimmed(std::string_view text);

// The text, or its first `most_characters` UTF-8 characters followed by "..." when it is longer.
std::string CutText(std::string_view text, std::size_t most_characters);

}  // namespace orvane
