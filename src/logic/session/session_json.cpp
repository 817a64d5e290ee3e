/*
 * Looks up a value by section and key in a parsed lesson file and checks single values against
 * their limits. The readers return a problem text that starts with the caller's `where`, and set
 * out only when that text is empty, so a caller's variable keeps its old value on failure.
 */
#include "logic/session/session_json.h"

#include <cmath>

#include "logic/base/format.h"

namespace orvane::session_json {

std::string Where(std::string_view section, std::string_view key) {
  return std::string(section) + "." + std::string(key);
}

const json* Find(const json& root, std::string_view section, std::string_view key) {
  const auto s = root.find(std::string(section));
  if (s == root.end()) return nullptr;
  const auto k = s->find(std::string(key));
  return k == s->end() ? nullptr : &*k;
}

// max must not be negative, since it is cast to unsigned for the comparison, and must leave room
// for max + 1.
std::string ReadWholeNumber(const json& value, const std::string& where, long long min,
                            long long max, long long& out) {
  if (!value.is_number_integer()) return where + " must be a whole number";
  // Unsigned values above the signed range compare as such.
  const bool above = value.is_number_unsigned() &&
                     value.get<unsigned long long>() > static_cast<unsigned long long>(max);
  const long long v = above ? max + 1 : value.get<long long>();
  if (above || v < min || v > max) {
    return Format("%s is %s, which is outside %lld to %lld", where.c_str(), value.dump().c_str(),
                  min, max);
  }
  out = v;
  return {};
}

std::string ReadFinite(const json& value, const std::string& where, double min, double max,
                       double& out) {
  if (!value.is_number()) return where + " must be a number";
  const double v = value.get<double>();
  // Both limits are themselves allowed: for 0 to 1, a value of 1 passes and 1.5 is refused.
  if (!std::isfinite(v) || v < min || v > max) {
    return Format("%s is %s, which is outside %g to %g", where.c_str(), value.dump().c_str(), min,
                  max);
  }
  out = v;
  return {};
}

bool Printable(const std::string& text) {
  for (const unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) return false;
  }
  return true;
}

}  // namespace orvane::session_json
