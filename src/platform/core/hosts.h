// What the platform layer asks of the layers that are built on it. Each calls `Provide` in its `Install…`.
#pragma once

#include <string>

namespace pinloop {

class SceneObject;

// The ad manager's part in a return to the app. It is asked only while `Context::AdManager` is filled.
class ResumeAdHost {
public:
    virtual ~ResumeAdHost() = default;

    virtual bool VideoAdShown() = 0;
    virtual void SetVideoAdShown(bool shown) = 0;
    // On entering the zone, and without a close callback.
    virtual void ShowInterstitial(const std::string& zone) = 0;
};

class AutomationHost {
public:
    static constexpr const char* kServerObject = "AppiumServer";

    virtual ~AutomationHost() = default;

    // Adds the automation server to the new object of that name.
    virtual void AttachServer(SceneObject& object) = 0;
};

}  // namespace pinloop
