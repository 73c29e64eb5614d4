// The kinds of transition that the scene manager chooses from.
#pragma once

#include <string>

#include "ui/transitions/gui_scene_spotlight.h"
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

// Closes and opens a hole. The name is also the mode of `GUISceneSpotlight`, which gives the hole's shape.
class SpotlightTransition : public Transition {
public:
    std::string_view Name() const override { return GUISceneSpotlight::kCircle; }
    Routine CoTransitionIn(float duration) final;
    Routine CoTransitionOut(float duration) final;
};

class StarSpotlightTransition final : public SpotlightTransition {
public:
    std::string_view Name() const override { return GUISceneSpotlight::kStar; }
};

class HexagonSpotlightTransition final : public SpotlightTransition {
public:
    std::string_view Name() const override { return GUISceneSpotlight::kHexagon; }
};

class CustomTransition final : public SpotlightTransition {
public:
    std::string_view Name() const override { return GUISceneSpotlight::kCustom; }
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
