/*
 * Wires the platform layer into the game: implementations for interfaces first, then the
 * registered types, and last the parts and components of the module.
 */
#include "platform/install.h"

#include "engine/runtime/state.h"
#include "foundation/sound/sound_common.h"
#include "platform/attribution/attribution_manager.h"
#include "platform/consent/consent_layouts.h"
#include "platform/control_center/control_center.h"
#include "platform/core/module.h"
#include "platform/core/platform_context.h"
#include "platform/core/platform_diagnostics.h"
#include "platform/events/analytics_event.h"
#include "platform/events/analytics_helper.h"
#include "platform/events/ui_event_log.h"
#include "platform/events/velta_light.h"
#include "platform/match/match.h"
#include "platform/native/memory_reporter.h"
#include "platform/native/share.h"
#include "platform/push/push.h"
#include "platform/quests/quest_manager.h"
#include "platform/social/boaster.h"
#include "platform/social/social_info_reporter.h"
#include "platform/social/social_platform_context.h"
#include "platform/support/help_desk_manager.h"
#include "platform/web/encryptor.h"

namespace pinloop {
namespace {

// Lets users of DeviceMusic ask about the device's music without depending on the native
// interface.
class NativeMusic final : public DeviceMusic {
    bool IsMusicPlaying() override { return NativeInterface::IsMusicPlaying(); }
};

}  // namespace

void InstallPlatform() {
    Provide<DiagnosticsHost, PlatformDiagnostics>();
    // From here on, UI events have a path to VELTAHelper::logEvent.
    Provide<UiEvents, UiEventLog>();
    Provide<DeviceMusic, NativeMusic>();
    Registry::Add<Platform, Module, Profile, NativeInterface, Share, MemoryReporter>();
    Registry::Add<ControlCenter, Encryptor, Push, SocialInfoReporter>();
    // VELTAHelper and AnalyticsHelper are also added as components below: their static operations
    // work without an instance, but pauses and the quit reach them only as components. VELTALight
    // is purely static and needs no more than this.
    Registry::Add<VELTAHelper, VELTALight, AnalyticsHelper, AnalyticsEvent>();
    Registry::Add<Boaster, Match, QuestManager>();
    AddConsentTemplates();
    // The platform context is listed ahead of VELTAHelper, whose Awake reads the app and the store
    // through Platform::Info; keep that order when adding parts.
    Module::AddPart(ModuleOrder::Platform, PlatformContext::AddTo);
    Module::AddComponent<VELTAHelper>(ModuleOrder::EventLog);
    Module::AddComponent<AnalyticsHelper>(ModuleOrder::Analytics);
    Module::AddPart(ModuleOrder::Attribution, AttributionManager::AddTo);
    Module::AddPart(ModuleOrder::HelpDesk, HelpDeskManager::AddTo);
    Module::AddPart(ModuleOrder::Social, SocialPlatformContext::AddTo);
}

}  // namespace pinloop
