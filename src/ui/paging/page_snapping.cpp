/*
 * Turns a finished drag into a page index, with separate thresholds for flicks and slow drags.
 */
#include "ui/paging/page_snapping.h"

#include <algorithm>
#include <cmath>

namespace pinloop {

// The maximum comes last, so an empty list, whose upper bound is -1, still gives 0.
int ClampPage(int index, int pageCount) { return std::max(0, std::min(index, pageCount - 1)); }

int PageSnapRule::Choose(const PageDrag& drag, int pageCount) const {
    const bool isFlick = drag.seconds < flickSeconds;
    const bool counts = std::abs(drag.travel) > (isFlick ? flickSpeed * drag.seconds : slowTravel);
    if (!counts) return ClampPage(drag.startPage, pageCount);
    const bool fellShort = isFlick && drag.reachedPage == drag.startPage;
    return ClampPage(fellShort ? drag.neighbourPage() : drag.reachedPage, pageCount);
}

}  // namespace pinloop
