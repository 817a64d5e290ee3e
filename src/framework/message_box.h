// The program's message box: modal, one OK button, the application title as its caption. The
// caller continues once the user has closed it. An installed WindowInterceptor (the tests') may
// answer it instead, and then it returns at once.
#pragma once

#include <string_view>

namespace orvane::fw {

void ShowMessageBox(std::string_view text);

// A question with Yes and No buttons (No the default, as Escape answers it); true for Yes. An
// interceptor that answers it answers No.
bool AskYesNo(std::string_view text);

}  // namespace orvane::fw
