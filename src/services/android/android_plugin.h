// The maker's Android plugin, "com.zentro.zentroext", under the names that it gives its methods.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "services/android/ad_size.h"

namespace pinloop {

// The plugin calls it on a thread of its own.
class NativeInterfaceListener {
public:
    virtual ~NativeInterfaceListener() = default;

    virtual void alertButtonClicked(const std::string& text) = 0;
    virtual void alertButtonCanceled() = 0;
    virtual void showShareClosed(bool isCanceled) = 0;
    virtual void takePhotoSucceeded(const std::string& filePath) = 0;
    virtual void takePhotoCanceled() = 0;
    virtual void selectAlbumSucceeded(const std::string& filePath) = 0;
    virtual void selectAlbumCanceled() = 0;
    virtual void OnPermissionGranted(int granted) = 0;
};

// The plugin's class "com.zentro.common.SharedData".
class SharedDataPlugin {
public:
    virtual ~SharedDataPlugin() = default;
    virtual void Inititialize() = 0;
};

// A call that fails throws.
class AndroidPlugin {
public:
    static constexpr int kPermissionRequestable = 1, kPermissionGranted = 2;

    // The provided plugin, or else `State<LocalAndroidPlugin>()`.
    static AndroidPlugin& Get();
    // False in a build without the plugin: the setting "device.hasPlugin".
    static bool IsPresent();

    virtual ~AndroidPlugin() = default;

    virtual bool init() = 0;
    virtual Vec2i GetDeviceSize() = 0;
    virtual int GetBannerHeightInPixel(AdSize adSize) = 0;
    // The app's proportional set size in megabytes.
    virtual int64_t getPSS() = 0;
    virtual int GetMediaVolume() = 0;
    virtual void SetMediaVolume(int volume) = 0;
    virtual SharedDataPlugin& sharedData() = 0;

    virtual bool CanOpenURL(const std::string& url) = 0;
    virtual void OpenURL(const std::string& url) = 0;
    virtual void OpenStore(const std::string& appid) = 0;
    virtual void makePlusOneButton(const std::string& url, int annotation, int size, int x, int y) = 0;
    virtual void removePlusOneButton() = 0;

    // The listener gets the answers to the requests that follow.
    virtual void setListener(std::shared_ptr<NativeInterfaceListener> listener) = 0;
    // An empty `negative` means one button.
    virtual void showAlert(const std::string& title, const std::string& message, const std::string& positive,
                           const std::string& negative) = 0;
    virtual void showShare(const std::string& title, const std::string& message) = 0;
    virtual void takePhoto(int width, int height, const std::string& fileName) = 0;
    virtual void selectAlbum(int width, int height, const std::string& fileName) = 0;
    virtual void grantPermission(const std::string& permission) = 0;
    virtual int HasPermission(const std::string& permission) = 0;
};

}  // namespace pinloop
