/*
 * Gives each transition its effect and its waiting time. Fades and spotlights run on tweens of
 * their own, so the routine waits for the same duration before the screen change goes on. The
 * interstitial waits one frame and leaves the rest to the advert.
 */
#include "ui/transitions/transitions.h"

#include "foundation/diagnostics/debugger.h"
#include "ui/transitions/gui_scene_fader.h"
#include "ui/ui_ads.h"

namespace pinloop {
namespace {

constexpr float kSecondsSpotlightStaysShut = 0.2f;

}  // namespace

Routine FadeTransition::CoTransitionIn(float duration) {
    GUISceneFader::FadeIn(duration);
    co_await Seconds{duration};
}

Routine FadeTransition::CoTransitionOut(float duration) {
    GUISceneFader::FadeOut(duration, 1);
    co_await Seconds{duration};
}

Routine DelayTransition::CoTransitionIn(float duration) {
    if (duration > 0) co_await Seconds{duration};
}

Routine SpotlightTransition::CoTransitionIn(float duration) {
    // Comes on top of the duration: a transition in of 0.5 seconds takes 0.7.
    co_await Seconds{kSecondsSpotlightStaysShut};
    GUISceneSpotlight::Hide(duration, Name());
    co_await Seconds{duration};
}

Routine SpotlightTransition::CoTransitionOut(float duration) {
    GUISceneSpotlight::Show(duration, Name());
    co_await Seconds{duration};
}

void InterstitialTransition::SetCond(std::string sceneName, bool isEnter) {
    sceneName_ = std::move(sceneName);
    isEnter_ = isEnter;
    needLock = false;
}

Routine InterstitialTransition::CoTransitionIn(float) { co_await NextFrame{}; }

Routine InterstitialTransition::CoTransitionOut(float) {
    Debugger::Log("InterstitialTransition.CoTransitionOut");
    UiAds& ads = UiAds::Get();
    // A copy, because the callback clears `sceneName_`, and the default `ShowInterstitial` calls
    // it while still holding its reference to the zone.
    const std::string zone = sceneName_;
    Debugger::Assert(!zone.empty(), "InterstitialTransition.CoTransitionOut : No zone is set.");
    Debugger::Assert(ads.IsPossibleToShowInterstitial(zone, isEnter_),
                     "InterstitialTransition.CoTransitionOut : No interstitial is due.");
    // Clearing the name makes a later use without a new `SetCond` trip the empty-zone assertion.
    ads.ShowInterstitial(zone, isEnter_, Guarded(this, [this](bool) { sceneName_.clear(); }));
    co_await NextFrame{};
}

}  // namespace pinloop
