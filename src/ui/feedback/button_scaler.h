// An idle pulse that draws the eye to a button: it grows, shrinks back and rests, in equal thirds.
#pragma once

#include "engine/scene/component.h"

namespace pinloop {

// It sets the scale outright, around 1.
class ButtonScaler final : public Component {
public:
    bool Active() const { return active_; }
    // Starts the cycle over.
    void Activate();
    void Deactive();

    float targetScale = 1.08f;

private:
    void Update() override;

    float tick_ = 0;
    bool active_ = true;
};

}  // namespace pinloop
