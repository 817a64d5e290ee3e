// Between a Session and the program state: what of a session the state holds (the population,
// the display transform, the options, the window settings that live in the state, the seeds and
// the series' draws). What only the windows hold (field texts, the shape name, the windows'
// places, the histogram's scroll position) the application adds.
#pragma once

#include "logic/session/session.h"

namespace orvane {

struct ProgramState;

// The state's part of a session; the window parts keep their start-up values.
Session SessionFromState(const ProgramState& state);

}  // namespace orvane
