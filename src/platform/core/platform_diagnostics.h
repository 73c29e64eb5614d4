// Tells the logging of the foundation layer about consent, the back-end and this installation.
#pragma once

#include "foundation/diagnostics/diagnostics_host.h"
#include "platform/core/platform.h"
#include "platform/core/profile.h"
#include "platform/native/native_interface.h"
#include "services/game_services/game_service.h"

namespace pinloop {

// Holds no state and forwards each question to its owner. Those answered by Profile belong on the
// main thread, while ConsentAllows also has an answer for other threads.
class PlatformDiagnostics final : public DiagnosticsHost {
public:
    bool ConsentAllows() override { return Platform::ConsentAllows(); }
    bool FinishedCheckBackend() override { return Platform::FinishedCheckBackend(); }
    bool CheckAndFixedBackend() override { return Platform::CheckAndFixedBackend(); }

    // May be the UUID instead, when the platform gives no advertising ID.
    std::string ADID() override { return Profile::ADID(); }
    // The text is in UTC and already escaped for a query, so a caller must not escape it again.
    std::string InstallTimeStr() override { return Profile::InstallTimeStr(); }
    // The first request ever made stores the version that is running then.
    std::string InstallVersion() override { return Profile::InstallVersion(); }
    std::string BundleIdentifier() override { return NativeInterface::GetBundleIdentifier(); }
    std::string BundleVersion() override { return NativeInterface::GetBundleVersion(); }
    void SetGameServicesDebugLog(bool enabled) override { GameService::Get().SetDebugLog(enabled); }
};

}  // namespace pinloop
