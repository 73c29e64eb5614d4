// The back-end behind analytics, crash reports, push messages and remote configuration, and its stand-in.
#pragma once

#include <functional>

namespace pinloop {

enum class DependencyStatus { Available, Unavailable, Error };

class MobileBackend {
public:
    // The provided service, or else `State<LocalMobileBackend>()`.
    static MobileBackend& Get();

    virtual ~MobileBackend() = default;
    // Finds out whether the device has what the back-end needs. The answer comes on another thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) = 0;
    // At quit: analytics collects nothing after this.
    virtual void Dispose() = 0;
};

// Answers as the setting "standIn.backendCheck" says.
class LocalMobileBackend final : public MobileBackend {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) override;
    void Dispose() override;
};

}  // namespace pinloop
