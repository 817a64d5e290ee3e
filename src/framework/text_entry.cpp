/*
 * Asks for one line of text in a modal dialog built from a constant template. AskForText runs the
 * dialog in the owner's area; OnInitDialog carries the request into the controls by way of text_,
 * and on OK OnCommand brings the field back into text_ before the dialog ends.
 */
#include "framework/text_entry.h"

#include <QLineEdit>
#include <array>

#include "framework/dialog.h"
#include "framework/window_glue.h"
#include "resources/resource_types.h"

namespace orvane::fw {
namespace {

using res::ControlKind;
using res::ControlTemplate;

// In dialog units; the caption and the prompt are set when it opens.
constexpr std::array kEntryControls{
    ControlTemplate{kTextEntryPrompt, ControlKind::kStaticText, "", 7, 7, 166, 9, res::kAlignLeft},
    ControlTemplate{kTextEntryField, ControlKind::kEdit, "", 7, 20, 70, 13,
                    res::kAlignLeft | res::kAutoHScroll},
    ControlTemplate{kTextEntryOk, ControlKind::kDefaultPushButton, "OK", 84, 19, 42, 15},
    ControlTemplate{kTextEntryCancel, ControlKind::kPushButton, "Cancel", 131, 19, 42, 15},
};

constexpr res::DialogTemplate kEntryTemplate{
    kTextEntryDialogId, "", 0, 0, 180, 41, 0, 0, "MS Sans Serif", 8, kEntryControls, true};

class TextEntryDialog : public Dialog {
 public:
  TextEntryDialog(WindowArea& area, const TextEntryRequest& request)
      : Dialog(kEntryTemplate, area), request_(request) {
    BindText(kTextEntryField, &text_);
  }

  const std::string& Text() const { return text_; }

 protected:
  void OnInitDialog() override {
    SetCaption(request_.caption);
    SetControlText(kTextEntryPrompt, request_.prompt);
    text_ = std::string(request_.text);
    // text_ must hold the starting text before this call, and the selection has to come after it,
    // since setting a line edit's text clears its selection.
    UpdateData(DataExchange::kToFields);
    if (Control* field = DialogAccess::Of(*this).Find(kTextEntryField)) {
      if (auto* edit = qobject_cast<QLineEdit*>(field->widget.data())) {
        edit->selectAll();
        edit->setFocus();
      }
    }
  }

  void OnCommand(int id) override {
    if (id == kTextEntryOk) UpdateData(DataExchange::kFromFields);
    if (id == kTextEntryOk || id == kTextEntryCancel) EndDialog(id);
  }

 private:
  // Holds views, not characters, so the caller's strings must stay alive until the dialog has
  // opened.
  TextEntryRequest request_;
  std::string text_;
};

}  // namespace

std::optional<std::string> AskForText(Dialog& owner, const TextEntryRequest& request) {
  TextEntryDialog entry(DialogAccess::AreaOf(owner), request);
  // A field emptied and confirmed with OK still returns a string, an empty one, which callers can
  // tell from a cancelled entry.
  if (entry.DoModal() != kTextEntryOk) return std::nullopt;
  return entry.Text();
}

}  // namespace orvane::fw
