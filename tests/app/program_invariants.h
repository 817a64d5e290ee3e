// What must hold after every user event, whatever the student did: the series within its limits
// and in order, the histogram counting exactly the stored samples, every selection inside the
// series, the sample-size and number-of-samples fields within their limits and agreeing in the
// three windows, the display transform finite, no text on screen showing "nan", "inf" or a
// runaway number, and every message box, dialog or menu the event opened closed by the user's click
// or key, none of them opened while a draw held the input.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::testing {

class RandomSession;

// What does not hold, one line each; empty when everything does.
std::vector<std::string> CheckProgram(RandomSession& session);

// Why the text may not be shown (a word "nan" or "inf", a number longer than 40 characters), or
// empty.
std::string UnshowableText(std::string_view text);

}  // namespace orvane::testing
