// The entry point of the platform layer: start-up, the consent flags, and small services that everybody uses.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/scene_object.h"

namespace pinloop {

class PlatformContext;

// Main thread only, unless an operation says otherwise.
class Platform final {
public:
    // A member's name is its preference key and the name of its event.
    enum class CONSENT { TOS_Agreed, Targeting_Ads_Agreed };
    enum class CONSENT_DEPRECATED { GDPR_Agreed, ZT_TermsAgree };

    static void Describe(TypeInfo& type);

    // Waits for nothing that it starts.
    static void Init();
    // The back-end's dependency check has ended, and has ended well. Both are safe on any thread.
    static bool FinishedCheckBackend();
    static bool CheckAndFixedBackend();

    static std::string PushDeviceToken();
    // Safe on any thread.
    static void OnPushTokenReceived(const std::string& token);
    // Ends the subscription that a successful dependency check made.
    static void UnsubscribePushToken();

    static Ref<PlatformContext> Info();
    static Ref<SceneObject> Holder();
    // Marks the next pause and resume as a trip that the game itself sent the player on.
    static void SetRecoverPoint(std::string name);
    // To every active root object and its descendants.
    static void BroadcastMessage(std::string_view message, const Any& param = {});
    static void SystemAlert(const std::string& title, const std::string& message,
                            const std::string& positiveButton,
                            const std::optional<std::string>& negativeButton,
                            std::function<void(bool)> callback);

    template <class... Parameters, class... Arguments>
    static void SafeCallback(const std::function<void(Parameters...)>& action, Arguments&&... arguments) {
        if (action) action(std::forward<Arguments>(arguments)...);
    }

    static bool IsEU();
    // The user is outside the EU or has agreed to the terms: the gate of analytics, attribution and crash
    // reports. Another thread gets the answer that the main thread had last.
    static bool ConsentAllows();
    static bool IsTOSAgreed();
    static void SetIsTOSAgreed(bool agreed);
    static bool IsTargetingAdsAgreed();
    static void SetIsTargetingAdsAgreed(bool agreed);
    static bool GetConsentAgree(CONSENT type);
    static void SetConsentAgree(CONSENT type, bool isAgree);
    static void PlatformModulesGDPRStateChange(bool isAgreed);
    static void InitConsent();
    static const char* KeyOf(CONSENT type);
    static const char* KeyOf(CONSENT_DEPRECATED type);
};

}  // namespace pinloop
