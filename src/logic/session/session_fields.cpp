/*
 * Describes the lesson file's simple fields as tables, one for each kind of value. A row ties a
 * section and key to a Session member, through a pointer to member or a getter and setter pair,
 * and adds the bounds or names that go with it. Code that walks a table can therefore read or
 * write each field without naming it, and a new field of a known kind needs just a new row. The
 * tables are constant and hold no session; the caller supplies the one to work on.
 */
#include "logic/session/session_fields.h"

#include <array>

#include "logic/core/series_limits.h"

namespace orvane::session_fields {
namespace {

// Slider positions in standard errors from the mean: far beyond any axis, but finite.
constexpr double kLargestZ = 1.0e9;
// A window's corner may lie off the area, but not absurdly far.
constexpr int kLargestCorner = 100000;

// In this and the other name lists, a name's position stands for the enumerator's number, so the
// order must follow the enum. A reordered list would still compile but give fields another
// meaning.
constexpr std::array<std::string_view, 3> kModeNames{"continuous", "discrete", "binomial"};
// The array's size is kSessionWindows: one name too many fails to compile, but one too few leaves
// an empty name at the end.
constexpr std::array<std::string_view, kSessionWindows> kWindowNames{
    "population", "distribution", "samples", "intervals", "settings"};
constexpr std::array<std::string_view, 5> kSpeedNames{"F", "4", "3", "2", "S"};
constexpr std::array<std::string_view, 4> kWidthNames{"21", "51", "101", "201"};
constexpr std::array<std::string_view, 3> kValuesNames{"observed", "z", "t"};
// For example, "two tandem" is at index 2, the number of SessionSliderMode::kTwoTandem.
constexpr std::array<std::string_view, 3> kSliderNames{"one", "two separate", "two tandem"};
constexpr std::array<std::string_view, 4> kStatisticNames{"mean", "median", "sd", "variance"};
constexpr std::array<std::string_view, 4> kIntervalMethodNames{"wald", "wilson", "agresti-coull",
                                                               "clopper-pearson"};

// These members are ints used as switches, not bools, and the pointer to member must match that
// type.
const Flag kFlags[] = {
    {"sampling", "add_more", &Session::add_more_mode},
    {"distribution", "normal_outline", &Session::show_normal_outline},
    {"distribution", "population_outline", &Session::show_population_outline},
    {"distribution", "proportion_above", &Session::proportion_above},
    {"samples", "single_view", &Session::samples_single_view},
    {"intervals", "sigma_known", &Session::sigma_known},
    {"intervals", "one_sided", &Session::one_sided},
    {"intervals", "low_end", &Session::low_end},
    {"intervals", "use_z", &Session::use_z},
    {"intervals", "sorted", &Session::sort_intervals},
    {"intervals", "possible_mu", &Session::possible_mu},
};

// A lower bound of 0 leaves room for "none", as with selected_rank, while page_first is a row
// number and starts at 1. The bounds are constants, so they cannot tell whether a rank or position
// lies within the samples a session really has.
const Integer kIntegers[] = {
    {"distribution", "scroll", &Session::histogram_scroll, 0, 1000},
    {"samples", "shown_sample", &Session::samples_scroll_pos, 0, kMaxSamples},
    {"intervals", "page_first", &Session::intervals_page_first, 1, kMaxSamples},
    {"intervals", "scroll", &Session::intervals_scroll_pos, 0, kMaxSamples},
    {"seed", "offset", &Session::seed_offset, 0, 32767},
    {"series", "sample_size", &Session::series_sample_size, 0, kMaxSampleSize},
    {"series", "selected_rank", &Session::selected_rank, 0, kMaxSamples},
};

// Both limits have the full axis, 0 to 10, as their range. Each row is about a single field, so a
// rule between two fields, such as the low limit lying below the high one, cannot be stated here.
const Real kReals[] = {
    {"settings", "display_scale", &Session::display_scale, -kLargestScale, kLargestScale},
    {"settings", "display_center", &Session::display_center, 0, 10},
    {"settings", "display_mean", &Session::display_mean, -kLargestShown, kLargestShown},
    {"settings", "display_shift", &Session::display_shift, -2 * kLargestShown, 2 * kLargestShown},
    {"distribution", "slider1_z", &Session::slider1_z, -kLargestZ, kLargestZ},
    {"distribution", "slider2_z", &Session::slider2_z, -kLargestZ, kLargestZ},
    {"samples", "limit_low", &Session::limit_low, 0, 10},
    {"samples", "limit_high", &Session::limit_high, 0, 10},
    {"intervals", "possible_mu_m", &Session::hypothesised_mean, 0, 10},
};

const Text kTexts[] = {
    {"population", "shape", &Session::shape_name, 40},
    {"settings", "mean_text", &Session::settings_mean_text, 40},
    {"settings", "sd_text", &Session::settings_sd_text, 40},
};

// The members are strings holding what was typed; the bounds concern the number that the text
// spells.
const TypedNumber kTypedNumbers[] = {
    {"sampling", "sample_size", &Session::sample_size_text, 0, kMaxSampleSize, true},
    {"sampling", "samples", &Session::sample_count_text, 0, kMaxSamples, true},
    // The window keeps any level typed (150 by a slip of the finger) and shows what it makes of it.
    {"intervals", "level", &Session::confidence_level_text, 0, 100, false},
};

// The member is a template argument, so each instantiation is an ordinary function whose address a
// row can hold, and rows for different enums share one type.
template <typename Enum, Enum Session::*member>
int GetEnum(const Session& s) {
  return static_cast<int>(s.*member);
}
template <typename Enum, Enum Session::*member>
void SetEnum(Session& s, int value) {
  // The cast checks nothing, so the value must already be a valid position in the row's name list.
  s.*member = static_cast<Enum>(value);
}

// The names, getter and setter of a row must all belong to the same enum. The compiler checks that
// the enum and the member agree, but not that the name list fits them.
const Choice kChoices[] = {
    {"sampling", "speed", kSpeedNames, GetEnum<DrawSpeed, &Session::draw_speed>,
     SetEnum<DrawSpeed, &Session::draw_speed>},
    {"distribution", "width", kWidthNames, GetEnum<HistogramWidth, &Session::histogram_width>,
     SetEnum<HistogramWidth, &Session::histogram_width>},
    {"distribution", "values", kValuesNames, GetEnum<ShownValues, &Session::shown_values>,
     SetEnum<ShownValues, &Session::shown_values>},
    {"distribution", "sliders", kSliderNames, GetEnum<SessionSliderMode, &Session::slider_mode>,
     SetEnum<SessionSliderMode, &Session::slider_mode>},
    {"distribution", "statistic", kStatisticNames,
     GetEnum<SampleStatistic, &Session::sample_statistic>,
     SetEnum<SampleStatistic, &Session::sample_statistic>},
    {"intervals", "proportion_method", kIntervalMethodNames,
     GetEnum<ProportionIntervalMethod, &Session::interval_method>,
     SetEnum<ProportionIntervalMethod, &Session::interval_method>},
    {"windows", "active", kWindowNames, GetEnum<ActiveWindow, &Session::active_window>,
     SetEnum<ActiveWindow, &Session::active_window>},
};

}  // namespace

// This and the functions below return views of tables that live as long as the program, so the
// spans may be kept and nothing is copied.
std::span<const Flag> Flags() {
  return kFlags;
}
std::span<const Integer> Integers() {
  return kIntegers;
}
std::span<const Real> Reals() {
  return kReals;
}
std::span<const Text> Texts() {
  return kTexts;
}
std::span<const TypedNumber> TypedNumbers() {
  return kTypedNumbers;
}
std::span<const Choice> Choices() {
  return kChoices;
}
// The population's mode has no row in kChoices, so its names are handed out here instead.
std::span<const std::string_view> ModeNames() {
  return kModeNames;
}
// The same list serves the "active" choice above, so a change to a name affects both uses.
std::span<const std::string_view> WindowNames() {
  return kWindowNames;
}

}  // namespace orvane::session_fields
