/*
 * Starts attribution from `Awake` when consent already allows it, or later from `TrackingONOFF`
 * when tracking is turned on and no helper is registered. The campaign name lives in `State` and
 * not in the component, so the static accessors need no manager.
 */
#include "platform/attribution/attribution_manager.h"

#include "engine/data/settings.h"
#include "engine/runtime/state.h"
#include "foundation/diagnostics/debugger.h"
#include "platform/attribution/attribution_callbacks.h"
#include "platform/attribution/attribution_sdk.h"
#include "platform/core/context.h"
#include "platform/core/platform.h"
#include "platform/core/profile.h"
#include "services/attribution/attribution_service.h"

namespace pinloop {
namespace {

struct Campaign {
    std::string name = "none";
};

}  // namespace

void AttributionManager::Describe(TypeInfo& type) {
    type.Static("CampaignName", &CampaignName).Static("SetCampaignName", &SetCampaignName);
}

void AttributionManager::AddTo(SceneObject& module) {
    auto& manager = module.AddComponent<AttributionManager>();
    manager.AppKey = Settings::GetString("attribution.appKey");
    manager.AppID = Settings::GetString("attribution.appId");
}

std::string AttributionManager::CampaignName() { return State<Campaign>().name; }

void AttributionManager::SetCampaignName(std::string name) { State<Campaign>().name = std::move(name); }

void AttributionManager::Awake() {
    if (Platform::ConsentAllows() && !isInitialized_) Initialize();
}

void AttributionManager::Initialize() {
    Debugger::Log("AttributionManager.Initialize");
    // `TrackingONOFF` looks for this helper: once it is set, turning tracking on again resumes
    // without a second `Initialize`.
    Context::SetAttributionHelper(this);

    AttributionService& service = AttributionService::Get();
    service.SetCollectDeviceId(true);
    service.SetDeviceId(Profile::ADID());
    service.SetAppKey(AppKey);
    service.SetAppId(AppID);
    // The service is given only the object's name, so the object exists before `init` asks for
    // answers to be sent there.
    SceneObject::Create(AttributionCallbacks::kObjectName).AddComponent<AttributionCallbacks>();
    AttributionSdk::init(AppKey, AttributionCallbacks::kObjectName);
    isInitialized_ = true;
}

// True stops tracking and false starts or resumes it. When `Awake` found no consent, the first
// false runs `Initialize` and then lifts the stop.
void AttributionManager::TrackingONOFF(bool turnOff) {
    if (!turnOff && !Context::AttributionHelper()) Initialize();
    Debugger::Log(turnOff ? "AttributionManager stops tracking" : "AttributionManager resumes tracking");
    AttributionService::Get().StopTracking(turnOff);
}

}  // namespace pinloop
