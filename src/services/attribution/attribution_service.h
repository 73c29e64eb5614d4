// The install-attribution service, and its stand-in that writes attribution.jsonl.
#pragma once

#include <string>

#include "services/stand_in/journal.h"

namespace pinloop {

// Main thread only. Answers arrive later, as messages with one text, at the scene object of the given name.
class AttributionService {
public:
    static constexpr const char* kConversionDataMessage = "didReceiveConversionData";
    static constexpr const char* kConversionErrorMessage = "didReceiveConversionDataWithError";
    static constexpr const char* kAppOpenMessage = "onAppOpenAttribution";
    static constexpr const char* kAppOpenFailureMessage = "onAppOpenAttributionFailure";

    // The provided service, or else `State<LocalAttributionService>()`.
    static AttributionService& Get();

    virtual ~AttributionService() = default;
    virtual void SetCollectDeviceId(bool collect) = 0;
    virtual void SetDeviceId(std::string id) = 0;
    virtual void SetAppKey(std::string key) = 0;
    virtual void SetAppId(std::string id) = 0;
    virtual void SetInviteLinkId(std::string id) = 0;
    // Nothing is measured before this, nor while tracking is stopped.
    virtual void Start(std::string appKey) = 0;
    virtual void StopTracking(bool stop) = 0;
    virtual void LoadConversionData(std::string callbackObject) = 0;
    virtual void GenerateInviteLink(const TextPairs& parameters, std::string callbackObject,
                                    std::string successMessage, std::string failureMessage) = 0;
    virtual void TrackEvent(std::string_view name, const TextPairs& values) = 0;
    virtual void RegisterUninstallToken(const std::string& token) = 0;
    // The service's own id of this install.
    virtual std::string InstallId() = 0;
};

// The install counts as organic unless the setting "standIn.attributionCampaign" names a campaign.
class LocalAttributionService final : public AttributionService {
public:
    void SetCollectDeviceId(bool collect) override { collectDeviceId_ = collect; }
    void SetDeviceId(std::string id) override { deviceId_ = std::move(id); }
    void SetAppKey(std::string key) override { appKey_ = std::move(key); }
    void SetAppId(std::string id) override { appId_ = std::move(id); }
    void SetInviteLinkId(std::string id) override { inviteLinkId_ = std::move(id); }
    void Start(std::string appKey) override;
    void StopTracking(bool stop) override { stopped_ = stop; }
    void LoadConversionData(std::string callbackObject) override;
    void GenerateInviteLink(const TextPairs& parameters, std::string callbackObject,
                            std::string successMessage, std::string failureMessage) override;
    void TrackEvent(std::string_view name, const TextPairs& values) override;
    void RegisterUninstallToken(const std::string& token) override;
    std::string InstallId() override;

    bool isTracking() const { return started_ && !stopped_; }

private:
    bool CanAnswer() const;

    Journal journal_{"attribution", "attribution.jsonl"};
    std::string deviceId_;
    std::string appKey_;
    std::string appId_;
    std::string inviteLinkId_;
    bool collectDeviceId_ = false;
    bool started_ = false;
    bool stopped_ = false;
};

}  // namespace pinloop
