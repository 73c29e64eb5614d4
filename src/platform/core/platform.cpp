/*
 * Starts the platform layer and offers small services that other code calls through Platform. Init
 * starts the back-end check, whose answer comes on another thread and, when it is good, subscribes
 * to the push token. The token is then taken to the main thread and given to the help desk, the
 * event log and the attribution service. The outcome of the check and the last token stay in one
 * BackendLink record, which the getters read.
 */
#include "platform/core/platform.h"

#include <atomic>

#include "engine/runtime/state.h"
#include "engine/runtime/threads.h"
#include "engine/scene/world.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/tasks/task_manager.h"
#include "platform/attribution/attribution_sdk.h"
#include "platform/control_center/control_center.h"
#include "platform/core/context.h"
#include "platform/core/module.h"
#include "platform/core/platform_context.h"
#include "platform/core/profile.h"
#include "platform/events/velta_helper.h"
#include "platform/events/velta_light.h"
#include "platform/native/native_bridge.h"
#include "platform/support/help_desk_manager.h"
#include "services/analytics/analytics_service.h"
#include "services/android/android_plugin.h"
#include "services/backend/mobile_backend.h"
#include "services/push/push_service.h"

namespace pinloop {
namespace {

// The longest value that an event's parameter may have.
constexpr size_t kTokenPieceLength = 64;

// Also the owner of the subscription to the push token.
struct BackendLink final : Trackable {
    // Atomic, like the flag below, because the check's callback writes it off the main thread.
    std::atomic<bool> available = false;
    std::atomic<bool> checked = false;
    // A plain string without a lock: OnPushTokenReceived writes it on the main thread, and it must
    // be read there too.
    std::string pushToken;
};

void StartBackendCheck() {
    // The answer comes on another thread, which must not read the preferences.
    const bool inEU = Platform::IsEU();
    const bool agreed = Platform::IsTOSAgreed();
    MobileBackend::Get().CheckAndFixDependencies([inEU, agreed](DependencyStatus status) {
        BackendLink& link = State<BackendLink>();
        const bool available = status == DependencyStatus::Available;
        if (available) {
            // Outside the EU the collection setting is left as it is.
            if (inEU) AnalyticsService::Get().SetCollectionEnabled(agreed);
            // Removes an earlier subscription of the same owner, so that a repeated check does not
            // deliver each token twice.
            Platform::UnsubscribePushToken();
            PushService::Get().AddTokenHandler(link, &Platform::OnPushTokenReceived);
        }
        // Stored before the other flag, so a thread that sees the check as finished also sees its
        // result.
        link.available = available;
        link.checked = true;
    });
}

void StartPlugin() {
    if (!NativeBridge::OnAndroid() || !AndroidPlugin::IsPresent()) return;
    if (!AndroidPlugin::Get().init()) VELTAHelper::logEvent("TS_AsycTaskNotExist", {"", ""});
}

// Cuts the token to fit the parameter limit: 150 characters give pieces of 64, 64 and 22. The
// start never passes the token's size, which keeps substr from throwing, and an empty token still
// gives one empty piece.
EventParams PiecesOf(const std::string& token) {
    EventParams pieces;
    for (size_t start = 0; start <= token.size(); start += kTokenPieceLength) {
        pieces.emplace_back(token.substr(start, kTokenPieceLength));
    }
    return pieces;
}

}  // namespace

void Platform::Describe(TypeInfo& type) {
    type.Static("Init", &Init)
        .Static("InitConsent", &InitConsent)
        .Static("IsEU", &IsEU)
        .Static("SetRecoverPoint", &SetRecoverPoint)
        .Static("FinishedCheckBackend", &FinishedCheckBackend)
        .Static("CheckAndFixedBackend", &CheckAndFixedBackend)
        .Static("PushDeviceToken", &PushDeviceToken)
        .Static("OnPushTokenReceived", &OnPushTokenReceived)
        .Static("UnsubscribePushToken", &UnsubscribePushToken)
        .Static("Holder", &Holder)
        .Static("ConsentAllows", &ConsentAllows)
        .Static("IsTOSAgreed", &IsTOSAgreed)
        .Static("IsTargetingAdsAgreed", &IsTargetingAdsAgreed)
        .Static(
            "BroadcastMessage", +[](std::string_view message) { BroadcastMessage(message); });
}

// The order matters. The consent flags come first because the back-end check reads them, and the
// module comes before the control center, whose request text needs the registered platform context
// and is built at the first online query.
void Platform::Init() {
    InitConsent();
    StartBackendCheck();
    Module::Init();
    ControlCenter::GetControlCenterInfo();
    Profile::Init();
    StartPlugin();
}

// While this is false, a false from CheckAndFixedBackend means that the answer is still to come,
// not that the check failed.
bool Platform::FinishedCheckBackend() { return State<BackendLink>().checked; }

bool Platform::CheckAndFixedBackend() { return State<BackendLink>().available; }

std::string Platform::PushDeviceToken() { return State<BackendLink>().pushToken; }

void Platform::OnPushTokenReceived(const std::string& token) {
    // Off the main thread the call posts itself there with a copy of the token, so everything
    // below runs on the main thread.
    if (!Threads::IsMainThread()) {
        TaskManager::ExecuteOnMainThread([token] { OnPushTokenReceived(token); });
        return;
    }
    Debugger::Log("devicetoken:" + PushService::Redacted(token));
    // The help desk's slot may still be empty; the other receivers get the token all the same.
    if (const auto helpDesk = Context::HelpDeskManager()) helpDesk->RegisterToken(token);
    VELTALight::logEvent("devicetoken", PiecesOf(token));
    AttributionSdk::RegisterUninstallToken(token);
    State<BackendLink>().pushToken = token;
}

void Platform::UnsubscribePushToken() { PushService::Get().RemoveTokenHandler(State<BackendLink>()); }

Ref<PlatformContext> Platform::Info() { return Context::ZTPlatform(); }

Ref<SceneObject> Platform::Holder() { return Module::Holder(); }

// Until the platform context exists nothing reacts to a resume, so there is nothing to hold back.
void Platform::SetRecoverPoint(std::string name) {
    if (const auto context = Info()) context->recoverPoint = std::move(name);
}

void Platform::BroadcastMessage(std::string_view message, const Any& param) {
    // A local list, so a receiver that adds root objects does not disturb the loop; the new ones
    // do not get this message.
    const std::vector<SceneObject*> roots = World::Roots();
    for (SceneObject* root : roots) {
        if (root->activeInHierarchy()) root->BroadcastMessage(message, param, Receiver::Optional);
    }
}

void Platform::SystemAlert(const std::string& title, const std::string& message,
                           const std::string& positiveButton,
                           const std::optional<std::string>& negativeButton,
                           std::function<void(bool)> callback) {
    NativeInterface::SystemAlert(title, message, positiveButton, negativeButton, std::move(callback));
}

}  // namespace pinloop
