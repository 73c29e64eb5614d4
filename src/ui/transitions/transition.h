// The step that covers the old screen, and uncovers the new one, during a screen change.
#pragma once

#include <string_view>

#include "engine/runtime/registry.h"

namespace pinloop {

class Transition : public Trackable {
public:
    ~Transition() override = default;

    virtual std::string_view Name() const = 0;
    virtual Routine CoTransitionIn(float duration) = 0;
    virtual Routine CoTransitionOut(float duration) = 0;

    // The two halves of a change: each step with the lock and the current screen's messages around it.
    Routine TranslateIn(float duration, Any param);
    Routine TranslateOut(float duration);

protected:
    bool needLock = true;
};

}  // namespace pinloop
