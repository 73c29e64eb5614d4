// What the game asks of Android itself, and the stand-in that answers as a phone does.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace pinloop {

// The system calls it on a thread of its own.
class MemoryListener {
public:
    virtual ~MemoryListener() = default;
    virtual void onTrimMemory(int level, const std::string& pss) = 0;
};

// A call that fails throws.
class AndroidSystem {
public:
    struct DisplayMetrics {
        int widthPixels = 0, heightPixels = 0;
        float xdpi = 0, ydpi = 0;
    };

    // An intent with the action ACTION_SEND.
    struct SendIntent {
        std::string type;
        std::string subject, title, text;
        std::optional<std::filesystem::path> stream;
    };

    // The provided system, or else `State<LocalAndroidSystem>()`.
    static AndroidSystem& Get();

    virtual ~AndroidSystem() = default;

    virtual std::string GetCountry() = 0;
    virtual std::string GetPackageName() = 0;
    virtual std::string GetVersionName() = 0;
    virtual std::string GetAdvertisingId() = 0;
    virtual Vec2i GetRootViewSize() = 0;
    virtual DisplayMetrics GetDisplayMetrics() = 0;
    virtual int GetNumberOfCameras() = 0;
    virtual bool HasSystemFeature(const std::string& feature) = 0;
    virtual int64_t GetTotalMemoryMegabytes() = 0;
    virtual void SetListener(std::shared_ptr<MemoryListener> listener) = 0;
    virtual void StartActivity(const SendIntent& intent) = 0;
};

// Open to tests, which change single answers.
class LocalAndroidSystem : public AndroidSystem {
public:
    std::string GetCountry() override;
    std::string GetPackageName() override;
    std::string GetVersionName() override;
    // A random one, kept in the data folder. It fails unless the setting "standIn.advertisingId" is "ok".
    std::string GetAdvertisingId() override;
    Vec2i GetRootViewSize() override;
    DisplayMetrics GetDisplayMetrics() override;
    int GetNumberOfCameras() override { return 1; }
    bool HasSystemFeature(const std::string& feature) override;
    int64_t GetTotalMemoryMegabytes() override;
    void SetListener(std::shared_ptr<MemoryListener> listener) override;
    void StartActivity(const SendIntent& intent) override;

    // Tells the memory listener that memory is short.
    void TrimMemory(int level) const;

private:
    std::shared_ptr<MemoryListener> memoryListener_;
};

}  // namespace pinloop
