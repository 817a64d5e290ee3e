// What the lesson file's reader and writer share: finding a section's field and reading a number
// or a text from it, each returning the first problem in words (empty when the value is good).
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace orvane::session_json {

using nlohmann::json;
using nlohmann::ordered_json;

// "section.key", as a problem names a field.
std::string Where(std::string_view section, std::string_view key);

// The value at section.key, or nullptr when the file leaves it out.
const json* Find(const json& root, std::string_view section, std::string_view key);

std::string ReadWholeNumber(const json& value, const std::string& where, long long min,
                            long long max, long long& out);

// A finite number min..max.
std::string ReadFinite(const json& value, const std::string& where, double min, double max,
                       double& out);

// Letters, digits, blanks and punctuation only: a text shown in a field or a box.
bool Printable(const std::string& text);

}  // namespace orvane::session_json
