/*
 * Translates scroll bar codes into steps for the page arithmetic, folding the codes without a step
 * of their own into kOther.
 */
#include "window_common/scroll_step_of.h"

namespace orvane {

ScrollStep StepOf(fw::ScrollCode code) {
  switch (code) {
    case fw::ScrollCode::kLineUp:
      return ScrollStep::kLineUp;
    case fw::ScrollCode::kLineDown:
      return ScrollStep::kLineDown;
    case fw::ScrollCode::kPageUp:
      return ScrollStep::kPageUp;
    case fw::ScrollCode::kPageDown:
      return ScrollStep::kPageDown;
    case fw::ScrollCode::kThumbTrack:
      return ScrollStep::kThumb;
    case fw::ScrollCode::kThumbPosition:
    case fw::ScrollCode::kTop:
    case fw::ScrollCode::kBottom:
    case fw::ScrollCode::kEndScroll:
      return ScrollStep::kOther;
  }
  // A value that matches none of the cases falls out of the switch to here.
  return ScrollStep::kOther;
}

}  // namespace orvane
