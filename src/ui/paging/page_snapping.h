// How a pager chooses the page to settle on when the finger lifts.
#pragma once

namespace pinloop {

// The nearest index of a list of that many pages; 0 when it is empty.
int ClampPage(int index, int pageCount);

struct PageDrag {
    int startPage = 0;
    // Where the drag leads if it counts.
    int reachedPage = 0;
    // Positive towards the later pages, in any unit that the rule shares.
    float travel = 0;
    float seconds = 0;

    int neighbourPage() const { return startPage + (travel > 0 ? 1 : -1); }
};

struct PageSnapRule {
    // A shorter drag is a flick, which counts by its speed and turns one page at least.
    float flickSeconds = 0;
    // Travel per second.
    float flickSpeed = 0;
    // What a longer drag must travel to count.
    float slowTravel = 0;

    int Choose(const PageDrag& drag, int pageCount) const;
};

}  // namespace pinloop
