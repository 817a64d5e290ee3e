// The read-outs of the series and the standard error keep inside their frames: after a SET to
// salaries or millions a number too wide for its read-out is written again with fewer decimals,
// rounded from the value it shows (FitNumber), instead of running past its frame or into the
// next read-out.
#include <string>

#include "distribution/distribution_dlg.h"
#include "logic/base/fitted_number.h"
#include "logic/base/format.h"
#include "logic/core/field_text.h"
#include "logic/distribution/readout_numbers.h"

namespace orvane {

std::string CDistributionDlg::OnShowStaticText(int id, std::string_view text) {
  if (text.empty()) return {};
  const std::optional<ReadoutNumber> number =
      SeriesReadoutNumber(context_.state, id, ReadFieldInteger(sample_size_text));
  const int width = ControlRect(id).Width();
  if (!number || ControlTextWidth(id, text) <= width) return std::string(text);
  // Only a text that is this value's (in any of its decimals) is written again; anything else is
  // shown as given.
  for (int d = number->decimals; d >= 0; --d) {
    if (Format("%.*f", d, number->value) == text) {
      return FitNumber(number->value, number->decimals, width,
                       [&](std::string_view t) { return ControlTextWidth(id, t); });
    }
  }
  return std::string(text);
}

}  // namespace orvane
