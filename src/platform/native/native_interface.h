// How the game asks the device about itself and opens the device's own screens.
#pragma once

#include <optional>
#include <string>

#include "engine/render/picture.h"
#include "engine/runtime/registry.h"
#include "services/android/ad_size.h"

namespace pinloop {

// Main thread only; the callbacks come on it too, and may be null. What takes the player out of the app sets
// a recover point first, except `OpenStore`.
class NativeInterface final {
public:
    using FlagCallback = std::function<void(bool)>;
    using PathCallback = std::function<void(const std::string&)>;
    using PermissionCallback = std::function<void(int)>;
    using PictureCallback = std::function<void(PictureRef)>;

    static void Describe(TypeInfo& type);

    static std::string GetBundleIdentifier();
    static std::string GetBundleVersion();
    // The two-letter country, such as "KR".
    static std::string GetCurrentLocaleID();
    // "Android" on Android.
    static std::string PlatformName();
    // Fixed for good the first time that it is asked for.
    static std::string StaticAdvertiserIdentifier();
    static std::string AdvertiserIdentifier();

    static Vec2 GetContentSize();
    static Vec2 GetDeviceSize();
    static float ScreenDPI();
    static float GetScreenDPI();
    static bool IsTablet();
    static int GetBannerHeightInPixel(AdSize adSize);
    static float GetUsedMemoryByMegabytes();
    static bool IsMusicPlaying();
    static bool IsCloudAvailable();
    static bool HasCamera();
    static void InitWebReloadManager();

    // The callback gets true for the positive button. An alert is dropped while another's callback waits.
    static void ShowAlert(const std::string& title, const std::string& message,
                          const std::string& positiveButton, FlagCallback callback);
    static void ShowAlert(const std::string& title, const std::string& message,
                          const std::string& positiveButton, const std::string& negativeButton,
                          FlagCallback callback);
    static void SystemAlert(const std::string& title, const std::string& message,
                            const std::string& positiveButton,
                            const std::optional<std::string>& negativeButton, FlagCallback callback);

    static void OpenURL(const std::string& url);
    static bool CanOpenURL(const std::string& url);
    static void OpenStore(const std::string& appid);
    static void OpenReviewPage(const std::string& appid);
    static void ShowWebPage(const std::string& url);

    // The callback gets true when the player cancelled. It is not called once a picture has been handed over.
    static void ShowShare(const std::string& title, const std::string& message);
    static void ShowShare(const std::string& title, const std::string& message, FlagCallback callback);
    static void ShowShare(const std::string& title, const std::string& message,
                          std::shared_ptr<const Texture> texture, FlagCallback callback);

    // The callback is not called when the player cancels.
    static void TakePhoto(int width, int height, const std::string& fileName, PathCallback callback);
    static void SelectAlbum(int width, int height, const std::string& fileName, PathCallback callback);
    static void ChoosePhotoAlbum(PictureCallback callback);

    // 2 is granted, 1 may be requested, and anything else is not available.
    static int HasPermission(const std::string& permission);
    static void GrantPermission(const std::string& permission, PermissionCallback callback);
};

}  // namespace pinloop
