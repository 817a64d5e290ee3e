// Every field a student types into, against the table of junk texts: what the field shows after
// its correction, the copies in the other windows, the one message a limit gives, and that
// nothing else changed: the series, the population, the display transform, the modes and
// options, and the texts of every other control. Typed key by key (each intermediate text runs
// the field's change handling), and pasted in one change; the walls of 300 characters only pasted,
// since key by key they run the change handling 300 times (the random-input test types them).
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "app/orvane_app.h"
#include "distribution/distribution_dlg.h"
#include "intervals/intervals_dlg.h"
#include "logic/core/field_text.h"
#include "logic/core/program_state.h"
#include "logic/core/program_windows.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_sliders_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/options_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/population_view_state.h"
#include "logic/state/samples_view_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "population/population_dlg.h"
#include "population/settings_dlg.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/resource_types.h"
#include "samples/samples_dlg.h"
#include "support/junk_texts.h"
#include "support/session_options.h"
#include "support/test_driver.h"

namespace orvane::testing {
namespace {

namespace fwt = fw::testing;

// What a field does with a typed text.
enum class Rule {
  kSampleSize,   // above 1000 becomes "1000", with the sample-size message; copied to the others
  kSampleCount,  // above 10,000 becomes "10000", with the number-of-samples message; copied
  kAsTyped,      // kept as typed, no message
};

struct TypedField {
  const char* name;
  fw::Dialog* (*window)(CMainFrame&);
  int id;
  Rule rule;
  // The other fields that show the same text.
  std::vector<std::pair<fw::Dialog* (*)(CMainFrame&), int>> copies;
  // Controls whose texts follow the field (read-outs computed from it).
  std::set<int> followers;
  // Whether the field's number feeds the standard error, the sliders' values or the critical value.
  bool feeds_derived = false;
};

fw::Dialog* Dist(CMainFrame& f) {
  return f.DistributionWindow();
}
fw::Dialog* Samples(CMainFrame& f) {
  return f.SamplesWindow();
}
fw::Dialog* Intervals(CMainFrame& f) {
  return f.IntervalsWindow();
}
fw::Dialog* Settings(CMainFrame& f) {
  return f.SettingsDialog();
}

// The read-outs computed from the sample size: the standard error, the region counts of the normal
// and t outlines, the critical value (t has n - 1 degrees of freedom); and those of the series,
// which a new sample size empties.
const std::set<int> kSampleSizeFollowers = {res::dist::kStandardError,
                                            res::dist::kNormalCount,
                                            res::dist::kNormalProportion,
                                            res::dist::kTCount,
                                            res::dist::kTProportion,
                                            res::dist::kObservedCount,
                                            res::dist::kObservedProportion,
                                            res::intervals::kCriticalValue,
                                            res::dist::kTotalDrawn,
                                            res::dist::kMeanOfMeans,
                                            res::dist::kMeanOfSds,
                                            res::dist::kSdOfMeans,
                                            res::dist::kSdOfSds,
                                            res::intervals::kTotalDrawn,
                                            res::intervals::kInCount,
                                            res::intervals::kInPercent,
                                            res::intervals::kOutCount,
                                            res::intervals::kOutPercent};

std::vector<TypedField> Fields() {
  using namespace res;
  const std::set<int> none;
  // The counts the normal and t outlines predict for the region are shares of k.
  const std::set<int> predicted_counts = {dist::kNormalCount, dist::kTCount};
  return {
      {"Distribution sample size",
       Dist,
       dist::kSampleSize,
       Rule::kSampleSize,
       {{Samples, samples::kSampleSize}, {Intervals, intervals::kSampleSize}},
       kSampleSizeFollowers,
       true},
      {"Samples sample size",
       Samples,
       samples::kSampleSize,
       Rule::kSampleSize,
       {{Dist, dist::kSampleSize}, {Intervals, intervals::kSampleSize}},
       kSampleSizeFollowers,
       true},
      {"Intervals sample size",
       Intervals,
       intervals::kSampleSize,
       Rule::kSampleSize,
       {{Dist, dist::kSampleSize}, {Samples, samples::kSampleSize}},
       kSampleSizeFollowers,
       true},
      {"Distribution number of samples",
       Dist,
       dist::kNumberOfSamples,
       Rule::kSampleCount,
       {{Samples, samples::kNumberOfSamples}, {Intervals, intervals::kNumberOfSamples}},
       predicted_counts,
       false},
      {"Samples number of samples",
       Samples,
       samples::kNumberOfSamples,
       Rule::kSampleCount,
       {{Dist, dist::kNumberOfSamples}, {Intervals, intervals::kNumberOfSamples}},
       predicted_counts,
       false},
      {"Intervals number of samples",
       Intervals,
       intervals::kNumberOfSamples,
       Rule::kSampleCount,
       {{Dist, dist::kNumberOfSamples}, {Samples, samples::kNumberOfSamples}},
       predicted_counts,
       false},
      {"confidence level",
       Intervals,
       intervals::kConfidenceLevel,
       Rule::kAsTyped,
       {},
       {intervals::kCriticalValue, intervals::kInCount, intervals::kInPercent, intervals::kOutCount,
        intervals::kOutPercent},
       true},
      {"Settings mean", Settings, settings::kMeanEdit, Rule::kAsTyped, {}, none, false},
      {"Settings standard deviation", Settings, settings::kSdEdit, Rule::kAsTyped, {}, none, false},
  };
}

// The state a typed field must leave alone, as name=value lines: the series (unless the field is a
// sample size, whose every change empties it), the population, the display transform, the modes and
// options, and (unless the field feeds them) the standard error, the sliders and the critical
// value.
std::map<std::string, std::string> SteadyState(const ProgramState& s, const TypedField& f) {
  std::map<std::string, std::string> out;
  auto put = [&out](const char* name, auto value) {
    std::ostringstream text;
    text << value;
    out[name] = text.str();
  };
  if (f.rule != Rule::kSampleSize) {
    put("samples_drawn", s.series_totals.samples_drawn);
    put("series_sample_size", s.series_totals.series_sample_size);
    put("samples_exist", s.series_totals.samples_exist);
    put("sum_of_means", s.series_totals.sum_of_means);
    int binned = 0;
    for (int b = 1; b <= kMaxBins; ++b) binned += s.series_store.bin_counts[b];
    put("bin_counts", binned);
  }
  put("add_more_mode", s.series_mode.add_more_mode);
  put("sample_selected", s.distribution_view.sample_selected);
  put("measurement_mode", static_cast<int>(s.population.measurement_mode));
  put("population_total", s.population_stats.population_total);
  put("population_mean", s.population_stats.population_mean);
  put("population_sd", s.population_stats.population_sd);
  put("display_scale", s.display_transform.display_scale);
  put("display_center", s.display_transform.display_center);
  put("display_mean", s.display_transform.display_mean);
  put("display_shift", s.display_transform.display_shift);
  put("show_z_values", s.options.show_z_values);
  put("show_t_values", s.options.show_t_values);
  put("one_slider", s.options.one_slider);
  put("histogram_width", static_cast<int>(s.distribution_view.histogram_width));
  put("draw_speed", static_cast<int>(s.series_mode.draw_speed));
  put("sigma_known", s.intervals.sigma_known);
  put("one_sided", s.intervals.one_sided);
  put("sort_intervals", s.intervals.sort_intervals);
  put("possible_mu", s.options.possible_mu);
  put("hypothesised_mean", s.population.hypothesised_mean);
  put("limit_low", s.samples_view.limit_low);
  put("limit_high", s.samples_view.limit_high);
  if (!f.feeds_derived) {
    put("standard_error", s.distribution_plot.standard_error);
    put("slider1_z", s.distribution_sliders.slider1_z);
    put("slider1_value", s.distribution_sliders.slider1_value);
    put("critical_value", s.intervals.critical_value);
    put("confidence_level", s.intervals.confidence_level);
  }
  return out;
}

// What the field shows after the keys, and how many limit messages they gave: each change that
// takes the number past the limit gives the message and puts the limit in the field, and the next
// key goes on from there (key by key, "10001" gives one message at its last key, and a
// twenty-digit number one at each key from the fifth on).
struct Outcome {
  std::string shown;
  int messages = 0;
};

Outcome Expected(Rule rule, const std::string& text, bool key_by_key) {
  const int limit = rule == Rule::kSampleSize ? kMaxSampleSize : kMaxSamples;
  Outcome o;
  auto change = [&](std::string next) {
    o.shown = std::move(next);
    if (rule != Rule::kAsTyped && ReadFieldInteger(o.shown) > limit) {
      o.shown = std::to_string(limit);
      ++o.messages;
    }
  };
  if (!key_by_key || text.empty()) change(text);
  for (std::size_t i = 0; key_by_key && i < text.size(); ++i) {
    change(i == 0 ? text.substr(0, 1) : o.shown + text[i]);
  }
  return o;
}

// The program with the windows that have fields shown, a Normal population and a series of 20
// samples of 5 drawn at "F" from the Distribution window.
class TypedFields : public ::testing::TestWithParam<int> {
 protected:
  TypedFields() : app_(test::SeededSession(1234)) {
    app_.InitInstance();
    for (int command : {res::kCmdWindowDistribution, res::kCmdWindowSamples,
                        res::kCmdWindowIntervals, res::kCmdWindowSettings}) {
      fwt::ChooseMenuCommand(Frame(), command);
    }
    fwt::PopupMenuCapture menu;
    menu.ChooseNext(res::kCmdShapeNormal);
    const Rect& box = app_.State().population_view.pop_name_box;
    const Point centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    fwt::PressMouse(*Frame().PopulationWindow(), centre);
    fwt::ReleaseMouse(*Frame().PopulationWindow(), centre);
    fw::Dialog& dist = *Dist(Frame());
    fwt::TypeText(dist, res::dist::kSampleSize, "5");
    fwt::TypeText(dist, res::dist::kNumberOfSamples, "20");
    fwt::Click(dist, res::dist::kSpeedF);
    fwt::Click(dist, res::dist::kDrawSamples);
  }

  CMainFrame& Frame() { return app_.Frame(); }

  using ControlKey = std::pair<const fw::Dialog*, int>;
  // Every control text of the windows that have fields.
  std::map<ControlKey, std::string> Texts() {
    std::map<ControlKey, std::string> texts;
    for (const fw::Dialog* window :
         {Dist(Frame()), Samples(Frame()), Intervals(Frame()), Settings(Frame())}) {
      for (const res::ControlTemplate& c : window->Template().controls) {
        if (c.id >= 0) texts[{window, c.id}] = window->GetControlText(c.id);
      }
    }
    return texts;
  }

  COrvaneApp app_;
};

TEST_P(TypedFields, JunkIsCorrectedAndChangesNothingElse) {
  const TypedField f = Fields()[GetParam()];
  fw::Dialog* window = f.window(Frame());
  std::set<ControlKey> changing = {{window, f.id}};
  for (auto [copy_window, copy_id] : f.copies) changing.insert({copy_window(Frame()), copy_id});
  for (const std::string& junk : JunkTexts()) {
    for (const bool key_by_key : {true, false}) {
      if (key_by_key && junk.size() > 100) continue;
      const std::string where = std::string(f.name) + (key_by_key ? ", typed \"" : ", pasted \"") +
                                junk.substr(0, 30) + "\"";
      const auto texts_before = Texts();
      const auto state_before = SteadyState(app_.State(), f);
      fwt::MessageBoxCapture messages;
      ASSERT_TRUE(key_by_key ? fwt::TypeText(*window, f.id, junk)
                             : fwt::PasteText(*window, f.id, junk))
          << where;

      const Outcome expected = Expected(f.rule, junk, key_by_key);
      EXPECT_EQ(window->GetControlText(f.id), expected.shown) << where;
      for (auto [copy_window, copy_id] : f.copies) {
        EXPECT_EQ(copy_window(Frame())->GetControlText(copy_id), expected.shown) << where;
      }
      ASSERT_EQ(static_cast<int>(messages.Messages().size()), expected.messages) << where;
      for (const fwt::MessageBoxCapture::Message& m : messages.Messages()) {
        EXPECT_EQ(m.text,
                  f.rule == Rule::kSampleSize ? kSampleSizeLimitMessage : kSampleCountLimitMessage)
            << where;
      }
      if (f.rule == Rule::kSampleSize) {
        EXPECT_EQ(app_.State().series_totals.samples_drawn, 0)
            << where << ": a new sample size empties the series";
      }
      EXPECT_EQ(SteadyState(app_.State(), f), state_before) << where;
      for (const auto& [key, text] : Texts()) {
        if (changing.contains(key) || f.followers.contains(key.second)) continue;
        EXPECT_EQ(text, texts_before.at(key)) << where << ": control " << key.second;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryField, TypedFields,
                         ::testing::Range(0, static_cast<int>(Fields().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                           std::string name;
                           for (char c : std::string(Fields()[info.param].name)) {
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

}  // namespace
}  // namespace orvane::testing
