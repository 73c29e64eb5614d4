// Something that can be run across frames.
#pragma once

#include "engine/runtime/routine.h"

namespace pinloop {

class Enumerable : public Trackable {
public:
    // A new routine on each call. It ends when this object dies.
    virtual Routine GetEnumerator() = 0;
};

}  // namespace pinloop
