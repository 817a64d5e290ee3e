// Pictures of what is on screen, in window pixels at the window's own scale: a dialog's client
// area with its controls, or the whole main frame. For saving and copying pictures of the windows
// (and the --render-png development mode).
#pragma once

#include "framework/image.h"

namespace orvane::fw {

class Dialog;
class MainFrame;

Image CaptureWindow(const Dialog& dialog);
Image CaptureWindow(const MainFrame& frame);

}  // namespace orvane::fw
