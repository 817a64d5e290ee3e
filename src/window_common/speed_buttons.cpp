/*
 * Makes the radio group follow a speed, whose enum value must be 0 to 4 to index the buttons.
 */
#include "window_common/speed_buttons.h"

namespace orvane {

void CheckSpeedButton(fw::Dialog& window, const SpeedButtons& buttons, DrawSpeed speed) {
  const int checked = buttons[static_cast<int>(speed)];
  for (int button : buttons) window.SetCheck(button, button == checked);
}

}  // namespace orvane
