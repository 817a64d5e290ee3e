// The seeds of the draws as the user meets them: reading a seed typed for the next draws, starting
// the draws afresh from a chosen seed, and the status line that names the seed of the series after
// a draw. The engine seeds each draw with the chosen seed (or the calendar time) plus seed_offset.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

struct ProgramState;

inline constexpr std::string_view kSeedRefusal = "A seed is a whole number from 0 to 4294967295";

// A seed written as digits only, 0..4294967295 (the --seed option).
std::optional<std::uint32_t> ParseSeed(std::string_view text);

// What was typed as the seed of the next draws. Blank text asks for the clock again (seed empty);
// a whole number 0..4294967295, blanks around it allowed, is that seed; anything else is refused
// and `refusal` says why in one line.
struct SeedEntry {
  std::optional<std::uint32_t> seed;
  std::string refusal;  // empty when the text was accepted
};
SeedEntry ReadSeedEntry(std::string_view text);

// Seeds the draws from now on with `seed`, or from the calendar time when it is empty. A chosen
// seed starts the draws afresh: the next draw seeds the generator with exactly that number, as the
// first draw of a session started with --seed does, and the draws after it follow from it.
void ChooseSeed(ProgramState& state, std::optional<std::uint32_t> seed);

// After a draw that put records first..last into the series: "Series seed S" when the draw began
// the series, "Series seed S; samples first-last seed T" when it added to a series begun by
// another draw.
std::string SeriesSeedStatus(const ProgramState& state, int first, int last);

}  // namespace orvane
