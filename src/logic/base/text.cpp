/*
 * Works on UTF-8 byte by byte without decoding it; bytes pass through unsigned char because the
 * ctype functions are undefined for negative values.
 */
#include "logic/base/text.h"

#include <cctype>

namespace orvane {
namespace {

bool IsBlank(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool StartsCharacter(char c) {
  // Continuation bytes have the form 10xxxxxx; any other byte counts as a start.
  return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

}  // namespace

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The result points into the caller's characters and must not outlive them.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string CutText(std::string_view text, std::size_t most_characters) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!StartsCharacter(text[i])) continue;
    // Cuts only when one more character begins, so a text of exactly most_characters comes back
    // whole.
    if (characters == most_characters) return std::string(text.substr(0, i)) + "...";
    ++characters;
  }
  return std::string(text);
}

}  // namespace orvane
