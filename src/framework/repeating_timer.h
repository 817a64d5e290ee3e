// A callback run from the event loop every so many milliseconds while the object lives: for
// background chores such as keeping a recovery file. It also runs while a draw lets the windows
// repaint, so a chore that must not see a draw half done asks UserInputHold::Held() first.
#pragma once

#include <functional>
#include <memory>

namespace orvane::fw {

class RepeatingTimer {
 public:
  RepeatingTimer(int milliseconds, std::function<void()> callback);
  ~RepeatingTimer();
  RepeatingTimer(const RepeatingTimer&) = delete;
  RepeatingTimer& operator=(const RepeatingTimer&) = delete;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace orvane::fw
