/*
 * Chooses the provided login service or the local one, and starts the latter: `Init` sets the flag
 * before it calls back, and `ActivateApp` writes nothing until then.
 */
#include "services/social_login/social_login.h"

#include "engine/runtime/state.h"
#include "services/stand_in/stand_in.h"

namespace pinloop {

SocialLogin& SocialLogin::Get() { return ProvidedOr<SocialLogin, LocalSocialLogin>(); }

void LocalSocialLogin::Init(Action onComplete) {
    StandIn::AnswerOnMainThread([this, onComplete = std::move(onComplete)] {
        // A mode of "offline" or "cancel" still counts as started.
        initialized_ = StandIn::OutcomeOf(kService, /*needsNetwork=*/false) != StandIn::Outcome::Fail;
        if (onComplete) onComplete();
    });
}

void LocalSocialLogin::ActivateApp() {
    if (initialized_) journal_.Write("activateApp", {});
}

}  // namespace pinloop
