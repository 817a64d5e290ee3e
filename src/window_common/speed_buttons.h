// The speed radio group that the Distribution, Samples and Intervals windows each have: five
// buttons captioned "F", "4", "3", "2", "S" that all follow the one draw_speed.
#pragma once

#include "framework/dialog.h"
#include "logic/core/draw_speed.h"

namespace orvane {

// A window's five speed buttons in the order of DrawSpeed: "F", "4", "3", "2", "S".
using SpeedButtons = int[5];

// Checks the button of `speed` among a window's speed buttons and clears the others.
void CheckSpeedButton(fw::Dialog& window, const SpeedButtons& buttons, DrawSpeed speed);

}  // namespace orvane
