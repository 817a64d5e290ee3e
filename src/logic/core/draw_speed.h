// What each of the five draw speeds shared by the three speed radio groups means: whether each
// sample is drawn as it arrives, and how long the engine pauses after it.
#pragma once

namespace orvane {

// The five draw speeds, named by the captions of their buttons, fastest first ("F" draws nothing
// per sample; "4", "3", "2" and "S" draw each sample and pause longer and longer after it).
enum class DrawSpeed { kF, k4, k3, k2, kS };

// One pause unit of Pause(m), in milliseconds.
inline constexpr int kPauseUnitMilliseconds = 5;

// Every speed but "F" draws each sample as it arrives; "F" draws the windows once at the end.
inline bool DrawsEachSample(DrawSpeed speed) {
  switch (speed) {
    case DrawSpeed::kF:
      return false;
    case DrawSpeed::k4:
    case DrawSpeed::k3:
    case DrawSpeed::k2:
    case DrawSpeed::kS:
      return true;
  }
  return true;
}

// Pause units after each sample while the Distribution window is open: none at "F" and "4", then
// 1, 4 and 8.
inline int PauseAfterSample(DrawSpeed speed) {
  switch (speed) {
    case DrawSpeed::kF:
    case DrawSpeed::k4:
      return 0;
    case DrawSpeed::k3:
      return 1;
    case DrawSpeed::k2:
      return 4;
    case DrawSpeed::kS:
      return 8;
  }
  return 0;
}

// The DRAW SAMPLES buttons pause this long after showing themselves pressed.
inline constexpr int kDrawButtonPause = 5;

}  // namespace orvane
