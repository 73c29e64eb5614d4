// The table of transitions, and which of them a change uses.
#include "foundation/diagnostics/debugger.h"
#include "ui/scene/scene_state.h"
#include "ui/transitions/transitions.h"
#include "ui/ui_ads.h"

namespace pinloop {
namespace {

// Holds one instance of each transition. `chosen` points at a member of the same table, so the
// table must stay where it is: a copy would go on pointing into the old one.
struct TransitionTable {
    Transition* Find(std::string_view name) {
        // A new transition has to be added to this list as well as to the members, or no name will
        // find it.
        const std::initializer_list<Transition*> all{&fade,    &delay,  &circle,      &star,
                                                     &hexagon, &custom, &interstitial};
        const auto found = std::ranges::find(all, name, &Transition::Name);
        return found == all.end() ? nullptr : *found;
    }

    FadeTransition fade;
    DelayTransition delay;
    SpotlightTransition circle;
    StarSpotlightTransition star;
    HexagonSpotlightTransition hexagon;
    CustomTransition custom;
    InterstitialTransition interstitial;
    Transition* chosen = &fade;
};

// There is one shared interstitial, so arming it replaces the zone and direction set before.
Transition& ArmedInterstitial(const std::string& zone, bool isEnter) {
    InterstitialTransition& interstitial = State<TransitionTable>().interstitial;
    interstitial.SetCond(zone, isEnter);
    return interstitial;
}

}  // namespace

Transition& DefaultTransition() { return *State<TransitionTable>().chosen; }

Transition& Scene::CreateTransition(const std::string& sceneName, bool isEnter) {
    UiAds& ads = UiAds::Get();
    // Returns before the advert questions, so the one-shot skip is not used up here.
    if (ads.IsRich()) return DefaultTransition();
    // Asked also when the answer is not wanted: the question uses up the one-shot skip.
    const bool dueOnEntering = ads.IsPossibleToShowInterstitial(sceneName, true);
    if (dueOnEntering && isEnter) return ArmedInterstitial(sceneName, true);

    const SceneObject* screen = CurrentScene();
    // Reached when no advert on entering is used. False without a current screen, which also
    // guards the dereference below.
    const bool dueOnLeaving = screen && ads.IsPossibleToShowInterstitial(screen->name(), false);
    return dueOnLeaving ? ArmedInterstitial(screen->name(), false) : DefaultTransition();
}

std::string Scene::TransitionName() { return std::string(DefaultTransition().Name()); }

// An unknown name leaves the old choice in place. A running change keeps the transition it was
// given.
void Scene::SetTransitionName(const std::string& name) {
    if (name == TransitionName()) return;
    TransitionTable& table = State<TransitionTable>();
    Transition* named = table.Find(name);
    if (!Debugger::Assert(named, "'" + name + "' transition not found.")) return;
    table.chosen = named;
    Log::Info("New transition name - " + name);
}

}  // namespace pinloop
