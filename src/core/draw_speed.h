// The five draw speeds shared by the three speed radio groups: whether each sample is drawn as it
// arrives, and how long the engine pauses after it.
#pragma once

namespace orvane {

// One pause unit of Pause(m), in milliseconds.
inline constexpr int kPauseUnitMilliseconds = 5;

inline constexpr int kFastestSpeed = 1;  // "F": nothing drawn per sample
inline constexpr int kSlowestSpeed = 5;  // "S"

// Speeds 2..5 draw each sample as it arrives; speed 1 draws the windows once at the end.
inline bool DrawsEachSample(int draw_speed) {
  return draw_speed > kFastestSpeed;
}

// Pause units after each sample while the Distribution window is open: none at speeds 1 and 2,
// then 1, 4 and 8.
inline int PauseAfterSample(int draw_speed) {
  switch (draw_speed) {
    case 3:
      return 1;
    case 4:
      return 4;
    case 5:
      return 8;
    default:
      return 0;
  }
}

// The DRAW SAMPLES buttons pause this long after showing themselves pressed.
inline constexpr int kDrawButtonPause = 5;

}  // namespace orvane
