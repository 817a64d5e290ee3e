/*
 * Checks a running session for states that should not occur and returns one line of text per
 * fault, so that an empty result means every check passed. CheckProgram runs the checks in turn
 * over the program state, the windows' controls and the recorded picture texts, and each adds its
 * lines to one shared Findings. CheckSeries comes first, because later checks walk the stored
 * samples and run only while the number drawn is within range. Text on show is judged by
 * UnshowableText, after allowance is made for what was typed into the session.
 */
#include "app/program_invariants.h"

#include <cctype>
#include <cmath>
#include <sstream>

#include "app/random_session.h"
#include "framework/image.h"
#include "logic/core/bin_rule.h"
#include "logic/core/field_text.h"
#include "logic/core/program_state.h"
#include "logic/intervals/interval_logic.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/distribution_plot_state.h"
#include "logic/state/distribution_sliders_state.h"
#include "logic/state/distribution_view_state.h"
#include "logic/state/intervals_state.h"
#include "logic/state/population_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/samples_view_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/resource_types.h"
#include "window_common/drawing_resources.h"

namespace orvane::testing {
namespace {

// Collects the fault lines in the order they are found. The checks share one instance, so a check
// that returns early still leaves its line for the caller.
class Findings {
 public:
  // Streams all parts into one line with a fold expression, so a part can be of any type that has
  // an output operator. No separators are added, and the callers put the spaces into their
  // literals.
  template <typename... Parts>
  void Add(const Parts&... parts) {
    std::ostringstream line;
    (line << ... << parts);
    lines_.push_back(line.str());
  }
  // Moves the lines out, so it is meant to be called once, after the last check.
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  std::vector<std::string> lines_;
};

// Tests that sorted_rows is a permutation of the records 1..drawn and that sorted_means repeats
// their means in ascending order. It stops at the first fault in the ordering, since one misplaced
// row would usually set off many more lines.
void CheckSeries(const ProgramState& s, Findings& out) {
  const int drawn = s.series_totals.samples_drawn;
  // The number drawn bounds every index below, so nothing more can be read once it is out of
  // range.
  if (drawn < 0 || drawn > kMaxSamples) {
    out.Add("samples_drawn = ", drawn, " lies outside 0..", kMaxSamples);
    return;
  }
  if (s.series_totals.series_sample_size < 0 ||
      s.series_totals.series_sample_size > kMaxSampleSize) {
    out.Add("series_sample_size = ", s.series_totals.series_sample_size, " lies outside 0..",
            kMaxSampleSize);
  }
  // Rows count from 1, so slot 0 stays unused and the vector needs drawn + 1 entries.
  std::vector<bool> seen(drawn + 1, false);
  for (int i = 1; i <= drawn; ++i) {
    const int row = s.series_store.sorted_rows[i];
    // The range tests must come before seen[row], which they keep inside the vector. With 3 drawn
    // and rows 2, 2, 1, the second 2 is reported at i = 2. If all drawn entries pass, each row
    // occurs exactly once.
    if (row < 1 || row > drawn || seen[row]) {
      out.Add("sorted_rows[", i, "] = ", row, " is not part of a permutation of 1..", drawn);
      return;
    }
    seen[row] = true;
    // The comparison is exact because the sorted mean should be the same number as the record's,
    // not a recalculated one. A NaN mean is reported here too, as it differs even from itself.
    if (s.series_store.sorted_means[i] != s.series_store.sample_store[row].mean) {
      out.Add("sorted_means[", i, "] = ", s.series_store.sorted_means[i], " but record ", row,
              " has mean ", s.series_store.sample_store[row].mean);
      return;
    }
    // Equal neighbours are allowed, and only a fall counts as a fault.
    if (i > 1 && s.series_store.sorted_means[i - 1] > s.series_store.sorted_means[i]) {
      out.Add("sorted_means falls from ", s.series_store.sorted_means[i - 1], " to ",
              s.series_store.sorted_means[i], " at ", i);
      return;
    }
  }
}

// The histogram counts every stored sample that has a bin, in that bin, and nothing else.
void CheckHistogram(const ProgramState& s, Findings& out) {
  const BinWidth width = SelectedBinWidth(s);
  // Bins count from 1, so index 0 is unused. SampleBin must not return more than kMaxBins, as its
  // result is used as an index here.
  int expected[kMaxBins + 1] = {};
  int binned = 0;
  for (int r = 1; r <= s.series_totals.samples_drawn; ++r) {
    const SampleRecord& record = s.series_store.sample_store[r];
    const int b = SampleBin(s, record, s.series_totals.series_sample_size, width);
    // A sample without a bin is left out of both counts, so binned may be smaller than the number
    // drawn.
    if (b > 0) {
      ++expected[b];
      ++binned;
    }
  }
  int counted = 0;
  for (int b = 1; b <= kMaxBins; ++b) counted += s.series_store.bin_counts[b];
  // The totals are compared first, which tells a lost or surplus sample from one counted in the
  // wrong bin. If bins 4 and 5 should hold 2 and 1 but hold 1 and 2, both totals are 3 and the
  // loop below reports bin 4.
  if (counted != binned) {
    out.Add("the histogram counts ", counted, " samples, ", binned, " of the ",
            s.series_totals.samples_drawn, " stored have a bin");
    return;
  }
  for (int b = 1; b <= kMaxBins; ++b) {
    if (s.series_store.bin_counts[b] != expected[b]) {
      out.Add("bin ", b, " counts ", s.series_store.bin_counts[b], ", ", expected[b],
              " samples lie in it");
      return;
    }
  }
}

// Positions are tested against 1..drawn. With nothing drawn that range is empty, so a selection
// that is still set is always reported.
void CheckSelection(const ProgramState& s, Findings& out) {
  const int drawn = s.series_totals.samples_drawn;
  if (s.distribution_view.sample_selected) {
    if (s.distribution_view.selected_rank < 1 || s.distribution_view.selected_rank > drawn) {
      out.Add("selected_rank = ", s.distribution_view.selected_rank, " with ", drawn,
              " samples drawn");
    }
    if (s.intervals.intervals_selected_row < 1 || s.intervals.intervals_selected_row > drawn) {
      out.Add("intervals_selected_row = ", s.intervals.intervals_selected_row, " with ", drawn,
              " samples drawn");
    }
  }
  // The windows' view positions may stay where they were while the series is empty: every
  // reader shows nothing then.
  if (drawn > 0 &&
      (s.samples_view.samples_scroll_pos < 1 || s.samples_view.samples_scroll_pos > drawn)) {
    out.Add("samples_scroll_pos = ", s.samples_view.samples_scroll_pos, " with ", drawn,
            " samples drawn");
  }
  if (drawn > 0 &&
      (s.intervals.intervals_first_shown < 1 || s.intervals.intervals_first_shown > drawn)) {
    out.Add("intervals_first_shown = ", s.intervals.intervals_first_shown, " with ", drawn,
            " samples drawn");
  }
  // Zero is accepted here, unlike in the positions above, and the test applies to an empty series
  // as well.
  if (s.series_store.last_bin < 0 || s.series_store.last_bin > kMaxBins)
    out.Add("last_bin = ", s.series_store.last_bin);
}

// The three copies of n and of k: within the limits after their corrections, and the same number.
void CheckSeriesFields(RandomSession& session, Findings& out) {
  // Pairs a member of SeriesControls with its label and limit, so that one loop can treat both n
  // and k. The member pointer picks the matching control id for each window.
  struct Field {
    int SeriesControls::*id;
    const char* name;
    int limit;
  };
  for (const Field& f : {Field{&SeriesControls::sample_size, "sample size", kMaxSampleSize},
                         Field{&SeriesControls::sample_count, "number of samples", kMaxSamples}}) {
    std::vector<int> values;
    for (const SeriesControls& c : kSeriesControls) {
      const fw::Dialog* w = session.Window(c.window);
      const std::string text = w->GetControlText(c.*f.id);
      // The fields are compared by the number read from them, not by their text.
      const int value = ReadFieldInteger(text);
      if (value > f.limit) {
        out.Add("the ", NameOf(c.window), " window's ", f.name, " field holds \"", text,
                "\", beyond ", f.limit);
      }
      values.push_back(value);
    }
    // Relies on kSeriesControls having at least three entries. Comparing the first with each of
    // the others is enough to show that all three agree.
    if (values[0] != values[1] || values[0] != values[2]) {
      out.Add("the three ", f.name, " fields read ", values[0], ", ", values[1], ", ", values[2]);
    }
  }
}

// The totals and the coverage shown are those of the stored series.
void CheckSeriesReadouts(RandomSession& session, Findings& out) {
  ProgramState& s = session.State();
  const std::string total =
      s.series_totals.samples_drawn > 0 ? std::to_string(s.series_totals.samples_drawn) : "";
  const struct {
    WindowName window;
    int id;
  } totals[] = {{WindowName::kDistribution, res::dist::kTotalDrawn},
                {WindowName::kIntervals, res::intervals::kTotalDrawn}};
  for (const auto& t : totals) {
    // A closed window brings its read-outs up to date when it is shown again.
    const fw::Dialog* window = session.Window(t.window);
    if (!window->IsVisible()) continue;
    const std::string shown = window->GetControlText(t.id);
    // An empty series may show its total of 0 (a draw of no samples) or nothing (start-up, reset).
    if (shown != total && !(s.series_totals.samples_drawn == 0 && shown == "0")) {
      out.Add("the ", NameOf(t.window), " window shows a total of \"", shown, "\" with ",
              s.series_totals.samples_drawn, " samples drawn");
    }
  }
  // The recount takes its sample size from the Intervals window's own field, and it runs even when
  // that window is closed.
  const int sample_size = ReadFieldInteger(
      session.Window(WindowName::kIntervals)->GetControlText(res::intervals::kSampleSize));
  // The counts are saved before CountCoverage and written back after it, so that the check leaves
  // the state as it found it. Without this, a wrong count could be replaced by the recount and go
  // unnoticed later.
  const int in = s.intervals.intervals_in_count;
  const int outside = s.intervals.intervals_out_count;
  const CoverageCounts counted = CountCoverage(s, sample_size);
  s.intervals.intervals_in_count = in;
  s.intervals.intervals_out_count = outside;
  if (counted.in != in || counted.out != outside) {
    out.Add("the coverage counts ", in, " in and ", outside, " out; the stored series has ",
            counted.in, " and ", counted.out);
  }
}

// Reports each listed number that is infinite or NaN, without stopping at the first. A new
// floating-point value in the state is covered only once it has a row in this table.
void CheckFinite(const ProgramState& s, Findings& out) {
  const struct {
    const char* name;
    float value;
  } numbers[] = {
      {"display_scale", s.display_transform.display_scale},
      {"display_center", s.display_transform.display_center},
      {"display_mean", s.display_transform.display_mean},
      {"display_shift", s.display_transform.display_shift},
      {"population_mean", s.population_stats.population_mean},
      {"population_sd", s.population_stats.population_sd},
      {"population_median", s.population_stats.population_median},
      {"population_q1", s.population_stats.population_q1},
      {"population_q3", s.population_stats.population_q3},
      {"standard_error", s.distribution_plot.standard_error},
      {"slider1_value", s.distribution_sliders.slider1_value},
      {"slider2_value", s.distribution_sliders.slider2_value},
      {"mean_of_means", s.series_totals.mean_of_means},
      {"sd_of_means", s.series_totals.sd_of_means},
      {"mean_of_sds", s.series_totals.mean_of_sds},
      {"sd_of_sds", s.series_totals.sd_of_sds},
      {"critical_value", s.intervals.critical_value},
      {"hypothesised_mean", s.population.hypothesised_mean},
  };
  for (const auto& n : numbers) {
    if (!std::isfinite(n.value)) out.Add(n.name, " = ", n.value);
  }
}

// Adds a line only if UnshowableText gives a reason. The quoted text is cut to 80 characters to
// keep the line readable, but the whole text is judged.
void CheckText(std::string_view where, std::string_view text, Findings& out) {
  if (const std::string why = UnshowableText(text); !why.empty()) {
    out.Add(where, " shows \"", text.substr(0, 80), "\": ", why);
  }
}

// Goes through captions, controls, pictures, status bar and title. Typed texts are exempt only in
// edit fields and as quotations in the status bar, so a typed "nan" that reaches a picture is
// still reported.
void CheckTexts(RandomSession& session, Findings& out) {
  const std::set<std::string>& typed = session.TypedTexts();
  for (WindowName name : kAllWindows) {
    const fw::Dialog* w = session.Window(name);
    if (w == nullptr) continue;
    const std::string window(NameOf(name));
    CheckText(window + " caption", w->Caption(), out);
    for (const res::ControlTemplate& c : w->Template().controls) {
      // Controls with a negative id are skipped, as their text is looked up by id.
      if (c.id < 0) continue;
      const std::string text = w->GetControlText(c.id);
      // A field may show what the student typed into it (or into a field it copies).
      if (c.kind == res::ControlKind::kEdit && typed.contains(text)) continue;
      CheckText(window + " control " + std::to_string(c.id), text, out);
    }
  }
  DrawingResources& gfx = session.Graphics();
  const struct {
    const char* name;
    fw::MemoryDC* picture;
  } pictures[] = {{"population picture", &gfx.population_image},
                  {"distribution picture", &gfx.distribution_image},
                  {"samples picture", &gfx.samples_image},
                  {"intervals picture", &gfx.intervals_image}};
  for (const auto& p : pictures) {
    // The pictures are checked through the texts recorded while drawing, so no pixels have to be
    // read.
    for (const fw::RecordedText& t : p.picture->GetImage().Texts().Entries()) {
      CheckText(p.name, t.text, out);
    }
  }
  // The status bar may quote what the student typed, in a refusal.
  std::string status = session.Frame().StatusText();
  for (const std::string& t : typed) {
    const std::string quoted = '"' + t + '"';
    // Every quotation of the typed text is cut out, and the rest of the message is still checked.
    // The quotes make the search string at least two characters long, so each pass shortens the
    // status and the loop ends even for an empty typed text.
    for (std::size_t at; (at = status.find(quoted)) != std::string::npos;)
      status.erase(at, quoted.size());
  }
  CheckText("status bar", status, out);
  CheckText("title", session.Frame().Title(), out);
}

bool IsLetter(char c) {
  // The cast is needed because isalpha is undefined for negative values, which a plain char can
  // hold for bytes above 127.
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// Point and comma count as part of a number, so "1,234.5" is one run of 7 characters. A sign is
// not included.
bool IsNumberChar(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.' || c == ',';
}

}  // namespace

// Splits the text into runs of letters, runs of number characters and single other characters, and
// returns the reason for the first bad run, or an empty string. Whole words are compared, so
// "-INF" is caught while "information" passes.
std::string UnshowableText(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    std::size_t j = i;
    if (IsLetter(text[i])) {
      while (j < text.size() && IsLetter(text[j])) ++j;
      std::string word(text.substr(i, j - i));
      for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (word == "nan" || word == "inf" || word == "infinity") return "not a number";
    } else if (IsNumberChar(text[i])) {
      while (j < text.size() && IsNumberChar(text[j])) ++j;
      // Exactly 40 characters still pass. The largest float printed in full with six decimals has
      // 39 + 1 + 6 = 46 characters and is reported.
      if (j - i > 40) return "a number of " + std::to_string(j - i) + " characters";
    } else {
      ++j;
    }
    // Each branch moves j at least one character past i, so the loop always advances.
    i = j;
  }
  return {};
}

// Runs all the checks and returns their lines in that order, followed by the faults the session
// itself has waiting. Those are taken from the session in the process.
std::vector<std::string> CheckProgram(RandomSession& session) {
  const ProgramState& s = session.State();
  Findings out;
  CheckSeries(s, out);
  // CheckSeries reports a count out of range but does not stop this function, so the range is
  // tested again. Otherwise CheckHistogram could read past the end of the stored samples.
  if (s.series_totals.samples_drawn >= 0 && s.series_totals.samples_drawn <= kMaxSamples) {
    CheckHistogram(s, out);
    CheckSelection(s, out);
  }
  // Needs no such guard, since it reads only the windows' fields.
  CheckSeriesFields(session, out);
  if (s.series_totals.samples_drawn >= 0 && s.series_totals.samples_drawn <= kMaxSamples)
    CheckSeriesReadouts(session, out);
  CheckFinite(s, out);
  CheckTexts(session, out);
  std::vector<std::string> found = out.Take();
  for (std::string& fault : session.TakeWaitingWindowFaults()) found.push_back(std::move(fault));
  return found;
}

}  // namespace orvane::testing
