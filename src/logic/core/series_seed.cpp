/*
 * Reads typed seeds, sets the seed for coming draws and words the status line. ReadSeedEntry trims
 * the text and leaves the digits to ParseSeed; ChooseSeed stores a seed, or none for the clock, in
 * the state.
 */
#include "logic/core/series_seed.h"

#include <charconv>

#include "logic/base/format.h"
#include "logic/core/program_state.h"
#include "logic/state/series_seed_state.h"

namespace orvane {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<std::uint32_t> ParseSeed(std::string_view text) {
  std::uint32_t value = 0;
  // For an unsigned type from_chars takes no sign or leading blank and reports 4294967296 as out
  // of range; the end check refuses text such as 12a.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

SeedEntry ReadSeedEntry(std::string_view text) {
  const std::string_view seed_text = Trimmed(text);
  if (seed_text.empty()) return {};
  const std::optional<std::uint32_t> seed = ParseSeed(seed_text);
  if (!seed) return {std::nullopt, std::string(kSeedRefusal)};
  return {seed, {}};
}

void ChooseSeed(ProgramState& state, std::optional<std::uint32_t> seed) {
  state.series_seeds.chosen_seed = seed;
  // Going back to the clock keeps the offset reached so far.
  if (seed) state.series_seeds.seed_offset = 0;
}

std::string SeriesSeedStatus(const ProgramState& state, int first, int last) {
  if (first <= 1) return Format("Series seed %u", state.series_seeds.series_seed);
  return Format("Series seed %u; samples %i-%i seed %u", state.series_seeds.series_seed, first,
                last, state.series_seeds.draw_seed);
}

}  // namespace orvane
