// The module component that starts attribution when consent allows, and follows later changes of consent.
#pragma once

#include "engine/scene/component.h"

namespace pinloop {

class AttributionManager final : public Component {
public:
    static void Describe(TypeInfo& type);
    // The module object's part: a manager with the keys that the settings "attribution.…" give.
    static void AddTo(SceneObject& module);

    // The campaign that the install is attributed to, or "organic"; "none" until the service has answered.
    static std::string CampaignName();
    static void SetCampaignName(std::string name);

    void Initialize();
    void TrackingONOFF(bool turnOff);

    std::string AppKey;
    std::string AppID;

private:
    void Awake() override;

    bool isInitialized_ = false;
};

}  // namespace pinloop
