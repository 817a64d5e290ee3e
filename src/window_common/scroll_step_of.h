// The step a scroll bar's code asks for, for the windows' page arithmetic.
#pragma once

#include "framework/dialog.h"
#include "logic/base/scroll_step.h"

namespace orvane {

ScrollStep StepOf(fw::ScrollCode code);

}  // namespace orvane
