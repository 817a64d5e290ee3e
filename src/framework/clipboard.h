// The desktop's clipboard.
#pragma once

#include "framework/image.h"

namespace orvane::fw {

// Puts the picture on the clipboard, where other programs can paste it.
void CopyToClipboard(const Image& image);

}  // namespace orvane::fw
