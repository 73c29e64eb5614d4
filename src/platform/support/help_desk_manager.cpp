/*
 * Sets up the help-desk service with the account from the settings and opens its two screens.
 * `AddTo` fills the three account fields; `Initialize`, which `Awake` calls, publishes the manager
 * through `Context` and passes the account and the advertising id to the service. Each screen sets
 * the recover point before it opens.
 */
#include "platform/support/help_desk_manager.h"

#include "engine/data/settings.h"
#include "engine/runtime/log.h"
#include "platform/core/context.h"
#include "platform/core/platform.h"
#include "platform/core/profile.h"
#include "services/help_desk/help_desk.h"

namespace pinloop {
namespace {

constexpr const char* kRecoverPoint = "helpdesk";

}  // namespace

void HelpDeskManager::Describe(TypeInfo& type) {
    type.Method("ShowHelp", &HelpDeskManager::ShowHelp).Method("ShowContact", &HelpDeskManager::ShowContact);
}

void HelpDeskManager::AddTo(SceneObject& module) {
    auto& manager = module.AddComponent<HelpDeskManager>();
    manager.apiKey = Settings::GetString("helpDesk.apiKey");
    manager.domainName = Settings::GetString("helpDesk.domainName");
    manager.appID = Settings::GetString("helpDesk.appId");
}

void HelpDeskManager::Initialize() {
    Log::Info("HelpDeskManager.Initialize");
    Context::SetHelpDeskManager(this);
    // The account fields must be filled by now. A later change to them needs another `Initialize`
    // to reach the service.
    HelpDesk::Get().Install({apiKey, domainName, appID}, {{"enableLogging", "YES"}});
    HelpDesk::Get().UpdateMetadata({{"adid", Profile::ADID()}});
}

void HelpDeskManager::ShowHelp() {
    Platform::SetRecoverPoint(kRecoverPoint);
    HelpDesk::Get().ShowFaqs();
}

void HelpDeskManager::ShowContact() {
    Platform::SetRecoverPoint(kRecoverPoint);
    HelpDesk::Get().ShowConversation();
}

void HelpDeskManager::RegisterToken(const std::string& token) { HelpDesk::Get().RegisterDeviceToken(token); }

}  // namespace pinloop
