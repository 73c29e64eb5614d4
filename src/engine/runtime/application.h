// The running application and the device that it runs on.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace pinloop {

enum class RuntimePlatform { Android, IPhone, Other };

struct DeviceInfo {
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string model = "Pinloop Desktop";
    std::string language = "en";  // ISO 639-1
    std::string country = "US";   // ISO 3166-1

    // From a locale name such as "de_AT.UTF-8"; what it does not name keeps its default.
    static DeviceInfo FromLocale(std::string_view locale);
};

class Application final {
public:
    static std::string_view Version();
    static const DeviceInfo& Device();
    static std::string GraphicsDeviceName();
    static const std::filesystem::path& DataFolder();
    // Started with --editor.
    static bool IsEditor();

    // True while the window is minimised or a system sheet is up.
    static bool IsPaused();
    // Quits in order, at the end of this frame.
    static void Quit();
    static void SetTargetFrameRate(int framesPerSecond);
    // Hands the address to the user's browser or mail program, without a shell.
    static void OpenUrl(const std::string& url);
};

}  // namespace pinloop
