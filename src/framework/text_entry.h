// A small modal window that asks for one line of text: a prompt, an edit field holding a starting
// text (selected, so that typing replaces it), OK and Cancel. Enter presses OK; Escape, Cancel and
// the close box cancel. It sits over the owner's window area, centred on its window.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane::fw {

class Dialog;

struct TextEntryRequest {
  std::string_view caption;
  std::string_view prompt;
  std::string_view text;
};

// The text in the field when OK was pressed; nothing when the entry was cancelled.
std::optional<std::string> AskForText(Dialog& owner, const TextEntryRequest& request);

// The entry window's template id and its controls, for whatever drives it without a user.
inline constexpr int kTextEntryDialogId = 90;
inline constexpr int kTextEntryField = 1000;
inline constexpr int kTextEntryPrompt = 1001;
inline constexpr int kTextEntryOk = 1;
inline constexpr int kTextEntryCancel = 2;

}  // namespace orvane::fw
