// The size of the primary screen in window pixels (device pixels): what the main frame sizes
// itself to.
#pragma once

namespace orvane::fw {

struct ScreenSize {
  int width = 0;
  int height = 0;
};

// The full primary screen, not its available area; requires the Application to exist.
ScreenSize GetScreenSize();

}  // namespace orvane::fw
