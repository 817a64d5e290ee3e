// What every window is given when it is built: the program state, the drawing resources shared by
// all windows, and the one interface through which it reaches the other windows (and pure logic,
// the sampling engine and ResetSamples, reaches the windows). The application object owns all
// three.
#pragma once

namespace orvane {

struct ProgramState;
struct DrawingResources;
class ProgramWindows;

struct WindowContext {
  ProgramState& state;
  DrawingResources& gfx;
  ProgramWindows& windows;
};

}  // namespace orvane
