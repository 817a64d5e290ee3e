/*
 * Shows a fixed page of help text in a modal dialog with a single OK button. The text is a table
 * of lines that OnPaint walks from top to bottom, choosing font, colour and spacing by whether a
 * line is a heading. Positions are in design units and are scaled as they are drawn.
 */
#include "app/getting_started_dlg.h"

#include <array>
#include <string_view>

#include "framework/gdi_objects.h"
#include "resources/resource_types.h"
#include "window_common/drawing_resources.h"

namespace orvane {
namespace {

constexpr int kOk = 1;

constexpr std::array kControls{
    res::ControlTemplate{kOk, res::ControlKind::kDefaultPushButton, "OK", 250, 226, 50, 14},
};

// With no design size given, the client area is 620 by 492 design units, and OK starts at 452 from
// the top.
constexpr res::DialogTemplate kTemplate{0, "Getting Started", 0, 0,         310, 246, 0,
                                        0, "Arial",           8, kControls, true};

// The page: headings in bold, the steps and the keys under them.
struct Line {
  bool heading;
  std::string_view text;
};
// Lines are not wrapped, so a long step continues in an entry of its own. The escapes are UTF-8
// bytes; a hex escape swallows any hex digits after it, so split the literal if such a character
// must follow.
constexpr Line kPage[] = {
    {true, "A FIRST SESSION"},
    {false, "1.  Click the DISTRIBUTION box under the Population plot and pick Normal,"},
    {false, "     or draw a shape with the mouse."},
    {false, "2.  Open the Distribution window: Window > Orvane (Ctrl+3)."},
    {false, "3.  Type 25 in Sample Size and 1000 in Number of Samples."},
    {false, "4.  Click DRAW SAMPLES and watch the means pile up against the normal curve."},
    {false,
     "5.  Read the panel: the mean of the means lies near \xCE\xBC, their SD near "
     "\xCF\x83/\xE2\x88\x9An."},
    {true, "THE FOUR WINDOWS"},
    {false, "Population (Ctrl+1): the population the samples are drawn from."},
    {false, "Samples (Ctrl+2): each sample as a histogram, with its mean and SD."},
    {false, "Orvane (Ctrl+3): the distribution of the sample means, with sliders."},
    {false, "Confidence Intervals (Ctrl+4): one interval per sample and how many cover \xCE\xBC."},
    {true, "KEYS"},
    {false, "Ctrl+D: DRAW SAMPLES.   Ctrl+M: ADD MORE / NEW SERIES.   Ctrl+W: close the window."},
    {false, "Escape: stop a draw shown sample by sample."},
    {false, "F11: the active window alone on the screen; F11 or Escape returns."},
    {false, "Window > Arrange: the windows side by side; drag a corner to enlarge one."},
};

}  // namespace

CGettingStartedDlg::CGettingStartedDlg(fw::WindowArea& area) : fw::Dialog(kTemplate, area) {
  Create(fw::Visibility::kHidden);
}

void CGettingStartedDlg::OnPaint(fw::DeviceContext& dc) {
  const double scale = DisplayScale();
  fw::Font heading, body;
  heading.Create("Arial Bold", 95, scale);
  body.Create("Arial", 85, scale);
  const Rect client = GetClientRect();
  dc.FillRect(client, fw::Brush(palette::kWhite));
  dc.SetBkColor(palette::kWhite);
  // Fractions are cut off: at a scale of 1.25, 18 becomes 22.
  const auto at = [scale](int design) { return static_cast<int>(design * scale); };
  int y = at(12);
  for (const Line& line : kPage) {
    if (line.heading) {
      // Only the first heading still stands at the top margin, so it gets no gap. The second comes
      // after one heading and six lines: 12 + 22 + 6 * 18 = 142, plus 8 is 150 at scale 1.
      if (y > at(12)) y += at(8);
      dc.SelectFont(heading);
      dc.SetTextColor(palette::kBlue);
    } else {
      dc.SelectFont(body);
      dc.SetTextColor(fw::kBlack);
    }
    dc.TextOut(at(16), y, line.text);
    // At scale 1 the page ends at 346, above OK at 452. Nothing checks this, so count again when
    // adding lines.
    y += at(line.heading ? 22 : 18);
  }
}

}  // namespace orvane
