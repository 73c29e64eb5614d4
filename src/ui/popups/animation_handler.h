// A component on a popup's object that the scene manager waits for as the popup opens and closes.
#pragma once

#include "engine/runtime/routine.h"

namespace pinloop {

class IAnimationHandler {
public:
    virtual ~IAnimationHandler() = default;

    virtual Routine CoShowAnimation() = 0;
    virtual Routine CoHideAnimation() = 0;
};

}  // namespace pinloop
