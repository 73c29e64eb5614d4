// The kinds of transition that the scene manager chooses from.
#pragma once

#include <string>

#include "ui/transitions/transition.h"

namespace pinloop {

// Through black.
class FadeTransition final : public Transition {
public:
    std::string_view Name() const override { return "Fade"; }
    Routine CoTransitionIn(float duration) override;
    Routine CoTransitionOut(float duration) override;
};

// Only waits.
class DelayTransition final : public Transition {
public:
    std::string_view Name() const override { return "Delay"; }
    Routine CoTransitionIn(float duration) override;
    Routine CoTransitionOut(float duration) override { return CoTransitionIn(duration); }
};

// Closes and opens a hole. It is named after its mode of `GUISceneSpotlight`, which gives the hole's shape.
class SpotlightTransition final : public Transition {
public:
    explicit SpotlightTransition(std::string_view mode) : mode_(mode) {}

    std::string_view Name() const override { return mode_; }
    Routine CoTransitionIn(float duration) override;
    Routine CoTransitionOut(float duration) override;

private:
    std::string mode_;
};

// Shows an advert in place of a cover. The change goes on underneath, and the lock is the ad manager's.
class InterstitialTransition final : public Transition {
public:
    // The advert's zone and direction.
    void SetCond(std::string sceneName, bool isEnter);

    std::string_view Name() const override { return "Interstitial"; }
    Routine CoTransitionIn(float duration) override;
    Routine CoTransitionOut(float duration) override;

private:
    std::string sceneName_;
    bool isEnter_ = false;
};

}  // namespace pinloop
