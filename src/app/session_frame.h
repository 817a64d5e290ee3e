// A whole session taken from the running program and put back into it: the state's part (see
// logic/session/session_state.h) with what only the windows hold (the field texts, the shape
// name, which windows are shown and where, the histogram's scroll position). Putting a session
// back runs the program's own commands and clicks, then draws the series again from its seeds at
// speed F, so that every read-out is the saved one.
#pragma once

#include "logic/session/session.h"

namespace orvane {

class CMainFrame;
struct ProgramState;
class ProgramWindows;

Session SessionOfFrame(CMainFrame& frame, const ProgramState& state);

// `session` has been read and checked (ReadSessionText); nothing of it is refused here. Never
// while a draw runs.
void ApplySession(CMainFrame& frame, ProgramState& state, ProgramWindows& windows,
                  const Session& session);

}  // namespace orvane
