// Receives the attribution service's answers, and passes the install's campaign on to analytics.
#pragma once

#include "engine/scene/component.h"

namespace pinloop {

class AttributionCallbacks final : public Component {
public:
    static constexpr const char* kObjectName = "AttributionCallbacks";
    static constexpr const char* kInviteLinkMessage = "onInviteLinkGenerated";
    static constexpr const char* kInviteLinkFailureMessage = "onInviteLinkGeneratedFail";

    static void Describe(TypeInfo& type);

    // The last one that the service made.
    const std::string& inviteLink() const { return inviteLink_; }

private:
    void Awake() override;
    void Start() override;

    void didReceiveConversionData(const std::string& json);
    void didReceiveConversionDataWithError();
    void onAppOpenAttribution(const std::string& text);
    void onAppOpenAttributionFailure(const std::string& text);
    void onInviteLinkGenerated(const std::string& link) { inviteLink_ = link; }
    void onInviteLinkGeneratedFail() {}

    std::string inviteLink_;
};

}  // namespace pinloop
