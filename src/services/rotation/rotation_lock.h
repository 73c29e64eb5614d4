// The phone's rotation lock, as its plugin reports it, and a stand-in that reads it from the settings.
#pragma once

#include <optional>

namespace pinloop {

class RotationLock {
public:
    // The provided service, or else `State<LocalRotationLock>()`.
    static RotationLock& Get();

    virtual ~RotationLock() = default;
    // Nothing when the call fails.
    virtual std::optional<bool> isRotationLock() = 0;
};

class LocalRotationLock final : public RotationLock {
public:
    std::optional<bool> isRotationLock() override;
};

}  // namespace pinloop
