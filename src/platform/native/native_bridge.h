// What `NativeInterface` needs of the operating system. `AndroidExt` asks it; `DummyExt` has fixed answers.
#pragma once

#include "platform/native/native_interface.h"

namespace pinloop {

// The operations are those of `NativeInterface`, without its recover points and caches.
class NativeBridge {
public:
    using FlagCallback = NativeInterface::FlagCallback;
    using PathCallback = NativeInterface::PathCallback;
    using PermissionCallback = NativeInterface::PermissionCallback;
    using PictureCallback = NativeInterface::PictureCallback;

    struct Alert {
        std::string title, message, positiveButton;
        // Empty for an alert with one button.
        std::string negativeButton;
    };

    // What `AdvertiserIdentifier` gives when there is none.
    static constexpr const char* kNoIdentifier = "empty";

    // `AndroidExt`, or `DummyExt` in a build without the plugin.
    static NativeBridge& Get();
    static bool OnAndroid();

    virtual ~NativeBridge() = default;

    // No bridge sees other apps' music or offers a cloud.
    static bool IsMusicPlaying() { return false; }
    static bool IsCloudAvailable() { return false; }
    static bool SaveUserDataToCloud() { return false; }
    static bool LoadUserDataFromCloud() { return false; }

    virtual std::string GetBundleIdentifier() = 0;
    virtual std::string GetBundleVersion() = 0;
    virtual std::string GetCurrentLocaleID() = 0;
    virtual std::string AdvertiserIdentifier() = 0;
    virtual Vec2 GetContentSize() = 0;
    virtual Vec2 GetDeviceSize() = 0;
    virtual float GetScreenDPI() = 0;
    virtual int GetBannerHeightInPixel(AdSize adSize) = 0;
    virtual int64_t GetUsedMemoryByMegabytes() = 0;
    virtual bool HasCamera() = 0;
    virtual void InitWebReloadManager() = 0;

    virtual void ShowAlert(const Alert& alert, FlagCallback callback) = 0;
    virtual void SystemAlert(const Alert& alert, FlagCallback callback) = 0;
    virtual bool CanOpenURL(const std::string& url) = 0;
    virtual void OpenURL(const std::string& url) = 0;
    virtual void OpenStore(const std::string& appid) = 0;
    virtual void ShowWebPage(const std::string& url) = 0;
    virtual void ShowShare(const std::string& title, const std::string& message, FlagCallback callback) = 0;
    virtual void ShowShare(const std::string& title, const std::string& message,
                           std::shared_ptr<const Texture> texture, FlagCallback callback) = 0;
    virtual void TakePhoto(Vec2i size, const std::string& fileName, PathCallback callback) = 0;
    virtual void SelectAlbum(Vec2i size, const std::string& fileName, PathCallback callback) = 0;
    virtual void ChoosePhotoAlbum(PictureCallback callback) = 0;
    virtual int HasPermission(const std::string& permission) = 0;
    virtual void GrantPermission(const std::string& permission, PermissionCallback callback) = 0;
};

}  // namespace pinloop
