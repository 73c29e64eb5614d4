// The social network's login service, and its stand-in.
#pragma once

#include "engine/core/ref.h"
#include "services/stand_in/journal.h"

namespace pinloop {

class SocialLogin {
public:
    // The provided service, or else `State<LocalSocialLogin>()`.
    static SocialLogin& Get();

    virtual ~SocialLogin() = default;
    virtual bool IsInitialized() const = 0;
    // `onComplete` runs later, on the main thread, also when the service could not be started.
    virtual void Init(Action onComplete) = 0;
    // Tells the service that the game has been opened. Ignored until it is initialised.
    virtual void ActivateApp() = 0;
};

// Starts as the setting "standIn.socialLogin" says, and writes what it is told to social_login.jsonl.
class LocalSocialLogin final : public SocialLogin {
public:
    bool IsInitialized() const override { return initialized_; }
    void Init(Action onComplete) override;
    void ActivateApp() override;

private:
    static constexpr const char* kService = "socialLogin";

    Journal journal_{kService, "social_login.jsonl"};
    bool initialized_ = false;
};

}  // namespace pinloop
