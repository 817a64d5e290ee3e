// Between a Session and the program state: what of a session the state holds (the population,
// the display transform, the options, the window settings that live in the state, the seeds and
// the series' draws). What only the windows hold (field texts, the shape name, the windows'
// places, the histogram's scroll position) the application adds.
#pragma once

#include <optional>

#include "logic/session/session.h"

namespace orvane {

struct ProgramState;

// The state's part of a session; the window parts keep their start-up values.
Session SessionFromState(const ProgramState& state);

// The data a population was made from, given its heights back (and their statistics computed):
// the data's source and units, and for Discrete and Binomial the exact shares the draws use. No
// data: the population is the student's own.
void PutDataSourceBack(ProgramState& state, const std::optional<DataSourceState>& data);

}  // namespace orvane
