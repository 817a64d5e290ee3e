// What the keyboard and screen readers reach of the Population window beyond its controls: the
// plot read with the shape's heights.
#include "logic/core/program_state.h"
#include "logic/reading/plot_reading.h"
#include "population/population_dlg.h"

namespace orvane {

std::vector<fw::PicturePart> CPopulationDlg::OnPictureParts() {
  const ProgramState& state = ctx_.state;
  return {{"Population", state.pop_plot_rect, PopulationReading(state)}};
}

}  // namespace orvane
