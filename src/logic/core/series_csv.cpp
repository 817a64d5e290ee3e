/*
 * Turns the stored series into CSV text, handing it row by row to a callback. The mean and SD come
 * from the sample store, while the values are drawn again for each record and the median is
 * computed from them. Each row gives these figures twice, first through the display transform and
 * then as stored. Header and the row loop must write the same columns in the same order.
 */
#include "logic/core/series_csv.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "logic/base/number_text.h"
#include "logic/core/program_state.h"
#include "logic/core/sampling_engine.h"
#include "logic/population/population_model.h"
#include "logic/state/display_transform_state.h"
#include "logic/state/population_state.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "logic/stats/sample_statistics.h"

namespace orvane {
namespace {

// A value that is not finite (which no sound series holds) is left an empty cell.
void AppendFloat(std::string& row, float value) {
  // The caller has already written the comma, so the cell stays in place and later columns do not
  // shift.
  if (!std::isfinite(value)) return;
  row += ShortestText(value);
}

void AppendInt(std::string& row, int value) {
  char text[16];
  // A 32-bit int needs at most 11 characters with its sign, so the conversion cannot run out of
  // room.
  const auto result = std::to_chars(text, text + sizeof text, value);
  row.append(text, result.ptr);
}

// An SD cell: empty when the sample has only one value (its sd is then -1).
void AppendSd(std::string& row, const SampleRecord& record, float shown_sd) {
  row += ',';
  if (record.sd >= 0) AppendFloat(row, shown_sd);
}

std::string Header(int n) {
  std::string header = "sample,sorted_position,mean,sd,median";
  for (int j = 1; j <= n; ++j) header += ",x" + std::to_string(j);
  header += ",raw_mean,raw_sd,raw_median";
  for (int j = 1; j <= n; ++j) header += ",raw_x" + std::to_string(j);
  header += '\n';
  return header;
}

float Shown(const ProgramState& state, float x) {
  return static_cast<float>(DisplayValue(state, x));
}

}  // namespace

void WriteSeriesCsv(const ProgramState& state, const std::function<void(std::string_view)>& out) {
  const int total = state.series_totals.samples_drawn;
  // With no samples drawn the size counts as 0, and the output is a header without value columns.
  const int n = total > 0 ? state.series_totals.series_sample_size : 0;
  out(Header(n));
  // Inverts sorted_rows: if ranks 1, 2, 3 hold records 3, 1, 2, then records 1, 2, 3 get positions
  // 2, 3, 1.
  std::vector<int> position(static_cast<std::size_t>(total) + 1, 0);
  for (int p = 1; p <= total; ++p)
    position[static_cast<std::size_t>(state.series_store.sorted_rows[p])] = p;

  std::string row;
  std::vector<float> values(kMaxSampleSize + 1);
  for (int r = 1; r <= total; ++r) {
    const SampleRecord& record = state.series_store.sample_store[r];
    DrawRecordValues(state, r, values.data());
    // Worked out here: the store holds medians only while the median is shown.
    const float median =
        SampleMedian(values.data(), n, record.cell_counts, IsBinomial(state.population));
    row.clear();
    AppendInt(row, r);
    row += ',';
    AppendInt(row, position[static_cast<std::size_t>(r)]);
    row += ',';
    AppendFloat(row, Shown(state, record.mean));
    AppendSd(
        row, record,
        static_cast<float>(static_cast<double>(state.display_transform.display_scale) * record.sd));
    row += ',';
    AppendFloat(row, Shown(state, median));
    for (int j = 1; j <= n; ++j) {
      row += ',';
      AppendFloat(row, Shown(state, values[static_cast<std::size_t>(j)]));
    }
    row += ',';
    AppendFloat(row, record.mean);
    AppendSd(row, record, record.sd);
    row += ',';
    AppendFloat(row, median);
    for (int j = 1; j <= n; ++j) {
      row += ',';
      AppendFloat(row, values[static_cast<std::size_t>(j)]);
    }
    row += '\n';
    // The view points into row, which the next record overwrites, so out must copy whatever it
    // keeps.
    out(row);
  }
}

}  // namespace orvane
