/*
 * Makes a real draw from the Normal shape through the application's own windows and engine, and
 * reads the resulting sample means back from the store.
 */
#include "support/app_draw.h"

#include <string>

#include "app/main_frame.h"
#include "distribution/distribution_dlg.h"
#include "logic/core/sampling_engine.h"
#include "logic/population/population_model.h"
#include "logic/population/preset_shapes.h"
#include "logic/state/series_store_state.h"
#include "logic/state/series_totals_state.h"
#include "resources/control_ids.h"

namespace orvane::test {

void DrawNormalSamples(COrvaneApp& app, int n, int k) {
  ProgramState& state = app.State();
  ApplyPresetShape(state, PresetShape::kNormal);
  ComputeContinuousStatistics(state);
  CDistributionDlg& dist = *app.Frame().DistributionWindow();
  // One field after the other, as typed: each change runs the window's own handling.
  dist.SetControlText(res::dist::kSampleSize, std::to_string(n));
  dist.SetControlText(res::dist::kNumberOfSamples, std::to_string(k));
  // n and k are not passed here, so both fields must be written before this call.
  DrawSamples(state, app.Windows());
}

// Means come in draw order, sample r at index r - 1; with no samples drawn the result is empty.
std::vector<float> SeriesMeans(const ProgramState& state) {
  std::vector<float> means;
  for (int r = 1; r <= state.series_totals.samples_drawn; ++r)
    means.push_back(state.series_store.sample_store[r].mean);
  return means;
}

}  // namespace orvane::test
