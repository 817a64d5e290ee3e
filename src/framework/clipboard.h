// The desktop's clipboard.
#pragma once

#include <string>

#include "framework/image.h"

namespace orvane::fw {

// Puts the picture on the clipboard, where other programs can paste it.
void CopyToClipboard(const Image& image);

// The text on the clipboard as UTF-8 (empty when it holds none), at most max_bytes of it: a huge
// paste is cut there, and the caller can tell by the length.
std::string ClipboardText(std::size_t max_bytes);
// Puts text on the clipboard (the tests' junk pastes).
void CopyTextToClipboard(const std::string& text);

}  // namespace orvane::fw
