// How the floating windows are laid out when the program starts.
#pragma once

namespace orvane {

struct WindowLayoutState {
  // Options > Arrange At Start-up: at start-up, when the screen holds them all at their full
  // size or larger, the windows are arranged side by side (Window > Arrange); 0 keeps them
  // where their templates put them, the others' left edges on the Population window's right.
  int arrange_at_startup = 1;
};

}  // namespace orvane
