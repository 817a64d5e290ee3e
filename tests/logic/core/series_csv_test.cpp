// The series as CSV, parsed back and held against the stored series: one row per sample in the
// order drawn, its place among the sorted means, the shown values with the display transform and
// the internal values, each reading back as the very float the draw made (drawn again from the
// store).
#include "logic/core/series_csv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "logic/core/program_state.h"
#include "logic/core/sampling_engine.h"
#include "logic/population/population_model.h"
#include "logic/population/preset_shapes.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/population_stats_state.h"
#include "logic/state/series_mode_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "support/recording_windows.h"

namespace orvane {
namespace {

using Row = std::vector<std::string>;

// Splits on newlines and commas alone, with no handling of quotes. The header lands in rows[0], so
// sample r is rows[r]. A newline at the end of the text adds no extra row.
std::vector<Row> Parse(const std::string& text) {
  std::vector<Row> rows;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    Row row;
    std::size_t start = 0;
    for (;;) {
      const std::size_t comma = line.find(',', start);
      // At the last cell comma is npos, so the length is huge and substr stops at the end of the
      // line. A line ending in a comma still yields a final empty cell, because start may equal
      // the line's length.
      row.push_back(line.substr(start, comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    rows.push_back(row);
  }
  return rows;
}

// The cell must hold the whole number and nothing else.
float Number(const std::string& cell) {
  char* end = nullptr;
  // For an empty cell strtof leaves end on the terminator, so the check of *end alone would pass;
  // emptiness is therefore checked separately.
  const float value = std::strtof(cell.c_str(), &end);
  EXPECT_FALSE(cell.empty());
  EXPECT_EQ(*end, '\0') << cell;
  return value;
}

std::string Csv(const ProgramState& state) {
  std::string text;
  WriteSeriesCsv(state, [&text](std::string_view row) { text += row; });
  return text;
}

struct Series {
  explicit Series(MeasurementMode mode) : state(MakePopulationState(mode)), windows(*state) {
    if (mode == MeasurementMode::kBinomial) {
      SetBinomialProportion(*state, 0.3f);
    } else {
      ApplyPresetShape(*state, PresetShape::kSkewPlus);
      ComputePopulationStatistics(*state);
    }
  }
  // Size and count go in as text through the window fields. Whether the draw extends the series or
  // replaces it depends on add_more_mode in the state.
  void Draw(int n, int k) {
    windows.fields[EngineField::kDistSampleSize] = std::to_string(n);
    windows.fields[EngineField::kDistSampleCount] = std::to_string(k);
    DrawSamples(*state, windows);
  }

  // Must stay declared before windows: members are initialised in declaration order, and windows
  // is built from *state.
  std::unique_ptr<ProgramState> state;
  RecordingWindows windows;
};

// Every row against the store: sample number, sorted position, shown and internal values.
void ExpectRowsMatchTheStore(const ProgramState& s, const std::vector<Row>& rows) {
  const int n = s.series_totals.series_sample_size;
  // The extra row is the header. The store counts samples from 1 as well, so r indexes both
  // without an offset.
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(s.series_totals.samples_drawn) + 1);
  for (int r = 1; r <= s.series_totals.samples_drawn; ++r) {
    const Row& row = rows[static_cast<std::size_t>(r)];
    const SampleRecord& record = s.series_store.sample_store[r];
    // Five leading cells, n shown values, three internal statistics, n internal values. With n = 4
    // that is 16 cells, the internal mean at index 9 and the internal values at 12 to 15.
    ASSERT_EQ(row.size(), static_cast<std::size_t>(5 + n + 3 + n)) << r;
    EXPECT_EQ(row[0], std::to_string(r));
    const int position = std::stoi(row[1]);
    ASSERT_GE(position, 1);
    ASSERT_LE(position, s.series_totals.samples_drawn);
    // sorted_rows leads from position to sample number, the inverse of the cell. As every row must
    // lead back to its own r, no two rows can share a position.
    EXPECT_EQ(s.series_store.sorted_rows[position], r);
    EXPECT_EQ(Number(row[2]), static_cast<float>(DisplayValue(s, record.mean))) << r;
    const std::size_t raw = static_cast<std::size_t>(5 + n);
    EXPECT_EQ(Number(row[raw]), record.mean) << r;
    // The median, checked against the middle of the sorted values.
    std::vector<float> values(kMaxSampleSize + 1);
    // Values are filled from index 1, hence the buffer's extra element and the shifted range
    // copied below.
    DrawRecordValues(s, r, values.data());
    std::vector<float> sorted(values.begin() + 1, values.begin() + n + 1);
    std::sort(sorted.begin(), sorted.end());
    // With n = 5 this is sorted[2]; with n = 4 it is the mean of sorted[1] and sorted[2], summed
    // in double and rounded to float once, since the comparison is exact.
    const float median =
        n % 2 == 1
            ? sorted[n / 2]
            : static_cast<float>((static_cast<double>(sorted[n / 2 - 1]) + sorted[n / 2]) / 2.0);
    EXPECT_EQ(Number(row[raw + 2]), median) << r;
    EXPECT_EQ(Number(row[4]), static_cast<float>(DisplayValue(s, median))) << r;
    // A spread is only scaled by the display transform, never shifted, so DisplayValue is not used
    // for it. With one value both sd cells are blank.
    if (n > 1) {
      EXPECT_EQ(Number(row[3]), static_cast<float>(s.display_transform.display_scale * record.sd))
          << r;
      EXPECT_EQ(Number(row[raw + 1]), record.sd) << r;
    } else {
      EXPECT_EQ(row[3], "");
      EXPECT_EQ(row[raw + 1], "");
    }
    for (int j = 1; j <= n; ++j) {
      const std::size_t shown = static_cast<std::size_t>(4 + j);
      const float x = values[static_cast<std::size_t>(j)];
      EXPECT_EQ(Number(row[shown]), static_cast<float>(DisplayValue(s, x)));
      EXPECT_EQ(Number(row[raw + 2 + static_cast<std::size_t>(j)]), x);
    }
  }
}

TEST(SeriesCsv, EveryRowReadsBackAsTheStoredSampleWithTheDisplayTransformApplied) {
  Series series(MeasurementMode::kContinuous);
  series.Draw(4, 25);
  // With the sample size unchanged, the second draw adds to the first: 25 + 15 = 40 rows.
  series.state->series_mode.add_more_mode = 1;
  series.Draw(4, 15);
  ProgramState& s = *series.state;
  ASSERT_EQ(s.series_totals.samples_drawn, 40);
  // As the Settings dialog leaves it for a population shown with mean 100 and SD 15.
  s.display_transform.display_center = s.population_stats.population_mean;
  s.display_transform.display_mean = 100;
  s.display_transform.display_scale = 15 / s.population_stats.population_sd;
  // Computed from the centre and mean, so it has to follow both assignments.
  s.display_transform.display_shift =
      s.display_transform.display_mean - s.display_transform.display_center;

  const std::vector<Row> rows = Parse(Csv(s));
  EXPECT_EQ(rows[0],
            (Row{"sample", "sorted_position", "mean", "sd", "median", "x1", "x2", "x3", "x4",
                 "raw_mean", "raw_sd", "raw_median", "raw_x1", "raw_x2", "raw_x3", "raw_x4"}));
  ExpectRowsMatchTheStore(s, rows);
  // The shown values are not the internal ones.
  EXPECT_NE(rows[1][2], rows[1][9]);
}

TEST(SeriesCsv, SamplesOfOneValueHaveNoSdAndBinomialValuesAreZeroOrOne) {
  Series ones(MeasurementMode::kContinuous);
  ones.Draw(1, 12);
  const std::vector<Row> rows = Parse(Csv(*ones.state));
  EXPECT_EQ(rows[0], (Row{"sample", "sorted_position", "mean", "sd", "median", "x1", "raw_mean",
                          "raw_sd", "raw_median", "raw_x1"}));
  ExpectRowsMatchTheStore(*ones.state, rows);

  Series binomial(MeasurementMode::kBinomial);
  binomial.Draw(10, 20);
  const std::vector<Row> binomial_rows = Parse(Csv(*binomial.state));
  ExpectRowsMatchTheStore(*binomial.state, binomial_rows);
  for (std::size_t r = 1; r < binomial_rows.size(); ++r) {
    // Cells 5 to 14 are the ten shown values. They are compared as text, so "1.0" would fail.
    for (std::size_t j = 5; j < 15; ++j) {
      EXPECT_TRUE(binomial_rows[r][j] == "0" || binomial_rows[r][j] == "1") << binomial_rows[r][j];
    }
  }
}

TEST(SeriesCsv, AnEmptySeriesIsTheHeaderAlone) {
  Series series(MeasurementMode::kContinuous);
  // Samples are drawn first so that the reset has a series to clear; the header expected
  // afterwards has no x or raw_x columns.
  series.Draw(5, 3);
  ResetSamples(*series.state, series.windows);
  EXPECT_EQ(Csv(*series.state),
            "sample,sorted_position,mean,sd,median,raw_mean,raw_sd,raw_median\n");
}

}  // namespace
}  // namespace orvane
