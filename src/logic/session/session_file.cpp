/*
 * Turns a Session into the text of a lesson file, and such a text back into a Session. Both
 * directions walk the tables of session_fields; the population's mode and heights, the chosen
 * seed, the windows and the series' draws have code of their own on each side. Reading goes in
 * stages that build on one another: size, nesting, parsing, header, one step per kind of field,
 * then the checks between fields. The first stage that reports a problem ends the reading. The
 * Session being filled is local to ReadSessionText, so a half-read one never leaves it.
 */
#include "logic/session/session_file.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "logic/base/format.h"
#include "logic/core/field_text.h"
#include "logic/core/series_limits.h"
#include "logic/population/population_model.h"
#include "logic/session/session_fields.h"

namespace orvane {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;
namespace fields = session_fields;

// ReadHeader compares the file's "format" with this name exactly and spells the name out again in
// its message, so a change here has to be made there too.
constexpr std::string_view kFormatName = "orvane-session";
constexpr std::size_t kMaxTypedText = 16;

// --- Writing

ordered_json& Section(ordered_json& root, std::string_view section) {
  // A missing section is added as null and turns into an object when its first key is set, so
  // whichever field comes first fixes the section's place in the file.
  return root[std::string(section)];
}

ordered_json TypedNumberValue(const std::string& text, const fields::TypedNumber& field) {
  const int value = ReadFieldInteger(text);
  // A text that is plainly its number is written as the number, so that a hand-written file can
  // say "sample_size": 25; anything else (blanks, a sign, an empty field) as the text itself.
  if (text == Format("%i", value)) return value;
  // FIXME: a field left holding a number outside its limits (typed, then refused by the limit
  // check of another window) is written at the nearer limit, which the next open accepts.
  if (value < field.min || value > field.max || text.size() > kMaxTypedText) {
    return value < field.min ? field.min : field.max;
  }
  // Kept exactly as typed: "025" differs from "25", the text its number would give, so it goes out
  // as a string, and ReadTypedNumbers accepts strings as well as numbers.
  return text;
}

ordered_json WindowsObject(const Session& s) {
  ordered_json windows = ordered_json::object();
  windows["active"] = fields::WindowNames()[static_cast<int>(s.active_window)];
  for (int w = 0; w < kSessionWindows; ++w) {
    const SessionWindow& window = s.windows[w];
    // Good only until the next name is added: ordered_json keeps its members in a vector, which
    // may move them as it grows, so the reference is taken afresh for each window.
    ordered_json& out = windows[std::string(fields::WindowNames()[w])];
    out = {{"shown", window.shown != 0}, {"open", window.open != 0}};
    // A corner goes out only when both coordinates are set. With x at 40 and y at kKeepPlace
    // neither is written, and a reader leaves both as a new Session has them.
    if (window.x != SessionWindow::kKeepPlace && window.y != SessionWindow::kKeepPlace) {
      out["x"] = window.x;
      out["y"] = window.y;
    }
    out["zoom"] = window.zoom;
  }
  return windows;
}

}  // namespace

// Gives the number of points, not the size of Session::heights, which has one element more because
// points count from 1.
int PointsOfMode(MeasurementMode mode) {
  switch (mode) {
    case MeasurementMode::kContinuous:
      return kContinuousPoints;
    case MeasurementMode::kDiscrete:
      return kDiscretePoints;
    case MeasurementMode::kBinomial:
      return kBinomialPoints;
  }
  // Reached only by a value that no case above names.
  return kContinuousPoints;
}

std::string WriteSessionText(const Session& s) {
  // In the order a reader of the file would look for things: what it is, then window by window.
  ordered_json root = ordered_json::object();
  root["format"] = kFormatName;
  root["version"] = kSessionFormatVersion;
  // Finished with before the next call of Section: adding another section to root may move those
  // already there and leave this reference dangling.
  ordered_json& population = Section(root, "population");
  population["mode"] = fields::ModeNames()[static_cast<int>(s.mode)];
  // Element 0 belongs to no point and stays out of the file: heights {0, 3, 5} would be written as
  // [3, 5], and ReadPopulation shifts them back by one.
  population["heights"] = std::vector<int>(s.heights.begin() + 1, s.heights.end());
  for (const fields::Flag& f : fields::Flags()) Section(root, f.section)[f.key] = s.*f.member != 0;
  for (const fields::Integer& f : fields::Integers()) Section(root, f.section)[f.key] = s.*f.member;
  // A float widened to double is exact, and the library writes the shortest text that reads back
  // as that double.
  for (const fields::Real& f : fields::Reals()) {
    Section(root, f.section)[f.key] = static_cast<double>(s.*f.member);
  }
  for (const fields::Text& f : fields::Texts()) Section(root, f.section)[f.key] = s.*f.member;
  for (const fields::TypedNumber& f : fields::TypedNumbers()) {
    Section(root, f.section)[f.key] = TypedNumberValue(s.*f.member, f);
  }
  for (const fields::Choice& f : fields::Choices()) {
    Section(root, f.section)[f.key] = f.names[f.get(s)];
  }
  // No chosen seed is written as null, which ReadSeed treats like a missing key.
  Section(root, "seed")["chosen"] =
      s.chosen_seed ? ordered_json(*s.chosen_seed) : ordered_json(nullptr);
  // Merged rather than assigned, so that whatever a table row has already put into this section
  // stays.
  root["windows"].update(WindowsObject(s));
  // Starts as an array so that a session without a series writes [] and not null, which ReadDraws
  // would refuse as not being a list.
  ordered_json draws = ordered_json::array();
  for (const SeriesDraw& d : s.draws) draws.push_back({{"seed", d.seed}, {"samples", d.samples}});
  Section(root, "series")["draws"] = std::move(draws);
  // Texts typed by the user are the toolkit's UTF-8; a stray byte would be replaced, never thrown.
  return root.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}

namespace {

// --- Reading: each step returns the first problem it finds, or an empty string.

// The deepest nesting of objects and arrays in the text, counted before the parser sees it, so
// that no nesting can exhaust the stack of a recursive parser or destructor.
bool NestsTooDeep(std::string_view text) {
  int depth = 0;
  bool in_string = false;
  bool escaped = false;
  for (const char c : text) {
    // Brackets inside a string are plain text and do not count. A backslash covers just the one
    // character after it: \" keeps the string open, while in \\" the second backslash is the
    // covered one and the quote ends the string.
    if (in_string) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '{' || c == '[') {
      // The bracket that brings depth to kMaxSessionNesting still passes; with a limit of 8, the
      // ninth open one ends the scan.
      if (++depth > kMaxSessionNesting) return true;
    } else if (c == '}' || c == ']') {
      // A stray closer takes depth below zero, but the parser stops at that same closer, so
      // brackets after it never add to its nesting.
      --depth;
    }
  }
  return false;
}

std::string Where(std::string_view section, std::string_view key) {
  return std::string(section) + "." + std::string(key);
}

// The value at section.key, or nullptr when the file leaves it out.
const json* Find(const json& root, std::string_view section, std::string_view key) {
  const auto s = root.find(std::string(section));
  if (s == root.end()) return nullptr;
  const auto k = s->find(std::string(key));
  return k == s->end() ? nullptr : &*k;
}

// Takes only what the parser stored as an integer: 25 passes, 25.0 and 1e3 do not. out is set on
// success alone. max must be 0 or more and below the largest long long, since it is cast to
// unsigned and max + 1 is formed from it.
std::string ReadWholeNumber(const json& value, const std::string& where, long long min,
                            long long max, long long& out) {
  if (!value.is_number_integer()) return where + " must be a whole number";
  // Unsigned values above the signed range compare as such.
  const bool above = value.is_number_unsigned() &&
                     value.get<unsigned long long>() > static_cast<unsigned long long>(max);
  // Converted directly, 18446744073709551615 would become -1 and pass a range of -100000 to
  // 100000. The unsigned comparison catches it first, and v is then only a placeholder.
  const long long v = above ? max + 1 : value.get<long long>();
  if (above || v < min || v > max) {
    return Format("%s is %s, which is outside %lld to %lld", where.c_str(), value.dump().c_str(),
                  min, max);
  }
  out = v;
  return {};
}

std::string ReadFlags(const json& root, Session& s) {
  for (const fields::Flag& f : fields::Flags()) {
    const json* v = Find(root, f.section, f.key);
    if (v == nullptr) continue;
    // Only JSON's true and false count; a 1 or 0 in the file is a number and is refused, although
    // the member itself holds 1 or 0.
    if (!v->is_boolean()) return Where(f.section, f.key) + " must be true or false";
    s.*f.member = v->get<bool>() ? 1 : 0;
  }
  return {};
}

std::string ReadIntegers(const json& root, Session& s) {
  for (const fields::Integer& f : fields::Integers()) {
    const json* v = Find(root, f.section, f.key);
    if (v == nullptr) continue;
    long long value = 0;
    if (std::string p = ReadWholeNumber(*v, Where(f.section, f.key), f.min, f.max, value);
        !p.empty()) {
      return p;
    }
    s.*f.member = static_cast<int>(value);
  }
  return {};
}

std::string ReadReals(const json& root, Session& s) {
  for (const fields::Real& f : fields::Reals()) {
    const json* v = Find(root, f.section, f.key);
    if (v == nullptr) continue;
    const std::string where = Where(f.section, f.key);
    if (!v->is_number()) return where + " must be a number";
    const double value = v->get<double>();
    // Checked on the double, before the rounding to float, so a value just above max is refused
    // even where rounding would have brought it back to max.
    if (!std::isfinite(value) || value < f.min || value > f.max) {
      return Format("%s is %s, which is outside %g to %g", where.c_str(), v->dump().c_str(), f.min,
                    f.max);
    }
    s.*f.member = static_cast<float>(value);
  }
  return {};
}

// Letters, digits, blanks and punctuation only: a text is shown in a field or a box.
bool Printable(const std::string& text) {
  // Read as unsigned char so that the bytes of UTF-8 letters beyond ASCII, 0x80 and up, pass; as a
  // signed char they would be negative and fall below 0x20. Tabs and line breaks are refused.
  for (const unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) return false;
  }
  return true;
}

std::string ReadTexts(const json& root, Session& s) {
  for (const fields::Text& f : fields::Texts()) {
    const json* v = Find(root, f.section, f.key);
    if (v == nullptr) continue;
    const std::string where = Where(f.section, f.key);
    if (!v->is_string()) return where + " must be a text";
    const std::string& text = v->get_ref<const std::string&>();
    // Counts bytes of UTF-8, not letters: an é stored in two bytes uses up two of max_length.
    if (text.size() > f.max_length) {
      return Format("%s is longer than %zu characters", where.c_str(), f.max_length);
    }
    if (!Printable(text)) return where + " holds a control character";
    s.*f.member = text;
  }
  return {};
}

std::string ReadTypedNumbers(const json& root, Session& s) {
  for (const fields::TypedNumber& f : fields::TypedNumbers()) {
    const json* v = Find(root, f.section, f.key);
    if (v == nullptr) continue;
    const std::string where = Where(f.section, f.key);
    // A bare 25 becomes the field text "25", the same text that TypedNumberValue turns into the
    // number 25.
    if (v->is_number_integer()) {
      long long value = 0;
      if (std::string p = ReadWholeNumber(*v, where, f.min, f.max, value); !p.empty()) return p;
      s.*f.member = Format("%lld", value);
      continue;
    }
    if (!v->is_string()) return where + " must be a whole number";
    const std::string& text = v->get_ref<const std::string&>();
    if (text.size() > kMaxTypedText || !Printable(text)) {
      return where + " is not a number as a field holds one";
    }
    // The limits apply to what ReadFieldInteger makes of the text, but the text itself is stored
    // unchanged, so the field shows again what was typed.
    const int value = ReadFieldInteger(text);
    if (value < f.min || value > f.max) {
      return Format("%s reads as %i, which is outside %i to %i", where.c_str(), value, f.min,
                    f.max);
    }
    s.*f.member = text;
  }
  return {};
}

// The index of `name` among `names`, or -1.
int IndexOf(std::span<const std::string_view> names, const json& value) {
  // A value of another type gives -1 just as an unknown name does, so a caller needs one message
  // for both. Names match exactly, capitals included.
  if (!value.is_string()) return -1;
  const std::string& name = value.get_ref<const std::string&>();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  return -1;
}

std::string NamesList(std::span<const std::string_view> names) {
  std::string list;
  for (const std::string_view name : names) {
    if (!list.empty()) list += ", ";
    list.append(1, '"').append(name).append(1, '"');
  }
  return list;
}

std::string ReadChoices(const json& root, Session& s) {
  for (const fields::Choice& f : fields::Choices()) {
    const json* v = Find(root, f.section, f.key);
    if (v == nullptr) continue;
    const int index = IndexOf(f.names, *v);
    if (index < 0) {
      return Where(f.section, f.key) + " must be one of " + NamesList(f.names);
    }
    f.set(s, index);
  }
  return {};
}

// The mode is read first because it decides how many heights the list must have. When heights and
// p are both present, this step uses the heights and ignores p; p on its own is enough only in the
// binomial mode.
std::string ReadPopulation(const json& root, Session& s) {
  const json* mode = Find(root, "population", "mode");
  if (mode == nullptr) return "population.mode is missing";
  const int index = IndexOf(fields::ModeNames(), *mode);
  if (index < 0) return "population.mode must be one of " + NamesList(fields::ModeNames());
  s.mode = static_cast<MeasurementMode>(index);
  const int points = PointsOfMode(s.mode);
  // One element more than there are points, so that point k sits at index k. When only p is given,
  // the heights all stay 0.
  s.heights.assign(points + 1, 0);
  const json* heights = Find(root, "population", "heights");
  const json* p = Find(root, "population", "p");
  if (heights == nullptr && p != nullptr && s.mode == MeasurementMode::kBinomial) {
    if (!p->is_number() || !std::isfinite(p->get<double>()) || p->get<double>() < 0 ||
        p->get<double>() > 1) {
      return "population.p must be a proportion from 0 to 1";
    }
    s.binomial_p = static_cast<float>(p->get<double>());
    return {};
  }
  if (heights == nullptr) return "population.heights is missing";
  if (!heights->is_array() || heights->size() != static_cast<std::size_t>(points)) {
    return Format("population.heights must be a list of %i heights for the %s mode", points,
                  mode->get_ref<const std::string&>().c_str());
  }
  for (int k = 1; k <= points; ++k) {
    long long h = 0;
    // List element 0 is point 1, so a bad first height is reported as population.heights[1]. This
    // p is the problem text and hides the JSON value p above.
    if (std::string p = ReadWholeNumber((*heights)[k - 1], Format("population.heights[%i]", k), 0,
                                        kDesignFullHeight, h);
        !p.empty()) {
      return p;
    }
    s.heights[k] = static_cast<int>(h);
  }
  return {};
}

std::string ReadSeed(const json& root, Session& s) {
  const json* chosen = Find(root, "seed", "chosen");
  if (chosen == nullptr || chosen->is_null()) return {};
  long long seed = 0;
  // 4294967295 is the largest 32-bit unsigned value, so the cast below loses nothing.
  if (std::string p = ReadWholeNumber(*chosen, "seed.chosen", 0, 4294967295LL, seed); !p.empty()) {
    return p;
  }
  s.chosen_seed = static_cast<std::uint32_t>(seed);
  return {};
}

std::string ReadWindows(const json& root, Session& s) {
  for (int w = 0; w < kSessionWindows; ++w) {
    const std::string_view name = fields::WindowNames()[w];
    const json* window = Find(root, "windows", name);
    if (window == nullptr) continue;
    const std::string where = "windows." + std::string(name);
    if (!window->is_object()) return where + " must be an object";
    SessionWindow& out = s.windows[w];
    // The first pair is spelled out as std::pair to fix the type of the list; the second converts
    // to it. A key the window leaves out is skipped, and its member stays as it was.
    for (const auto& [key, member] :
         {std::pair{"shown", &SessionWindow::shown}, {"open", &SessionWindow::open}}) {
      const auto v = window->find(key);
      if (v == window->end()) continue;
      if (!v->is_boolean()) return where + "." + key + " must be true or false";
      out.*member = v->get<bool>() ? 1 : 0;
    }
    for (const auto& [key, member] :
         {std::pair{"x", &SessionWindow::x}, {"y", &SessionWindow::y}}) {
      const auto v = window->find(key);
      if (v == window->end()) continue;
      long long corner = 0;
      if (std::string p = ReadWholeNumber(*v, where + "." + key, -100000, 100000, corner);
          !p.empty()) {
        return p;
      }
      out.*member = static_cast<int>(corner);
    }
    if (const auto v = window->find("zoom"); v != window->end()) {
      // The 0.0 only keeps get from throwing on a value that is no number; the test below asks
      // is_number again, so the result does not hang on where kMinZoom lies.
      const double zoom = v->is_number() ? v->get<double>() : 0.0;
      if (!v->is_number() || !std::isfinite(zoom) || zoom < SessionWindow::kMinZoom ||
          zoom > SessionWindow::kMaxZoom) {
        return Format("%s.zoom is %s, which is not a number from %g to %g", where.c_str(),
                      v->dump().c_str(), SessionWindow::kMinZoom, SessionWindow::kMaxZoom);
      }
      out.zoom = zoom;
    }
  }
  return {};
}

std::string ReadDraws(const json& root, Session& s) {
  const json* draws = Find(root, "series", "draws");
  if (draws == nullptr) return {};
  if (!draws->is_array()) return "series.draws must be a list";
  // Every draw needs at least one sample, so a longer list could not stay within kMaxSamples
  // anyway; this refuses it before a single draw is read.
  if (draws->size() > static_cast<std::size_t>(kMaxSamples)) {
    return Format("series.draws holds more than %i draws", kMaxSamples);
  }
  long long total = 0;
  s.draws.clear();
  for (std::size_t i = 0; i < draws->size(); ++i) {
    const json& draw = (*draws)[i];
    const std::string where = Format("series.draws[%zu]", i + 1);
    // Both keys must be known to exist before draw["seed"] below: on a const json, operator[]
    // cannot add a missing key, and asking for one is undefined behaviour.
    if (!draw.is_object() || !draw.contains("seed") || !draw.contains("samples")) {
      return where + " must hold a seed and a number of samples";
    }
    long long seed = 0;
    long long samples = 0;
    if (std::string p = ReadWholeNumber(draw["seed"], where + ".seed", 0, 4294967295LL, seed);
        !p.empty()) {
      return p;
    }
    if (std::string p =
            ReadWholeNumber(draw["samples"], where + ".samples", 1, kMaxSamples, samples);
        !p.empty()) {
      return p;
    }
    // Each draw adds at most kMaxSamples and the loop ends once the sum passes that limit, so
    // total cannot overflow, and CheckTogether can add the same numbers up in an int.
    total += samples;
    if (total > kMaxSamples) {
      return Format("series.draws add up to more than %i samples", kMaxSamples);
    }
    s.draws.push_back({static_cast<std::uint32_t>(seed), static_cast<int>(samples)});
  }
  return {};
}

// What the fields say together: a series needs a sample size, which the sample size field shows
// (a file that leaves the field out gets it), and a selection needs a sample.
std::string CheckTogether(Session& s) {
  int total = 0;
  for (const SeriesDraw& d : s.draws) total += d.samples;
  if (!s.draws.empty() && s.series_sample_size < 1) {
    return "series.sample_size must be 1 to 1000 when the series has draws";
  }
  // Has to come before the comparison below: for a series with samples of 25, an empty text
  // becomes "25" and then agrees with the series.
  if (!s.draws.empty() && s.sample_size_text.empty()) {
    s.sample_size_text = Format("%i", s.series_sample_size);
  }
  if (!s.draws.empty() && ReadFieldInteger(s.sample_size_text) != s.series_sample_size) {
    return Format("sampling.sample_size reads as %i, but the series has samples of %i",
                  ReadFieldInteger(s.sample_size_text), s.series_sample_size);
  }
  // Rank 0 stands for no selection and passes even without draws. A rank equal to total is the
  // last sample; without draws total is 0, so rank 1 is already refused.
  if (s.selected_rank > total) {
    return Format("series.selected_rank is %i, but the series holds %i samples", s.selected_rank,
                  total);
  }
  if (s.samples_scroll_pos > total) {
    return Format("samples.shown_sample is %i, but the series holds %i samples",
                  s.samples_scroll_pos, total);
  }
  return {};
}

std::string ReadHeader(const json& root) {
  if (!root.is_object()) return "it is not a lesson file (no object at the top)";
  const auto format = root.find("format");
  // The type is tested before get_ref, which throws when the value is not a string.
  if (format == root.end() || !format->is_string() ||
      format->get_ref<const std::string&>() != kFormatName) {
    return "it is not a lesson file (\"format\" is not \"orvane-session\")";
  }
  const auto version = root.find("version");
  if (version == root.end() || !version->is_number_integer() || *version < 1) {
    return "its format version is missing or not a whole number from 1";
  }
  // Older versions go on to the same steps as the current one. The message dumps the JSON value
  // because the number in the file may not fit an int.
  if (*version > kSessionFormatVersion) {
    return Format("it was written in format version %s, and this program reads up to version %i",
                  version->dump().c_str(), kSessionFormatVersion);
  }
  // Without this, "series": 5 would look to Find like a section without keys, and its fields would
  // pass as left out. Sections with unknown names are let through as long as they are objects.
  for (const auto& [key, value] : root.items()) {
    if (key != "format" && key != "version" && !value.is_object()) {
      return "\"" + key + "\" must be an object";
    }
  }
  return {};
}

}  // namespace

SessionReading ReadSessionText(std::string_view text) {
  if (text.size() > kMaxSessionFileBytes) {
    return {std::nullopt, Format("it is larger than %zu KB", kMaxSessionFileBytes / 1024)};
  }
  if (NestsTooDeep(text)) {
    return {std::nullopt, Format("it nests deeper than %i levels", kMaxSessionNesting)};
  }
  // With exceptions off, a syntax error gives a discarded value, which has to be tested before
  // root is used.
  json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) return {std::nullopt, "it is not valid JSON (damaged or cut short)"};
  Session s;
  using Step = std::string (*)(const json&, Session&);
  // When a file has several problems, this order decides which one is reported.
  constexpr Step kSteps[] = {ReadPopulation,   ReadFlags,   ReadIntegers, ReadReals,   ReadTexts,
                             ReadTypedNumbers, ReadChoices, ReadSeed,     ReadWindows, ReadDraws};
  if (std::string p = ReadHeader(root); !p.empty()) return {std::nullopt, p};
  for (const Step step : kSteps) {
    if (std::string p = step(root, s); !p.empty()) return {std::nullopt, p};
  }
  // Waits until every step is done, because it compares the draws, read last, with the sample
  // size, the selected rank and the scroll position.
  if (std::string p = CheckTogether(s); !p.empty()) return {std::nullopt, p};
  return {std::move(s), {}};
}

}  // namespace orvane
