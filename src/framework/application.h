// The application object: owns the toolkit's application, runs the event loop and knows the
// display scale every window is laid out with. Exactly one exists while windows do; window code
// reaches it through Application::Instance().
#pragma once

#include <memory>
#include <string_view>

namespace orvane::fw {

// The title every message box carries and the application's name for the window system.
inline constexpr std::string_view kApplicationTitle = "Orvane";

class Application {
 public:
  // argc and argv must outlive the object (the toolkit keeps references to them).
  Application(int& argc, char** argv);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The one instance; calling it when none exists is a programming error (it aborts).
  static Application& Instance();
  static bool Exists();

  // The toolkit style the windows' controls were laid out for (Fusion, which Linux desktops give
  // the toolkit): Windows' own style puts wider margins into push buttons and cuts the speed
  // buttons' one-letter captions. For when the user's -style chose none.
  void UseStandardStyle();

  // Runs the event loop until Quit(); returns the exit code.
  int Run();
  void Quit(int exit_code = 0);

  // The user's enlargement factor (--scale); 1 by default. Set it before any window is built:
  // windows keep the scale they were created with. Values outside 0.25..8 are clamped. The
  // toolkit's own texts (menus, status bar, title bars, message boxes) are enlarged by it too.
  void SetUserScale(double factor);
  double UserScale() const { return user_scale_; }
  // The primary screen's device-pixel ratio (1 under the offscreen platform).
  double DevicePixelRatio() const;
  // Device-pixel ratio x user factor: design units to window pixels.
  double DisplayScale() const { return DevicePixelRatio() * user_scale_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  double user_scale_ = 1.0;
};

// Lets the window system repaint and move windows for about `milliseconds` (0: only what is
// already waiting) without running any user input: keys and mouse clicks wait until the caller
// returns to the event loop. This is how a long draw stays visible without reacting to the user.
void WaitWithoutInput(int milliseconds);

// Runs every event that is already waiting, user input included (tests, start-up).
void ProcessPendingEvents();

// While one exists, user input that reaches the program (mouse buttons and wheel, keys, typing,
// touch) is dropped instead of delivered, except input to a modal window opened meanwhile (a
// message box must still be answered), and a press of Escape is noted. WaitWithoutInput then takes
// the waiting input in, to be dropped, rather than leaving it for later; and when the hold ends it
// drops what is still waiting, so that nothing clicked or typed while it lasted arrives afterwards.
// This is how a long draw keeps the windows painting without reacting to impatient clicks. A hold
// made while another exists does nothing of its own.
class UserInputHold {
 public:
  UserInputHold();
  ~UserInputHold();
  UserInputHold(const UserInputHold&) = delete;
  UserInputHold& operator=(const UserInputHold&) = delete;

  // Whether Escape was pressed since the hold began. Takes in the input waiting now (at most every
  // few milliseconds, so that a caller may ask after every step of a long loop).
  bool EscapePressed();
  // Whether a hold is in force now. What a screen reader asks to be done is input too, though it
  // arrives by another road, and is refused while this is so.
  static bool Held();

  struct Filter;

 private:
  bool owner_ = false;
};

}  // namespace orvane::fw
