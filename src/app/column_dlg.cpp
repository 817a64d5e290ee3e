/*
 * Asks the user to pick one of up to eight columns and hands back its position in the list of
 * descriptions. The template holds a fixed set of hidden radio buttons, and OnInitDialog fills and
 * shows as many as there are descriptions. The radios keep their own checks, so the choice is read
 * only when OK arrives. AskForColumn runs the whole exchange and turns any result but OK into no
 * value.
 */
#include "app/column_dlg.h"

#include <array>
#include <utility>

#include "logic/base/format.h"
#include "resources/resource_types.h"

namespace orvane {
namespace {

using res::ControlKind;
using res::ControlTemplate;

constexpr int kColumnDialogId = 91;
constexpr int kPrompt = 1000;
// The choices use consecutive ids from here, 1001 to 1008, so choice i has id kFirstChoice + i.
// The loops below rely on that.
constexpr int kFirstChoice = 1001;
constexpr int kOk = 1;
constexpr int kCancel = 2;

constexpr unsigned kChoiceStyle = res::kAutoRadio | res::kHidden;

// In dialog units: a prompt, eight choices one above the other, OK and Cancel under them.
constexpr std::array kColumnControls{
    ControlTemplate{kPrompt, ControlKind::kStaticText, "", 7, 7, 226, 9, res::kAlignLeft},
    ControlTemplate{kFirstChoice, ControlKind::kRadioButton, "", 12, 20, 221, 10,
                    kChoiceStyle | res::kGroupStart},
    ControlTemplate{kFirstChoice + 1, ControlKind::kRadioButton, "", 12, 31, 221, 10, kChoiceStyle},
    ControlTemplate{kFirstChoice + 2, ControlKind::kRadioButton, "", 12, 42, 221, 10, kChoiceStyle},
    ControlTemplate{kFirstChoice + 3, ControlKind::kRadioButton, "", 12, 53, 221, 10, kChoiceStyle},
    ControlTemplate{kFirstChoice + 4, ControlKind::kRadioButton, "", 12, 64, 221, 10, kChoiceStyle},
    ControlTemplate{kFirstChoice + 5, ControlKind::kRadioButton, "", 12, 75, 221, 10, kChoiceStyle},
    ControlTemplate{kFirstChoice + 6, ControlKind::kRadioButton, "", 12, 86, 221, 10, kChoiceStyle},
    ControlTemplate{kFirstChoice + 7, ControlKind::kRadioButton, "", 12, 97, 221, 10, kChoiceStyle},
    ControlTemplate{kOk, ControlKind::kDefaultPushButton, "OK", 136, 112, 45, 15},
    ControlTemplate{kCancel, ControlKind::kPushButton, "Cancel", 188, 112, 45, 15},
};
// The three others are the prompt, OK and Cancel, so 8 + 3 = 11 entries. Raising
// kMostColumnsListed without adding radios stops the build here.
static_assert(kColumnControls.size() == kMostColumnsListed + 3);

// The zero design size means twice the template, so the client area is 480 by 268 design units
// before display scaling.
constexpr res::DialogTemplate kColumnTemplate{
    kColumnDialogId, "Open Data", 0, 0, 240, 134, 0, 0, "MS Sans Serif", 8, kColumnControls, true};

}  // namespace

CColumnDlg::CColumnDlg(fw::WindowArea& area, std::string caption, std::string source_name,
                       std::vector<std::string> descriptions)
    : fw::Dialog(kColumnTemplate, area),
      caption_(std::move(caption)),
      source_name_(std::move(source_name)),
      descriptions_(std::move(descriptions)) {}

void CColumnDlg::OnInitDialog() {
  fw::Dialog::OnInitDialog();
  SetCaption(caption_);
  SetControlText(kPrompt, Format("Which column of %s gives the population?", source_name_.c_str()));
  // Twelve descriptions show eight choices; three show ids 1001 to 1003 and leave the other five
  // hidden.
  const int shown = std::min(static_cast<int>(descriptions_.size()), kMostColumnsListed);
  for (int i = 0; i < shown; ++i) {
    SetControlText(kFirstChoice + i, descriptions_[static_cast<std::size_t>(i)]);
    ShowControl(kFirstChoice + i, fw::Visibility::kShown);
  }
  // Some choice is checked from the start, so OK has an answer without a click. This does not
  // depend on the list, so callers should pass at least one description.
  SetCheck(kFirstChoice, true);
}

void CColumnDlg::OnCommand(int id) {
  if (id == kOk) {
    // Going through all eight is harmless, as the hidden choices are never checked. With 1004
    // checked, chosen_ becomes 3. It is stored before EndDialog so that it is ready when DoModal
    // returns.
    for (int i = 0; i < kMostColumnsListed; ++i) {
      if (GetCheck(kFirstChoice + i)) chosen_ = i;
    }
    EndDialog(kOk);
  } else if (id == kCancel) {
    EndDialog(kCancel);
  }
}

std::optional<int> AskForColumn(fw::WindowArea& area, const std::string& caption,
                                const std::string& source_name,
                                const std::vector<std::string>& descriptions) {
  CColumnDlg dialog(area, caption, source_name, descriptions);
  if (dialog.DoModal() != kOk) return std::nullopt;
  return dialog.Chosen();
}

}  // namespace orvane
