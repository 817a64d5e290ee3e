// What a scroll bar's request asks of the page it moves, as the windows' page arithmetic sees it:
// a line or a page either way, the thumb dragged to a position, or nothing to do.
#pragma once

namespace orvane {

enum class ScrollStep { kLineUp, kLineDown, kPageUp, kPageDown, kThumb, kOther };

}  // namespace orvane
