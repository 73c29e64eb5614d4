// What logging needs to know of the layers above it.
#pragma once

#include <string>

namespace pinloop {

// The platform layer provides it. The defaults describe a game without online services.
class DiagnosticsHost {
public:
    static DiagnosticsHost& Get();

    virtual ~DiagnosticsHost() = default;

    // The user is outside the EU or has agreed to the terms. These three are asked on any thread.
    virtual bool ConsentAllows() { return true; }
    virtual bool FinishedCheckBackend() { return true; }
    virtual bool CheckAndFixedBackend() { return false; }

    virtual std::string ADID() { return {}; }
    virtual std::string InstallTimeStr() { return {}; }
    virtual std::string InstallVersion() { return {}; }
    virtual std::string BundleIdentifier() { return {}; }
    virtual std::string BundleVersion() { return {}; }
    virtual void SetGameServicesDebugLog(bool /*enabled*/) {}
};

}  // namespace pinloop
