// Where the sliders stand in the strip under the axis, for the labels drawn there before them: a
// tick label under a slider's line, or a marker's letter behind a slider's label, would be
// crossed out or covered by the slider drawn after it, so those labels are left out while the
// slider stands there (a drag redraws the plot and brings them back once it moves on).
#include <vector>

#include "distribution/distribution_dlg.h"
#include "logic/core/program_state.h"
#include "logic/distribution/slider_labels.h"
#include "logic/state/options_state.h"
#include "window_common/drawing_resources.h"

namespace orvane {

CDistributionDlg::SliderCovers CDistributionDlg::CoveredBySliders(const AxisView& view) {
  const ProgramState& state = context_.state;
  fw::MemoryDC& image = Image();
  const fw::Font font = image.SelectFont(context_.gfx.font_arial_7_5);
  SliderCovers covers;
  for (int slider = 1; slider <= (state.options.one_slider ? 1 : 2); ++slider) {
    const SliderMark mark = MarkSlider(state, view, slider);
    const std::string text =
        FittedSliderLabel(state, slider, mark.short_label, SliderLabelRoom(state, slider, mark),
                          [&image](std::string_view t) { return image.GetTextExtent(t).width; });
    const fw::TextSize size = image.GetTextExtent(text);
    const SliderLabelLayout layout = LayOutSliderLabel(state, slider, mark, size.width);
    const Point at = layout.text_at;
    covers.labels.push_back({at.x, at.y, at.x + size.width, at.y + size.height});
    // The line runs down from the axis, then along to the grip; it is two pixels wide.
    if (layout.line.size() >= 2) {
      const Point top = layout.line[0];
      const Point bottom = layout.line[1];
      covers.lines.push_back({top.x - 1, top.y, top.x + 2, bottom.y + 1});
    }
  }
  image.SelectFont(font);
  return covers;
}

}  // namespace orvane
