// What students type into number fields when they are not typing the number we hoped for: empty
// text, words, lone signs, numbers too large for any type, the words C prints for NaN and infinity,
// minus zero, a wall of digits, blanks, values at and just past the limits of the series, and
// decimals. The random-input test types them into every field and the typed-field tests check
// what each field makes of them.
#pragma once

#include <string>
#include <vector>

namespace orvane::testing {

inline const std::vector<std::string>& JunkTexts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t = {"",
                                  "abc",
                                  "-",
                                  "+",
                                  "1e999",
                                  "-1e999",
                                  "nan",
                                  "inf",
                                  "0",
                                  "-0",
                                  "99999999999999999999",
                                  "   ",
                                  " 12 ",
                                  "1000",
                                  "1001",
                                  "10000",
                                  "10001",
                                  "2.5",
                                  "-3.75",
                                  ".5",
                                  "0.001"};
    std::string wall;
    while (wall.size() < 300) wall += "1234567890";
    t.push_back(wall);
    t.push_back(std::string(300, 'x'));
    return t;
  }();
  return texts;
}

}  // namespace orvane::testing
