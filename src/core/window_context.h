// What every window is given when it is built: the program state, the drawing resources shared by
// all windows, and the bridge through which pure logic (the sampling engine, ResetSamples) reaches
// the windows. The main frame owns all three.
#pragma once

namespace orvane {

struct ProgramState;
struct DrawingResources;
class SamplingWindows;

struct WindowContext {
  ProgramState& state;
  DrawingResources& gfx;
  SamplingWindows& windows;
};

}  // namespace orvane
